/*
 * Builds and labels the header row that the source panels have in common, and makes the icon
 * buttons they use. A derived constructor creates its own controls and may then call
 * addPresetButton(); setIndex() later writes the numbered title and hands the preset button its
 * menu. layout() aligns the row from the right, using the virtual getHeaderWidth(), so a panel can
 * end the row before its own right edge.
 */
#include "window/sources/LumarisSourceInterface.h"

#include "framework/core/GenericPlugin.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/modulation/sources/SourceController.h"

namespace lumaris {
namespace {

constexpr int headerButtonTop = 10;
constexpr int headerRightMargin = 11;
constexpr int headerButtonGap = 2;
constexpr int iconButtonWidth = 18;

constexpr const char* presetHint =
    "The Preset button for a modulation source shows a section preset menu for sources of the same type. For example, "
    "this allows you to quickly access various XLFO wave forms.\n\n"
    "If you create a new modulation source of this type, the special Default section preset will be loaded. You can "
    "overwrite it to customize the default settings as you prefer.";

// A template so that the caller gets back the button type it passed in, which addIconToggle()
// depends on.
template <typename Button>
Button& withIcons(Button& button, std::string_view offName, std::string_view onName) {
    button.setWidth(iconButtonWidth);
    button.setIcon(gui::Button::Icon::off, offName);
    button.setIcon(gui::Button::Icon::on, onName);
    return button;
}

} // namespace

LumarisSourceInterface::LumarisSourceInterface(SourceController& controller, SourceId id, std::string_view titleWord)
    : SourceInterface(controller, id, controller.window().styles().button(ButtonStyle::sourceDrag),
                      controller.window().styles().button(ButtonStyle::remove)),
      titleWord_(titleWord), title_(factory().add<gui::Label>(30, 9, ui())) {
    title_.line().colour = gui::colours::black.withAlpha(128);
    title_.line().bold = true;
    dragButton(0).setPosition(6, 7);
}

bool LumarisSourceInterface::usesSideChain() const {
    return window().core().usesSideChain();
}

void LumarisSourceInterface::addPresetButton(int kind) {
    presetKind_ = kind;
    presetButton_ = &factory().addButton(0, headerButtonTop, ButtonStyle::save);
    presetButton_->hint = presetHint;
    // Qualified, so it places the header row without running a derived layout() from inside a
    // constructor.
    LumarisSourceInterface::layout();
}

gui::Button& LumarisSourceInterface::addIconButton(int x, int y, Icons icons) {
    return withIcons(factory().addButton(x, y, ButtonStyle::plain), icons.off, icons.on);
}

gui::ToggleButton& LumarisSourceInterface::addIconToggle(int x, int y, Icons icons) {
    return withIcons(factory().addToggleButton(x, y, ButtonStyle::plain), icons.off, icons.on);
}

void LumarisSourceInterface::layout() {
    gui::Button& remove = removeButton();
    remove.setPosition(getHeaderWidth() - headerRightMargin - remove.width(), headerButtonTop);
    // A hidden remove button leaves its place to the preset button; otherwise the preset button
    // sits two pixels to its left.
    if (presetButton_)
        presetButton_->setLeft(remove.left() - (remove.visible ? presetButton_->width() + headerButtonGap : 0));
}

// The view in `titleWord_` is read again here, so its text must outlive the panel. Shown numbers
// start at one: index 0 of "EG" becomes "EG 1".
void LumarisSourceInterface::setIndex(int index) {
    SourceInterface::setIndex(index);
    const std::string name = std::string(titleWord_) + " " + std::to_string(index + 1);
    title_.line().text = name;
    setName(name);
    if (presetButton_)
        presetButton_->popupMenu = &window().componentPresets(presetKind_, index).popup();
}

} // namespace lumaris
