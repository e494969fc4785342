#pragma once

#include "gui/animation/AnimatedControl.h"

#include <vector>

namespace lumaris::gui {

/// A translucent veil over the whole window, above which chosen controls, its cut-outs, are drawn once more. Add it to
/// the root, then `show` it; it deletes itself after `hide` or `close`.
class Overlay : public AnimatedControl {
public:
    using AnimatedControl::AnimatedControl;

    Property<Colour> colour{this, colours::black.withAlpha(128)};

    /// Covers the root and fades in.
    void show();
    /// Fades out, then has the overlay deleted.
    void hide();
    /// Has the overlay deleted from the event queue.
    virtual void close();

    /// Later cut-outs are drawn above earlier ones, and are hit before them.
    void addCutOut(Control& control);
    int cutOutCount() const { return static_cast<int>(cutOuts_.size()); }
    /// Null for -1 and for a cut-out that has died; the others keep their indices.
    Control* cutOut(int index) const;
    /// The index of the topmost cut-out that takes the pointer at a point in root coordinates, or -1.
    int getCutOutAt(Point point) const;
    /// Where in root coordinates to aim a line at a living cut-out: its centre, or its lower rim if the next cut-out
    /// lies inside it, as a knob does in its ring.
    Point getCutOutCenter(int index) const;

    void deferredCall() override;

protected:
    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;

    virtual DrawState getCutOutState(int /*index*/) const { return DrawState::normal; }

private:
    std::vector<Weak<Control>> cutOuts_;
};

} // namespace lumaris::gui
