#pragma once

#include "gui/animation/Animation.h"
#include "window/modulation/slots/FilterState.h"
#include "window/modulation/sources/SourceInterface.h"

#include <memory>
#include <vector>

namespace lumaris {

class SlotInterface;

/// One column of the modulation editor: a source panel at the bottom, and above it a band for each of its outputs with
/// the panels of the slots that read it and a button to add another. It is as wide as the wider of the two.
class SourceContainer final : public gui::Control {
public:
    /// The slot panels of one output, in order.
    using Band = std::vector<SlotInterface*>;

    explicit SourceContainer(std::unique_ptr<SourceInterface> sourcePanel);

    SourceInterface& panel() const { return panel_; }
    /// `matching` when any of its slots is.
    FilterState filterState() const { return filterState_; }

    /// Arranges slot panels that are children already, one band for each output.
    void layoutSlots(const std::vector<Band>& bands, bool filterIsActive);
    /// Leaves the width to an animation, if there is one, until that ends.
    void yieldWidthTo(gui::Animation* animation);

    void click() override;

private:
    struct Output {
        gui::Button& addButton;
        int dragButtonX;
        int slotCount = 0;
    };

    void childChanged(gui::Control* control, gui::ChildChange change) override;
    void draw(gui::Canvas& canvas) override;

    gui::Button& addAddButton(int output);
    void addSlot(int output);
    int layoutBand(int output, const Band& band);
    void updateWidth();
    void drawConnector(gui::Canvas& canvas, int output) const;
    int bandTop(int output) const;
    bool hasSeparator() const;

    SourceController& controller_;
    SourceInterface& panel_;
    std::vector<Output> outputs_;
    int rowsPerBand_ = 1;
    int contentRight_ = 0;
    FilterState filterState_ = FilterState::unfiltered;
    gui::Weak<gui::Animation> widthAnimation_;
};

} // namespace lumaris
