/*
 * Stacks lines of text, sizes the label to them and lends them a shared edit box. Positions and
 * sizes are both built from line heights, spacing, padding and the inset of a decorated label.
 * When a line changes, fitToText resizes and repaints; editText places the box by the same line
 * positions that draw uses.
 */
#include "gui/widgets/labels/MultiLabel.h"

#include "gui/UserInterface.h"

#include <algorithm>

namespace lumaris::gui {
namespace {

constexpr int decoratedInset = 3;

} // namespace

MultiLabel::MultiLabel(UserInterface& ui, int lineCount) : Control(ui) {
    for (int i = 0; i < lineCount; ++i)
        lines_.emplace_back(ui.createText())->updateEvent.add([this] { fitToText(); });
}

void MultiLabel::setTextColour(Colour colour) {
    for (const auto& text : lines_)
        text->colour = colour;
}

bool MultiLabel::isDecorated() const {
    // With the default colours the frame is transparent, so its width of 1 alone does not decorate
    // the label.
    return backgroundImage.hasPixels() || backgroundColour->a > 0 || (frameColour->a > 0 && frameWidth > 0);
}

int MultiLabel::decorationInset() const {
    return isDecorated() ? decoratedInset : 0;
}

int MultiLabel::heightOfLines(int count) const {
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += line(i).getHeight();
    return total;
}

int MultiLabel::getTextWidth() const {
    int widest = minimumWidth;
    for (const auto& text : lines_)
        widest = std::max(widest, text->getWidth());
    // The minimum applies before padding: a widest line of 40, a minimum of 50, paddings of 4 and
    // 6 and a decoration give 50 + 10 + 6 = 66.
    return widest + leftPadding + rightPadding + 2 * decorationInset();
}

int MultiLabel::getTextHeight() const {
    return heightOfLines(lineCount()) + (lineCount() - 1) * lineSpacing + 2 * decorationInset();
}

Point MultiLabel::getLinePosition(int index) const {
    const int inset = decorationInset();
    Point position{inset + leftPadding, inset};

    const int lineWidth = line(index).getWidth();
    if (horizontalAlignment == Alignment::centre)
        position.x = width() / 2 - lineWidth / 2 - rightPadding + leftPadding;
    else if (horizontalAlignment == Alignment::right)
        position.x = width() - rightPadding - inset - lineWidth;

    const int blockHeight = heightOfLines(lineCount());
    if (verticalAlignment == VerticalAlignment::centre)
        position.y = height() / 2 - (blockHeight + 1) / 2;
    else if (verticalAlignment == VerticalAlignment::bottom)
        position.y = height() - inset - blockHeight;

    position.y += heightOfLines(index) + index * lineSpacing;
    return position;
}

Rect MultiLabel::lineRect(int index) const {
    const int inset = decorationInset();
    // Spans the label's width rather than the text's, leaving room to type in a short line.
    return Rect::fromSize(inset, getLinePosition(index).y, width() - 2 * inset, line(index).getHeight());
}

void MultiLabel::fitToText() {
    const Lock lock(*this);
    if (autoSize)
        setSize(getTextWidth(), getTextHeight());
    invalidate();
}

void MultiLabel::propertyChanged(const void* property) {
    const void* const sizing[] = {&autoSize, &minimumWidth, &lineSpacing, &leftPadding, &rightPadding};
    const void* const visual[] = {&horizontalAlignment, &verticalAlignment, &backgroundColour, &frameColour,
                                  &frameWidth};
    if (std::ranges::count(sizing, property) != 0)
        fitToText();
    else if (std::ranges::count(visual, property) != 0)
        invalidate();
    Control::propertyChanged(property);
}

TextEditor& MultiLabel::editor() {
    if (!editor_) {
        editor_ = ui().createTextEditor();
        editor_->commitEvent.add([this] { textEntered(); });
        editor_->closedEvent.add([this] {
            // Cleared before editFinished, so that an edit started from there keeps its own line.
            setEditedLine(-1);
            editFinished();
        });
    }
    return *editor_;
}

void MultiLabel::editText(int index) {
    TextEditor& box = editor();
    // If this closes an edit still open, the resulting -1 comes before the new index is stored
    // instead of wiping it.
    box.hide();
    setEditedLine(index);
    // Runs before the box is filled in, so changes made to the line or the label by a handler
    // still reach the box.
    editStarting();

    box.bounds = lineRect(index).translated(offsetInRoot());
    box.alignment = horizontalAlignment;
    // Made opaque so that the line, which is still drawn below, does not show through.
    box.backgroundColour = backgroundColour->withAlpha(fullAlpha);
    box.text().assign(line(index));
    box.show();
}

void MultiLabel::setEditedLine(int index) {
    editedLine_ = index;
    // The mark around the edited line is drawn only on a decorated label.
    if (isDecorated())
        invalidate();
}

void MultiLabel::drawBackground(Canvas& canvas) const {
    if (backgroundImage.hasPixels()) {
        canvas.drawStretched(backgroundImage, backgroundImage.bounds(), localRect());
    } else {
        const Rect inside = localRect().shrunk(frameWidth);
        canvas.drawFrame(inside, frameColour, frameWidth);
        canvas.fillRect(inside, backgroundColour);
    }
}

void MultiLabel::draw(Canvas& canvas) {
    if (isDecorated()) {
        drawBackground(canvas);
        if (editedLine_ >= 0)
            canvas.drawFrame(lineRect(editedLine_), frameColour, 1);
    }
    for (int i = 0; i < lineCount(); ++i)
        canvas.drawText(line(i), getLinePosition(i));
}

} // namespace lumaris::gui
