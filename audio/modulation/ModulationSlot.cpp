/*
 * Keeps a slot attached to its source and target, and derives from them whether it is active and
 * how its amount is scaled. Changing either end moves the slot's pointer between the lists of the
 * old and new record, then settles this slot, then retries the inactive ones. The amount's scale
 * passes down recursively through the slots that modulate it.
 */
#include "audio/modulation/ModulationSlot.h"

#include "audio/modulation/ModulationController.h"
#include "audio/modulation/ModulationSource.h"
#include "audio/modulation/ModulationTarget.h"

#include <utility>

namespace lumaris {

void ModulationMatrix::Slot::setSource(int source) noexcept {
    if (source == source_)
        return;
    if (source_ != none)
        std::erase(matrix_.source(source_).slots_, this);
    source_ = source;
    if (source_ != none)
        matrix_.source(source_).slots_.push_back(this);
    updateState();
    // This comes after the slot's own update, so the others are judged against its new state and
    // cannot claim a loop before it.
    revalidateOthers();
}

void ModulationMatrix::Slot::setTarget(int target) noexcept {
    if (target == target_)
        return;
    if (target_ != none)
        detachFromTarget();
    target_ = target;
    if (target_ != none)
        matrix_.target(target_).slots_.push_back(this);
    updateState();
    revalidateOthers();
}

void ModulationMatrix::Slot::setInverted(bool inverted) noexcept {
    // The sign has no part in whether the slot is active, so rescaling is enough.
    if (std::exchange(inverted_, inverted) != inverted)
        applyAmount();
}

void ModulationMatrix::Slot::setBypassed(bool bypassed) noexcept {
    if (std::exchange(bypassed_, bypassed) != bypassed)
        updateState();
}

void ModulationMatrix::Slot::applyAmount() noexcept {
    if (!active_)
        return;
    const float depth = matrix_.target(target_).depthFor(matrix_.source(source_).kind());
    // The depth already includes the scale of the target, so a new scale here changes the depth of
    // every slot aimed at this amount. If this slot's depth is 0.5, a modulator with a listed
    // depth of 1 gets 0.5, or -0.5 once this slot is inverted. The recursion ends because active
    // slots form no loop.
    Target& amount = matrix_.target(amountTarget_);
    amount.setScale(inverted_ ? -depth : depth);
    for (Slot* modulator : amount.slots())
        modulator->applyAmount();
}

bool ModulationMatrix::Slot::contributes() const noexcept {
    // The activity test must come first, as an inactive slot may have no source to index.
    return active_ && matrix_.source(source_).producer() != nullptr;
}

wave::Block ModulationMatrix::Slot::pullSource(int samples) const noexcept {
    return matrix_.source(source_).producer()->pullOutput(samples);
}

wave::Block ModulationMatrix::Slot::pullAmount(int samples) const noexcept {
    return matrix_.target(amountTarget_).pullOutput(samples);
}

void ModulationMatrix::Slot::detachFromTarget() noexcept {
    Target& former = matrix_.target(target_);
    std::erase(former.slots_, this);
    if (Slot* owner = former.ownerSlot_; owner != nullptr && owner->active_)
        owner->active_ = owner->mayBeActive();
}

void ModulationMatrix::Slot::updateState() noexcept {
    active_ = mayBeActive();
    applyAmount();
}

/// A change to this slot may have broken the loop that held another one back.
void ModulationMatrix::Slot::revalidateOthers() noexcept {
    for (const auto& other : matrix_.slots_)
        if (other.get() != this && !other->active_)
            other->updateState();
}

// Only the index is passed on, so callers must store changed fields before they ask.
bool ModulationMatrix::Slot::mayBeActive() const noexcept {
    return matrix_.controller().isSlotActive(index_);
}

} // namespace lumaris
