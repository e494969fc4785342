/*
 * Draws the row of sources as a scaled-down map and keeps it in step with the row. Each refresh
 * measures the map once into `map_`, and the steps that place the buttons, the selector and the
 * shades then read it. Input runs the other way: the selector hands its drags and clicks to the
 * bar, which turns map distances back into row distances and scrolls the strip.
 */
#include "window/modulation/sources/SourceSelectionBar.h"

#include "gui/layout/ControlBar.h"
#include "gui/widgets/labels/MultiLabel.h"
#include "gui/widgets/labels/Shape.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceButton.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceController.h"
#include "window/modulation/sources/SourceSelector.h"

namespace lumaris {

namespace {

constexpr char barHint[] =
    "The source bar displays a map of modulation sources. Each source is represented by a source button. The bar at "
    "the top of a source button shows the current output level of the related modulation source. Click a source button "
    "to scroll its source interface into view, centered under the button.\n\nThe white source selector shows which "
    "sources are currently visible. Simply drag it around to scroll the source interfaces below.";

constexpr char addButtonHint[] =
    "The Add Source button creates a new modulation source. It pops up a menu where you can select the type of "
    "modulation source to add. \n\nTo use the new modulation source, simply drag the source drag button in the "
    "left-top corner of the source interface to any modulation target.";

constexpr int mapMargins = 4;
constexpr int captionGap = 5;
/// Each source button gives up this much on either side, in pixels of the row, within the limits below on the map.
constexpr int buttonInsetInRow = 6;
constexpr int smallestButtonInset = 1;
constexpr int largestButtonInset = 3;

} // namespace

SourceSelectionBar::SourceSelectionBar(SourceController& controller)
    : Control(controller.ui()), controller_(controller), leftShade_(add<gui::Shape>(ui())),
      rightShade_(add<gui::Shape>(ui())), addCaption_(add<gui::Label>(ui())),
      selector_(add<SourceSelector>(*this, selectorStyle_)) {
    hint = barHint;
    leftShade_.hitThreshold = rightShade_.hitThreshold = gui::fullAlpha;
    addCaption_.line().text = "Add Source";
}

// The bar takes ownership. The refresh is needed because the width of the button, and perhaps the
// caption, now comes off the room for the map.
void SourceSelectionBar::setAddButton(std::unique_ptr<gui::Button> button) {
    addButton_ = &addChild(std::move(button));
    addButton_->hint = addButtonHint;
    refresh();
}

// Hover and pressed share the active image. The normal image must be loaded before its height is
// read.
void SourceSelectionBar::setSelectorImages(std::string_view normalFileName, std::string_view activeFileName) {
    selectorStyle_.normal.loadResource(normalFileName);
    selectorStyle_.hover.loadResource(activeFileName);
    selectorStyle_.pressed.copyFrom(selectorStyle_.hover);
    setHeight(selectorStyle_.normal.height());
    controller_.layout();
}

// The order matters: the later steps read `map_`, and the placing of source buttons indexes one
// button per container, so the count must match first.
void SourceSelectionBar::refresh() {
    // Going on would create or destroy child controls in the middle of the teardown.
    if (ui().isDestroying())
        return;
    const int sourceCount = controller_.row().childCount();
    const bool hasCaption = addButton_ && sourceCount <= controller_.look.fewSourcesLimit;
    map_ = measureMap(hasCaption);
    placeAddButton(hasCaption);
    matchButtonCount(sourceCount);
    placeSourceButtons();
    placeSelector();
}

// The map is at most half as long as the row, and shorter if the room is tight. A row of 1000 in a
// room of 404 gets min(400, 500) = 400, so 100 row pixels take 40 on the map.
SourceSelectionBar::Map SourceSelectionBar::measureMap(bool hasCaption) const {
    const gui::ScrollArea& area = controller_.strip().area();
    const int room =
        width() - (addButton_ ? addButton_->width() + addButtonGap : 0) - (hasCaption ? addCaption_.width() : 0);

    Map map;
    // At least 1, because `scaled` divides by it and an empty row may have no width.
    map.rowWidth = std::max(controller_.row().width(), 1);
    map.length = std::min(room - mapMargins, map.rowWidth / 2);
    // An empty or overflowing row has its map centred in the room. Otherwise the alignment
    // decides, with the strip's margin kept at the side.
    if (controller_.row().childCount() == 0 || area.overflows())
        map.left = (room - map.length) / 2;
    else if (alignment == gui::Alignment::right)
        map.left = room - area.margin - map.length;
    else
        map.left = area.margin + gui::alignedOffset(alignment, map.rowWidth - map.length);
    return map;
}

// Needs the new `map_`. The caption is placed from the button's right edge, so the button has to
// move first.
void SourceSelectionBar::placeAddButton(bool hasCaption) {
    addCaption_.visible = hasCaption;
    if (!addButton_)
        return;
    addButton_->setPosition(map_.left + map_.length + addButtonGap, centredTop(addButton_->height()));
    addCaption_.setPosition(addButton_->right() + captionGap, centredTop(addCaption_.height()));
}

void SourceSelectionBar::matchButtonCount(int count) {
    // Existing buttons are kept and reused by position; just the missing ones are made.
    for (int index = static_cast<int>(sourceButtons_.size()); index < count; ++index)
        sourceButtons_.push_back(&addChild(std::make_unique<SourceButton>(controller_, sourceButtonStyle), index));
    while (std::ssize(sourceButtons_) > count) {
        SourceButton* surplus = sourceButtons_.back();
        sourceButtons_.pop_back();
        // Taken off the list first, so the list does not keep a pointer to a destroyed button.
        surplus->destroy();
    }
}

void SourceSelectionBar::placeSourceButtons() {
    // At a length of 500 for a row of 1000 the inset is 3; at 100 it scales to 0 and is raised to
    // 1, so that neighbours stay apart.
    const int inset = std::clamp(map_.scaled(buttonInsetInRow), smallestButtonInset, largestButtonInset);
    const int buttonHeight = sourceButtonStyle.normal.height();
    const int buttonTop = centredTop(buttonHeight);
    const std::vector<SourceContainer*> containers = controller_.containers();

    int rowX = 0;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        // Both edges are scaled from the running row position, so rounding does not add up. With a
        // length of 300 for a row of 1000, row edges at 205, 410 and 615 land on 61, 123 and 184,
        // where adding 61 each time would end at 183.
        const int start = map_.left + map_.scaled(rowX);
        rowX += containers[i]->width() + controller_.row().spacing;
        const int end = map_.left + map_.scaled(rowX);
        sourceButtons_[i]->bounds = {start + inset, buttonTop, end - inset, buttonTop + buttonHeight};
        // Passed again at each refresh, since a reused button may now stand for another container.
        sourceButtons_[i]->show(*containers[i]);
    }
}

void SourceSelectionBar::placeSelector() {
    const gui::ScrollArea& area = controller_.strip().area();
    const int viewLeft = map_.left + map_.scaled(area.scrollOffset);
    // The view can be wider than the row, so its length is capped at that of the map.
    const int viewLength = std::min(map_.scaled(area.innerRect().width()), map_.length);
    selector_.setRect(viewLeft - selectorOverhang, 0, viewLength + 2 * selectorOverhang, height());
    selector_.visible = area.overflows();

    leftShade_.setSize(viewLeft, height());
    // The full bar width is more than is needed, but reaches the right edge wherever the view
    // ends.
    rightShade_.setRect(viewLeft + viewLength, 0, width(), height());
    for (gui::Shape* shade : {&leftShade_, &rightShade_}) {
        shade->fillColour = shadeColour;
        shade->visible = selector_.visible && shadeColour.a > 0;
    }
}

// The point is in bar coordinates, like the bounds of the buttons. Between two buttons nothing
// happens.
void SourceSelectionBar::clickAt(gui::Point point) {
    const auto isUnderPoint = [point](const SourceButton* button) { return button->bounds->contains(point); };
    if (const auto found = std::ranges::find_if(sourceButtons_, isUnderPoint); found != sourceButtons_.end())
        (*found)->click();
}

void SourceSelectionBar::scrollBy(int mapPixels) {
    gui::ScrollArea& area = controller_.strip().area();
    if (map_.length > 0)
        area.scrollOffset = area.scrollOffset + mapPixels * map_.rowWidth / map_.length;
}

void SourceSelectionBar::click() {
    controller_.slotController().clearFilter();
}

} // namespace lumaris
