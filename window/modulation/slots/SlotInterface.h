#pragma once

#include "window/modulation/slots/FilterState.h"
#include "window/sections/DynamicInterface.h"

#include <array>

namespace lumaris {

namespace gui {
class Image;
class ValueControl;
} // namespace gui

class AbstractSlotController;

/// The panel of one modulation slot. A subclass makes the controls; this class binds them to the slot's parameters and
/// shows a warning sign while the slot is ignored for closing a feedback loop.
class SlotInterface : public DynamicInterface {
public:
    enum class Role { target, source, level, bypass, invert };

    explicit SlotInterface(AbstractSlotController& controller);

    FilterState filterState = FilterState::unfiltered; ///< Shown by the next `refresh`.

    int slot() const { return slot_; }
    /// Null when the panel has no such control.
    gui::ValueControl* control(Role role) const { return controls_[static_cast<std::size_t>(role)]; }

    virtual void setSlot(int slot);
    /// Shows whatever is not simply the value of a bound control.
    virtual void refresh();
    void removeRequest() override;

protected:
    AbstractSlotController& controller() const { return controller_; }
    /// Gives a child its role and the hint that goes with it.
    void setControl(Role role, gui::ValueControl& child);
    void setRemoveButton(gui::Button& button);
    /// Adds the warning sign above the children so far, in the top right corner.
    gui::Image& addWarningSign();

private:
    static constexpr std::size_t roleCount = 5;

    bool closesLoop() const;

    AbstractSlotController& controller_;
    std::array<gui::ValueControl*, roleCount> controls_{};
    gui::Image* warningSign_ = nullptr;
    int slot_ = 0;
};

} // namespace lumaris
