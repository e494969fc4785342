#pragma once

#include "audio/modulation/ModulationMatrix.h"

#include <cstdint>
#include <span>

namespace lumaris {

/// The interface through which slots are read and edited, with the editing algorithms built on it. Subclasses decide
/// where the settings of a slot live, and with that on which thread they may be used. Slot indices are trusted.
class ModulationMatrix::Controller {
public:
    /// Slot indices.
    using Slots = std::vector<int>;

    /// Brackets a group of edits with beginChange and endChange.
    class Change {
    public:
        explicit Change(Controller& controller) : controller_(controller) { controller_.beginChange(); }
        ~Change() { controller_.endChange(); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        Controller& controller_;
    };

    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    ModulationMatrix& matrix() const noexcept { return matrix_; }
    int slotCount() const noexcept { return matrix_.slotCount(); }
    /// The amount that connect gives a slot.
    float defaultAmount() const noexcept { return defaultAmount_; }

    /// Edits between the two calls are reported together. Brackets nest.
    virtual void beginChange() = 0;
    virtual void endChange() = 0;

    virtual int getSource(int slot) const = 0;
    virtual int getTarget(int slot) const = 0;
    /// From 0 to 1, before the depth of the target is applied.
    virtual float getAmount(int slot) const = 0;
    virtual bool isBypassed(int slot) const = 0;
    virtual bool isInverted(int slot) const = 0;
    /// The target through which other slots modulate this one's amount.
    int getAmountTarget(int slot) const noexcept;
    bool isEmpty(int slot) const { return getSource(slot) == none && getTarget(slot) == none; }

    virtual void setSource(int slot, int source) = 0;
    virtual void setTarget(int slot, int target) = 0;
    virtual void setAmount(int slot, float amount) = 0;
    virtual void setBypassed(int slot, bool bypassed) = 0;
    virtual void setInverted(int slot, bool inverted) = 0;

    /// Whether the slot is complete, not bypassed, and feeds nothing that its own source or amount depends on. Every
    /// slot counts as a path in this, even an inactive one. Allocates nothing.
    bool isSlotActive(int slot);

    virtual Slots getSlotsOfSource(int source) const { return getSlotsOfSourceRange(source, 1); }
    virtual Slots getSlotsOfTarget(int target) const { return getSlotsOfTargetRange(target, 1); }
    virtual Slots getSlotsOfTargets(std::span<const int> targets) const;
    Slots getSlotsOfSourceRange(int firstSource, int count) const;
    Slots getSlotsOfTargetRange(int firstTarget, int count) const;
    /// The complete slots with a source and a target of the given kinds; `none` matches every kind.
    Slots getSlotsOfKinds(int sourceKind, int targetKind) const;

    /// A slot to fill, or `none` when all are taken.
    virtual int findFreeSlot() { return findFreeSlotInRange(slotCount() - 1); }
    /// The first empty slot, or failing that the first inactive one.
    int findFreeSlotInRange(int lastSlot);

    /// Fills the slot: at the default amount, neither bypassed nor inverted.
    void connect(int slot, int source, int target);
    void copySlot(int from, int to);
    /// Slots that modulate the amount of either follow it to its new place.
    void swapSlots(int a, int b);
    /// Moves the used slots to the front, keeping their order.
    void compactSlots();
    /// Sorts the first slots by source, then target, keeping the order of equals. Returns where the tracked slot went.
    int sortSlots(int count, int tracked = none);

    /// Empties the slot and, in turn, every slot that modulated its amount. Returns the slots it emptied.
    Slots clearSlot(int slot);
    /// Clears the slots that read the source or modulate one of its inputs. Returns each emptied slot once.
    Slots clearSlotsOfSource(int source);
    /// Clears the slots aimed at the target. Returns each emptied slot once.
    Slots clearSlotsOfTarget(int target);

protected:
    Controller(ModulationMatrix& matrix, float defaultAmount);

    /// Marks the target and everything that the slots aimed at it depend on.
    virtual void markDependencies(int target);
    void markSlotDependencies(int slot);
    /// False if the target was marked already.
    bool markTarget(int target) noexcept;

private:
    struct Settings {
        int source = none;
        int target = none;
        bool inverted = false;
        bool bypassed = false;
        float amount = 0.0f;
    };

    Settings getSettings(int slot) const;
    void setSettings(int slot, const Settings& settings);
    void clearSlots(const Slots& slots, Slots& cleared);
    bool sortsBefore(int a, int b) const;
    template <typename Predicate>
    Slots findSlots(Predicate matches) const;

    ModulationMatrix& matrix_;
    const float defaultAmount_;
    /// A target is marked when its entry is the number of the current loop check, so no check has to clear anything.
    std::vector<std::uint64_t> marks_;
    std::uint64_t currentCheck_ = 0;
};

} // namespace lumaris
