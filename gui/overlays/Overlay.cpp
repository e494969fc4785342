/*
 * Dims the window and paints chosen controls a second time on top, so that they stand out. Showing
 * stretches the overlay over the root and fades it in; hiding fades it out and ends, like a direct
 * close, in a deferred call that destroys the object. Cut-outs are held weakly and addressed by
 * index, so drawing and hit testing both skip those that have died or are not shown.
 */
#include "gui/overlays/Overlay.h"

#include "gui/UserInterface.h"
#include "gui/animation/Animator.h"
#include "gui/animation/FadeAnimation.h"

namespace lumaris::gui {

namespace {
constexpr int fadeInMs = 150;
}

void Overlay::show() {
    Control& root = ui().getRootControl();
    root.bringToFront(*this);
    bounds = root.localRect();
    if (Animator* const running = animator) {
        opacity = 1;
        running->start<FadeAnimation>(*this, opacity, fullAlpha).duration = fadeInMs;
    }
}

void Overlay::hide() {
    if (Animator* const running = animator) {
        // The qualified call bypasses an override of `close`, so hiding ends the same way in a
        // subclass.
        running->start<FadeAnimation>(*this, opacity, 0).finishedEvent.add([this] { Overlay::close(); });
    } else {
        opacity = 0;
        Overlay::close();
    }
}

void Overlay::close() {
    // Deferred because the call can come from the overlay's own animation event, whose handler
    // would otherwise still be running in a deleted object.
    ui().postDeferredCall(*this);
}

void Overlay::deferredCall() {
    destroy();
}

void Overlay::addCutOut(Control& control) {
    cutOuts_.emplace_back(&control);
}

Control* Overlay::cutOut(int index) const {
    return index >= 0 && index < cutOutCount() ? cutOuts_[static_cast<std::size_t>(index)].get() : nullptr;
}

int Overlay::getCutOutAt(Point point) const {
    for (int index = cutOutCount() - 1; index >= 0; --index) {
        const Control* control = cutOut(index);
        if (!control || !control->isShown())
            continue;
        const Point local = point - control->offsetInRoot();
        // `getLocalRect` can be smaller than the control, as with a button's inset, so a point
        // must pass both tests.
        if (control->containsPoint(local) && control->getLocalRect().contains(local))
            return index;
    }
    return -1;
}

Point Overlay::getCutOutCenter(int index) const {
    const Control& control = *cutOut(index);
    const Rect shape = control.getLocalRect();
    Point centre = shape.centre() + control.offsetInRoot();

    const Control* next = cutOut(index + 1);
    // With a ring 60 high around a concentric knob 40 high, the point moves down by (60 + 40) / 4
    // - 1 = 24, about midway between the knob's edge at 20 and the ring's at 30.
    if (next && next->visible && next->isNestedIn(control))
        centre.y += (shape.height() + next->getLocalRect().height()) / 4 - 1;
    return centre;
}

void Overlay::propertyChanged(const void* property) {
    if (property == &colour)
        invalidate();
    AnimatedControl::propertyChanged(property);
}

void Overlay::draw(Canvas& canvas) {
    canvas.fillRect(localRect(), colour);
    for (int index = 0; index < cutOutCount(); ++index) {
        Control* control = cutOut(index);
        if (!control || !control->isShown())
            continue;
        const Canvas::SavedState saved(canvas);
        const Point offset = control->offsetInRoot();
        // The clip is relative to the origin, so it must be shifted while the old origin is still
        // set. With the origin at 0,0 and a control at 100,50, a clip that starts at 0,0 starts at
        // -100,-50 for the control.
        canvas.clip = intersect(canvas.clip.translated(canvas.origin - offset), control->localRect());
        canvas.origin = offset;
        if (!canvas.clip.isEmpty())
            control->drawState(canvas, getCutOutState(index));
    }
}

} // namespace lumaris::gui
