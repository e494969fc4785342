/*
 * Opens the product's window on a windowless interface and gives tests ways to find controls, use
 * menus and take pictures. The window owns that interface; Editor keeps a bare pointer to it,
 * valid from open to close. Controls found earlier must not be used after close or reopen.
 */
#include "tests/support/window/Editor.h"

#include "framework/setup/PluginSettings.h"
#include "tools/host/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace lumaris::support {

Editor::Editor(LumarisPlugin& core) : host(core), core_(core) {
    core.settings().showWelcomeHint = false;
    open();
}

void Editor::open() {
    auto ui = std::make_unique<WindowlessInterface>(core_.getEditorWidth(), core_.getEditorHeight());
    // Taken before the move below, which leaves the unique_ptr empty.
    ui_ = ui.get();
    window_ = std::make_unique<LumarisInterface>(std::move(ui), core_, &host);
}

void Editor::close() {
    // The gestures are checked after the window is gone, so one that it ends on its way out still
    // counts as ended. Closing twice only repeats the check.
    window_.reset();
    ui_ = nullptr;
    EXPECT_FALSE(host.hasOpenGestures());
}

void Editor::reopen() {
    close();
    open();
}

gui::ValueControl& Editor::controlOf(const AbstractPluginParameter& parameter) const {
    if (gui::ValueControl* control = window_->controlOf(parameter.getIndex()))
        return *control;
    throw std::invalid_argument("No control is bound to " + parameter.getName());
}

gui::Control& Editor::withHint(std::string_view beginning) const {
    for (gui::Control* control : all<gui::Control>())
        if (control->hint->starts_with(beginning))
            return *control;
    throw std::invalid_argument("No hint begins with " + std::string(beginning));
}

void Editor::choose(Spot button, std::vector<std::string> captions) {
    // The choice has to be waiting before the click opens the menu.
    ui_->chooseFromNextMenu(std::move(captions));
    ui_->click(button);
}

std::vector<std::string> Editor::menuOf(Spot button) {
    // Without this, a button that opens no menu would answer with the items of the previous one.
    ui_->lastMenu.clear();
    ui_->click(button);
    return ui_->lastMenu;
}

void Editor::savePicture(const std::string& systemPath) const {
    const gui::Bitmap& screen = ui_->render();
    host::Picture picture{screen.width(), screen.height(), {}};
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const gui::Colour colour = screen.getPixel({x, y});
            // Packs a pixel as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
            picture.pixels.push_back(static_cast<std::uint32_t>(colour.r << 16 | colour.g << 8 | colour.b));
        }
    std::ofstream(systemPath, std::ios::binary) << host::encodePng(picture);
}

std::vector<gui::Control*> Editor::descendantsOf(const gui::Control& parent) {
    std::vector<gui::Control*> descendants;
    for (int index = 0; index < parent.childCount(); ++index) {
        // A control comes before its own children and then its next sibling: A with child A1,
        // followed by B, gives A, A1, B. The parent itself is left out.
        descendants.push_back(&parent.child(index));
        std::ranges::copy(descendantsOf(parent.child(index)), std::back_inserter(descendants));
    }
    return descendants;
}

} // namespace lumaris::support
