/*
 * Reads a folder tree into memory, depth first. Each scan handles its subfolders, which scan
 * themselves in turn, and then its own presets. One time budget is handed down through the
 * recursion, and each level sorts what it found.
 */
#include "framework/presets/PresetFolder.h"

#include "base/Text.h"
#include "base/files/FileEnumerator.h"
#include "base/files/Paths.h"
#include "base/platform/IntervalTimer.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr char sortsFirstMark = '_';

std::vector<PresetFolder> scanSubfolders(const std::string& path, std::string_view extension, int budgetMs) {
    const IntervalTimer timer;
    std::vector<PresetFolder> folders;
    // The timer runs across all siblings: with a budget of 2500 ms and 600 ms gone, the next
    // subfolder gets 1900. Once nothing is left, further subfolders are still listed, but without
    // contents.
    for (const auto entries = FileEnumerator::create(path + '*', FileEnumerator::Mode::folders); entries->next();) {
        const std::string name = entries->getName();
        // These entries stand for the folder itself and its parent, and following them would scan
        // in circles.
        if (name != "." && name != "..")
            folders.push_back(
                PresetFolder::scan(path + name, extension, budgetMs - static_cast<int>(timer.elapsedMs())));
    }

    std::ranges::sort(folders, [](const PresetFolder& a, const PresetFolder& b) {
        return a.sortsFirst != b.sortsFirst ? a.sortsFirst : compareNoCase(a.name, b.name) < 0;
    });
    return folders;
}

std::vector<Preset> scanPresets(const std::string& path, std::string_view extension) {
    const std::string pattern = path + '*' + std::string(extension);
    std::vector<Preset> presets;
    for (const auto entries = FileEnumerator::create(pattern, FileEnumerator::Mode::files); entries->next();)
        presets.emplace_back(path + entries->getName());

    std::ranges::sort(presets, [](const Preset& a, const Preset& b) { return compareNoCase(a.name, b.name) < 0; });
    return presets;
}

} // namespace

PresetFolder PresetFolder::scan(const std::string& folderPath, std::string_view extension, int budgetMs) {
    PresetFolder folder;
    folder.path = addTrailingBackslash(folderPath);
    folder.name = getFileName(removeTrailingBackslash(folder.path));
    folder.sortsFirst = folder.name.starts_with(sortsFirstMark);
    // The mark is cut from the name only, since path must still match the disk.
    if (folder.sortsFirst)
        folder.name.erase(0, 1);

    // An empty path would leave a bare "*" as the search pattern.
    if (!folder.path.empty() && budgetMs > 0) {
        folder.subfolders = scanSubfolders(folder.path, extension, budgetMs);
        folder.presets = scanPresets(folder.path, extension);
    }
    return folder;
}

} // namespace lumaris
