#pragma once

#include "gui/drawing/Colour.h"

namespace lumaris {

enum class ButtonStyle {
    plain,
    select,
    number,
    darkSelect,
    darkSave,
    invert,
    lock,
    enable,
    bar, ///< The header and the footer.
    addSource,
    addSlot,
    addStep,
    hide,
    hotspot,
    xyPad,
    remove,
    save,
    scrollLeft,
    scrollRight,
    sourceDrag,
    component,
    componentEnabled,
    slotLevel,
    slotRemove,
    slotInvert,
    slotTarget,
    slotBypass,
    dry,
    count
};

enum class KnobStyle { normal, outerRing, inner, large, syncRing, count };

/// The dots of the envelope editor.
enum class SwitchStyle { horizontal, vertical, count };

/// Pictures that several controls draw, decoded once for each window.
enum class SharedImage {
    dragDot,
    tapDisplay,
    slotBackground,
    slotActiveOverlay,
    xyMask,
    xyDot,
    egDisplay,
    sliderBack,
    phaseOffset,
    phaseOffsetActive,
    displayBackground,
    componentOffOverlay,
    componentPreviewMask,
    sectionFilters,
    sectionFiltersShadow,
    sectionFilter1,
    sectionFilter2,
    displayBackgroundMidSide,
    count
};

namespace palette {

inline constexpr gui::Colour barText = gui::colours::white;
inline constexpr gui::Colour buttonText = gui::colours::black;
inline constexpr gui::Colour stripHint = gui::colours::white.withAlpha(128);
inline constexpr gui::Colour auditioning{255, 193, 61, 255};
inline constexpr gui::Colour valueLabelBackground = gui::colours::white;
inline constexpr gui::Colour valueLabelFrame = gui::colours::black.withAlpha(140);
inline constexpr gui::Colour valueLabelText = gui::colours::black;

/// The colour of a text that takes a back seat: a label, a switch that is off, the name of a modified preset.
constexpr gui::Colour subdued(gui::Colour colour) {
    return colour.withAlpha(colour.a * 161 / 256);
}

} // namespace palette

} // namespace lumaris
