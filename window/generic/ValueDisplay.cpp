/*
 * Drives one label that follows the pointer between attached controls. Entering a bound control
 * records its parameter and anchor and places the label below it; leaving hides it. A double click
 * opens a text editor on the value line, and until that closes, entering and leaving are ignored.
 * Afterwards a timer hides the label, unless the pointer reaches a bound control first.
 */
#include "window/generic/ValueDisplay.h"

#include "framework/core/GenericPlugin.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/generic/Popups.h"

namespace lumaris {
namespace {

constexpr int nameLine = 0;
constexpr int valueLine = 1;
constexpr int marginToControl = 4;
constexpr int lingerAfterTypingMs = 1000;

} // namespace

ValueDisplay::ValueDisplay(GenericPluginInterface& window)
    : Component(window.ui()), window_(window), hideTimer_(window.ui().createTimer()) {
    hideTimer_->interval = lingerAfterTypingMs;
    hideTimer_->tickEvent.add([this] { valueDisplayTimeout(); });
}

void ValueDisplay::setLabel(gui::CaptionLabel& label) {
    label_ = &label;
    label.textEnteredEvent.add([this] { valueTextEntered(); });
    label.editEndEvent.add([this] { valueTextClosed(); });
}

void ValueDisplay::attach(gui::ValueControl& control) {
    link(control);
    control.doubleClickEnabled = true;
    control.mouseEnterEvent.add([this, &control] { showValueDisplay(control); });
    control.mouseLeaveEvent.add([this] { hideValueDisplay(); });
    control.doubleClickEvent.add([this] { beginValueTextEdit(); });
}

void ValueDisplay::showParameterValueOf(int index, float value) {
    // Edits of other parameters leave the label alone, and so does any edit while text is being
    // typed.
    if (index == shownParameter_ && !editingText_ && anchor_)
        placeValueDisplay(value);
}

void ValueDisplay::componentDeleted(gui::Component& component) {
    if (&component == anchor_.get())
        hideValueDisplay();
}

void ValueDisplay::showValueDisplay(const gui::ValueControl& control) {
    if (!label_ || editingText_ || control.parameterIndex < 0)
        return;
    shownParameter_ = control.parameterIndex;
    anchor_ = &control;
    placeValueDisplay(window_.core().getParameter(shownParameter_).getValue());
    // Stops a countdown left from typing, which would otherwise hide the label under the pointer.
    hideTimer_->running = false;
}

void ValueDisplay::placeValueDisplay(float value) {
    const AbstractPluginParameter& parameter = window_.core().getParameter(shownParameter_);
    label_->line(nameLine).text = parameter.getDisplayName();
    label_->line(valueLine).text = parameter.formatValue(value);
    placePopup(*label_, boundsInRoot(*anchor_), PopupSide::below, marginToControl);
}

void ValueDisplay::hideValueDisplay() {
    // Typing still needs `shownParameter_` after the pointer has left the control.
    if (editingText_)
        return;
    shownParameter_ = -1;
    if (label_)
        label_->visible = false;
}

void ValueDisplay::beginValueTextEdit() {
    if (!label_ || editingText_ || shownParameter_ < 0 || !window_.core().getParameter(shownParameter_).isNumeric())
        return;
    editingText_ = true;
    label_->editText(valueLine);
}

void ValueDisplay::valueTextEntered() {
    gui::TextEditor& editor = label_->editor();
    const std::optional<float> value = window_.core().getParameter(shownParameter_).parseText(editor.text().text.get());
    // Text that does not parse is reported to the editor as not committed, and no edit is made.
    editor.committed = value.has_value();
    if (!value)
        return;

    // A change without begin or end, so no gesture's end takes the undo state and `commitEdit` has
    // to.
    window_.editParameterChain(gui::EditKind::change, shownParameter_, *value);
    window_.commitEdit();
    // Passes the typed value on, because the core may still hold the old one.
    valueEntered(*value);
}

void ValueDisplay::valueEntered(float value) {
    // The control may have died during typing, which leaves nothing to place the label beside.
    if (anchor_)
        placeValueDisplay(value);
    else
        label_->visible = false;
}

void ValueDisplay::valueTextClosed() {
    // Has to be cleared before the timer fires, or `hideValueDisplay` would refuse to hide the
    // label.
    editingText_ = false;
    hideTimer_->restart();
}

void ValueDisplay::valueDisplayTimeout() {
    // Stopped by hand, so that one restart leads to one hide.
    hideTimer_->running = false;
    hideValueDisplay();
}

} // namespace lumaris
