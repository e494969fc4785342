/*
 * Constructs the nodes that both channels use and ties the controls for filters, pans and levels
 * to the matrix's targets. The channels connect their signals to the encoder, decoder and
 * detectors afterwards.
 */
#include "delay/graph/SharedNodes.h"

namespace lumaris {

// One unit and one pair of cutoffs serve all instances of this filter. Frequency and pan combine
// by sum and difference, whereas the dry and wet levels use the balance law.
SharedNodes::FilterSlot::FilterSlot(ModulationMatrix& matrix, const MultiDesignFilter::Style& styles, int filterIndex)
    : unit(matrix.environment(), styles),
      frequencies(matrix, target::filterFreq(filterIndex), target::filterPan(filterIndex),
                  LevelPanTarget::Law::sumDifference),
      peak(matrix.getTargetController(target::filterPeak(filterIndex))) {}

SharedNodes::SharedNodes(ModulationMatrix& modulation, const MultiDesignFilter::Style& styles)
    : matrix(modulation), encoder(matrix.environment(), MidSideConverter::Conversion::toMidSide),
      decoder(matrix.environment(), MidSideConverter::Conversion::toLeftRight),
      mainInputDetector(matrix.environment(), channelCount, Mixer::CombineMode::largestMagnitude),
      sideChainDetector(matrix.environment(), channelCount, Mixer::CombineMode::largestMagnitude),
      inputPresence(matrix.environment()), filters{{{matrix, styles, 0}, {matrix, styles, 1}}},
      levelSmoothers(matrix.environment()),
      delayPans{{{matrix.environment(), matrix.getTargetController(target::delayPan(0))},
                 {matrix.environment(), matrix.getTargetController(target::delayPan(1))}}},
      dryGains(matrix, target::dryLevel, target::dryPan, LevelPanTarget::Law::balance),
      wetGains(matrix, target::wetLevel, target::wetPan, LevelPanTarget::Law::balance) {
    // The filters' analyzer thus follows the louder channel of the main input, not each channel by
    // itself.
    inputPresence.setInput(&mainInputDetector);
}

} // namespace lumaris
