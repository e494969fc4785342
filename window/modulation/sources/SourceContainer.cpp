/*
 * Lays out a source panel with the slots above it and draws the lines that connect them. The
 * constructor fixes the number of rows in a band. After that, layoutSlots places the slot panels,
 * links their levels and finds the filter state and the right edge, from which updateWidth sets
 * the width. Layout and drawing both take their heights from bandTop, which relies on the slot
 * count that layoutBand has stored.
 */
#include "window/modulation/sources/SourceContainer.h"

#include "window/modulation/slots/SlotInterface.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceController.h"

#include <algorithm>

namespace lumaris {

namespace {

constexpr char addSlotHint[] = "The Add Slot button creates a new and empty modulation slot. However, the easiest way "
                               "to create and fill modulation slots, is to drag the Source Drag button in a modulation "
                               "source interface to a modulation target in the interface!";

/// How far a connector reaches under the panels at its ends.
constexpr int connectorIntoSource = 10;
constexpr int connectorIntoSlots = 3;

/// Alt-dragging one level moves those of all slots of the same output.
void linkLevels(const SourceContainer::Band& band) {
    gui::ValueControl* first = nullptr;
    for (const SlotInterface* slot : band) {
        gui::ValueControl* level = slot->control(SlotInterface::Role::level);
        if (!level)
            continue;
        // Unlinked first, so that no link from an earlier layout survives when a slot has moved to
        // another output. With three levels, the second and the third are both linked to the
        // first.
        level->unlink();
        if (first)
            gui::ValueControl::link(*level, *first);
        else
            first = level;
    }
}

} // namespace

SourceContainer::SourceContainer(std::unique_ptr<SourceInterface> sourcePanel)
    : Control(sourcePanel->ui()), controller_(sourcePanel->controller()), panel_(*sourcePanel) {
    setSize(panel_.width(), controller_.strip().height());
    panel_.setPosition(0, height() - panel_.height());
    panel_.clickEvent.add([this] { click(); });
    // This hands over the ownership but does not move the object, so panel_ stays valid.
    addChild(std::move(sourcePanel));

    const int outputCount = panel_.sources().count;
    for (int output = 0; output < outputCount; ++output)
        outputs_.push_back({addAddButton(output), panel_.dragButton(output).bounds->centre().x});

    const SourceController::Look& look = controller_.look;
    // With 288 pixels for the bands, a row pitch of 24 and two outputs, each band gets 288 / 48 =
    // 6 rows. The inner limit prevents a division by zero, the outer one keeps at least one row,
    // because layoutBand takes a remainder by this number.
    const int bandsHeight = panel_.top() - look.rowGap - look.topMargin;
    rowsPerBand_ = std::max(bandsHeight / std::max(look.rowPitch() * outputCount, 1), 1);
}

gui::Button& SourceContainer::addAddButton(int output) {
    gui::Button& button = addChild(controller_.listener().createControl(SourceController::ButtonKind::addSlot));
    button.animator = &controller_.window().animator();
    button.hint = addSlotHint;
    button.clickEvent.add([this, output] { addSlot(output); });
    return button;
}

void SourceContainer::addSlot(int output) {
    // The container may be gone when addSlot returns, so nothing of it is touched before self has
    // been checked.
    const gui::Weak self(this);
    controller_.slotController().addSlot(panel_.sources().first + output, -1);
    if (self)
        controller_.window().commitEdit();
}

void SourceContainer::click() {
    controller_.slotController().clearFilter();
}

void SourceContainer::layoutSlots(const std::vector<Band>& bands, bool filterIsActive) {
    // While a filter is active, a container counts as excluded until one matching slot is found,
    // so one without slots stays excluded.
    filterState_ = filterIsActive ? FilterState::excluded : FilterState::unfiltered;
    contentRight_ = 0;
    for (int output = 0; output < std::ssize(bands); ++output) {
        const Band& band = bands[output];
        contentRight_ = std::max(contentRight_, layoutBand(output, band));
        linkLevels(band);
        if (std::ranges::count(band, FilterState::matching, &SlotInterface::filterState) > 0)
            filterState_ = FilterState::matching;
    }
    updateWidth();
}

/// Fills columns from top to bottom, with the add button in the next free cell, and answers the right edge of it all.
int SourceContainer::layoutBand(int output, const Band& band) {
    const SourceController::Look& look = controller_.look;
    // The count must be stored before bandTop is called below, since that reads it. A new count
    // also moves the connector, hence the repaint.
    if (std::exchange(outputs_[output].slotCount, static_cast<int>(band.size())) != std::ssize(band))
        invalidate();

    gui::Point cell{panel_.slotColumnStart, bandTop(output)};
    int rightEdge = 0;
    int row = 0;
    // With three rows per band, the third slot sends the cell to the top of the next column. A
    // fourth slot would take that place, with the add button below it; without a fourth, the
    // button goes there itself.
    for (SlotInterface* slot : band) {
        slot->setPosition(cell);
        rightEdge = slot->right();
        cell.y += look.rowPitch();
        if (++row % rowsPerBand_ == 0)
            cell = {slot->right() + look.columnGap, bandTop(output)};
    }

    gui::Button& addButton = outputs_[output].addButton;
    addButton.setPosition(cell + gui::Point{look.addButtonOffset, (look.rowHeight - addButton.height()) / 2});
    // The button may lie below the last slot and end before it, or stand in a new column to its
    // right, so both edges count.
    return std::max(rightEdge, addButton.right() + look.rightMargin);
}

/// The rows in use, the add button's among them, are centred in their band.
int SourceContainer::bandTop(int output) const {
    const SourceController::Look& look = controller_.look;
    // With four rows of pitch 24 and one slot, two rows are in use and two are spare, so the band
    // starts 48 / 2 = 24 lower. A full band, or one with several columns, has no spare rows.
    const int spareRows = std::max(rowsPerBand_ - outputs_[output].slotCount - 1, 0);
    return look.topMargin + look.rowPitch() * rowsPerBand_ * output + spareRows * look.rowPitch() / 2;
}

void SourceContainer::childChanged(gui::Control* control, gui::ChildChange change) {
    // Slot panels are not followed here; they enter the width through contentRight_ at the next
    // layoutSlots.
    if (control == &panel_ && change == gui::ChildChange::bounds)
        updateWidth();
}

void SourceContainer::yieldWidthTo(gui::Animation* animation) {
    widthAnimation_ = animation;
    if (animation)
        animation->finishedEvent.add([this] {
            // Cleared first, because updateWidth does nothing while an animation is set.
            widthAnimation_ = nullptr;
            updateWidth();
        });
}

void SourceContainer::updateWidth() {
    // The separator gets a pixel of its own, so that it does not cover the content: a panel that
    // ends at 120 and slots that end at 150 make a width of 151.
    if (!widthAnimation_)
        setWidth(std::max(panel_.right(), contentRight_) + (hasSeparator() ? 1 : 0));
}

bool SourceContainer::hasSeparator() const {
    return controller_.look.separatorColour.a > 0 && parent() && parent()->indexOf(*this) + 1 < parent()->childCount();
}

void SourceContainer::draw(gui::Canvas& canvas) {
    for (int output = 0; output < std::ssize(outputs_); ++output)
        drawConnector(canvas, output);

    const SourceController::Look& look = controller_.look;
    if (hasSeparator())
        canvas.drawVerticalLine(width() - 1, look.separatorInset, height() - look.separatorInset, look.separatorColour);
}

/// A line up from the output's drag button: into the bottom of its band, or round into its side if it starts further
/// right.
void SourceContainer::drawConnector(gui::Canvas& canvas, int output) const {
    const SourceController::Look& look = controller_.look;
    const int x = outputs_[output].dragButtonX;
    const bool entersFromSide = x < panel_.slotColumnStart;
    // The add button's row counts, the gap below the last row does not. With a pitch of 24, a gap
    // of 4 and two slots in a band of four rows, this is 72 - 4 = 68, so the line enters the side
    // at 34 or the bottom at 65.
    const int usedHeight = look.rowPitch() * std::min(rowsPerBand_, outputs_[output].slotCount + 1) - look.rowGap;
    const int y = bandTop(output) + (entersFromSide ? usedHeight / 2 : usedHeight - connectorIntoSlots);

    if (const int sourceY = panel_.top() + connectorIntoSource; y < sourceY)
        canvas.drawVerticalLine(x, y, sourceY, look.connectorColour);
    if (entersFromSide)
        canvas.drawHorizontalLine(x + 1, y, panel_.slotColumnStart + connectorIntoSlots, look.connectorColour);
}

} // namespace lumaris
