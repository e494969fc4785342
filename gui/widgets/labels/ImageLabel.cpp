/*
 * Lays a text over a picture and derives the control's size from both. Updates of the text, the
 * picture or the layout properties lead to updateSize, a repaint or both.
 */
#include "gui/widgets/labels/ImageLabel.h"

#include "gui/UserInterface.h"

#include <algorithm>

namespace lumaris::gui {

ImageLabel::ImageLabel(UserInterface& ui) : Control(ui), text_(ui.createText()) {
    text_->overflow = Text::Overflow::wrap;
    text_->updateEvent.add([this] { contentChanged(); });
    image_.updateEvent.add([this] {
        updateSize();
        invalidate();
    });
}

void ImageLabel::updateSize() {
    const Rect margin = margins;
    // Set before the height is asked for, since wrapping depends on it. A picture narrower than
    // the margins gives 0 rather than a negative width.
    text_->maxWidth = std::max(image_.width() - margin.left - margin.right, 0);
    const bool grows = autoHeight && !text_->text->empty();
    const int textHeight = grows ? text_->getHeight() + margin.top + margin.bottom : 0;
    // A 100 by 30 picture with margins of 5 and a wrapped text 40 high gives 100 by 50.
    setSize(image_.width(), std::max(image_.height(), textHeight));
}

void ImageLabel::contentChanged() {
    const Lock lock(*this);
    if (autoHeight)
        updateSize();
    invalidate();
}

void ImageLabel::propertyChanged(const void* property) {
    if (property == &horizontalAlignment)
        invalidate();
    else if (property == &autoHeight || property == &margins)
        contentChanged();
    Control::propertyChanged(property);
}

int ImageLabel::textLeft() const {
    const Rect margin = margins;
    if (text_->overflow == Text::Overflow::wrap)
        return margin.left;
    // Negative when the text is wider than the room between the margins.
    const int spare = width() - margin.left - margin.right - text_->getWidth();
    return margin.left + alignedOffset(horizontalAlignment.get(), spare);
}

void ImageLabel::draw(Canvas& canvas) {
    canvas.drawStretched(image_, image_.bounds(), localRect());
    if (!text_->text->empty())
        canvas.drawText(*text_, {textLeft(), margins->top});
}

} // namespace lumaris::gui
