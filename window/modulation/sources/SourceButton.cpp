/*
 * Keeps a button in step with a source container. The show method copies the container's name and
 * filter state, animate turns the output of its sources into a level, and drawState layers both
 * over the background. The container is held weakly, so animate and click do nothing before the
 * first show or after it has died.
 */
#include "window/modulation/sources/SourceButton.h"

#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceController.h"

namespace lumaris {

namespace {
/// Low enough for a button that the slot filter has dimmed.
constexpr int dimmedHitThreshold = 64;
constexpr int narrowWidth = 25;
constexpr int narrowTextMargin = 2;
constexpr int wideTextMargin = 4;
} // namespace

SourceButton::SourceButton(SourceController& controller, const Style& style)
    : Button(controller.ui(), style), controller_(controller) {
    ModulationMatrixPluginInterface& window = controller.window();
    hitThreshold = dimmedHitThreshold;
    animator = &window.animator();
    window.animator().add(*this, *this);
    window.dragManager().addTarget(*this, gui::DragManager::Role::hoverOnly);
}

void SourceButton::show(SourceContainer& container) {
    container_ = &container;
    if (std::exchange(filterState_, container.filterState()) != container.filterState())
        invalidate();
    opacity = opacityFor(filterState_);

    // Margin and overflow are chosen here alone, so the width must be set before show is called.
    // At 24 the caption is clipped, at 25 it ends in an ellipsis.
    const bool isNarrow = width() < narrowWidth;
    textMargin = isNarrow ? narrowTextMargin : wideTextMargin;
    caption().overflow = isNarrow ? gui::Text::Overflow::clip : gui::Text::Overflow::ellipsis;
    caption().text = container.panel().getName();
}

void SourceButton::animate() {
    if (!container_)
        return;
    const IndexRange sources = container_->panel().sources();
    // The loudest source counts, and negative values give no glow, since the peak starts at 0.
    float peak = 0;
    for (int source = sources.first; source < sources.end(); ++source)
        peak = std::max(peak, controller_.listener().getSourceDisplayValue(source)); // NaN never wins.

    // Capped before scaling, so 1.5 gives the same level as 1. The fraction is cut off, which
    // keeps tiny changes from causing a repaint.
    const int newLevel = static_cast<int>(std::min(peak, 1.0f) * gui::fullAlpha);
    if (std::exchange(level_, newLevel) != newLevel)
        invalidate();
}

void SourceButton::click() {
    if (container_)
        controller_.strip().area().scrollToShow(container_, bounds, false);
}

void SourceButton::drawState(gui::Canvas& canvas, gui::DrawState state) {
    drawBackground(canvas, state);
    if (filterState_ == FilterState::matching)
        drawImage(canvas, style().offIcon);
    drawCaption(canvas);
    if (level_ > 0)
        drawImage(canvas, style().onIcon, level_);
}

} // namespace lumaris
