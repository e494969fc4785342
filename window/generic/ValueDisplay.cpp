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
    hideTimer_->tickEvent.add([this] {
        hideTimer_->running = false;
        hide();
    });
}

void ValueDisplay::setLabel(gui::CaptionLabel& label) {
    label_ = &label;
    label.textEnteredEvent.add([this] { textEntered(); });
    label.editEndEvent.add([this] { textClosed(); });
}

void ValueDisplay::attach(gui::ValueControl& control) {
    link(control);
    control.doubleClickEnabled = true;
    control.mouseEnterEvent.add([this, &control] { showFor(control); });
    control.mouseLeaveEvent.add([this] { hide(); });
    control.doubleClickEvent.add([this] { beginTextEdit(); });
}

void ValueDisplay::parameterEdited(int index, float value) {
    if (index == shownParameter_ && !editingText_ && anchor_)
        place(value);
}

void ValueDisplay::componentDeleted(gui::Component& component) {
    if (&component == anchor_.get())
        hide();
}

void ValueDisplay::showFor(const gui::ValueControl& control) {
    if (!label_ || editingText_ || control.parameterIndex < 0)
        return;
    shownParameter_ = control.parameterIndex;
    anchor_ = &control;
    place(window_.core().getParameter(shownParameter_).getValue());
    hideTimer_->running = false;
}

void ValueDisplay::place(float value) {
    const AbstractPluginParameter& parameter = window_.core().getParameter(shownParameter_);
    label_->line(nameLine).text = parameter.getDisplayName();
    label_->line(valueLine).text = parameter.formatValue(value);
    placePopup(*label_, boundsInRoot(*anchor_), PopupSide::below, marginToControl);
}

void ValueDisplay::hide() {
    if (editingText_)
        return;
    shownParameter_ = -1;
    if (label_)
        label_->visible = false;
}

void ValueDisplay::beginTextEdit() {
    if (!label_ || editingText_ || shownParameter_ < 0 || !window_.core().getParameter(shownParameter_).isNumeric())
        return;
    editingText_ = true;
    label_->editText(valueLine);
}

void ValueDisplay::textEntered() {
    gui::TextEditor& editor = label_->editor();
    const std::optional<float> value = window_.core().getParameter(shownParameter_).parseText(editor.text().text.get());
    editor.committed = value.has_value();
    if (!value)
        return;

    window_.editParameterChain(gui::EditKind::change, shownParameter_, *value);
    window_.commitEdit();
    if (anchor_)
        place(*value);
    else
        label_->visible = false;
}

void ValueDisplay::textClosed() {
    editingText_ = false;
    hideTimer_->restart();
}

} // namespace lumaris
