/*
 * Makes the header's buttons from one table and arranges them for either layout. buildHeader runs
 * first: it creates a button for each entry and registers it under its role with the window's
 * headerButtons. placeHeaderButtons can then be called for each change of layout; it walks the
 * same table and finds the buttons again by role, so no pointers are kept here.
 */
#include "window/product/HeaderBar.h"

#include "window/generic/ABButton.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr int headerTop = 9;

// Neighbours that should touch need matching numbers: in the normal layout previousPreset ends at
// 426 + 20 = 446, where presetName starts, and that ends at 446 + 125 = 571, where nextPreset
// starts.
struct Span {
    int left;
    int width;
};

struct HeaderEntry {
    HeaderButton role;
    Span normal;
    Span wide;
    std::string_view icon;
    const char* hint;
};

// clang-format off
constexpr HeaderEntry headerEntries[] = {
    {HeaderButton::undo, {310, 24}, {330, 32}, "IconUndo.png",
     "The Undo button undoes the last change you made to the plug-in, for example when adjusting a knob or loading a "
     "preset."},
    {HeaderButton::redo, {334, 24}, {362, 32}, "IconRedo.png",
     "The Redo button cancels the last undo command."},
    {HeaderButton::compare, {364, 24}, {420, 32}, "",
     "The A/B button switches between two plug-in states: A and B. Using this, you can quickly compare between two "
     "different states of the plug-in without having to save a preset."},
    {HeaderButton::copy, {388, 32}, {452, 32}, "",
     "The Copy button works together with the A/B button. It saves the current plug-in settings to both the A and B "
     "states. This enables you to switch back to the saved state later using the A/B button."},
    {HeaderButton::previousPreset, {426, 20}, {518, 32}, "IconPrevious.png",
     "The Previous Preset button selects the previous preset in the presets menu."},
    {HeaderButton::presetName, {446, 125}, {550, 240}, "",
     "The Presets button opens the presets menu, where you can open and save presets. For more information, see "
     "Presets in the help file."},
    {HeaderButton::nextPreset, {571, 20}, {790, 32}, "IconNext.png",
     "The Next Preset button selects the next preset in the presets menu."},
    {HeaderButton::help, {597, 40}, {858, 60}, "",
     "The Help button opens the Help menu, which gives access to the help file, the Korvane web site and the About "
     "dialog, and lets you switch these hints on or off."},
};
// clang-format on

gui::Button& addHeaderButton(GenericPluginInterface& window, HeaderButton role) {
    const ControlFactory factory(window, window.root());
    // Created at x 0; the final left and width come from placeHeaderButtons.
    gui::Button& button =
        role == HeaderButton::compare
            ? factory.add<ABButton>(0, headerTop, window.ui(), window.styles().button(ButtonStyle::bar))
            : factory.addButton(0, headerTop, ButtonStyle::bar);
    if (role == HeaderButton::copy)
        button.caption().text = "Copy";
    // The normal layout leaves these two just 24 and 32 pixels, so none of it goes to a margin.
    if (role == HeaderButton::compare || role == HeaderButton::copy)
        button.textMargin = 0;
    return button;
}

} // namespace

void buildHeader(GenericPluginInterface& window) {
    for (const HeaderEntry& entry : headerEntries) {
        gui::Button& button = addHeaderButton(window, entry.role);
        button.setIcon(gui::Button::Icon::off, entry.icon);
        button.iconAlignment = gui::Alignment::centre;
        button.hint = entry.hint;
        window.headerButtons().setHeaderButton(entry.role, button);
    }
}

void placeHeaderButtons(GenericPluginInterface& window, InterfaceLayout layout) {
    for (const HeaderEntry& entry : headerEntries) {
        const Span span = layout == InterfaceLayout::wide ? entry.wide : entry.normal;
        // Needs buildHeader to have registered this role, as the result is dereferenced at once.
        gui::Button& button = *window.headerButtons().button(entry.role);
        // Left and width change with the layout, top and height stay: presetName goes from 446 and
        // 125 wide to 550 and 240 wide.
        button.setRect(span.left, button.top(), span.width, button.height());
    }
}

} // namespace lumaris
