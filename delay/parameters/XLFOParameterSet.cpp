/*
 * Builds one step oscillator's parameters together with those of its steps, and sets their ranges,
 * curves and defaults. The constructor creates the steps as part of the oscillator, and
 * setupParameters later configures the oscillator's own parameters before passing on to the step
 * list.
 */
#include "delay/parameters/XLFOParameterSet.h"

#include "base/ValueCurves.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

namespace lumaris {
namespace {

constexpr float defaultRateHz = 1.0f;
constexpr int defaultStepCount = 2;

} // namespace

// The cast selects the base constructor that takes an owner. Without it the oscillator, itself a
// PluginParameterSet, would match the base's copy constructor better.
XLFOParameterSet::StepParameterSet::StepParameterSet(XLFOParameterSet& oscillator, const std::string& name)
    : PluginParameterSet(static_cast<GenericParameterOwner&>(oscillator)), value(*this, name + " Value"),
      glide(*this, name + " Glide"), glideFunction(*this, name + " Glide function"), random(*this, name + " Random") {}

void XLFOParameterSet::StepParameterSet::setupParameters() {
    setUpBipolar(value, help::stepValue);
    setUpUnipolar(glide, help::stepGlide);
    setUpOptions(glideFunction, "Linear,Sqr,Sqrt,Sine", help::stepGlideFunction);
    setUpOptions(random, "Fixed,Random", help::stepRandom);
}

XLFOParameterSet::XLFOParameterSet(ModulationMatrixPlugin& plugin, int index)
    : XLFOParameterSet(plugin, index, numberedName("XLFO", index)) {}

XLFOParameterSet::XLFOParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name)
    : PluginParameterSet(plugin, name), frequency(*this, plugin, name + " Frequency", target::xlfoFreq(index)),
      frequencyOffset(*this, name + " Frequency Offset"), balance(*this, name + " Balance"),
      phaseOffset(*this, plugin, name + " Phase Offset", target::xlfoPhaseOffset(index)),
      glide(*this, plugin, name + " Glide", target::xlfoGlide(index)), syncMode(*this, name + " Sync Mode"),
      midiTrigger(*this, name + " MIDI Trigger"), snap(*this, name + " Snap"), steps(*this, name + " Steps") {
    // The range limits how many steps are active, while the loop creates all of them up front, so
    // changing the active count needs no new parameters. Names nest: the first value of the first
    // oscillator is "XLFO 1 Step 1 Value".
    steps.numActive().setRange(1, XLFO::maximumSteps, defaultStepCount);
    for (int step = 0; step < XLFO::maximumSteps; ++step)
        steps.addSet(*this, numberedName(name + " Step", step));
}

void XLFOParameterSet::setupParameters() {
    // The inverse table curve comes first here, so it is the one that maps position to value,
    // opposite to the envelope times.
    setUpUnipolar(frequency, help::xlfoFrequency)
        .setCurve(clampedTableCurveInverse, clampedTableCurve)
        .setDisplayRange(limits::xlfoRateHz.minimum, limits::xlfoRateHz.maximum)
        .setUnit("Hz");
    // The default is stored as a position, so 1 Hz has to be converted. This must follow the curve
    // and display range, on which the conversion depends.
    frequency.setDefaultValue(frequency.fromDisplayValue(defaultRateHz));
    // Positions -1, 0 and 1 give factors of 0.5, 1 and 2, so the default leaves the rate
    // unchanged.
    setUpBipolar(frequencyOffset, help::xlfoFrequencyOffset).setCurve(pow2, log2Value);
    setUpUnipolar(balance, help::xlfoBalance, 0.5f);
    setUpUnipolar(phaseOffset, help::xlfoPhaseOffset);
    setUpBipolar(glide, help::xlfoGlide);
    setUpOptions(syncMode, "Free,16,8,4,2,1,1/2,1/4,1/8,1/16,1/32,1/64", help::xlfoSyncMode);
    setUpOptions(midiTrigger, "Off,On", help::xlfoMidiTrigger);
    setUpOptions(snap, "No Snap,Snap", help::xlfoSnap);
    steps.setupParameters();
}

} // namespace lumaris
