#pragma once

#include "framework/presets/PresetFolder.h"

#include <memory>
#include <mutex>
#include <optional>

namespace lumaris {

/// Everything that a PresetManager knew at one moment.
struct PresetTree {
    PresetFolder root;
    /// Listed after the root, such as the folder of an older version.
    std::vector<PresetFolder> extraFolders;

    /// All of the above in the order of their program numbers: each folder's presets follow those of its subfolders.
    std::vector<Preset> list;
    /// How many at the front of the list lie under the root.
    int mainPresetCount = 0;
};

/// Keeps track of the preset files of one kind under one folder.
///
/// Scans belong to the main thread. Each publishes a whole new tree, so that lookups are safe on any thread, the audio
/// thread's program changes included, and a tree that somebody still holds stays as it is.
class PresetManager {
public:
    enum class Direction { previous, next };

    static constexpr int programsPerBank = 128;

    /// Scans at once, unless the path is empty.
    PresetManager(const std::string& rootPath, std::string extension);

    std::shared_ptr<const PresetTree> tree() const;
    /// Ends in a backslash, unless it is empty.
    std::string rootPath() const { return tree()->root.path; }
    /// With its point.
    const std::string& getExtension() const { return extension_; }

    /// Reads the root folder again, or moves to another, and numbers all presets.
    void rescan() { rescan(rootPath()); }
    void rescan(const std::string& rootPath);
    /// An extra folder is scanned only this once. An empty display name stands for the folder's own.
    void addFolder(const std::string& path, std::string_view displayName);

    std::optional<Preset> getPresetByProgram(int bank, int program) const;
    /// Names and paths must match exactly.
    std::optional<Preset> findByName(std::string_view name) const;
    std::optional<Preset> findByPath(std::string_view path) const;
    /// Wraps round, and never steps from under the root into an extra folder. Nothing if `path` is not in the list.
    std::optional<Preset> getNeighbour(std::string_view path, Direction direction) const;

private:
    void publish(PresetTree tree);

    const std::string extension_;
    /// Guards only the pointer.
    mutable std::mutex mutex_;
    std::shared_ptr<const PresetTree> tree_;
};

} // namespace lumaris
