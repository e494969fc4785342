/*
 * Sets up one envelope follower: which signal it listens to, and how fast it rises and falls.
 * Attack and release are tied to modulation targets by the follower's index, while the input is a
 * plain choice.
 */
#include "delay/parameters/EFParameterSet.h"

#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

namespace lumaris {

EFParameterSet::EFParameterSet(ModulationMatrixPlugin& plugin, int index)
    : EFParameterSet(plugin, index, numberedName("EF", index)) {}

EFParameterSet::EFParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name)
    : PluginParameterSet(plugin, name), input(*this, name + " Input"),
      attack(*this, plugin, name + " Attack", target::efAttack(index)),
      release(*this, plugin, name + " Release", target::efRelease(index)) {}

void EFParameterSet::setupParameters() {
    // The position in this list is the option's number, so its order has to agree with
    // `detectorInputs`.
    setUpOptions(input, "Normal Input,Side Chain", help::efInput);
    setUpEnvelopeTime(attack, help::efAttack, limits::followerAttackSeconds);
    setUpEnvelopeTime(release, help::efRelease, limits::followerReleaseSeconds);
}

} // namespace lumaris
