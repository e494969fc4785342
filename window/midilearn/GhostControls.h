#pragma once

#include "window/midilearn/ParameterGhostControl.h"

namespace lumaris {

class FilterController;

/// The direction in which a ghost's parameter is edited on its control.
enum class GhostAxis { horizontal, vertical };

/// One of a pair that stands above the middle handle of the filter display, or below it where there is no room.
class FilterLinkGhostControl final : public ParameterGhostControl {
public:
    FilterLinkGhostControl(int parameterIndex, std::string_view imageName, FilterController& display, GhostAxis axis);

private:
    gui::Point getPosition() const override;

    const FilterController& display_;
    const GhostAxis axis_;
};

/// Lies on an XY pad: near its right edge for the horizontal axis, near its top for the vertical one.
class XYGhostControl final : public ParameterGhostControl {
public:
    XYGhostControl(int parameterIndex, std::string_view imageName, gui::Control& pad, GhostAxis axis)
        : ParameterGhostControl(parameterIndex, imageName, pad), axis_(axis) {}

private:
    gui::Point getPosition() const override;

    const GhostAxis axis_;
};

} // namespace lumaris
