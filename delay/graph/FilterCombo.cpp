/*
 * Wires two filters and a mixer so that the routing only has to change the second filter's input
 * and the output pointer. Style units, cutoffs and peaks come from the shared nodes, while each
 * instance filters its own signal.
 */
#include "delay/graph/FilterCombo.h"

#include "audio/filters/BiQuadFilter.h"
#include "delay/graph/SharedNodes.h"
#include "delay/parameters/LumarisParameters.h"

namespace lumaris {
namespace {

// Two equal signals at half gain add up to one at full level.
constexpr float parallelGain = 0.5f;

} // namespace

FilterCombo::FilterCombo(SharedNodes& shared, LumarisParameters& parameters, int channelIndex, wave::Producer& input)
    : channelIndex_(channelIndex),
      input_(input), filters_{MultiDesignFilter(shared.filters[0].unit), MultiDesignFilter(shared.filters[1].unit)},
      parallelMixer_(input.environment()) {
    setUpFilter(0, shared, parameters);
    setUpFilter(1, shared, parameters);
    setRouting(FilterRouting::serial);
}

void FilterCombo::setUpFilter(int filterIndex, SharedNodes& shared, LumarisParameters& parameters) {
    MultiDesignFilter& filter = filters_[filterIndex];
    filter.addUnit(std::make_unique<BiQuadFilter>(filter.environment()));
    filter.setAnalyzer(shared.inputPresence);
    filter.setInput(&input_);
    // The cutoff differs per channel, which is how filter pan takes effect; the peak is the same
    // for both.
    filter.frequencyLog2Hz.connect(&shared.filters[filterIndex].frequencies.output(channelIndex_));
    filter.peak.connect(&shared.filters[filterIndex].peak);
    parallelMixer_.addInput(filter, parallelGain);

    auto& controls = parameters.filters[filterIndex];
    controls.enabled.addTarget(filter.mix.ramp());
    controls.characteristic.addTarget(filter.styleIndex);
    controls.response.addTarget(filter.response);
    controls.slope.addTarget(filter.slope);
    parameters.autoMute.addTarget(filter.muteSelfOscillation);
}

void FilterCombo::setRouting(FilterRouting routing) noexcept {
    auto& [first, second] = filters_;
    switch (routing) {
    case FilterRouting::serial:
        second.setInput(&first);
        output_ = &second;
        break;
    case FilterRouting::parallel:
        second.setInput(&input_);
        output_ = &parallelMixer_;
        break;
    // Channel 0 keeps the first filter and channel 1 the second. After serial routing the second
    // still reads the first, so its input has to be put back.
    case FilterRouting::perChannel:
        filters_[channelIndex_].setInput(&input_);
        output_ = &filters_[channelIndex_];
        break;
    }
}

} // namespace lumaris
