#pragma once

#include "audio/modulation/ModulationController.h"

namespace lumaris {

class ModulationSlotParameterSetList;

/// The controller that works on the slots' parameters, so that every edit can be undone, reaches the host, and gets to
/// the matrix through the parameter queue. For whichever thread edits; one thread at a time may ask isSlotActive.
class ModMatrixParamController final : public ModulationMatrix::Controller {
public:
    ModMatrixParamController(ModulationMatrix& matrix, ModulationSlotParameterSetList& slots);

    void beginChange() override;
    void endChange() override;

    int getSource(int slot) const override;
    int getTarget(int slot) const override;
    float getAmount(int slot) const override;
    bool isBypassed(int slot) const override;
    bool isInverted(int slot) const override;

    void setSource(int slot, int source) override;
    void setTarget(int slot, int target) override;
    void setAmount(int slot, float amount) override;
    void setBypassed(int slot, bool bypassed) override;
    void setInverted(int slot, bool inverted) override;

    /// Adds a slot to the end of the list and returns it, or `none` if the list is full.
    int findFreeSlot() override;

private:
    ModulationSlotParameterSetList& slots_;
};

} // namespace lumaris
