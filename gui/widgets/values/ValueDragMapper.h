#pragma once

#include "base/platform/IntervalTimer.h"
#include "gui/controls/Mouse.h"
#include "gui/drawing/Geometry.h"

#include <optional>

namespace lumaris::gui {

class Control;

/// Turns pointer and wheel movement into whole value steps, carrying the fractions over from one event to the next.
class ValueDragMapper {
public:
    static constexpr float defaultFineFactor = 0.1f;

    bool accelerated = true;              ///< Slow movement counts for less, down to `fineFactor`.
    float fineFactor = defaultFineFactor; ///< Scales movement while the fine key is held.
    int dragLength = 200;                 ///< Pixels for the whole range.
    int steps = 4096;                     ///< Value steps in the whole range.

    /// A drag begins. `anchor` is the press point, for `mapDragFrom`.
    void restart(std::optional<Point> anchor = {});

    int mapDrag(int deltaPixels, Modifiers modifiers);
    /// As `mapDrag`, but ignores the wobble between the two clicks of a double click on `control`.
    int mapDragFrom(const Control& control, Point point, int deltaPixels, Modifiers modifiers);
    /// A control with few positions moves by one position a notch, and never by more.
    int mapWheel(float step, Modifiers modifiers);

private:
    float speedFactor(float deltaPixels);
    bool hasFewSteps() const;

    IntervalTimer clock_;
    std::optional<Point> anchor_;
    float dragRemainder_ = 0;
    float wheelRemainder_ = 0;
};

} // namespace lumaris::gui
