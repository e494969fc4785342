/*
 * Draws a component's button with a cached miniature, and shows what a drag on it would edit.
 * Parameter notices arrive through the callback given to the ComponentDisplay; a change to what
 * the miniature shows makes the cache stale, and the next drawing renders it again. The two labels
 * belong to the display, so a button fills them while the pointer is on it and hides them when the
 * pointer leaves. The on/off toggle is created with the first switch parameter.
 */
#include "window/sections/ComponentButton.h"

#include "base/Text.h"
#include "framework/core/GenericPlugin.h"
#include "framework/setup/PluginSettings.h"
#include "gui/widgets/values/ModifierActions.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/generic/Popups.h"
#include "window/sections/ComponentDisplay.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr int halfAlpha = 128;

enum LabelLine : int { nameLine, alternateNameLine, valueLine };

// A negative index means that any parameter may have changed: -1 concerns each parameter that is
// set, 7 only the one with index 7. A null parameter is never concerned.
bool concerns(int index, const AbstractPluginParameter* parameter) {
    return parameter && (index < 0 || index == parameter->getIndex());
}

void showName(gui::Text& line, const std::string& name, bool isActive) {
    const gui::Text::Lock lock(line);
    line.text = name;
    line.bold = isActive;
    line.colour = line.colour->withAlpha(isActive ? gui::fullAlpha : halfAlpha);
}

} // namespace

ComponentButton::ComponentButton(ComponentDisplay& display, int page)
    : ParameterButton(display.window(), display.window().styles().button(ButtonStyle::component)), display_(display),
      page_(page) {
    display.addButton(*this, [this](int index) { parameterChanged(index); });
}

// Also called again with the same parameter to bring the toggle up to date. A value of 0 gives 0
// and anything else, such as 0.3, gives 1.
void ComponentButton::setSwitchParameter(const AbstractPluginParameter& parameter) {
    switchParameter_ = &parameter;
    if (!toggle_)
        addToggle();
    toggle_->value = isSwitchedOff() ? 0 : 1;
    invalidate();
}

void ComponentButton::addToggle() {
    toggle_ = &add<gui::ToggleButton>(ui(), window().styles().button(ButtonStyle::componentEnabled));
    toggle_->visible = false;
    toggle_->setPosition(display_.togglePosition);

    const auto forward = [this](NotifyEvent& event, gui::EditKind kind) {
        // The parameter is looked up when the event fires, so after another setSwitchParameter()
        // the same handlers edit the new one.
        event.add([this, kind] { window().controlEdited(*toggle_, *switchParameter_, kind); });
    };
    forward(toggle_->editBeginEvent, gui::EditKind::begin);
    forward(toggle_->valueChangedEvent, gui::EditKind::change);
    forward(toggle_->editEndEvent, gui::EditKind::end);
}

bool ComponentButton::isSwitchedOff() const {
    return switchParameter_ && switchParameter_->getValue() == 0;
}

void ComponentButton::parameterChanged(int index) {
    ParameterButton::parameterChanged(index);
    if (std::ranges::any_of(furtherParameters_, [index](const auto* further) { return concerns(index, further); }))
        valuesChanged();
    // The switch alone does not make the miniature stale, because drawState() paints the off
    // overlay over it.
    if (concerns(index, switchParameter_))
        setSwitchParameter(*switchParameter_);
    // Refreshes labels that are already showing but does not bring them up.
    if (isHovered() && display_.label(horizontalSlot).visible)
        updateLabels();
}

void ComponentButton::valuesChanged() {
    previewLook_.reset();
    invalidate();
}

void ComponentButton::clickAction(gui::MouseButton button, gui::Modifiers modifiers) {
    ParameterButton::clickAction(button, modifiers);
    // Only a click without a modifier action toggles the page; reset, fine and linked clicks are
    // left to the base class.
    if (const auto [reset, fine, linked] = gui::actionsOf(modifiers); !reset && !fine && !linked) {
        // Opening or closing a page moves the row under a pointer that stays, and no leave notice comes until it moves.
        hideLabels();
        display_.toggleComponent(page_);
    }
}

void ComponentButton::resetToDefaults() {
    ParameterButton::resetToDefaults();
    for (const AbstractPluginParameter* further : furtherParameters_)
        resetParameter(*further);
}

void ComponentButton::layout() {
    ParameterButton::layout();
    // The cached miniature has the button's size, so a new size makes it stale.
    valuesChanged();
}

void ComponentButton::drawState(gui::Canvas& canvas, gui::DrawState state) {
    ParameterButton::drawState(canvas, state);
    refreshPreview(state);
    const Styles& styles = window().styles();
    canvas.drawBitmapMasked(preview_, localRect(), {}, styles.image(SharedImage::componentPreviewMask), {});
    if (isSwitchedOff())
        canvas.drawBitmap(styles.image(SharedImage::componentOffOverlay), gui::Point{});
}

void ComponentButton::refreshPreview(gui::DrawState state) {
    // In the normal state the hover look follows the rollover level: 100 still counts as plain,
    // 200 as hovered.
    const bool looksHovered =
        state == gui::DrawState::normal ? rollover().level() > halfAlpha : state == gui::DrawState::currentTarget;
    const PreviewLook look = hoverPreview && looksHovered ? PreviewLook::hovered : PreviewLook::plain;
    // An empty previewLook_ equals neither look, so a stale miniature is drawn even if the look is
    // unchanged. Otherwise a repeat of the same look keeps the picture, whatever the state.
    if (std::exchange(previewLook_, look) == look)
        return;
    preview_.setSize(width(), height());
    preview_.clear();
    drawPreview(preview_.getCanvas(), state);
}

void ComponentButton::mouseEnter() {
    ParameterButton::mouseEnter();
    if (toggle_ && !window().midiLearn)
        toggle_->visible = true;
}

void ComponentButton::mouseLeave() {
    hideLabels();
    if (toggle_)
        toggle_->visible = false;
    ParameterButton::mouseLeave();
}

void ComponentButton::mouseMove(gui::Point point, gui::Modifiers modifiers) {
    ParameterButton::mouseMove(point, modifiers);
    updateLabels();
}

bool ComponentButton::wheelStep(gui::Point point, gui::Modifiers modifiers, float step, bool vertical) {
    const bool handled = ParameterButton::wheelStep(point, modifiers, step, vertical);
    // Comes after the step, so that the labels show the new value.
    updateLabels();
    return handled;
}

void ComponentButton::updateLabels() {
    if (!window().core().settings().showComponentDisplays || window().midiLearn)
        return;
    fillLabel(horizontalSlot);
    fillLabel(verticalSlot);
    showHintAt(display_.label(horizontalSlot), *this, PopupSide::right);
    showHintAt(display_.label(verticalSlot), *this, PopupSide::above);
}

void ComponentButton::hideLabels() {
    for (const int slot : {horizontalSlot, verticalSlot})
        display_.label(slot).visible = false;
}

/// Names the slot's parameter and its alternate, and gives the value of the one that a drag would now edit.
void ComponentButton::fillLabel(int slot) {
    const int alternateSlot = slot + alternateOffset;
    const std::string name = nameOf(slot);
    std::string alternateName = nameOf(alternateSlot);
    // Drops the words that both names begin with: beside "Filter Cutoff", "Filter Resonance" is
    // left as "Resonance". Skipped for an empty slot, as two names of "Unassigned" would cancel
    // out.
    if (parameter(slot))
        alternateName.erase(0, commonWordPrefix(name, alternateName).size());
    const std::string keys = ui().getModifierNames(gui::ModifierActions::resetKey);

    const gui::MultiLabel& label = display_.label(slot);
    showName(label.line(nameLine), name, !usesAlternatePair());
    showName(label.line(alternateNameLine), "(" + keys + ") " + alternateName, usesAlternatePair());
    const int activeSlot = usesAlternatePair() ? alternateSlot : slot;
    const AbstractPluginParameter* active = parameter(activeSlot);
    label.line(valueLine).text = active ? active->formatValue(getDisplayValue(activeSlot)) : "No Value";
}

std::string ComponentButton::nameOf(int slot) const {
    return parameter(slot) ? parameter(slot)->getDisplayName() : "Unassigned";
}

} // namespace lumaris
