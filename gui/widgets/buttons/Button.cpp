/*
 * Draws a button in layers of background, icon and caption, and turns pointer events into its
 * look, its toggle state and its menu. A press sets `held_`, which keeps entering and leaving from
 * changing the look until the release. `setLook` steers the rollover and the pressed flag, and the
 * drawing methods read both. Handlers that run on the way may delete the button, so code that goes
 * on after them checks a weak reference.
 */
#include "gui/widgets/buttons/Button.h"

#include "gui/UserInterface.h"

#include <algorithm>

namespace lumaris::gui {
namespace {

// The static lives until the program ends, which a button needs because it keeps a reference to
// its style.
const Button::Style& emptyStyle() {
    static const Button::Style style;
    return style;
}

} // namespace

void Button::Style::loadImage(Bitmap& image, std::string_view fileName) {
    if (fileName.empty())
        image.setSize(0, 0);
    else
        image.loadResource(fileName);
}

Button::Button(UserInterface& ui, const Style& style)
    : RolloverValueControl(ui), inset(style.inset), iconAlpha(style.iconAlpha), textAlpha(style.textAlpha),
      style_(style), caption_(ui.createText()) {
    doubleClickEnabled = false;
    backgroundMode = style.backgroundMode;
    iconAlignment = style.iconAlignment;
    iconMargin = style.iconMargin;
    iconFillMode = style.iconFillMode;
    textAlignment = style.textAlignment;
    textOffsetX = style.textOffsetX;
    textOffsetY = style.textOffsetY;
    setSize(style.width, style.height);

    caption_->overflow = Text::Overflow::ellipsis;
    caption_->colour = style.textColour;
    // Added last, so that the caption settings above do not call the handler.
    caption_->updateEvent.add([this] { captionChanged(); });
}

Button::Button(UserInterface& ui) : Button(ui, emptyStyle()) {}

void Button::captionChanged() {
    invalidate();
}

void Button::setIcon(Icon icon, std::string_view fileName) {
    Style::loadImage(icon == Icon::on ? ownOnIcon_ : ownOffIcon_, fileName);
    invalidate();
}

void Button::dragTargetEvent(DragNotice notice, Point /*point*/) {
    if (notice == DragNotice::rested)
        click();
}

void Button::propertyChanged(const void* property) {
    // The margin counts on both sides: a button 100 wide with a margin of 6 leaves the caption 88
    // pixels, and a longer line ends in an ellipsis.
    if (property == &bounds || property == &textMargin)
        caption_->maxWidth = bounds->width() - 2 * textMargin;
    if (affectsLook(property))
        invalidate();
    RolloverValueControl::propertyChanged(property);
}

// Properties are told apart by address. Plain fields such as `iconAlpha` send no change and show
// at the next redraw.
bool Button::affectsLook(const void* property) const {
    const void* const visual[] = {&on,           &backgroundMode, &imageOffset, &iconAlignment, &iconMargin,
                                  &iconFillMode, &textAlignment,  &textMargin,  &textOffsetX,   &textOffsetY};
    return std::ranges::count(visual, property) != 0;
}

void Button::setLook(Look look) {
    const bool pressed = look == Look::pressed;
    if (pressed)
        rollover().freeze();
    else
        rollover().setHovered(look == Look::hover);
    // Only a flip of the pressed flag redraws here, so repeated moves during a hold cost nothing.
    if (std::exchange(looksPressed_, pressed) != pressed)
        invalidate();
}

void Button::mouseEnter() {
    if (!held_)
        setLook(Look::hover);
    RolloverValueControl::mouseEnter();
}

void Button::mouseLeave() {
    if (!held_)
        setLook(Look::normal);
    RolloverValueControl::mouseLeave();
}

void Button::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    RolloverValueControl::mouseDown(button, point, modifiers);
    // A press that counts as a double click is not held, so its release neither flips `on` nor
    // changes the look.
    if (!self || isDoubleClick(modifiers))
        return;
    held_ = true;
    setLook(Look::pressed);
    if (popupMenu)
        runMenu(button, point, modifiers);
}

void Button::runMenu(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    ui().setMouseCapture(nullptr);
    showPopupMenu(*popupMenu);
    // The menu swallows the release.
    if (self)
        mouseUp(button, point, modifiers);
    // The release was replayed at the point of the press, which normally leaves the hover look,
    // but the pointer may be elsewhere by now.
    if (self && !isHovered())
        setLook(Look::normal);
}

void Button::mouseMove(Point point, Modifiers modifiers) {
    // During a hold the look follows the pointer out of the button and back in, showing whether a
    // release would count.
    if (held_)
        setLook(holdMode || containsPoint(point) ? Look::pressed : Look::normal);
    RolloverValueControl::mouseMove(point, modifiers);
}

void Button::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    // The hold ends before `on` flips, because a handler of that change may delete the button;
    // hence the check below.
    if (std::exchange(held_, false)) {
        const bool inside = containsPoint(point);
        setLook(inside ? Look::hover : Look::normal);
        if (inside && toggle)
            on = !on;
    }
    if (self)
        RolloverValueControl::mouseUp(button, point, modifiers);
}

void Button::drawState(Canvas& canvas, DrawState state) {
    drawBackground(canvas, state);
    drawIcon(canvas);
    drawCaption(canvas);
}

void Button::drawBackground(Canvas& canvas, DrawState state) {
    // A state other than normal, such as an overlay can ask for, overrides the pointer: the
    // current target gets the hover image, the others the normal one, even during a press.
    if (state != DrawState::normal) {
        drawImage(canvas, state == DrawState::currentTarget ? style_.hover : style_.normal);
    } else if (looksPressed_) {
        drawImage(canvas, style_.pressed);
    } else {
        const auto [image, alpha] = rollover().blend(style_.normal, style_.hover);
        drawImage(canvas, image, alpha);
    }
}

void Button::drawImage(Canvas& canvas, const Bitmap& image, int alpha) {
    if (showImagePart)
        canvas.drawBitmap(image, localRect(), imageOffset, alpha);
    else if (backgroundMode == BackgroundMode::stretched)
        canvas.drawStretched(image, image.bounds(), localRect(), alpha);
    else
        canvas.drawBitmap(image, localRect().centre() - image.bounds().centre(), alpha);
}

void Button::drawIcon(Canvas& canvas) {
    const Bitmap& icon = currentIcon();
    const int alpha = rollover().raise(iconAlpha);
    if (iconFillMode) {
        drawImage(canvas, icon, alpha);
    } else if (showImagePart) {
        // The offset selects a part of the icon, so the shift is subtracted: reading from one
        // pixel further up and left moves the picture down and right.
        canvas.drawBitmap(icon, localRect(), imageOffset.get() - pressShift(), alpha);
    } else {
        const Point position{alignedLeft(iconAlignment, icon.width(), iconMargin), height() / 2 - icon.height() / 2};
        canvas.drawBitmap(icon, position + pressShift(), alpha);
    }
}

void Button::drawCaption(Canvas& canvas) {
    if (caption_->text->empty())
        return;
    const int x = alignedLeft(textAlignment, caption_->getWidth(), textMargin) + textOffsetX;
    // Adding 1 rounds an odd caption height up: 13 in a button 24 high gives 12 - 7 = 5.
    const int y = height() / 2 - (caption_->getHeight() + 1) / 2 + textOffsetY;
    // A negative offset or a wide caption cannot push the text left of the margin; only the press
    // shift comes on top.
    drawText(canvas, Point{std::max<int>(x, textMargin), y} + pressShift());
}

void Button::drawText(Canvas& canvas, Point position) {
    canvas.drawText(*caption_, position, rollover().raise(textAlpha));
}

const Bitmap& Button::currentIcon() const {
    const Bitmap& own = on ? ownOnIcon_ : ownOffIcon_;
    const Bitmap& shared = on ? style_.onIcon : style_.offIcon;
    // The fallback works for each icon separately, so a button can have its own on icon and the
    // style's off icon.
    return own.hasPixels() ? own : shared;
}

Point Button::pressShift() const {
    return looksPressed_ && !holdMode ? Point{1, 1} : Point{};
}

int Button::alignedLeft(Alignment alignment, int itemWidth, int margin) const {
    if (alignment == Alignment::centre)
        return width() / 2 - itemWidth / 2;
    // Right-aligned, an icon 16 wide with a margin of 4 in a button 100 wide starts at 80.
    return alignment == Alignment::left ? margin : width() - margin - itemWidth;
}

} // namespace lumaris::gui
