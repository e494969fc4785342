/*
 * Runs a filter unit on behalf of one graph node and blends in the dry signal. With a private
 * unit, process collects the signals, filters and finishes by itself; with a shared one it hands
 * over to the unit, which calls pullSignals and finish on every member. Either way finish
 * publishes the block that process returns.
 */
#include "audio/filters/GenericFilter.h"

#include "audio/filters/FilterUnit.h"

#include <cassert>

namespace lumaris {
namespace {

constexpr float fullyOpenLog2Hz = 20.0f;

} // namespace

GenericFilter::GenericFilter(wave::Environment& environment)
    : Filter(environment), frequencyLog2Hz(environment, fullyOpenLog2Hz), peak(environment, 0.0f),
      mix(environment, 1.0f) {
    registerForReset();
}

// The shared unit holds a bare pointer to the node.
GenericFilter::~GenericFilter() {
    leaveParallelUnit();
}

// A unit that is entered again would otherwise go on from whatever it held when it was left, however long ago.

void GenericFilter::setPrivateUnit(FilterUnit& unit) noexcept {
    if (unit_ == &unit)
        return;
    leaveParallelUnit();
    unit.reset();
    unit_ = &unit;
}

void GenericFilter::setUnit(ParallelFilterUnit& unit) noexcept {
    // Staying put keeps every member in its lane, and so with its own filter state.
    if (parallelUnit_ == &unit)
        return;
    leaveParallelUnit();
    assert(unit.members_.size() < Float4::lanes);
    // Only an empty unit may be cleared, since a reset would also wipe the states of members
    // already playing.
    if (unit.members_.empty())
        unit.reset();
    unit.members_.push_back(this);
    unit_ = parallelUnit_ = &unit;
}

void GenericFilter::leaveParallelUnit() noexcept {
    if (parallelUnit_ != nullptr)
        std::erase(parallelUnit_->members_, this);
    parallelUnit_ = nullptr;
}

void GenericFilter::reset() noexcept {
    if (unit_ != nullptr)
        unit_->reset();
}

wave::Block GenericFilter::process(wave::Block, wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly)
        return output.block();

    // A shared unit has one response and slope, so the node that starts the pass sets them for all
    // lanes.
    unit_->response = response.get();
    unit_->slope = slope.get();
    if (parallelUnit_ != nullptr) {
        parallelUnit_->processParallel(samples);
    } else {
        if (const auto signals = pullSignals(samples))
            unit_->process(*signals, output, samples);
        finish(output, samples);
    }
    return currentOutput();
}

std::optional<GenericFilter::Signals> GenericFilter::pullSignals(int samples) noexcept {
    // All controls are pulled before the mix is looked at, so none misses a block while the filter
    // is mixed out.
    const Signals signals{pullInput(samples), frequencyLog2Hz.pull(samples), peak.pull(samples),
                          pullSelfOscillation(samples)};
    return mix.pull(samples).holds(0.0f) ? std::nullopt : std::optional(signals);
}

void GenericFilter::finish(wave::Buffer& filtered, int samples) noexcept {
    const wave::Block input = pullInput(samples);
    const wave::Block wetShare = mix.pull(samples);
    if (wetShare.holds(0.0f)) {
        publish(input);
        return;
    }
    // At a share of 0.25, dry 1 and wet 0 give 0.75; at a constant 1 the filtered block goes out
    // as it is.
    if (!wetShare.holds(1.0f)) {
        const auto crossfade = [](Float4 dry, Float4 wet, Float4 share) { return dry + (wet - dry) * share; };
        mapBlock(filtered.data(), samples, crossfade, input.samples, filtered.data(), wetShare.samples);
    }
    publish(filtered.block());
}

} // namespace lumaris
