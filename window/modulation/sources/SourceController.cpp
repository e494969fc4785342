/*
 * Keeps a row of source containers in line with the active counts of the parameter lists. An
 * addition raises a count and leaves its id in pendingAddition_, which parameterChanged picks up
 * to load the starting values and rebuild the row. A removal runs the other way: the container is
 * animated out first, then sourceRemoved changes the list. While either id is set, further
 * additions and removals are ignored. Loading presets and dispatching events can run this code
 * again or delete the controller, so ids are taken out before such calls and weak references are
 * checked after them.
 */
#include "window/modulation/sources/SourceController.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "framework/modulation/SourceParameterSetList.h"
#include "gui/layout/ControlBar.h"
#include "window/menus/ComponentPresetHandler.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceSelectionBar.h"

#include <algorithm>

namespace lumaris {

namespace {
constexpr char addSourceAdvice[] = "Click the Add Source button to create new modulation sources";
constexpr char connectAdvice[] = "Drag and drop a source to a target knob to create modulation connections";
constexpr int connectAdviceShift = 32;
} // namespace

SourceController::SourceController(ModulationMatrixPluginInterface& window, Listener& listener,
                                   const gui::Button::Style& scrollLeftStyle,
                                   const gui::Button::Style& scrollRightStyle)
    : Control(window.ui()), window_(window), listener_(listener), slotController_(window, *this),
      addMenu_(ui().createPopupMenu()), selectionBar_(add<SourceSelectionBar>(*this)),
      strip_(add<ModulationScrollStrip>(ui(), window.dragManager(), scrollLeftStyle, scrollRightStyle)),
      row_(strip_.area().add<gui::ControlBar>(ui())) {
    strip_.animator = row_.animator = &window.animator();
    row_.hAlign = gui::Alignment::left;
    row_.vAlign = gui::VerticalAlignment::top;
    row_.autoSize = true;

    strip_.area().clickEvent.add([this] { slotController_.clearFilter(); });
    strip_.area().scrolledEvent.add([this] { selectionBar_.refresh(); });
    row_.layoutEvent.add([this] { selectionBar_.refresh(); });
    buildAddButton();
}

SourceController::~SourceController() {
    // The containers refer back to this controller. Left to the base class, their deletion would
    // come after the members here had been destroyed.
    deleteChildren();
}

void SourceController::buildAddButton() {
    addMenu_->addSeparator();
    addMenu_->addItem("Sort Slots", [this] { sortSlots(); });

    auto button = listener_.createControl(ButtonKind::addSource);
    button->animator = &window_.animator();
    button->popupMenu = addMenu_.get();
    selectionBar_.setAddButton(std::move(button));
}

void SourceController::layout() {
    selectionBar_.setRect(0, 0, width(), selectionBar_.height());
    strip_.bounds = {0, selectionBar_.height(), width(), height()};
}

void SourceController::addKind(AbstractSourceParameterSetList& list, const std::string& name, int presetKind) {
    // The number of the kind is also its place in the menu, so the entries stand in the order of
    // the calls, above the separator and the sorting item that are there already.
    const int kind = static_cast<int>(kinds_.size());
    addMenu_->insertItem(kind, std::make_unique<gui::MenuItem>("New " + name, [this, kind] { addSource(kind); }));
    kinds_.push_back({list, presetKind});
}

IndexRange SourceController::getSourceRange(SourceId id) const {
    const ModulationRange sources = kinds_[id.kind].list.sources();
    return {sources.of(id.index), sources.perSet};
}

std::vector<SourceContainer*> SourceController::containers() const {
    // The cast below is unchecked and relies on the row holding nothing but the containers that
    // insertContainer puts in.
    std::vector<SourceContainer*> inOrder;
    for (int i = 0; i < row_.childCount(); ++i)
        inOrder.push_back(static_cast<SourceContainer*>(&row_.child(i)));
    return inOrder;
}

void SourceController::addSource(int kind) {
    AbstractSourceParameterSetList& list = kinds_[kind].list;
    const int count = list.activeCount();
    if (isBusy() || count >= list.maximumCount())
        return;
    // Set before the count is raised, since that change is what makes parameterChanged look for
    // it. Indices start at 0, so with two active instances the new one has index 2.
    pendingAddition_ = SourceId{kind, count};
    list.numActive().setTypedValue(count + 1);
}

/// Gives a new instance its starting values, as one undo step.
void SourceController::initialiseSource(SourceId id) {
    const gui::Weak self(this);
    const int presetKind = kinds_[id.kind].presetKind;
    const bool loaded = presetKind >= 0 && window_.componentPresets(presetKind, id.index).loadDefaultPreset();
    if (self && !loaded)
        window_.commitEdit();
}

void SourceController::removeSource(SourceId id) {
    if (isBusy())
        return;
    // Set before removeChild, whose callback needs it. The container may be gone when that call
    // returns, hence the check before its width is handed to the animation.
    pendingRemoval_ = id;
    const gui::Weak container = containerOf(id);
    row_.removeChild(row_.indexOf(*container), [this] { sourceRemoved(); });
    if (container)
        container->yieldWidthTo(row_.animationOf(*container));
}

void SourceController::finishPendingRemoval() {
    // Without a pending removal, a living container or an animation, there is nothing to finish.
    const SourceContainer* container = pendingRemoval_ ? containerOf(*pendingRemoval_).get() : nullptr;
    if (gui::Animation* animation = container ? row_.animationOf(*container) : nullptr)
        animation->finish();
}

/// The half-faded container takes its animation along, and the next rebuild replaces it.
void SourceController::cancelRemoval() {
    // There must be a pending removal. Its id is cleared because rebuildKind makes no container
    // for an instance that is being removed; once it is gone, a rebuild can fill the empty place.
    if (SourceContainer* container = containerOf(*std::exchange(pendingRemoval_, {})))
        container->destroy();
}

void SourceController::sourceRemoved() {
    // News of a preset that was loaded a moment ago may still be queued, and it cancels the removal.
    const gui::Weak self(this);
    ui().dispatchEvents();
    // The events may have deleted this controller or cancelled the removal.
    if (!self || !pendingRemoval_)
        return;

    const SourceId id = *std::exchange(pendingRemoval_, {});
    Kind& kind = kinds_[id.kind];
    // The container's place goes before the set does, so that both lists have the same length when
    // the change is followed. In the other order, a rebuild in between would find one container
    // too many and destroy the last. When index 1 of three is removed, the last container moves to
    // place 1 and gets its new index in rebuild.
    kind.containers.erase(kind.containers.begin() + id.index);
    kind.list.removeSet(id.index);
    rebuild();
    strip_.area().scrollToShow(nullptr, strip_.area().innerRect(), false);
    window_.commitEdit();
}

void SourceController::sortSlots() {
    slotController_.matrix().sortSlots(slotController_.slots().activeCount());
    window_.commitEdit();
}

void SourceController::parameterChanged(int parameterIndex) {
    if (std::ranges::none_of(kinds_, [&](const Kind& kind) { return kind.list.containsParameter(parameterIndex); })) {
        slotController_.refresh(parameterIndex);
        return;
    }

    // When everything may have changed, the index that is being removed may stand for another
    // instance.
    if (pendingRemoval_ && parameterIndex < 0)
        cancelRemoval();

    // An unreadable preset opens a message box, under which this runs again; so it is loaded before the row is touched.
    const gui::Weak self(this);
    // Taken out before the preset is loaded, so that a nested call does not initialise the
    // instance again. It is used only if the count has really grown: index 2 needs at least three
    // active instances.
    const std::optional<SourceId> added = std::exchange(pendingAddition_, {});
    if (added && added->index < kinds_[added->kind].list.activeCount())
        initialiseSource(*added);
    if (self)
        rebuild(added);
}

void SourceController::rebuild(std::optional<SourceId> added) {
    // Held to the end of the function, so it covers the slots as well. They come last because
    // their panels are placed in the containers made here.
    const Lock oneLayout(row_);
    for (int kind = 0; kind < std::ssize(kinds_); ++kind)
        rebuildKind(kind, added);
    slotController_.refresh(-1);
}

void SourceController::rebuildKind(int kind, std::optional<SourceId> added) {
    std::vector<gui::Weak<SourceContainer>>& shown = kinds_[kind].containers;
    const int count = kinds_[kind].list.activeCount();
    // During a removal both lists keep their length until sourceRemoved shortens them. A different
    // count means that the list has changed in some other way, and the pending index can no longer
    // be relied on.
    if (pendingRemoval_ && pendingRemoval_->kind == kind && count != std::ssize(shown))
        cancelRemoval();
    // With four containers and a count of two, those at 2 and 3 are destroyed. If the count has
    // grown instead, the resize adds empty places, which the loop below fills.
    for (int index = count; index < std::ssize(shown); ++index)
        if (shown[index])
            shown[index]->destroy();
    shown.resize(static_cast<std::size_t>(count));

    for (int index = 0; index < count; ++index) {
        const SourceId id{kind, index};
        if (const SourceContainer* container = shown[index]) {
            if (container->panel().id() != id)
                container->panel().setIndex(index);
            container->panel().refresh();
        } else if (id != pendingRemoval_) {
            // The container of a pending removal may have died before its set has left the list,
            // and must not be made again in between.
            insertContainer(id, id == added);
        }
    }
}

void SourceController::insertContainer(SourceId id, bool animated) {
    std::unique_ptr<SourceInterface> panel = listener_.createSourceInterface(*this, id);
    panel->setIndex(id.index);
    auto made = std::make_unique<SourceContainer>(std::move(panel));
    SourceContainer& container = *made;
    container.panel().refresh();

    const auto comesBefore = [id](const SourceContainer* other) { return other->panel().id().comesBefore(id); };
    // The number of containers that come before this one is its position: after three others it
    // goes to 3. The place in containers only observes it; the row becomes its owner.
    const int position = static_cast<int>(std::ranges::count_if(containers(), comesBefore));
    containerOf(id) = &container;
    if (!animated) {
        row_.addChild(std::move(made), position);
        return;
    }

    if (row_.childCount() == 0)
        strip_.area().scrollOffset = 0;
    row_.insertChild(position, std::move(made), &strip_.area());
    // The animation sets the width until it ends, so the container must not set it meanwhile.
    container.yieldWidthTo(row_.animationOf(container));
}

void SourceController::slotsRebuilt(int slotCount) {
    const std::vector<SourceContainer*> shown = containers();
    // A first slot or a second source ends the advice. With one source, the text moves up by half
    // the panel's height to the middle of the space above: in a strip of 400 with a panel of 160,
    // from 200 to 120.
    if (slotCount > 0 || shown.size() > 1)
        strip_.showAdvice({}, {});
    else if (shown.empty())
        strip_.showAdvice(addSourceAdvice, {});
    else
        strip_.showAdvice(connectAdvice, {connectAdviceShift, -shown.front()->panel().height() / 2});
    selectionBar_.refresh();
}

void SourceController::reset() {
    if (pendingRemoval_) {
        // The cancelled container leaves an empty place, which the rebuild fills if its instance
        // is still active.
        cancelRemoval();
        rebuild();
    }
    slotController_.clearFilter();
    strip_.area().scrollOffset = 0;
}

} // namespace lumaris
