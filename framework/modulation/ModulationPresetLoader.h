#pragma once

#include "framework/presets/CustomPresetLoader.h"

namespace lumaris {

class AbstractSourceParameterSetList;
class ModMatrixParamController;
class ModulationMatrixOwner;
class ModulationMatrixPlugin;

/// The base of an importer whose old formats numbered or scaled modulation differently. Its edits are meant for
/// finish, and are safe whatever a file has put into the slots.
class ModulationPresetLoader : public CustomPresetLoader {
public:
    ModulationPresetLoader(ModulationMatrixPlugin& plugin, std::string tag, int currentVersion = noCurrentVersion);

protected:
    ModMatrixParamController& slots() const;

    /// Each of these also scales the slots that modulate the amount of a scaled slot.
    void scaleSlotAmount(int slot, float factor);
    void scaleSlotsOfTarget(int target, float factor);
    void scaleSlotsOfTargetFromSource(int target, int source, float factor);
    void scaleSlotsOfTargetFromKind(int target, int sourceKind, float factor);
    /// The slots from the source to targets of a kind; ModulationMatrix::none stands for every kind.
    void scaleSlotsOfSourceKind(int targetKind, int source, float factor);

    /// Appends a scaled copy of the slot, inverted if the factor is negative, with copies of the slots that modulate
    /// its amount. Returns the copy, or ModulationMatrix::none if the list is full.
    int duplicateSlot(int slot, float factor);
    /// Compacts the slots, sorts the first `count`, and makes those of them that are in use the active ones.
    void compactAndSortSlots(int count);
    /// Removes every set whose first source no slot reads.
    void removeUnusedSources(AbstractSourceParameterSetList& list);

    /// Old source s becomes table[s]. A slot whose number is not in the table loses its source.
    void remapSources(std::span<const int> table);
    /// Likewise for the targets below the old number of the first slot's amount; the amounts keep their order.
    void remapTargets(int oldFirstAmountTarget, std::span<const int> table);

private:
    ModulationMatrixOwner& matrixOwner_;
};

} // namespace lumaris
