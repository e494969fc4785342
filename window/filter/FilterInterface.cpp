/*
 * Builds a panel with one response display at the top and a column of controls for each filter
 * below it. The constructor sets up the display and its shadow, adds the columns, and then links
 * the matching knobs of the two columns, which works only once the columns have bound them. After
 * that, parameterChanged keeps the panel current: it redraws the curves from the parameters and
 * chooses which of a column's two stored pictures is visible.
 */
#include "window/filter/FilterInterface.h"

#include "delay/ModulationNumbering.h"
#include "window/filter/FilterController.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr gui::Rect displayBounds{0, 0, 286, 260};
constexpr int displayMargin = 10;

constexpr gui::Point firstFilterPosition{6, 139};
// Filter 0's column starts at x = 6 and filter 1's at 6 + 138 = 144.
constexpr int filterSpacing = 138;
constexpr int dimmerOpacity = 128;
// Half the threshold the factory gives to buttons, so fainter parts of a picture still take a
// click.
constexpr int pictureHitThreshold = 64;

constexpr char displayHint[] =
    "With the interactive filter display, you can control the cut-off and peak of both filters. Just grab one of the "
    "dots and drag it around.\n\nTips:\n\n"
    "Hold down the Ctrl and Alt keys (Windows) or the Command and Alt keys (Mac) and drag the button for filter 1 or 2 "
    "to adjust both filters simultaneously, but in the opposite direction.\n\n"
    "Shift-click the button for filter 1 or 2 to toggle the filter slope.\n\n"
    "Ctrl-click (Command-click on Mac) the button for filter 1 or 2 to toggle between the different filter responses.";

} // namespace

FilterInterface::FilterInterface(ComponentDisplay& display, int page, const FilterParameterSetArray& filters)
    : SectionInterface(display, page, SharedImage::sectionFilters), filters_(filters),
      controller_(add<FilterController>(window())) {
    setUpDisplay();
    addDisplayShadow();
    for (int filter = 0; filter < filterCount; ++filter)
        addFilterControls(filter);
    // linkControls dereferences the controls bound to both parameters, so this has to follow the
    // loop that binds them.
    for (const auto knob : {&FilterParameterSet::pan, &FilterParameterSet::freq, &FilterParameterSet::peak})
        window().linkControls(filters[1].*knob, filters[0].*knob);
    setCloseButton(factory().addButton(4, 9, ButtonStyle::hide));
}

void FilterInterface::setUpDisplay() {
    controller_.bounds = displayBounds;
    controller_.margin = displayMargin;
    controller_.gridColour = gui::colours::black.withAlpha(20);
    controller_.fillColour = gui::colours::white.withAlpha(75);
    controller_.selectedFillColour = gui::colours::white.withAlpha(150);
    // Hovering keeps the resting fill, so this has to come after fillColour is set.
    controller_.hoveredFillColour = controller_.fillColour;
    controller_.maximumCurveCount = filterCount;
    controller_.hint = displayHint;
    controller_.handleImages.normal.loadResource("DisplayPeak.png");
    controller_.handleImages.selected.loadResource("DisplayPeakActive.png");
    // The hovered handles are copies of the resting ones, which must be loaded before they are
    // copied.
    controller_.hoveredHandleImages.normal.copyFrom(controller_.handleImages.normal);
    controller_.hoveredHandleImages.selected.copyFrom(controller_.handleImages.selected);
    controller_.middleHandleImages.normal.loadResource("DisplayMid.png");
    controller_.middleHandleImages.selected.loadResource("DisplayMidActive.png");
    for (const FilterParameterSet& filter : filters_)
        controller_.addCurve({filter.freq, filter.peak, filter.response, filter.slope, &filter.enabled});
}

void FilterInterface::addDisplayShadow() {
    gui::Image& shadow = factory().addImage(0, 0, SharedImage::sectionFiltersShadow);
    // The hole is inset by the same margin as the display, so the two have to change together.
    shadow.hole = shadow.localRect().shrunk(displayMargin);
}

// The order of creation is the stacking order: the backing picture first, the selectors and knobs
// on it, the dimmer over those, and the enable toggle last.
void FilterInterface::addFilterControls(int filter) {
    const FilterParameterSet& parameters = filters_[filter];
    const ControlFactory column = factory(firstFilterPosition + gui::Point{filter * filterSpacing, 0});
    const SharedImage picture = filter == 0 ? SharedImage::sectionFilter1 : SharedImage::sectionFilter2;
    // The factory only fills in the entries; the binding at the end connects the selector to its
    // parameter.
    const auto addSelector = [&](int x, int y, int selectorWidth, const AbstractPluginParameter& options) {
        gui::SelectButton& selector = column.addSelectButton(x, y, ButtonStyle::select, options);
        selector.setWidth(selectorWidth);
        bindControl(options, selector);
    };

    gui::Image& backing = column.addImage(0, 0, picture);
    backing.hitThreshold = pictureHitThreshold;
    backing.clickEvent.add([this] { click(); });

    addSelector(24, 17, 108, parameters.characteristic);
    addSelector(62, 37, 34, parameters.response);
    addSelector(98, 37, 34, parameters.slope);
    bindControl(parameters.pan, column.addKnob(4, 43, KnobStyle::outerRing), target::filterPan(filter));
    bindControl(parameters.freq, column.addKnob(12, 51, KnobStyle::inner), target::filterFreq(filter));
    bindControl(parameters.peak, column.addKnob(79, 59, KnobStyle::normal), target::filterPeak(filter));

    gui::Image& dimmer = column.addImage(0, 0, picture);
    dimmer.opacity = dimmerOpacity;
    // Columns are added in ascending order, so that pictures_[filter] belongs to filters_[filter],
    // as parameterChanged expects.
    pictures_.push_back({backing, dimmer});

    // Comes after the dimmer and so lies above it, which lets the user switch a dimmed filter on
    // again.
    gui::ToggleButton& enableToggle = column.addToggleButton(4, 17, ButtonStyle::enable);
    enableToggle.setWidth(18);
    bindControl(parameters.enabled, enableToggle);
}

void FilterInterface::parameterChanged(int index) {
    if (!filters_.containsParameter(index))
        return;
    controller_.updateFromParameters();
    // Both columns are refreshed whichever filter changed. Just one picture of each pair is
    // visible at a time.
    for (int filter = 0; filter < filterCount; ++filter) {
        const bool isOn = filters_[filter].enabled.getTypedValue();
        pictures_[filter].backing.visible = isOn;
        pictures_[filter].dimmer.visible = !isOn;
    }
}

} // namespace lumaris
