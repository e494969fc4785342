/*
 * Passes each preference through a serializer that either reads or writes, and calls the save
 * action when a property changes.
 */
#include "framework/setup/PluginSettings.h"

#include "base/settings/SettingSerializer.h"

namespace lumaris {
namespace {

// The keys are the names under which values are stored, so changing one would lose the user's
// stored choice.
constexpr struct {
    const char* key;
    Property<bool> PluginSettings::*setting;
} switches[] = {
    {"CorrectDigiProductIds", &PluginSettings::correctProductIds},
    {"SavePresetItemEnabled", &PluginSettings::savePresetItemEnabled},
    {"ViewProgramNumbersEnabled", &PluginSettings::viewProgramNumbers},
    {"showInteractiveHelp", &PluginSettings::showInteractiveHelp},
    {"showWelcomeHint", &PluginSettings::showWelcomeHint},
    {"ShowComponentDisplays", &PluginSettings::showComponentDisplays},
};

} // namespace

void PluginSettings::serialize(SettingSerializer& serializer) {
    conserveMemory = serializer.intValue("ConserveMemory", conserveMemory, conserveMemory);
    for (const auto& [key, setting] : switches) {
        Property<bool>& property = this->*setting;
        property = serializer.boolValue(key, property, property);
    }
}

void PluginSettings::propertyChanged(const void* /*property*/) {
    // Until loading has finished no action is set, and calling an empty std::function would throw.
    if (save_)
        save_();
}

} // namespace lumaris
