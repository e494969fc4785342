/*
 * Finds how long one set of coefficients may serve, and runs up to four nodes' signals through one
 * filter pass. For the shared pass each member's signals are collected into a lane, interleaved
 * into frames, filtered in place and spread out again, after which each member finishes its own
 * result.
 */
#include "audio/filters/FilterUnit.h"

#include <cmath>

namespace lumaris {

int GenericFilter::FilterUnit::endOfSegment(const Signals& signals, int start, int limit) noexcept {
    constexpr int intervalSamples = 32;
    constexpr float leapOctaves = 0.1f;
    if (signals.hasConstantControls())
        return limit;

    // From sample 40 this reaches to 64, the next multiple of 32, unless the limit comes first.
    const int end = std::min(limit, (start / intervalSamples + 1) * intervalSamples);
    const float* const frequency = signals.frequencyLog2Hz.samples;
    const Float4 atStart = frequency[start];
    for (int group = start - start % Float4::lanes; group < end; group += Float4::lanes) {
        if (!(abs(Float4::load(frequency + group) - atStart) > leapOctaves).any())
            continue;
        // The group may begin before the start sample, and those earlier samples belong to the
        // segment before.
        for (int i = std::max(group, start); i < std::min(group + Float4::lanes, end); ++i)
            if (std::abs(frequency[i] - frequency[start]) > leapOctaves)
                return i;
    }
    return end;
}

GenericFilter::ParallelFilterUnit::ParallelFilterUnit(wave::Environment& environment)
    : FilterUnit(environment), buffers_(environment) {
    // Room for all four lanes, so that joining allocates nothing.
    members_.reserve(Float4::lanes);
}

void GenericFilter::ParallelFilterUnit::process(const Signals& signals, wave::Buffer& output, int samples) noexcept {
    filterIntoBuffers({signals}, samples);
    std::copy_n(buffers_.result(0).data(), samples, output.data());
}

void GenericFilter::ParallelFilterUnit::processParallel(int samples) noexcept {
    Lanes lanes;
    std::ranges::transform(members_, lanes.begin(),
                           [=](GenericFilter* member) { return member->pullSignals(samples); });
    if (std::ranges::any_of(lanes, [](const auto& lane) { return lane.has_value(); }))
        filterIntoBuffers(lanes, samples);
    // Members that are mixed out are finished too, as they still have to publish their input.
    for (int lane = 0; GenericFilter * member : members_)
        member->finish(buffers_.result(lane++), samples);
}

void GenericFilter::ParallelFilterUnit::filterIntoBuffers(const Lanes& lanes, int samples) noexcept {
    LaneBuffers::Signals inputs;
    std::ranges::transform(lanes, inputs.begin(),
                           [this](const auto& lane) { return (lane ? lane->input : environment().silence()).samples; });
    processLanes(lanes, buffers_.gather(inputs, samples));
    buffers_.scatter(samples);
}

} // namespace lumaris
