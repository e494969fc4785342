#pragma once

#include "gui/animation/Animation.h"
#include "gui/widgets/buttons/Button.h"
#include "window/modulation/slots/FilterState.h"

namespace lumaris {

class SourceContainer;
class SourceController;

/// Stands for one source on the selection bar. It glows with the source's output, and scrolls it into view when clicked
/// or when a drag rests on it. The style's off icon is the highlight for the slot filter, its on icon the glow.
class SourceButton final : public gui::Button, private gui::AnimatedObject {
public:
    SourceButton(SourceController& controller, const Style& style);

    /// Takes on the name and the filter state of a container, for the width that the button has now.
    void show(SourceContainer& container);
    /// 0..255.
    int level() const { return level_; }

    void click() override;
    void drawState(gui::Canvas& canvas, gui::DrawState state) override;

private:
    void animate() override;

    SourceController& controller_;
    gui::Weak<SourceContainer> container_;
    FilterState filterState_ = FilterState::unfiltered;
    int level_ = 0;
};

} // namespace lumaris
