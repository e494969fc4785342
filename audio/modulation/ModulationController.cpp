/*
 * Builds searching, connecting, moving, sorting and clearing of slots on the virtual getters and
 * setters, so the algorithms work wherever a subclass keeps the settings. Slots can modulate the
 * amounts of other slots, which shapes much of the code: swaps must redirect such connections,
 * clearing must follow them, and the loop check must trace them. The loop check walks backwards
 * from a slot's source and amount, marking the targets it meets.
 */
#include "audio/modulation/ModulationController.h"

#include "audio/modulation/ModulationSlot.h"
#include "audio/modulation/ModulationSource.h"
#include "audio/modulation/ModulationTarget.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace lumaris {
namespace {

bool contains(std::span<const int> indices, int index) {
    return std::ranges::find(indices, index) != indices.end();
}

bool liesIn(int index, int first, int count) {
    return index >= first && index < first + count;
}

// Any index other than the two is returned unchanged.
int exchanged(int index, int a, int b) {
    if (index == a)
        return b;
    return index == b ? a : index;
}

} // namespace

using Controller = ModulationMatrix::Controller;

// One mark per target, sized here and not resized later, so the matrix must have its targets by
// now.
Controller::Controller(ModulationMatrix& matrix, float defaultAmount)
    : matrix_(matrix), defaultAmount_(defaultAmount), marks_(matrix.targetCount()) {}

int Controller::getAmountTarget(int slot) const noexcept {
    return matrix_.slot(slot).amountTarget();
}

bool Controller::isSlotActive(int slot) {
    const int target = getTarget(slot);
    if (getAmountTarget(slot) == none || getSource(slot) == none || target == none || isBypassed(slot))
        return false;
    // A new number makes all earlier marks stale at once. It must rise before the first check too,
    // since marks and counter both start at 0 and would otherwise match.
    ++currentCheck_;
    markSlotDependencies(slot);
    // If the slot's own target was marked, its output would feed back into its source or amount. A
    // slot aimed at target 5 whose source depends on target 5 is therefore inactive.
    return marks_[target] != currentCheck_;
}

// Stopping at a marked target ends the recursion in loops and expands a target at most once per
// check.
void Controller::markDependencies(int target) {
    if (!markTarget(target))
        return;
    for (int slot = 0; slot < slotCount(); ++slot)
        if (getTarget(slot) == target)
            markSlotDependencies(slot);
}

void Controller::markSlotDependencies(int slot) {
    if (const int amountTarget = getAmountTarget(slot); amountTarget != none)
        markDependencies(amountTarget);
    if (const int source = getSource(slot); source != none)
        for (const int target : matrix_.source(source).dependencies())
            markDependencies(target);
}

// Stores the current number and compares the old one in a single step, so a second call in the
// same check returns false.
bool Controller::markTarget(int target) noexcept {
    return std::exchange(marks_[target], currentCheck_) != currentCheck_;
}

template <typename Predicate>
Controller::Slots Controller::findSlots(Predicate matches) const {
    Slots found;
    for (int slot = 0; slot < slotCount(); ++slot)
        if (matches(slot))
            found.push_back(slot);
    return found;
}

Controller::Slots Controller::getSlotsOfTargets(std::span<const int> targets) const {
    return findSlots([&](int slot) { return contains(targets, getTarget(slot)); });
}

Controller::Slots Controller::getSlotsOfSourceRange(int firstSource, int count) const {
    return findSlots([&](int slot) { return liesIn(getSource(slot), firstSource, count); });
}

Controller::Slots Controller::getSlotsOfTargetRange(int firstTarget, int count) const {
    return findSlots([&](int slot) { return liesIn(getTarget(slot), firstTarget, count); });
}

Controller::Slots Controller::getSlotsOfKinds(int sourceKind, int targetKind) const {
    return findSlots([&](int slot) {
        const int source = getSource(slot);
        const int target = getTarget(slot);
        // The tests for none come first, so incomplete slots are dropped before their source or
        // target is looked up. Target kinds are compared by address.
        return source != none && target != none &&
               (sourceKind == none || matrix_.source(source).kind() == sourceKind) &&
               (targetKind == none || matrix_.target(target).kind() == &matrix_.targetKind(targetKind));
    });
}

// The last slot is included. An empty slot wins even behind an inactive one: with slot 1 bypassed
// and slot 3 empty the result is 3, and 1 is returned only if no slot in the range is empty. Once
// an inactive slot is known, the costlier loop check is not run again.
int Controller::findFreeSlotInRange(int lastSlot) {
    int firstInactive = none;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (isEmpty(slot))
            return slot;
        if (firstInactive == none && !isSlotActive(slot))
            firstInactive = slot;
    }
    return firstInactive;
}

void Controller::connect(int slot, int source, int target) {
    const Change change(*this);
    setSource(slot, source);
    setTarget(slot, target);
    setAmount(slot, defaultAmount_);
    setBypassed(slot, false);
    setInverted(slot, false);
}

void Controller::copySlot(int from, int to) {
    setSettings(to, getSettings(from));
}

// Amount targets belong to the slot positions and do not move with the settings. If those of a and
// b are 10 and 11, a slot that modulated 10 must now aim at 11 to keep following the same
// connection.
void Controller::swapSlots(int a, int b) {
    if (a == b)
        return;
    const Settings settingsOfA = getSettings(a);
    copySlot(b, a);
    setSettings(b, settingsOfA);

    // Slots without a target are left out, as none could otherwise match an amount target that is
    // none.
    for (int slot = 0; slot < slotCount(); ++slot)
        if (const int target = getTarget(slot); target != none)
            setTarget(slot, exchanged(target, getAmountTarget(a), getAmountTarget(b)));
}

void Controller::compactSlots() {
    const Change change(*this);
    int usedSlots = 0;
    // The first free position is either this slot itself, where the swap does nothing, or an empty
    // one. With slots 0, 2 and 3 used, 2 moves to 1 and then 3 to 2. Half-filled slots count as
    // used.
    for (int slot = 0; slot < slotCount(); ++slot)
        if (!isEmpty(slot))
            swapSlots(usedSlots++, slot);
}

// An insertion sort by neighbouring swaps; the strict comparison keeps equals in order. The change
// opens at the first swap, so sorting a list already in order reports nothing.
int Controller::sortSlots(int count, int tracked) {
    std::optional<Change> change;
    for (int unsorted = 1; unsorted < count; ++unsorted) {
        for (int slot = unsorted; slot > 0 && sortsBefore(slot, slot - 1); --slot) {
            if (!change)
                change.emplace(*this);
            swapSlots(slot - 1, slot);
            // If the tracked slot is 3 and slots 2 and 3 swap, it becomes 2.
            tracked = exchanged(tracked, slot - 1, slot);
        }
    }
    return tracked;
}

bool Controller::sortsBefore(int a, int b) const {
    // Mapping none to the largest integer puts slots without a source last, and among equal
    // sources those without a target.
    const auto noneLast = [](int index) { return index == none ? std::numeric_limits<int>::max() : index; };
    const auto key = [&](int slot) { return std::pair(noneLast(getSource(slot)), noneLast(getTarget(slot))); };
    return key(a) < key(b);
}

Controller::Slots Controller::clearSlot(int slot) {
    Slots cleared;
    clearSlots({slot}, cleared);
    return cleared;
}

Controller::Slots Controller::clearSlotsOfSource(int source) {
    // The outer bracket joins both passes into one change, and the shared list keeps a slot from
    // being cleared twice.
    const Change change(*this);
    Slots cleared;
    clearSlots(getSlotsOfSource(source), cleared);
    clearSlots(getSlotsOfTargets(matrix_.source(source).dependencies()), cleared);
    return cleared;
}

Controller::Slots Controller::clearSlotsOfTarget(int target) {
    Slots cleared;
    clearSlots(getSlotsOfTarget(target), cleared);
    return cleared;
}

// Works depth first: if slot 1 modulates the amount of slot 0, and slot 2 that of slot 1, clearing
// 0 returns 0, 1, 2. A slot is recorded before its modulators are followed, so loops end.
void Controller::clearSlots(const Slots& slots, Slots& cleared) {
    const Change change(*this);
    for (const int slot : slots) {
        if (contains(cleared, slot))
            continue;
        setSettings(slot, {});
        cleared.push_back(slot);
        if (const int amountTarget = getAmountTarget(slot); amountTarget != none)
            clearSlots(getSlotsOfTarget(amountTarget), cleared);
    }
}

Controller::Settings Controller::getSettings(int slot) const {
    // The values must follow the field order of Settings. The two flags have the same type, so
    // exchanging them would still compile.
    return {getSource(slot), getTarget(slot), isInverted(slot), isBypassed(slot), getAmount(slot)};
}

void Controller::setSettings(int slot, const Settings& settings) {
    setSource(slot, settings.source);
    setTarget(slot, settings.target);
    setInverted(slot, settings.inverted);
    setBypassed(slot, settings.bypassed);
    setAmount(slot, settings.amount);
}

} // namespace lumaris
