#pragma once

#include "audio/modulation/ModulationMatrix.h"

namespace lumaris {

/// One connection from a source to a target. It is active while it has both, is not bypassed and closes no feedback
/// loop; of two slots that would form one, the first to become active stays so. Audio thread only, but for its amount
/// target, which is fixed once the matrix is set up.
class ModulationMatrix::Slot {
public:
    Slot(ModulationMatrix& matrix, int index) noexcept : matrix_(matrix), index_(index) {}

    int index() const noexcept { return index_; }
    int source() const noexcept { return source_; }
    int target() const noexcept { return target_; }
    /// The target whose output is this slot's amount.
    int amountTarget() const noexcept { return amountTarget_; }
    bool isInverted() const noexcept { return inverted_; }
    bool isBypassed() const noexcept { return bypassed_; }
    bool isActive() const noexcept { return active_; }

    void setSource(int source) noexcept;
    void setTarget(int target) noexcept;
    void setInverted(bool inverted) noexcept;
    void setBypassed(bool bypassed) noexcept;

    /// Scales an active slot's amount to the depth its source has in its target, and likewise for every slot that
    /// modulates this amount.
    void applyAmount() noexcept;

    /// Whether the slot is active and has a signal to read. Only then may its source and amount be pulled.
    bool contributes() const noexcept;
    wave::Block pullSource(int samples) const noexcept;
    wave::Block pullAmount(int samples) const noexcept;

private:
    friend class ModulationMatrix;

    void detachFromTarget() noexcept;
    void updateState() noexcept;
    void revalidateOthers() noexcept;
    bool mayBeActive() const noexcept;

    ModulationMatrix& matrix_;
    const int index_;
    int source_ = none;
    int target_ = none;
    int amountTarget_ = none;
    bool inverted_ = false;
    bool bypassed_ = false;
    bool active_ = false;
};

} // namespace lumaris
