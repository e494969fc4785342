/*
 * Supplies the dimmers and the preset button that sections share. addDimmer() creates an image
 * over an area and hands it to makeDimmer(), which sets the opacity, so both ways give an equally
 * strong dimmer.
 */
#include "window/product/SectionParts.h"

#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

gui::Image& makeDimmer(gui::Image& image) {
    constexpr int dimmerOpacity = 170;
    image.opacity = dimmerOpacity;
    return image;
}

gui::Image& addDimmer(const ControlFactory& factory, gui::Rect area, const gui::Bitmap& background, gui::Point source) {
    auto& image = factory.add<gui::Image>(area.left, area.top, factory.parent().ui(), background);
    image.setSize(area.width(), area.height());
    image.offset = source;
    return makeDimmer(image);
}

void addSectionPresetsButton(GenericPluginInterface& window, const ControlFactory& factory, gui::Point position,
                             int kind) {
    gui::Button& button = factory.addButton(position.x, position.y, ButtonStyle::darkSave);
    // The button is given only the menu's address, so the menu must live as long as the button can
    // open it.
    button.popupMenu = &window.componentPresets(kind, 0).popup();
    button.hint =
        "The Section Presets button opens the section preset menu. Using this menu, you can load and save the "
        "settings of the delay or filter sections in Lumaris. This lets you easily re-use certain delay or "
        "filter settings.";
}

} // namespace lumaris
