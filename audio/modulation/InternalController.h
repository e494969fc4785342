#pragma once

#include "audio/modulation/ModulationController.h"

namespace lumaris {

/// The controller that works on the matrix's own records. Its lists give slots in the order they were attached.
/// Audio thread only.
class ModulationMatrix::InternalController final : public Controller {
public:
    explicit InternalController(ModulationMatrix& matrix);

    void beginChange() override {}
    void endChange() override {}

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

    Slots getSlotsOfSource(int source) const override;
    Slots getSlotsOfTarget(int target) const override;
    Slots getSlotsOfTargets(std::span<const int> targets) const override;

private:
    void markDependencies(int target) override;
};

} // namespace lumaris
