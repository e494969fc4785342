/*
 * Keeps the past of a signal in a ring and plays it back from behind the write position. A render
 * pass only reads; the input is stored at the end of the cycle, so every read of a block measures
 * its delay from where that block's input will begin. A read turns the delay time into whole
 * samples and smooths it, then slides an interpolating head or fades between fixed ones. Once the
 * delay has come to rest, a plain copy replaces both.
 */
#include "audio/DelayLine.h"

#include "audio/maths/Kernels.h"

namespace lumaris {
namespace {

constexpr float longestDelayMs = 5000.0f;
constexpr float storedSampleLimit = 1000.0f;
constexpr float glideCutoffHz = 5.0f;
constexpr double settledWithinSamples = 0.001;
constexpr float crossfadeMs = 85.0f;

float samplesPerMs(const wave::Environment& environment) noexcept {
    return environment.sampleRate() * 0.001f;
}

/// Blends the old head into the new head's samples for a stretch of a crossfade. The old head falls evenly in decibels,
/// at 36 dB a fade, until the last tenth, which takes it straight to silence; the new head makes up the rest.
void fadeOutInto(float* newHead, const float* oldHead, int samples, int elapsedSamples, int fadeSamples) noexcept {
    constexpr double nepersPerFade = -36.0 * std::numbers::ln10 / 20.0;
    constexpr double lastStretch = 0.1;
    // The decibel curve after nine tenths of the fade, 10^(-36 * 0.9 / 20). The straight line thus
    // takes over at the level the curve has reached, without a step.
    constexpr double weightAtLastStretch = 0.023988329190194904;

    const double sharePerSample = 1.0 / fadeSamples;
    const double decayPerSample = std::exp(nepersPerFade * sharePerSample);
    // Starting from the elapsed samples lets a fade run on across blocks without a jump.
    double decayed = std::exp(nepersPerFade * sharePerSample * elapsedSamples);
    for (int i = 0; i < samples; ++i, decayed *= decayPerSample) {
        const double remaining = 1.0 - (elapsedSamples + i) * sharePerSample;
        const double weight = remaining > lastStretch ? decayed : remaining * (weightAtLastStretch / lastStretch);
        newHead[i] += (oldHead[i] - newHead[i]) * static_cast<float>(weight);
    }
}

} // namespace

DelayLine::DelayLine(wave::Environment& environment)
    : Producer(environment), delayTimeMs(environment, 0.0f, 0.0f, longestDelayMs),
      ringSize_(longestDelaySamples + environment.maximumBlockSize()), ring_(ringSize_ + 1),
      glide_(twoPoleCoefficient(glideCutoffHz, environment.sampleRate())),
      smoothedDelays_(environment.maximumBlockSize()), oldHeadSamples_(environment.maximumBlockSize()) {
    registerForReset();
    setAutoRunFirst();
}

void DelayLine::reset() noexcept {
    writePosition_ = 0;
    filledSamples_ = 0;
    // The next read then puts the glide straight onto the delay time it finds, instead of sweeping
    // there from the old one.
    firstReadPending_ = true;
    crossfade_.reset();
}

wave::Block DelayLine::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::render) {
        read(output, samples);
    } else if (mode == wave::Mode::endOfCycle) {
        // Even if nobody has listened so far, a line that writes after this one may still ask for this block.
        pullOutput(samples);
        write(samples);
    }
    return output.block();
}

void DelayLine::write(int samples) noexcept {
    const float* const input = pullInput(samples).samples;
    const int beforeWrap = std::min(samples, ringSize_ - writePosition_);
    copyLimitedBlock(input, &ring_[writePosition_], beforeWrap, storedSampleLimit);
    copyLimitedBlock(input + beforeWrap, ring_.data(), samples - beforeWrap, storedSampleLimit);
    // Renews the copy behind the ring in case this block has overwritten the first sample.
    ring_[ringSize_] = ring_[0];

    writePosition_ = (writePosition_ + samples) % ringSize_;
    filledSamples_ = std::min(filledSamples_ + samples, ringSize_);
}

void DelayLine::read(wave::Buffer& output, int samples) noexcept {
    const wave::Block timesMs = delayTimeMs.pull(samples);
    const auto delaySamples = static_cast<int>(wholeSamples(timesMs[0])[0]);
    if (firstReadPending_) {
        glide_.value = delaySamples;
        glide_.velocity = 0.0;
        firstReadPending_ = false;
    }
    if (readStyle.get() == ReadType::Tape)
        crossfade_.reset();

    if (timesMs.constant && hasSettledAt(delaySamples)) {
        crossfade_.reset();
        copyDelayed(delaySamples, 0, output.data(), samples);
        return;
    }

    smoothDelayTimes(timesMs, samples);
    if (readStyle.get() == ReadType::Tape)
        readTape(output, samples);
    else
        readStretched(output, samples);
}

// At 48 kHz with blocks of up to 512, 20.01 ms become 960 samples, while 0 ms are raised to 512.
Float4 DelayLine::wholeSamples(Float4 timeMs) const noexcept {
    const auto shortest = static_cast<float>(environment().maximumBlockSize());
    return trunc(clamp(timeMs * samplesPerMs(environment()), shortest, float{longestDelaySamples}));
}

bool DelayLine::hasSettledAt(int delaySamples) const noexcept {
    // A fade under way still sounds its old head, so both heads must be in place before the plain
    // copy may take over.
    const bool headsInPlace =
        !crossfade_ || (crossfade_->oldDelaySamples == delaySamples && crossfade_->newDelaySamples == delaySamples);
    return headsInPlace && std::abs(glide_.value - delaySamples) < settledWithinSamples;
}

// The glide never overshoots, so the smoothed delays stay within the bounds that wholeSamples sets.
void DelayLine::smoothDelayTimes(wave::Block timesMs, int samples) noexcept {
    float* const delays = smoothedDelays_.data();
    mapBlock(
        delays, samples, [this](Float4 timeMs) { return wholeSamples(timeMs); }, timesMs.samples);
    for (int i = 0; i < samples; ++i)
        delays[i] = static_cast<float>(glide_.next(delays[i]));
}

void DelayLine::copyDelayed(int delaySamples, int offset, float* output, int samples) const noexcept {
    // Adding the ring size keeps the sum from going negative. With a ring of 960512, a write
    // position of 100 and a delay of 600, a block of 512 starts at 960012, takes 500 samples up to
    // the end and 12 from the front.
    const int start = (ringSize_ + writePosition_ + offset - delaySamples) % ringSize_;
    const int beforeWrap = std::min(samples, ringSize_ - start);
    // Testing the start is enough. Until the ring has filled once, its silent part lies beyond the
    // write position, and a delay of at least a block ends the read before it gets there.
    if (start < filledSamples_)
        std::copy_n(ring_.data() + start, beforeWrap, output);
    else
        std::fill_n(output, beforeWrap, 0.0f);
    std::copy_n(ring_.data(), samples - beforeWrap, output + beforeWrap);
}

// The head's position is single precision and so moves in steps of 1/16 or 1/8 of a sample: part of the sound.
void DelayLine::readTape(wave::Buffer& output, int samples) const noexcept {
    const float* const ring = ring_.data();
    const Float4 ringSize = static_cast<float>(ringSize_);
    const Float4 filled = static_cast<float>(filledSamples_);
    Float4 now = static_cast<float>(ringSize_ + writePosition_) + Float4(0.0f, 1.0f, 2.0f, 3.0f);

    const auto readHead = [&](Float4 delay) {
        const Float4 head = now - delay;
        // Carries the time over to the next four samples, so the groups must be computed in order
        // and once each.
        now += float{Float4::lanes};
        const Float4 whole = trunc(head);
        // The head is less than two ring lengths along, so one subtraction brings it back into the
        // ring.
        const Float4 index = whole - select(whole >= ringSize, ringSize, 0.0f);
        return select(index < filled, interpolate(ring, index, head - whole), 0.0f);
    };
    mapBlock(output.data(), samples, readHead, smoothedDelays_.data());
}

void DelayLine::readStretched(wave::Buffer& output, int samples) noexcept {
    const auto fadeSamples =
        static_cast<int>(std::clamp(samplesPerMs(environment()) * crossfadeMs, 1.0f, float{longestDelaySamples}));

    for (int done = 0; done < samples;) {
        const auto delaySamples = static_cast<int>(smoothedDelays_[done]);
        // Two heads at one delay leave the sound of the first fade unchanged, since fadeOutInto
        // then blends equal samples.
        if (!crossfade_)
            crossfade_ = {delaySamples, delaySamples, 0};
        else if (crossfade_->elapsedSamples >= fadeSamples)
            crossfade_ = {crossfade_->newDelaySamples, delaySamples, 0};

        // Stops at the end of the fade, so that the next begins on the right sample: with 4000 of
        // 4080 samples gone, a block of 512 is done as 80 and 432.
        const int count = std::min(samples - done, fadeSamples - crossfade_->elapsedSamples);
        copyDelayed(crossfade_->oldDelaySamples, done, oldHeadSamples_.data(), count);
        copyDelayed(crossfade_->newDelaySamples, done, &output[done], count);
        fadeOutInto(&output[done], oldHeadSamples_.data(), count, crossfade_->elapsedSamples, fadeSamples);
        crossfade_->elapsedSamples += count;
        done += count;
    }
}

} // namespace lumaris
