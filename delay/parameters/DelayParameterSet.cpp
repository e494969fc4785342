/*
 * Builds the parameters of one delay line, ties the modulated ones to their target numbers and
 * gives each its range, curve or options. The public constructor makes the numbered name once and
 * passes it to the private one, which puts it in front of each member's name. `setupParameters`
 * also prepares two display names per parameter, between which `showChannelMode` later switches.
 */
#include "delay/parameters/DelayParameterSet.h"

#include "base/ValueCurves.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

namespace lumaris {
namespace {

constexpr float defaultTimeMs = 350.0f;
/// The knob goes on to twice the gain that its target lets through. Presets rely on this scale.
constexpr float largestShownFeedback = 2.0f;
// In the order of the options: Normal multiplies the feedback by +1, Inverted by -1.
constexpr float feedbackPolarities[] = {+1.0f, -1.0f};

/// The letters of the two lines in each channel mode.
constexpr std::string_view channelLetters[] = {"LR", "MS"};

} // namespace

DelayParameterSet::DelayParameterSet(ModulationMatrixPlugin& plugin, int index)
    : DelayParameterSet(plugin, index, numberedName("Delay", index)) {}

DelayParameterSet::DelayParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name)
    : PluginParameterSet(plugin, name), time(*this, plugin, name + " Time", target::delayTime(index)),
      offset(*this, plugin, name + " Offset", target::delayOffset(index)), sync(*this, name + " Sync"),
      feedback(*this, plugin, name + " Feedback", target::delayFeedback(index)),
      crossFeedback(*this, plugin, name + " Cross Feedback", target::delayCrossFeedback(index)),
      feedbackInvert(*this, name + " Feedback Invert"), pan(*this, plugin, name + " Pan", target::delayPan(index)),
      index_(index) {}

void DelayParameterSet::setupParameters() {
    setUpUnipolar(time, help::delayTime)
        .setCurve(signedTableCurve, signedTableCurveInverse)
        .setDisplayRange(limits::delayTimeMs.minimum, limits::delayTimeMs.maximum)
        .setFormat("%.1f")
        .setUnit("ms");
    // The default is in milliseconds, so it is converted with the curve and display range set
    // above and has to come after them.
    time.setDefaultValue(time.fromDisplayValue(defaultTimeMs));
    // The curve makes a factor of the bipolar value: -1 gives 0.5, 0 gives 1 and +1 gives 2.
    setUpBipolar(offset, help::delayOffset).setCurve(pow2, log2Value);
    setUpOptions(sync, "Free,Two Notes,Note,Half Note,Quarter Note", help::delaySync);
    setUpUnipolar(feedback, help::delayFeedback)
        .setCurve(signedTableCurve, signedTableCurveInverse)
        .setDisplayRange(0.0f, largestShownFeedback);
    setUpUnipolar(crossFeedback, help::delayCrossFeedback).setCurve(signedTableCurve, signedTableCurveInverse);
    setUpOptions(feedbackInvert, "Normal,Inverted", help::delayFeedbackInvert);
    feedbackInvert.setFloatTable(feedbackPolarities);
    setUpBipolar(pan, help::delayPan);
    setUpDisplayNames();
}

// The mode is an index into the names made by `setUpDisplayNames`: 0 for L and R, 1 for M and S.
// `setupParameters` must therefore have run before.
void DelayParameterSet::showChannelMode(int channelMode) noexcept {
    for (int i = 0; i < getParameterCount(); ++i)
        getParameter(i).selectDisplayName(channelMode);
}

void DelayParameterSet::setUpDisplayNames() {
    for (int i = 0; i < getParameterCount(); ++i) {
        AbstractPluginParameter& parameter = getParameter(i);
        std::vector<std::string> names;
        // For `index_` 0, "Delay 1 Time" yields "Delay L Time" and "Delay M Time". The digit is
        // replaced wherever it occurs, so it must not appear elsewhere in a parameter's name. The
        // index has to be 0 or 1, since each entry has two letters.
        for (const std::string_view letters : channelLetters)
            names.push_back(replaceAll(parameter.getName(), intToString(index_ + 1), letters.substr(index_, 1)));
        parameter.setDisplayNames(std::move(names));
    }
}

} // namespace lumaris
