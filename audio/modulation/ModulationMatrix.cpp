/*
 * Creates the records of the matrix and wires them together. Each record is allocated on its own,
 * so its address stays put while the vectors grow. Sources and targets can therefore hold plain
 * pointers to slots, while slots refer back to them by index.
 */
#include "audio/modulation/ModulationMatrix.h"

#include "audio/modulation/InternalController.h"
#include "audio/modulation/ModulationSlot.h"
#include "audio/modulation/ModulationSource.h"
#include "audio/modulation/ModulationTarget.h"

namespace lumaris {

ModulationMatrix::ModulationMatrix(wave::Environment& environment, Size size) : Component(environment) {
    for (int i = 0; i < size.targetKinds; ++i)
        targetKinds_.push_back(std::make_unique<TargetKind>());
    // Sources and targets each get room for every slot, since all slots may attach to the same
    // one; attaching then needs no allocation.
    for (int i = 0; i < size.sources; ++i)
        sources_.push_back(std::make_unique<Source>(size.slots));
    for (int i = 0; i < size.targets; ++i)
        targets_.push_back(std::make_unique<Target>(environment, size.slots));
    for (int i = 0; i < size.slots; ++i)
        slots_.push_back(std::make_unique<Slot>(*this, i));
    controller_ = std::make_unique<InternalController>(*this);
}

ModulationMatrix::~ModulationMatrix() = default;

ModulationMatrix::Controller& ModulationMatrix::controller() const noexcept {
    return *controller_;
}

void ModulationMatrix::setSourceProducer(int sourceIndex, wave::Producer& producer) noexcept {
    source(sourceIndex).producer_ = &producer;
}

void ModulationMatrix::setSourceKind(int sourceIndex, int kind) noexcept {
    source(sourceIndex).kind_.store(kind, std::memory_order_relaxed);
    // The amounts still carry the depth of the old kind. Inactive slots skip this and look the
    // kind up when they become active.
    for (const auto& reader : slots_)
        if (reader->source() == sourceIndex)
            reader->applyAmount();
}

void ModulationMatrix::setTargetKind(int targetIndex, int kind) noexcept {
    target(targetIndex).setKind(targetKind(kind));
}

void ModulationMatrix::setAmountTarget(int slotIndex, int targetIndex) noexcept {
    slot(slotIndex).amountTarget_ = targetIndex;
    target(targetIndex).ownerSlot_ = &slot(slotIndex);
}

wave::Producer& ModulationMatrix::getTargetController(int targetIndex) const noexcept {
    return target(targetIndex);
}

} // namespace lumaris
