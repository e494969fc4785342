/*
 * Sets up one envelope generator, from what triggers it to the times and level of its stages. The
 * constructors build the names and tie the stages to modulation targets by index;
 * `setupParameters` then adds ranges, curves and options. Threshold and trigger choice have no
 * target number.
 */
#include "delay/parameters/EGParameterSet.h"

#include "base/ValueCurves.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

namespace lumaris {
namespace {

constexpr float defaultThreshold = 0.3f;

// Shared by hold and delay, the two times during which the envelope waits. They start at zero,
// which means no wait, and the curve is given with its inverse so that displayed seconds can be
// turned back into a value.
void setUpPause(FloatPluginParameter& parameter, std::string_view help, float longestSeconds) {
    setUpUnipolar(parameter, help)
        .setCurve(signedTableCurve, signedTableCurveInverse)
        .setDisplayRange(0.0f, longestSeconds)
        .setUnit("sec");
}

} // namespace

EGParameterSet::EGParameterSet(ModulationMatrixPlugin& plugin, int index)
    : EGParameterSet(plugin, index, numberedName("EG", index)) {}

EGParameterSet::EGParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name)
    : PluginParameterSet(plugin, name), hold(*this, plugin, name + " Hold", target::egHold(index)),
      delay(*this, plugin, name + " Delay", target::egDelay(index)), threshold(*this, name + " Threshold"),
      triggering(*this, name + " Triggering"), attack(*this, plugin, name + " Attack", target::egAttack(index)),
      decay(*this, plugin, name + " Decay", target::egDecay(index)),
      sustain(*this, plugin, name + " Sustain", target::egSustain(index)),
      release(*this, plugin, name + " Release", target::egRelease(index)) {}

void EGParameterSet::setupParameters() {
    setUpPause(hold, help::egHold, limits::longestHoldSeconds);
    setUpPause(delay, help::egDelay, limits::longestStageSeconds);
    setUpUnipolar(threshold, help::egThreshold, defaultThreshold).setCurve(signedTableCurve, signedTableCurveInverse);
    // The order has to follow the enumerators of `Triggering`, as the position selects the value.
    setUpOptions(triggering, "Normal Input,Side Chain,MIDI", help::egTriggering);
    setUpEnvelopeTime(attack, help::egAttack, {0.0f, limits::longestAttackSeconds});
    setUpEnvelopeTime(decay, help::egDecay, {0.0f, limits::longestStageSeconds});
    // With the default of 1 the decay has nothing to fall to, so an untouched envelope stays at
    // full level until its release.
    showGainInDecibels(setUpUnipolar(sustain, help::egSustain, 1.0f));
    setUpEnvelopeTime(release, help::egRelease, {0.0f, limits::longestStageSeconds});
}

} // namespace lumaris
