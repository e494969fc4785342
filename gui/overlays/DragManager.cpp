/*
 * Keeps the drag targets sorted by layer and starts drags. `startDrag` puts a stage from the
 * listener under the root control and hands the drag over; the stage then reads the targets back
 * through `registrations`. Targets and stage are held weakly, so they may die at any time.
 */
#include "gui/overlays/DragManager.h"

#include "gui/UserInterface.h"
#include "gui/overlays/DragStage.h"

#include <algorithm>
#include <iterator>

namespace lumaris::gui {

void DragManager::addTarget(Control& control, Role role, Layer layer) {
    std::erase_if(registrations_, [](const Registration& each) { return !each.target; });
    // Inserting behind the last entry of the same layer keeps the list sorted, which this search
    // relies on.
    const auto endOfLayer = std::ranges::upper_bound(registrations_, layer, {}, &Registration::layer);
    registrations_.insert(endOfLayer, {&control, role, layer});
}

void DragManager::removeTarget(const Control& control) {
    std::erase_if(registrations_, [&](const Registration& each) { return each.target == &control; });
}

// Returns a copy, so handlers may add or remove targets while the stage walks through it.
std::vector<DragManager::Registration> DragManager::registrations() const {
    std::vector<Registration> living;
    std::ranges::copy_if(registrations_, std::back_inserter(living),
                         [](const Registration& each) { return each.target != nullptr; });
    return living;
}

void DragManager::startDrag(Control& source, std::unique_ptr<DragObject> object) {
    stage_ = &source.ui().getRootControl().addChild(listener_.createDragStage());
    stage_->startDrag(source, std::move(object));
}

bool DragManager::isActive() const {
    return stage_ && stage_->outcome() == DragStage::Outcome::dragging;
}

} // namespace lumaris::gui
