#pragma once

#include "gui/widgets/buttons/Button.h"
#include "window/modulation/slots/SourceSlotController.h"
#include "window/modulation/sources/SourceInterface.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumaris {

namespace gui {
class ControlBar;
}

class AbstractSourceParameterSetList;
class ModulationScrollStrip;
class SourceContainer;
class SourceSelectionBar;

/// The modulation editor: a scrolling row with a container for every active source instance, under a selection bar.
///
/// The row follows the parameters. Adding a source only raises a count, and its panel comes when that change comes
/// back; removing one first shrinks its container away, then takes it out of its list. One of either is under way at a
/// time. GUI thread only.
class SourceController final : public gui::Control {
public:
    enum class ButtonKind { addSource, addSlot };

    /// Supplies the product's own panels and buttons.
    class Listener {
    public:
        virtual std::unique_ptr<gui::Button> createControl(ButtonKind kind) = 0;
        virtual std::unique_ptr<SourceInterface> createSourceInterface(SourceController& controller, SourceId id) = 0;
        virtual std::unique_ptr<SlotInterface> createSlotInterface(AbstractSlotController& controller) = 0;
        /// The present output of a source, nominally up to 1.
        virtual float getSourceDisplayValue(int source) = 0;

    protected:
        ~Listener() = default;
    };

    /// How the containers arrange and connect their slots. Set it before the first source is shown.
    struct Look {
        gui::Colour connectorColour = gui::colours::black;
        gui::Colour separatorColour; ///< Of the line between two containers.
        int separatorInset = 0;
        int addButtonOffset = 0; ///< From the left of its cell.
        int rightMargin = 0;
        int topMargin = 0;
        int rowHeight = 0;
        int rowGap = 0;
        int columnGap = 0;
        int slotColumnStart = 0;
        int fewSourcesLimit = 0; ///< With up to this many panels, the Add Source button has a caption.

        constexpr int rowPitch() const { return rowHeight + rowGap; }
    };

    SourceController(ModulationMatrixPluginInterface& window, Listener& listener,
                     const gui::Button::Style& scrollLeftStyle, const gui::Button::Style& scrollRightStyle);
    ~SourceController() override;

    Look look;
    gui::Bitmap panelBackground;

    ModulationMatrixPluginInterface& window() const { return window_; }
    Listener& listener() const { return listener_; }
    SourceSlotController& slotController() { return slotController_; }
    SourceSelectionBar& selectionBar() const { return selectionBar_; }
    ModulationScrollStrip& strip() const { return strip_; }
    gui::ControlBar& row() const { return row_; }
    /// From left to right.
    std::vector<SourceContainer*> containers() const;

    /// Appends a kind of source. A new instance starts from the "Default" component preset of `presetKind`, if not -1.
    void addKind(AbstractSourceParameterSetList& list, const std::string& name, int presetKind);
    IndexRange getSourceRange(SourceId id) const;

    void addSource(int kind);
    void removeSource(SourceId id);
    /// Completes a removal that is still being animated; for when the window closes.
    void finishPendingRemoval();
    void sortSlots();

    /// Follows a change of one parameter, or of all for -1.
    void parameterChanged(int parameterIndex);
    /// For a new preset: gives up a removal, clears the slot filter and scrolls back to the start.
    void reset();
    /// The slot controller has placed the panels of that many slots.
    void slotsRebuilt(int slotCount);
    void layout() override;

private:
    struct Kind {
        AbstractSourceParameterSetList& list;
        int presetKind;
        /// By instance. One that is being removed keeps its place, even once it has died, until its list has changed.
        std::vector<gui::Weak<SourceContainer>> containers;
    };

    void buildAddButton();

    bool isBusy() const { return pendingAddition_ || pendingRemoval_; }
    gui::Weak<SourceContainer>& containerOf(SourceId id) { return kinds_[id.kind].containers[id.index]; }
    void initialiseSource(SourceId id);
    void cancelRemoval();
    void sourceRemoved();

    void rebuild(std::optional<SourceId> added = {});
    void rebuildKind(int kind, std::optional<SourceId> added);
    void insertContainer(SourceId id, bool animated);

    ModulationMatrixPluginInterface& window_;
    Listener& listener_;
    SourceSlotController slotController_;
    std::unique_ptr<gui::PopupMenu> addMenu_;
    std::vector<Kind> kinds_;
    std::optional<SourceId> pendingAddition_;
    std::optional<SourceId> pendingRemoval_;
    SourceSelectionBar& selectionBar_;
    ModulationScrollStrip& strip_;
    gui::ControlBar& row_;
};

} // namespace lumaris
