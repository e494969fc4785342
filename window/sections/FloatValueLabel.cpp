/*
 * Turns presses, drags and typed text on a number into parameter edits. Outside tap mode a press
 * starts the clock and opens a gesture, moves go through `dragTo`, and the release closes the
 * gesture and decides by the clock whether tap mode starts. The next press then goes to `tap`,
 * which reads the same clock, and its release ends the mode. The running timer is itself the flag
 * for tap mode, so the text is refreshed whenever it is switched.
 */
#include "window/sections/FloatValueLabel.h"

#include "base/Text.h"
#include "framework/parameters/AbstractPluginParameter.h"
#include "window/generic/GenericPluginInterface.h"

#include <cmath>
#include <limits>

namespace lumaris {
namespace {

constexpr int pixelsPerStep = 2;
constexpr std::uint32_t longestClickMs = 250;
constexpr int tapModeMs = 5000;

} // namespace

FloatValueLabel::FloatValueLabel(GenericPluginInterface& window, const AbstractPluginParameter& parameter)
    : Label(window.ui()), window_(window), parameter_(parameter), tapTimer_(ui().createTimer()) {
    autoSize = false;
    horizontalAlignment = gui::Alignment::centre;
    verticalAlignment = gui::VerticalAlignment::centre;
    bounds = window.styles().image(SharedImage::tapDisplay).bounds();
    tapTimer_->interval = tapModeMs;
    tapTimer_->tickEvent.add([this] { setTapMode(false); });
    refresh();
}

void FloatValueLabel::refresh() {
    line().text = shownText();
}

// Being disabled wins over tap mode. During a drag the text follows the drag's own value instead
// of the parameter's. With `plusSign` and a precision of 1, 2.5 gives "+2.5" and 0 gives "+0.0".
std::string FloatValueLabel::shownText() const {
    if (!enabled)
        return "-";
    if (isInTapMode())
        return "TAP";
    const float number = parameter_.toDisplayValue(drag_ ? drag_->value : parameter_.getValue());
    return (plusSign && number >= 0 ? "+" : "") + formatFloat(number, "%." + intToString(precision) + "f");
}

void FloatValueLabel::propertyChanged(const void* property) {
    Label::propertyChanged(property);
    if (property == &enabled || property == &precision || property == &plusSign)
        refresh();
}

void FloatValueLabel::draw(gui::Canvas& canvas) {
    if (enabled && isInTapMode() && tapImage)
        canvas.drawBitmap(window_.styles().image(*tapImage), gui::Point{});
    Label::draw(canvas);
}

void FloatValueLabel::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    // The second press of a double click only notes the request, and the editor opens on release.
    // No gesture is begun for it, and the base class sees neither that press nor its release.
    typingRequested_ = !tapImage && modifiers.has(gui::Modifiers::doubleClick);
    if (typingRequested_)
        return;

    // The clock is not restarted here, because `tap` needs the time since the press that armed the
    // mode.
    if (isInTapMode()) {
        tap();
    } else {
        sinceFirstPress_.restart();
        drag_ = Drag{parameter_.getValue(), point.y};
        window_.editParameter(gui::EditKind::begin, parameter_.getIndex());
    }
    Label::mouseDown(button, point, modifiers);
}

void FloatValueLabel::mouseMove(gui::Point point, gui::Modifiers modifiers) {
    if (drag_)
        dragTo(point.y, modifiers.has(gui::Modifiers::shift) ? fineStep : coarseStep);
    Label::mouseMove(point, modifiers);
}

void FloatValueLabel::mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    if (std::exchange(typingRequested_, false)) {
        editText(0);
        return;
    }

    // Read before `endDrag`, which empties `drag_`. The press that taps has no drag, so its
    // release counts as no quick click and switches tap mode off.
    const bool wasQuickClick = drag_ && sinceFirstPress_.elapsedMs() <= longestClickMs;
    endDrag();
    setTapMode(tapImage && wasQuickClick);
    Label::mouseUp(button, point, modifiers);
}

void FloatValueLabel::textEntered() {
    Label::textEntered();
    const std::optional<float> value = parameter_.parseText(editor().text().text.get());
    // Text that cannot be parsed leaves the editor uncommitted and the parameter untouched.
    editor().committed = value.has_value();
    if (value) {
        window_.editParameterChain(gui::EditKind::change, parameter_.getIndex(), *value);
        window_.commitEdit();
    }
}

void FloatValueLabel::setTapMode(bool on) {
    tapTimer_->running = on;
    refresh();
}

void FloatValueLabel::tap() {
    // The interval is limited in display units, which are milliseconds here: with a maximum of
    // 2000, a pause of 3000 gives 2000. The second clamp keeps the converted value within the
    // plain range too.
    const float intervalMs = std::clamp(static_cast<float>(sinceFirstPress_.elapsedMs()), parameter_.displayMinimum(),
                                        parameter_.displayMaximum());
    const float value =
        std::clamp(parameter_.fromDisplayValue(intervalMs), parameter_.getMinimum(), parameter_.getMaximum());
    window_.editParameter(gui::EditKind::change, parameter_.getIndex(), value);
    window_.commitEdit();
}

void FloatValueLabel::dragTo(int y, float step) {
    const int rise = drag_->lastY - y;
    // `lastY` stays put on so small a move, so slow movement adds up until it is enough.
    if (std::abs(rise) <= pixelsPerStep)
        return;
    drag_->lastY = y;

    // Upward movement is positive because y grows downwards. A rise of 6 pixels makes 3 steps,
    // which at a `coarseStep` of 1 adds 3 display units.
    const int steps = rise / pixelsPerStep;
    const float number = parameter_.toDisplayValue(drag_->value) + static_cast<float>(steps) * step;
    const float value =
        parameter_.fromDisplayValue(std::clamp(number, parameter_.displayMinimum(), parameter_.displayMaximum()));
    // At an end of the range the clamped value stays the same, so nothing is sent and the drag is
    // not marked as edited.
    if (std::abs(value - drag_->value) > std::numeric_limits<float>::epsilon()) {
        drag_->value = value;
        drag_->edited = true;
        refresh();
        window_.editParameterChain(gui::EditKind::change, parameter_.getIndex(), value);
    }
}

void FloatValueLabel::endDrag() {
    const std::optional<Drag> ended = std::exchange(drag_, std::nullopt);
    if (!ended)
        return;
    window_.editParameter(gui::EditKind::end, parameter_.getIndex());
    // A press that changed nothing still has to end its gesture, but it leaves no undo step.
    if (ended->edited)
        window_.commitEdit();
}

} // namespace lumaris
