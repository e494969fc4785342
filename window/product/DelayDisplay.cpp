/*
 * Builds the strip and the three sections that lie on it, then keeps them in step with the
 * parameters. Construction happens wholly in the member initializers: addStrip makes the strip in
 * the root control, and each section gets the factory that addComponent returns for its width.
 * After that, parameterChanged lets the sections read the parameters anew and forwards the index
 * to the strip.
 */
#include "window/product/DelayDisplay.h"

#include "window/filter/FilterInterface.h"
#include "window/modulation/targets/ModulationComponentDisplay.h"
#include "window/product/LumarisInterface.h"
#include "window/product/ModulationArea.h"

namespace lumaris {
namespace {

// Starts at the first filter's frequency target and counts perFilter targets for each filter, so
// the filters' targets must follow one another without gaps.
constexpr IndexRange filterTargets{target::filterFreq(0), filterCount* target::perFilter};

ModulationComponentDisplay& addStrip(LumarisInterface& window) {
    const ControlFactory factory(window, window.root());
    factory.addImage(0, 79, "InputBackground.png");

    auto& strip = factory.add<ModulationComponentDisplay>(DelayDisplay::position.x, DelayDisplay::position.y,
                                                          window.modulationArea().slotController());
    strip.setWidth(window.root().width());
    for (gui::ScrollButton* button : {&strip.leftButton(), &strip.rightButton()})
        button->setEdgeImage(window.ui().background(), gui::Rect::fromSize(button->offsetInRoot().x, strip.top(),
                                                                           button->width(), strip.height()));
    strip.area().margin = 32;
    strip.autoHide = true;
    strip.togglePosition = {5, 5};
    return strip;
}

ControlFactory addFilterPage(ModulationComponentDisplay& strip, const FilterParameterSetArray& filters) {
    return strip.addComponent(FilterSection::width, filterTargets,
                              std::make_unique<FilterInterface>(strip, FilterSection::page, filters));
}

} // namespace

// Fields are initialised in the order of their declaration, so strip_ must stay above the
// sections, and delays_ above filters_ to make the filter component the second, page 1 counted
// from 0.
DelayDisplay::DelayDisplay(LumarisInterface& window)
    : window_(window), strip_(addStrip(window)), delays_(window, strip_.addComponent(DelaySection::width, {})),
      filters_(window, addFilterPage(strip_, window.parameters().filters), strip_),
      dryWet_(window, strip_.addComponent(DryWetSection::width, {})) {}

FilterController& DelayDisplay::filterController() const {
    // The cast is unchecked: it relies on addFilterPage having put a FilterInterface on this page.
    return static_cast<FilterInterface*>(strip_.panel(FilterSection::page))->controller();
}

void DelayDisplay::fitToWindow() {
    strip_.setWidth(window_.root().width());
}

void DelayDisplay::parameterChanged(int index) {
    // Each of these only compares a few values with what is shown, which is as cheap as looking at the index first.
    delays_.update();
    filters_.update();
    dryWet_.update();
    const bool isMidSide = window_.parameters().channelMode.getTypedValue() == channelModes::midSide;
    strip_.setBackground(isMidSide ? SharedImage::displayBackgroundMidSide : SharedImage::displayBackground);
    strip_.parameterChanged(index);
}

} // namespace lumaris
