/*
 * Creates the complete parameter set of the delay plugin, then gives the parameters their ranges,
 * option texts, curves and help. The initialiser list does the creating, and the Filled members
 * also add and set up their own sets while they are being constructed. The constructor body is
 * left with the single parameters, the modulation slots and the two filter links. Parameters that
 * modulation can reach receive their target number here, so the numbering functions and the sets
 * have to agree.
 */
#include "delay/parameters/LumarisParameters.h"

#include "base/ValueCurves.h"
#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"

namespace lumaris {
namespace {

// Reach on either side of 0 dB, so the input level runs from -36 to +36.
constexpr float inputLevelRangeDb = 36.0f;

// The default level of 1 is the top of the 0 to 1 travel, which the curve then turns into a gain.
// Pan keeps the default limit, so it runs from -1 to 1 around 0.
void setUpLevelAndPan(FloatPluginParameter& level, FloatPluginParameter& pan, std::string_view help) {
    showGainInDecibels(setUpUnipolar(level, help, 1.0f).setCurve(gainCurve36dB, gainCurve36dBInverse));
    setUpBipolar(pan, help);
}

} // namespace

LumarisParameters::LumarisParameters(ModulationMatrixPlugin& plugin)
    : delays(plugin, delayCount), feedbackLink(plugin, "Feedback Link"), delayLink(plugin, "Delay Link"),
      readStyle(plugin, "Delay Buffer Read Style"), freeze(plugin, "Delay Freeze"), filters(plugin, filterCount),
      filterRouting(plugin, "Filter Routing"), inputLevel(plugin, plugin, "Input Level", target::inputLevel),
      dryLevel(plugin, plugin, "Dry Level", target::dryLevel), dryPan(plugin, plugin, "Dry Pan", target::dryPan),
      wetLevel(plugin, plugin, "Wet Level", target::wetLevel), wetPan(plugin, plugin, "Wet Pan", target::wetPan),
      channelMode(plugin, "Channel Mode"),
      xyControllers(plugin, xyControllerCount, plugin, plugin, "XY Controllers",
                    ModulationRange{source::xyHorizontal(0), source::perXyController}),
      xlfos(plugin, xlfoCount, plugin, plugin, "XLFOs", ModulationRange{source::xlfo(0), 1},
            ModulationRange{target::xlfoFreq(0), target::perXlfo}),
      envelopeGenerators(plugin, envelopeGeneratorCount, plugin, plugin, "EGs",
                         ModulationRange{source::envelopeGenerator(0), 1},
                         ModulationRange{target::egHold(0), target::perEnvelopeGenerator}),
      envelopeFollowers(plugin, envelopeFollowerCount, plugin, plugin, "EFs",
                        ModulationRange{source::envelopeFollower(0), 1},
                        ModulationRange{target::efAttack(0), target::perEnvelopeFollower}),
      midiSources(plugin, midiSourceCount, plugin, plugin, "MIDI Sources", ModulationRange{source::midi(0), 1}),
      receiveMidi(plugin, "Receive Midi"),
      slots(plugin, modulationSlotCount, target::slotLevel(0), sourceNames(), targetNames()),
      autoMute(plugin, "Auto Mute Self-Osc"), audition(plugin, "Audition Signal"), dryEnabled(plugin, "Dry Enabled"),
      filterLinkFreq(plugin, "Filter Link Freq"), filterLinkPeak(plugin, "Filter Link Peak") {
    setUpSwitches();
    setUpLevels();
    // Unlike the Filled members, the slots are not set up by their own construction.
    slots.setupParameters();
    // The filter sets already exist, because Filled added them while `filters` was constructed.
    for (FilterParameterSet& filter : filters) {
        filterLinkFreq.addParameter(filter.freq);
        filterLinkPeak.addParameter(filter.peak);
    }
}

// Option texts are matched to values by position, so their order must follow the enums: "Per
// Channel" is third because FilterRouting::perChannel is 2.
void LumarisParameters::setUpSwitches() {
    setUpOptions(feedbackLink, "Separate,Linked", help::feedbackLink);
    setUpOptions(delayLink, "Separate,Linked", help::delayLink);
    setUpOptions(readStyle, "Tape,Stretch", help::readStyle);
    setUpOptions(freeze, "Off,On", help::freeze);
    setUpOptions(filterRouting, "Serial,Parallel,Per Channel", help::filterRouting);
    setUpOptions(channelMode, "Left/Right,Mid/Side", help::channelMode);
    setUpOptions(receiveMidi, "Enabled,Disabled", {});
    setUpOptions(autoMute, "Off,On", help::autoMute);
    setUpOptions(audition, "Output,Input,Side Chain", help::audition);
    // Needs its default spelled out, since the value-initialised one would be false and select
    // "Disabled".
    setUpOptions(dryEnabled, "Disabled,Enabled", help::dryEnabled, true);
}

void LumarisParameters::setUpLevels() {
    // The parameter's own value is in decibels, the curve makes it a gain for the engine, and the
    // display function turns that back. The default 0 thus becomes a gain of 1 and reads as 0 dB.
    setUpBipolar(inputLevel, help::inputLevel, inputLevelRangeDb)
        .setCurve(dbToGain, gainToDb)
        .setDisplayFunction(gainToDb, dbToGain)
        .setUnit("dB");
    setUpLevelAndPan(dryLevel, dryPan, help::dryLevelAndPan);
    setUpLevelAndPan(wetLevel, wetPan, help::wetLevelAndPan);
}

} // namespace lumaris
