#pragma once

namespace lumaris::gui {

/// A function y = f(x) that a canvas can draw. Both coordinates are in pixels.
class Curve {
public:
    virtual ~Curve() = default;

    virtual float evaluate(float x) const = 0;
};

} // namespace lumaris::gui
