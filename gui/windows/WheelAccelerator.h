#pragma once

#include "gui/controls/Mouse.h"

#include <algorithm>
#include <cstdint>

namespace lumaris::gui {

/// Makes one mouse wheel move a control further the faster it turns: a notch is worth 0.002 of the range when notches
/// are 500 ms or more apart, and 0.1 when they are 10 ms or less apart.
class WheelAccelerator {
public:
    /// `delta` counts 120 to the notch.
    WheelTurn turn(int delta, std::uint32_t nowMs) {
        const auto intervalMs = static_cast<float>(std::clamp(nowMs - lastMs_, fastestMs, slowestMs));
        lastMs_ = nowMs;
        const float notches = static_cast<float>(delta) * notchesPerUnit;
        const float step = fastestMs / intervalMs * notches * fastestStep;
        return {std::clamp(step, -1.0f, 1.0f), notches * pixelsPerNotch};
    }

private:
    static constexpr std::uint32_t fastestMs = 10;
    static constexpr std::uint32_t slowestMs = 500;
    static constexpr float notchesPerUnit = 0.008333334f;
    static constexpr float fastestStep = 0.1f;
    static constexpr float pixelsPerNotch = 25;

    std::uint32_t lastMs_ = 0;
};

} // namespace lumaris::gui
