#pragma once

#include "framework/modulation/ModulationSlotParameterSet.h"
#include "framework/modulation/TargetParameterSetList.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The list "Slots": the parameters of every slot of a plug-in's matrix. Each slot owns one target, its amount. The
/// count only tells the editor how many to show; a complete slot beyond it modulates all the same.
class ModulationSlotParameterSetList final : public TargetParameterSetList<ModulationSlotParameterSet> {
public:
    /// The names are separated by commas, in the order of the matrix's numbering.
    ModulationSlotParameterSetList(ModulationMatrixPlugin& plugin, int slotCount, int firstAmountTarget,
                                   std::string_view sourceNames, std::string_view targetNames);

    /// Each of these also removes the slots that modulate the amount of a removed slot.
    void removeSet(int index) override;
    /// The slots that read the source or modulate one of its inputs.
    void removeSlotsOfSource(int source);
    void removeSlotsOfTarget(int target);

private:
    void removeSlots(std::vector<int> indices);

    const ModulationSlotParameterSet::OptionTexts optionTexts_;
};

/// "Filter 1 Freq,Filter 1 Peak,Filter 2 Freq,Filter 2 Peak" for "Filter", 2 and "Freq,Peak"; without items just
/// "Filter 1,Filter 2".
std::string makeIndexedNameList(std::string_view setName, int count, std::string_view items = {});

} // namespace lumaris
