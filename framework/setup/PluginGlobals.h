#pragma once

#include "base/VersionInfo.h"
#include "framework/midi/MidiControllerMap.h"
#include "framework/presets/PresetManager.h"
#include "framework/setup/PluginSettings.h"

#include <deque>

namespace lumaris {

/// What all instances in a process share, and its life on disk and in the registry. The first instance creates and
/// loads it, and the last one saves and destroys it. Main thread only, but for what its parts allow.
class PluginGlobals {
public:
    PluginGlobals(VersionInfo versionInfo, std::string presetExtension, std::unique_ptr<PluginSettings> settings);

    // For the product's setupGlobals.

    void setPresetFileVersion(int version) { presetFileVersion_ = version; }
    /// The order of these calls numbers the kinds of component.
    void addComponentPresetManager(std::string_view folderName, std::string extension);
    /// Lists the presets of an earlier major version after our own, if that version has left a folder.
    void addOlderVersionPresetFolder(int majorVersion);

    /// Reads the controller map and the settings, scans the presets, and unpacks the factory content if this version
    /// has not run before or there are no presets.
    void loadGlobals();
    void save();

    const VersionInfo& versionInfo() const { return versionInfo_; }
    PluginSettings& settings() { return *settings_; }
    /// Stores the settings along with the preset folder. Changing a setting does this by itself.
    void saveSettings();
    /// The help file that an installer registered, else the guide unpacked with the application data, else empty.
    std::string helpFilePath() const;

    MidiControllerMap& midiControllerMap() { return controllerMap_; }
    /// If this fails, the map is as it was.
    bool loadMidiControllerMap();
    void loadDefaultMidiControllerMap();
    void saveMidiControllerMap();

    int presetFileVersion() const { return presetFileVersion_; }
    PresetManager& presetManager() { return presetManager_; }
    int componentKindCount() const { return static_cast<int>(componentPresetManagers_.size()); }
    PresetManager& componentPresetManager(int kind) { return componentPresetManagers_[kind]; }
    /// Unpacks the factory presets and component presets. Returns whether all factory presets are in place.
    bool installFactoryContent(bool overwrite);

private:
    /// Reads or writes the settings, the preset folder and the version that stored them. Reading also scans the
    /// folder it finds. Returns whether another version, or none, stored them.
    bool serializeSettings(SettingSerializer& serializer);
    std::string controllerMapPath() const;

    const VersionInfo versionInfo_;
    std::unique_ptr<PluginSettings> settings_;
    std::string registeredHelpFile_;
    MidiControllerMap controllerMap_;
    int presetFileVersion_ = 1;
    PresetManager presetManager_;
    std::deque<PresetManager> componentPresetManagers_;
};

} // namespace lumaris
