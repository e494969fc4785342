/*
 * Supplies a control that writes the events it receives to a log, with its name in front, and
 * keeps the last clip and state it was drawn with. Several probes can share one log, which then
 * shows the order of events across controls. Clicks and hovering are logged on request, while drag
 * notices, deferred calls and deletion are logged in any case.
 */
#pragma once

#include "gui/controls/Control.h"
#include "gui/drawing/Canvas.h"

#include <string>
#include <utility>

namespace lumaris::support {

/// What the probes of a test have seen, in order.
class ProbeLog {
public:
    void add(const std::string& entry) { text_ += (text_.empty() ? "" : ", ") + entry; }
    /// Everything since the last call, such as "a down, a click".
    std::string take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

/// A coloured rectangle that logs what happens to it under its name.
class Probe : public gui::Control {
public:
    Probe(gui::UserInterface& ui, ProbeLog& log, std::string name, gui::Rect rect)
        : Control(ui), log_(log), name_(std::move(name)) {
        bounds = rect;
    }

    gui::Colour colour;
    int alpha = gui::fullAlpha;
    bool takesWheel = false;
    gui::Rect lastClip;
    gui::DrawState lastState = gui::DrawState::normal;

    int alphaAt(gui::Point) const override { return alpha; }

    void drawState(gui::Canvas& canvas, gui::DrawState state) override {
        lastState = state;
        draw(canvas);
    }

    void dragTargetEvent(gui::DragNotice notice, gui::Point) override {
        // The notice is the index, so the names must follow the order of DragNotice.
        constexpr const char* names[] = {"entered", "left", "rested", "started", "ended"};
        note(names[static_cast<int>(notice)]);
    }

    void deferredCall() override { note("deferred"); }

    void logClicks() {
        mouseDownEvent.add([this] { note("down"); });
        mouseUpEvent.add([this] { note("up"); });
        clickEvent.add([this] { note("click"); });
        doubleClickEvent.add([this] { note("double"); });
    }

    void logHover() {
        mouseEnterEvent.add([this] { note("enter"); });
        mouseLeaveEvent.add([this] { note("leave"); });
    }

private:
    void note(const std::string& what) { log_.add(name_ + " " + what); }

    void draw(gui::Canvas& canvas) override {
        lastClip = canvas.clip;
        // Shrinking by a negative amount extends the rectangle by 1000 pixels on each side, so the
        // canvas's clip decides what gets painted, and a clip that is too wide shows in the
        // pixels.
        canvas.fillRect(localRect().shrunk(-1000), colour);
    }

    bool wheelStep(gui::Point, gui::Modifiers, float, bool) override {
        // A wheel step is logged only if the probe also reports it as taken.
        if (takesWheel)
            note("wheel");
        return takesWheel;
    }

    // Deletion writes to the log too, so the log must outlive its probes.
    void aboutToBeDeleted() override { note("deleted"); }

    ProbeLog& log_;
    std::string name_;
};

} // namespace lumaris::support
