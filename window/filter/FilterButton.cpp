/*
 * Connects a filter's parameters to a button and paints the filter's outline on it. Dragging and
 * clicking are left to the base class; this code assigns the slots and, for each preview, mixes
 * the values shown during a drag with those read from the parameters.
 */
#include "window/filter/FilterButton.h"

#include "delay/parameters/FilterParameterSet.h"

namespace lumaris {
namespace {

// The constructor binds parameters to these numbers and drawPreview asks for values by them, so
// both must use the same slot for the same parameter. The slope has none, as dragging does not
// change it.
enum Slot : int { frequencySlot, peakSlot, panSlot, responseSlot };

constexpr int miniatureMargin = 8;

constexpr char buttonHint[] =
    "Using the filter buttons, you can directly change the frequency, peak, panning and response of a filter. Just "
    "click on the button and drag in horizontal or vertical direction. The button also visualizes the settings of the "
    "filter.\n\nTips:\n\n"
    "Hold down the Shift-key while dragging to lock change to one direction. This way you only alter one parameter at "
    "once.\n\n"
    "Hold down the Ctrl (Windows) or Command (OS X) key to change the filter panning and response parameters.\n\n"
    "Click on the filter button just once and the interface will expand and show all underlying filter parameters.\n\n"
    "Ctrl/Command+click the button to reset all filter parameters to their default values.\n\n"
    "You can enable or disable the filter by clicking the Enable switch in the left-top corner of the button.";

} // namespace

// The list follows the field order of FilterController::Parameters. The null stands for `enabled`:
// the miniature then counts the filter as on and does not fade it. The parameters are held by
// reference and must outlive the button.
FilterButton::FilterButton(ModulationComponentDisplay& display, int page, const FilterParameterSet& filter)
    : ModulationComponentButton(display, page), parameters_{filter.freq,  filter.peak, filter.response,
                                                            filter.slope, nullptr,     &filter.pan},
      miniature_(window()) {
    hint = buttonHint;
    hoverPreview = true;
    setParameter(frequencySlot, filter.freq);
    setParameter(peakSlot, filter.peak);
    setParameter(panSlot, filter.pan);
    setParameter(responseSlot, filter.response);
    addFurtherParameter(filter.slope);
    setSwitchParameter(filter.enabled);

    // The miniature is not in the control tree, so its bounds are set by hand here and drawPreview
    // draws it explicitly. It is given no handle images and thus shows just the outline.
    miniature_.bounds = localRect();
    miniature_.margin = miniatureMargin;
    miniature_.gridColour = gui::colours::transparent;
    miniature_.lineColour = gui::Colour{69, 69, 69, 255};
    miniature_.fillColour = gui::colours::black.withAlpha(64);
    // This becomes curve 0, the index that drawPreview uses.
    miniature_.addCurve(parameters_);
}

void FilterButton::drawPreview(gui::Canvas& canvas, gui::DrawState) {
    // A drag runs ahead of the parameters, which change only once the host has passed the edit on.
    FilterSketch sketch = parameters_.read();
    // Slope keeps the value read from its parameter; these four are replaced by what the button
    // currently displays.
    sketch.frequency = getDisplayValue(frequencySlot);
    sketch.peak = getDisplayValue(peakSlot);
    sketch.panOctaves = getDisplayValue(panSlot);
    sketch.response = static_cast<FilterSketch::Response>(getDisplayValue(responseSlot));
    miniature_.showSketch(0, sketch);
    miniature_.drawState(canvas, gui::DrawState::normal);
}

} // namespace lumaris
