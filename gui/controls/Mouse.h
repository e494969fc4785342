#pragma once

namespace lumaris::gui {

enum class MouseButton { left, right };

/// The keys and buttons that were down when a mouse event happened.
struct Modifiers {
    enum Flag : unsigned {
        shift = 1,
        alt = 2,
        ctrl = 4,
        leftButton = 8,
        rightButton = 16,
        middleButton = 32,
        doubleClick = 64, ///< The press is the second of a double click with the left button.
        windowsKey = 0x100,
    };

    constexpr Modifiers(unsigned flags = 0) : bits(flags) {}

    constexpr bool has(Flag flag) const { return (bits & flag) != 0; }
    constexpr Modifiers with(unsigned flags) const { return bits | flags; }
    constexpr Modifiers without(unsigned flags) const { return bits & ~flags; }
    friend constexpr bool operator==(Modifiers, Modifiers) = default;

    unsigned bits;
};

/// A press, move or release that some input device reports as one record, to be played to a control as mouse calls.
struct PointerRecord {
    enum class Kind { press, move, release, alternateRelease };

    Kind kind = Kind::move;
    bool handled = false; ///< Someone has acted on it already.
    int firstCount = 0;   ///< Above 1, it counts as made with Ctrl held.
    int secondCount = 0;  ///< Above 1, with Shift held.
};

/// One turn of a mouse wheel, measured both for controls that hold a value and for those that scroll.
struct WheelTurn {
    float step = 0;   ///< -1..1, as a share of a control's range; grows with the speed of turning.
    float pixels = 0; ///< 25 a notch.
    bool vertical = true;
};

} // namespace lumaris::gui
