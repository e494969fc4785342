/*
 * Ties together the settings, preset managers and controller map that a process shares, and moves
 * them to and from registry and disk. The product first registers its component and older preset
 * folders, then loadGlobals reads the stored state and installs factory content where needed. One
 * routine both reads and writes the settings, so the two directions use the same keys.
 */
#include "framework/setup/PluginGlobals.h"

#include "base/files/BinaryDataReader.h"
#include "base/files/Files.h"
#include "base/platform/Module.h"
#include "base/settings/RegistrySerializers.h"
#include "framework/setup/SetupArchive.h"

namespace lumaris {
namespace {

constexpr char presetFolderKey[] = "PresetFolder";
constexpr char currentVersionKey[] = "CurrentVersion";
constexpr char helpFileKey[] = "HelpFileName";
constexpr char controllerMapFileName[] = "MidiControllerMap.kvm";
// Comes with the rest of the application data.
constexpr char guideFileName[] = "Guide.html";

} // namespace

// The empty root makes the preset manager scan nothing yet; loading the settings gives it its
// folder.
PluginGlobals::PluginGlobals(VersionInfo versionInfo, std::string presetExtension,
                             std::unique_ptr<PluginSettings> settings)
    : versionInfo_(std::move(versionInfo)), settings_(std::move(settings)),
      presetManager_("", std::move(presetExtension)) {}

void PluginGlobals::addComponentPresetManager(std::string_view folderName, std::string extension) {
    const std::string folder = versionInfo_.getDataFolder() + "Component Presets\\" + std::string(folderName);
    createDirectories(folder);
    // A deque builds the manager in place and never moves it, which its mutex would forbid, and
    // references to earlier managers stay valid.
    componentPresetManagers_.emplace_back(folder, std::move(extension));
}

void PluginGlobals::addOlderVersionPresetFolder(int majorVersion) {
    RegistryReader reader(getRegistryKeyPath(versionInfo_.getProductName(), majorVersion));
    const std::string folder = reader.serializeString(presetFolderKey, "");
    // Major version 1 is listed as "V1 Preset Folder". The rescan in loadGlobals keeps this folder
    // and numbers its presets.
    if (!folder.empty())
        presetManager_.addFolder(folder, 'V' + std::to_string(majorVersion) + " Preset Folder");
}

void PluginGlobals::loadGlobals() {
    if (!loadMidiControllerMap())
        loadDefaultMidiControllerMap();
    registeredHelpFile_ =
        RegistryReader(versionInfo_.getRegistryKeyPath(), RegistryRoot::localMachine).serializeString(helpFileKey, "");

    RegistryReader reader(versionInfo_.getRegistryKeyPath());
    // Has to come before the factory content, because reading sets the root folder that the
    // presets are unpacked into.
    const bool isNewVersion = serializeSettings(reader);
    if (isNewVersion)
        settings_->showWelcomeHint = true;
    if (isNewVersion || presetManager_.tree()->root.isEmpty())
        installFactoryContent(/*overwrite=*/false);

    // Set last, so that the changes made while loading do not each trigger a save.
    settings_->setSaveAction([this] { saveSettings(); });
}

void PluginGlobals::save() {
    saveSettings();
    saveMidiControllerMap();
}

bool PluginGlobals::serializeSettings(SettingSerializer& serializer) {
    settings_->serialize(serializer);

    const std::string folder = serializer.stringValue(presetFolderKey, presetManager_.rootPath(), "");
    // A folder that is not stored or no longer exists gives way to the default one. Writing must
    // not scan, as it happens on every changed setting.
    if (!serializer.isWriting())
        presetManager_.rescan(!folder.empty() && directoryExists(folder) ? folder
                                                                         : versionInfo_.getDefaultPresetFolder());

    const std::string version = versionInfo_.getVersion().toString();
    // With nothing stored, the empty fallback differs from the version, so a first run counts as
    // new. The result matters only when reading.
    return serializer.stringValue(currentVersionKey, version, "") != version;
}

void PluginGlobals::saveSettings() {
    RegistryWriter writer(versionInfo_.getRegistryKeyPath());
    serializeSettings(writer);
}

std::string PluginGlobals::helpFilePath() const {
    if (!registeredHelpFile_.empty())
        return registeredHelpFile_;
    std::string guide = versionInfo_.getDataFolder() + guideFileName;
    return fileExists(guide) ? guide : std::string();
}

std::string PluginGlobals::controllerMapPath() const {
    return versionInfo_.getDataFolder() + controllerMapFileName;
}

bool PluginGlobals::loadMidiControllerMap() {
    return controllerMap_.loadFile(controllerMapPath());
}

void PluginGlobals::loadDefaultMidiControllerMap() {
    // Without an embedded map, the result is an empty one.
    controllerMap_.clear();
    if (const auto resource = findResource(controllerMapFileName)) {
        BinaryDataReader reader(*resource);
        controllerMap_.read(reader);
    }
}

void PluginGlobals::saveMidiControllerMap() {
    createDirectories(versionInfo_.getDataFolder());
    controllerMap_.write(controllerMapPath());
}

bool PluginGlobals::installFactoryContent(bool overwrite) {
    installSetupDocs("ApplicationData", versionInfo_.getDataFolder(), overwrite);
    const bool presetsInstalled = installSetupDocs("FactoryPresets", presetManager_.rootPath(), overwrite);

    // The managers know only what their last scan found. The component folders lie within the data
    // folder filled above, so they are read again too.
    presetManager_.rescan();
    for (PresetManager& manager : componentPresetManagers_)
        manager.rescan();
    return presetsInstalled;
}

} // namespace lumaris
