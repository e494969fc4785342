/*
 * Centres a picture and places labels on it, while the window does the closing.
 */
#include "window/dialogs/GenericDialog.h"

#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

GenericDialog::GenericDialog(GenericPluginInterface& window, const Style& style)
    : Dialog(window.ui()), window_(window), picture_(add<gui::Image>(ui(), style.backgroundImageName)),
      textOrigin_(style.textOrigin) {
    picture_.setPosition((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
}

gui::Label& GenericDialog::addLabel(int x, int y, const std::string& text) {
    auto& label = add<gui::Label>(ui());
    // With the picture at (100, 50) and a text origin of (20, 30), the offset (0, 16) puts the
    // label at (120, 96).
    label.setPosition(picture_.position() + textOrigin_ + gui::Point{x, y});
    label.hitThreshold = gui::fullAlpha;
    label.line().text = text;
    return label;
}

void GenericDialog::close() {
    window_.closeDialog(*this);
}

} // namespace lumaris
