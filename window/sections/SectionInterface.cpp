/*
 * Sizes and paints a panel for one page of the display, and answers its close request by toggling
 * that page.
 */
#include "window/sections/SectionInterface.h"

#include "window/generic/GenericPluginInterface.h"
#include "window/sections/ComponentDisplay.h"

namespace lumaris {

SectionInterface::SectionInterface(ComponentDisplay& display, int page, std::optional<SharedImage> background)
    : DynamicInterface(display.window()), display_(display), page_(page),
      background_(background ? &window().styles().image(*background) : nullptr) {
    setSize(background_ ? background_->width() : 0, display.height());
}

void SectionInterface::removeRequest() {
    // The request comes from the event queue, by which time the page may already be closed;
    // toggling it then would open it again.
    if (display_.isPageShown(page_))
        display_.toggleComponent(page_);
}

void SectionInterface::draw(gui::Canvas& canvas) {
    if (background_)
        canvas.drawBitmap(*background_, gui::Point{});
    else
        canvas.fillRect(localRect(), gui::colours::black);
}

} // namespace lumaris
