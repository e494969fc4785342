/*
 * Crossfades between the plugin's processed signal and its unprocessed input when bypass changes,
 * delaying the input by the plugin's latency so that both line up. setSource records a request and
 * starts a wait or a fade; process then advances that state, runs the graph if its output is
 * needed, and mixes each channel. The graph is skipped when the output rests at dry, or when the
 * input is silent and the tail has run out.
 */
#include "framework/core/BypassProcessor.h"

#include "framework/core/GenericPlugin.h"

#include <algorithm>
#include <span>

namespace lumaris {
namespace {

// At 48 kHz this makes a ramp of 2400 samples.
constexpr double fadeSeconds = 0.05;
// The gain is the share of the dry signal.
constexpr float allWet = 0;
constexpr float allDry = 1;

void copySamples(const float* source, float* destination, int samples) noexcept {
    if (source != destination)
        std::copy_n(source, samples, destination);
}

} // namespace

// Starts from the gain reached so far, so a fade reversed halfway continues without a jump. It
// still takes the full fade time, with a smaller step.
void BypassProcessor::Crossfade::moveTo(float target, float sampleRateHz) noexcept {
    const float start = gainAfter(0);
    target_ = target;
    remainingSamples_ = start == target ? 0 : static_cast<int>(sampleRateHz * fadeSeconds);
    step_ = remainingSamples_ > 0 ? (target - start) / static_cast<float>(remainingSamples_) : 0;
}

void BypassProcessor::Crossfade::advance(int samples) noexcept {
    remainingSamples_ = std::max(remainingSamples_ - samples, 0);
}

// Counts back from the target, so the ramp ends on it exactly. Fading from 0 to 1 with 2400
// samples left gives 0 now and 0.5 after 1200.
float BypassProcessor::Crossfade::gainAfter(int samples) const noexcept {
    return target_ - step_ * static_cast<float>(std::max(remainingSamples_ - samples, 0));
}

BypassProcessor::BypassProcessor(GenericPlugin& plugin) : plugin_(plugin), environment_(plugin.environment()) {
    updateLatencyBuffers();
}

void BypassProcessor::setSource(BypassSource source, bool on) noexcept {
    const bool wasBypassed = isBypassed();
    sources_[static_cast<std::size_t>(source)] = on;
    // A source that leaves the combined state as it was must not restart a fade.
    if (isBypassed() == wasBypassed)
        return;

    waitSamples_ = plugin_.latency();
    // On leaving bypass, the graph first has to run for its latency before its output matches the
    // delayed input. Bypassing needs no such wait.
    waiting_ = wasBypassed && waitSamples_ > 0;
    if (!waiting_)
        startFade();
    if (wasBypassed)
        environment_.reset();
}

void BypassProcessor::reset() {
    resetPending_ = true;
    updateLatencyBuffers();
}

void BypassProcessor::startFade() noexcept {
    waiting_ = false;
    dryGain_.moveTo(isBypassed() ? allDry : allWet, environment_.sampleRate());
}

// The wait is checked before it is reduced, so 512 samples in blocks of 256 take two calls and the
// fade starts on the third.
void BypassProcessor::updateFade(int samples) noexcept {
    if (resetPending_) {
        resetPending_ = false;
        startFade();
        dryGain_.finish();
    } else if (waiting_ && waitSamples_ <= 0) {
        startFade();
    } else if (waiting_) {
        waitSamples_ -= samples;
    }
}

void BypassProcessor::updateLatencyBuffers() {
    if (plugin_.latency() == bufferedLatency_ || !plugin_.isEffect())
        return;
    bufferedLatency_ = plugin_.latency();
    dryDelays_.clear();
    // With no latency the list stays empty, which writeOutput takes as the sign to copy the input
    // directly.
    if (bufferedLatency_ > 0)
        dryDelays_.assign(HostBlock::maximumChannels, SampleRingBuffer(environment_, bufferedLatency_));
}

bool BypassProcessor::tailIsOver(bool inputIsSilent, int samples) noexcept {
    const int tailSize = inputIsSilent ? plugin_.getTailSize() : GenericPlugin::endlessTail;
    if (tailSize == GenericPlugin::endlessTail) {
        tailSamples_ = -1;
        return false;
    }
    // -1 means that no countdown is running. A tail of 1000 without latency, in blocks of 512,
    // goes to 488 and then 0, so two blocks still run and the third is skipped.
    if (tailSamples_ < 0)
        tailSamples_ = tailSize + plugin_.latency();
    if (tailSamples_ == 0)
        return true;
    tailSamples_ = std::max(tailSamples_ - samples, 0);
    return false;
}

bool BypassProcessor::process(const HostBlock& block, int offset, int samples) noexcept {
    updateLatencyBuffers();
    updateFade(samples);

    const int channels = std::min(static_cast<int>(block.outputs.size()), HostBlock::maximumChannels);
    // During the wait the output is still fully dry, yet the graph must already run.
    const bool engineIsNeeded = waiting_ || !dryGain_.restsAt(allDry);
    const bool runGraph = engineIsNeeded && !tailIsOver(block.inputIsSilent, samples);

    std::array<const float*, HostBlock::maximumChannels> wet{};
    environment_.beginCycle();
    // Without the graph, the input stands in for the wet signal.
    if (runGraph)
        plugin_.getChannelOutputs(std::span(wet).first(channels), samples);
    else
        for (int channel = 0; channel < channels; ++channel)
            wet[channel] = inputSamples(block, channel, offset);
    environment_.endCycle(samples, !runGraph);

    // Not before the graph has read all it needs, since the host may process in place.
    for (int channel = 0; channel < channels; ++channel)
        writeOutput(channel, inputSamples(block, channel, offset), wet[channel], block.outputs[channel] + offset,
                    samples);
    // Advances once after all channels, so that they share the same ramp.
    dryGain_.advance(samples);
    return runGraph;
}

const float* BypassProcessor::inputSamples(const HostBlock& block, int channel, int offset) const noexcept {
    const auto input = block.input(channel);
    return input.empty() || !plugin_.isEffect() ? environment_.silence().samples : input.data() + offset;
}

void BypassProcessor::writeOutput(int channel, const float* input, const float* wet, float* output,
                                  int samples) noexcept {
    // Written even when fully wet, so that a later bypass finds the recent input, and before the
    // output overwrites a shared buffer.
    if (!dryDelays_.empty())
        dryDelays_[channel].write(input, samples);

    if (dryGain_.restsAt(allWet)) {
        copySamples(wet, output, samples);
        return;
    }

    if (dryDelays_.empty())
        copySamples(input, output, samples);
    else
        dryDelays_[channel].read(output, samples);

    // The output already holds the dry signal here, so a gain of 1 keeps it and 0 replaces it with
    // wet.
    if (!dryGain_.restsAt(allDry))
        for (int i = 0; i < samples; ++i)
            output[i] = wet[i] + dryGain_.gainAfter(i) * (output[i] - wet[i]);
}

} // namespace lumaris
