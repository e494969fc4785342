/*
 * Stacks a diagram for each routing in one place and adds a button for each filter, then lets
 * update pick the diagram and move the buttons to match. The buttons start at (0, 0) and reach
 * their places only with the first update.
 */
#include "window/product/FilterSection.h"

#include "window/filter/FilterButton.h"
#include "window/product/LumarisInterface.h"
#include "window/product/ModulationArea.h"
#include "window/product/SectionParts.h"

namespace lumaris {
namespace {

struct RoutingLayout {
    const char* diagram;
    gui::Point buttons[filterCount]; ///< Within the section.
};

/// By `FilterRouting`.
constexpr RoutingLayout routingLayouts[] = {
    {"FilterSerialBack.png", {{16, 92}, {105, 92}}},
    {"FilterParallelBack.png", {{68, 26}, {68, 158}}},
    {"FilterPerChannelBack.png", {{68, 26}, {68, 158}}},
};

} // namespace

FilterSection::FilterSection(LumarisInterface& window, const ControlFactory& factory,
                             ModulationComponentDisplay& display)
    : window_(window) {
    const LumarisParameters& parameters = window.parameters();
    // Added in table order, so that a diagram's index is also its routing value.
    for (const RoutingLayout& layout : routingLayouts)
        diagrams_.push_back(&factory.addImage(325, 93, layout.diagram));

    for (int filter = 0; filter < filterCount; ++filter) {
        auto& button = factory.add<FilterButton>(0, 0, display, page, parameters.filters[filter]);
        // A filter button stands for a whole run of perFilter targets, so it gets its indicator
        // here explicitly.
        window.modulationArea().indicators().createIndicator(button, {target::filterFreq(filter), target::perFilter});
        buttons_.push_back(&button);
    }
    gui::ValueControl::link(*buttons_[1], *buttons_[0]);

    auto& routing = factory.addSelectButton(398, 39, ButtonStyle::darkSelect, parameters.filterRouting);
    routing.setWidth(80);
    window.bindControl(parameters.filterRouting, routing);
    addSectionPresetsButton(window, factory, {480, 39}, componentKind::filters);
}

void FilterSection::update() {
    // The value indexes routingLayouts directly and must lie within 0 to 2. For 1 the parallel
    // diagram shows and the buttons go to (68, 26) and (68, 158).
    const auto routing = static_cast<std::size_t>(window_.parameters().filterRouting.getTypedValue());
    for (std::size_t i = 0; i < diagrams_.size(); ++i)
        diagrams_[i]->visible = i == routing;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setPosition(routingLayouts[routing].buttons[i]);
}

} // namespace lumaris
