/*
 * Scans preset folders into a tree, flattens it into a list and publishes both as one immutable
 * snapshot. Changes are made to a private tree that replaces the old one as a whole. Lookups take
 * the current snapshot and work on its list, whose order also defines the program numbers.
 */
#include "framework/presets/PresetManager.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr int scanBudgetMs = 2500;

void visitPresets(PresetFolder& folder, const auto& visit) {
    for (PresetFolder& subfolder : folder.subfolders)
        visitPresets(subfolder, visit);
    for (Preset& preset : folder.presets)
        visit(preset);
}

// Walks in the same order as flatten, so a preset's number is its list position: position 130
// becomes bank 1, program 2.
void numberPresets(PresetTree& tree) {
    int position = 0;
    const auto number = [&position](Preset& preset) {
        preset.setBankProgram(position / PresetManager::programsPerBank, position % PresetManager::programsPerBank);
        ++position;
    };
    visitPresets(tree.root, number);
    for (PresetFolder& folder : tree.extraFolders)
        visitPresets(folder, number);
}

// Copies the presets, so they have to be numbered before this if the list is to carry their
// numbers.
void flatten(PresetTree& tree) {
    const auto append = [&tree](const Preset& preset) { tree.list.push_back(preset); };
    tree.list.clear();
    visitPresets(tree.root, append);
    tree.mainPresetCount = static_cast<int>(tree.list.size());
    for (PresetFolder& folder : tree.extraFolders)
        visitPresets(folder, append);
}

// Of several equal entries, the first in list order wins.
std::optional<Preset> findPreset(const PresetTree& tree, std::string Preset::*field, std::string_view text) {
    const auto found = std::ranges::find(tree.list, text, field);
    return found != tree.list.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

PresetManager::PresetManager(const std::string& rootPath, std::string extension) : extension_(std::move(extension)) {
    PresetTree scanned;
    scanned.root = PresetFolder::scan(rootPath, extension_, scanBudgetMs);
    publish(std::move(scanned));
}

std::shared_ptr<const PresetTree> PresetManager::tree() const {
    const std::scoped_lock lock(mutex_);
    return tree_;
}

void PresetManager::publish(PresetTree tree) {
    flatten(tree);
    // Declared before the lock and so destroyed after it: the swap leaves the old tree here, and
    // if this was its last owner, it is freed with the mutex already released.
    auto published = std::make_shared<const PresetTree>(std::move(tree));
    const std::scoped_lock lock(mutex_);
    tree_.swap(published);
}

void PresetManager::rescan(const std::string& rootPath) {
    PresetTree scanned;
    scanned.root = PresetFolder::scan(rootPath, extension_, scanBudgetMs);
    // Extra folders are carried over as they were, not read again.
    scanned.extraFolders = tree()->extraFolders;
    numberPresets(scanned);
    publish(std::move(scanned));
}

void PresetManager::addFolder(const std::string& path, std::string_view displayName) {
    // Works on a copy, since others may hold the published tree. Two such changes at once could
    // lose one of them.
    PresetTree extended = *tree();
    PresetFolder& folder = extended.extraFolders.emplace_back(PresetFolder::scan(path, extension_, scanBudgetMs));
    if (!displayName.empty())
        folder.name = displayName;
    publish(std::move(extended));
}

std::optional<Preset> PresetManager::getPresetByProgram(int bank, int program) const {
    const auto current = tree();
    const int position = bank * programsPerBank + program;
    if (position < 0 || position >= std::ssize(current->list))
        return std::nullopt;
    return current->list[position];
}

std::optional<Preset> PresetManager::findByName(std::string_view name) const {
    return findPreset(*tree(), &Preset::name, name);
}

std::optional<Preset> PresetManager::findByPath(std::string_view path) const {
    return findPreset(*tree(), &Preset::path, path);
}

std::optional<Preset> PresetManager::getNeighbour(std::string_view path, Direction direction) const {
    const auto current = tree();
    const auto& list = current->list;
    const auto position = std::ranges::find(list, path, &Preset::path) - list.begin();
    if (position == std::ssize(list))
        return std::nullopt;

    // From under the root the cycle covers only the main presets; from an extra folder it covers
    // the whole list. Adding the length keeps the sum from going negative: with 10 main presets,
    // stepping back from 0 gives (0 - 1 + 10) % 10 = 9.
    const auto cycleLength = position < current->mainPresetCount ? current->mainPresetCount : std::ssize(list);
    const int step = direction == Direction::next ? 1 : -1;
    return list[(position + step + cycleLength) % cycleLength];
}

} // namespace lumaris
