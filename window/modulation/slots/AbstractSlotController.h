#pragma once

#include "base/NotifyEvent.h"
#include "window/modulation/IndexRange.h"
#include "window/modulation/ModulationMatrixPluginInterface.h"
#include "window/modulation/slots/FilterState.h"

#include <vector>

namespace lumaris {

class ModMatrixParamController;
class ModulationSlotParameterSetList;
class SlotInterface;

/// The editor's view of the modulation slots. It adds and removes them, and keeps the filter that picks out those which
/// modulate some targets; pressing a target's control filters to that target. Subclasses show the slots. All edits go
/// through the slots' parameters, and the view follows in `refresh`. GUI thread only.
class AbstractSlotController : private ModulationMatrixPluginInterface::TargetListener {
public:
    explicit AbstractSlotController(ModulationMatrixPluginInterface& window);
    virtual ~AbstractSlotController() = default;
    AbstractSlotController(const AbstractSlotController&) = delete;
    AbstractSlotController& operator=(const AbstractSlotController&) = delete;

    NotifyEvent refreshedEvent;
    gui::Bitmap warningSign; ///< Shown on a slot that would close a feedback loop.

    ModulationMatrixPluginInterface& window() const { return window_; }
    ModMatrixParamController& matrix() const;
    ModulationSlotParameterSetList& slots() const;

    /// Empty while the filter is clear.
    IndexRange targetFilter() const { return targetFilter_; }
    /// The filter clears itself again when no slot matches.
    void setTargetFilter(IndexRange targets);
    void clearFilter() { setTargetFilter({}); }

    /// Follows a change of one parameter, or of all for -1. A change to a slot that the filter excludes clears it.
    void refresh(int parameterIndex);

    /// Appends a slot, without a target for -1, and answers its index. When all are in use it tells the user and
    /// answers -1, by when the window may be gone. The caller takes the undo step.
    int addSlot(int source, int target);
    /// Takes an undo step.
    void removeSlot(int slot);

    /// Null for a slot that is not shown.
    virtual SlotInterface* getSlotInterface(int slot) const = 0;

protected:
    /// Shows the active slots, one for each state.
    virtual void updateSlots(const std::vector<FilterState>& states) = 0;

private:
    using TargetChange = ModulationMatrixPluginInterface::TargetChange;

    struct WatchedControl {
        gui::Weak<gui::Control> control;
        NotifyEvent::Subscription press;
    };

    void targetChanged(int parameterIndex, gui::ValueControl& control, int target, TargetChange change) override;
    void targetTouched(const gui::ValueControl& control);

    std::vector<FilterState> applyFilter(int editedSlot);
    bool matchesFilter(int slot) const;
    IndexRange slotLevelTargets() const;
    int slotOfParameter(int parameterIndex) const;

    ModulationMatrixPluginInterface& window_;
    IndexRange targetFilter_;
    std::vector<WatchedControl> watchedControls_;
};

} // namespace lumaris
