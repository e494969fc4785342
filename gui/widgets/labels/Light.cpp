/*
 * Shows one of two images depending on `on`, with a timer that ends a flash.
 */
#include "gui/widgets/labels/Light.h"

#include "gui/UserInterface.h"

namespace lumaris::gui {

Light::Light(UserInterface& ui, const Style& style) : Control(ui), style_(style), timer_(ui.createTimer()) {
    setSize(style.offImage.width(), style.offImage.height());
    timer_->interval = flashMs;
    timer_->tickEvent.add([this] {
        // Stopped first, so one flash gives one tick.
        timer_->running = false;
        on = false;
    });
}

void Light::flash() {
    // A flash during another starts the full time again.
    timer_->restart();
    on = true;
}

void Light::propertyChanged(const void* property) {
    if (property == &on)
        invalidate();
    Control::propertyChanged(property);
}

void Light::draw(Canvas& canvas) {
    canvas.drawBitmap(on ? style_.onImage : style_.offImage, Point{});
}

} // namespace lumaris::gui
