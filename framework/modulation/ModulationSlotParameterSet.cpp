/*
 * Builds the five parameters of one modulation slot and gives them their ranges and texts. Options
 * of source and target count from 0 for none, so option 3 reaches the matrix as index 2.
 */
#include "framework/modulation/ModulationSlotParameterSet.h"

#include "base/Text.h"
#include "base/ValueCurves.h"

namespace lumaris {
namespace {

void offerOptions(IndexedPluginParameter<int>& parameter, const std::vector<std::string>& texts) {
    // The highest step is the last text's index, so three texts give steps 0 to 2. The range goes
    // first because setStepRange resets the texts.
    parameter.setRange(0, static_cast<int>(texts.size()) - 1, 0);
    parameter.shareOptionTexts(texts);
}

} // namespace

// slot_ is declared ahead of the parameters, whose constructors already read it for their names.
ModulationSlotParameterSet::ModulationSlotParameterSet(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner,
                                                       int slot, int amountTarget, const OptionTexts& optionTexts)
    : PluginParameterSet(owner, nameOf(slot)), matrixOwner_(matrixOwner), slot_(slot), optionTexts_(optionTexts),
      source(*this, "Source"), level(*this, matrixOwner, nameOf(slot) + " Level", amountTarget),
      bypassed(*this, "Bypassed"), inverted(*this, "Inverted"), target(*this, "Target") {}

void ModulationSlotParameterSet::setupParameters() {
    offerOptions(source, optionTexts_.sources);
    offerOptions(target, optionTexts_.targets);
    level.setRange(0.0f, 1.0f, 0.5f);
    level.formatter().setCurve(signedTableCurve, signedTableCurveInverse);
    bypassed.setOptionTexts("Normal,Bypassed");
    inverted.setOptionTexts("Normal,Inverted");
}

std::string ModulationSlotParameterSet::nameOf(int slot) {
    return "Slot " + intToString(slot + 1);
}

} // namespace lumaris
