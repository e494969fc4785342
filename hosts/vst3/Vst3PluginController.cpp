#include "hosts/vst3/Vst3PluginController.h"

#include "base/Text.h"
#include "hosts/HostBoundary.h"
#include "hosts/vst3/ProcessorAddress.h"
#include "hosts/vst3/PseudoParameters.h"
#include "hosts/vst3/Vst3PluginEditor.h"
#include "hosts/vst3/Vst3PluginUnit.h"

namespace lumaris {

using namespace vst3;

namespace {

// Travels through `parameterChanged` and the queue in place of an index, and makes
// `refreshParameter` reread everything.
constexpr int allParameters = -1;
/// The core's own group has no name, but a host lists it as the unit that holds all others.
constexpr std::string_view rootUnitName = "Root";

/// A parameter of the map has its index as its id.
int toIndex(ParameterId id) {
    return static_cast<int>(id);
}

ParameterInfo describe(const HostParameterMap& map, int index) {
    ParameterInfo info{.id = static_cast<ParameterId>(index),
                       .stepCount = map.getStepCount(index),
                       .defaultNormalized = map.getDefaultValue(index),
                       .unitId = map.getGroup(index),
                       .flags = map.isAutomatable(index) ? ParameterInfo::canAutomate : 0};
    copyText(map.getName(index), info.title);
    return info;
}

// The bound keeps the scan inside a host buffer of `textSize` characters even if its text has no
// terminator.
std::string readText(const char16_t* text) {
    std::size_t length = 0;
    while (length < textSize && text[length] != 0)
        ++length;
    return utf16ToUtf8({text, length});
}

} // namespace

Vst3PluginController::Vst3PluginController(EditorWindow::Opener openWindow) : openWindow_(openWindow) {
    asyncQueue_->event.add([this] { shielded([this] { onAsyncEvent(); }); });
}

// Every view holds a reference to its controller, so none is left by now.
Vst3PluginController::~Vst3PluginController() {
    leaveUnit();
}

Result Vst3PluginController::terminate() {
    // Leaving the unit first detaches the core, so that it no longer reports here once the handler
    // is gone.
    leaveUnit();
    handler_.reset();
    return Vst3Half::terminate();
}

Result Vst3PluginController::disconnect(IConnectionPoint* other) {
    const Result result = Vst3Half::disconnect(other);
    if (result == Result::ok && attached_)
        leaveUnit();
    return result;
}

Result Vst3PluginController::notify(IMessage* message) {
    return shielded(Result::internalError, [&] {
        // A message that does not resolve to a processor's unit falls through to the base class,
        // which refuses it.
        auto processorUnit = message ? ProcessorAddress::resolve(*message) : nullptr;
        if (!processorUnit)
            return Vst3Half::notify(message);
        attachProcessor(std::move(processorUnit));
        return Result::ok;
    });
}

Result Vst3PluginController::setComponentHandler(IComponentHandler* handler) {
    handler_ = Ref(handler);
    return Result::ok;
}

IPlugView* Vst3PluginController::createView(const char* name) {
    if (!isText(name, editorViewName) || !hasProcessor())
        return nullptr;
    return shielded(nullptr, [&]() -> IPlugView* {
        auto view = makeRef<Vst3PluginEditor>(*this, openWindow_);
        // The list holds plain pointers, not references, so a view must be taken out with
        // `forgetView` before it dies.
        views_.push_back(view.get());
        return view.handOver();
    });
}

// The stream is not read. The processor restores the state into the unit that both halves share,
// so rereading the core's values is enough.
Result Vst3PluginController::setComponentState(IBStream*) {
    if (unit_)
        readValuesFromCore();
    return Result::notImplemented;
}

const std::shared_ptr<Vst3PluginUnit>& Vst3PluginController::unit() {
    if (!unit_)
        useUnit(std::make_shared<Vst3PluginUnit>(), false);
    return unit_;
}

/// Answers whether that changed any value.
bool Vst3PluginController::useUnit(std::shared_ptr<Vst3PluginUnit> replacement, bool belongsToProcessor) {
    // A vector of atomics cannot grow, as its elements cannot be moved. It is made once, for the
    // first unit, so later units must have a map of the same size.
    if (values_.empty())
        values_ = std::vector<std::atomic<double>>(replacement->map.count() + pseudo::count);
    leaveUnit();
    unit_ = std::move(replacement);
    attached_ = belongsToProcessor;
    unit_->core.setAdapter(this);
    // Reading after registering with the core leaves no gap: a change in between is either read
    // here or reported.
    return readValuesFromCore();
}

/// Stops listening to the core and forgets the processor. The unit stays, since the host may go on asking.
void Vst3PluginController::leaveUnit() {
    // Another controller may have registered with this core since, and its registration must stay.
    if (unit_ && unit_->core.adapter() == this)
        unit_->core.setAdapter(nullptr);
    attached_ = false;
}

void Vst3PluginController::attachProcessor(std::shared_ptr<Vst3PluginUnit> processorUnit) {
    // This copy keeps the old unit alive, since views may still be using it.
    auto previous = unit_;
    // With no previous unit the host has not yet been given any values, so there is nothing to
    // correct.
    if (useUnit(std::move(processorUnit), true) && previous)
        parameterChanged(allParameters);
    if (!previous || previous == unit_)
        return;

    {
        const std::lock_guard lock(previousUnitsMutex_);
        previousUnits_.push_back(std::move(previous));
    }
    if (isOwnThread())
        finishAttaching();
    else
        asyncQueue_->post(unitReplaced, 0);
}

void Vst3PluginController::finishAttaching() {
    // The views must move to the new unit before the old ones are released below.
    for (Vst3PluginEditor* const view : views_)
        view->refreshInterface();
    const std::lock_guard lock(previousUnitsMutex_);
    previousUnits_.clear();
}

bool Vst3PluginController::hasProcessor() const {
    // `attached_` is set only after `unit_` is, so testing it first also guards against a null
    // unit.
    return attached_ && unit_->processor.alive;
}

bool Vst3PluginController::isProcessing() const {
    return attached_ && unit_->processor.processing;
}

std::int32_t Vst3PluginController::getParameterCount() {
    return shielded(0, [&] { return unit()->map.count() + pseudo::count; });
}

Result Vst3PluginController::getParameterInfo(std::int32_t index, ParameterInfo* info) {
    if (!info)
        return Result::invalidArgument;
    if (index < 0 || index >= getParameterCount())
        return Result::no;
    return shielded(Result::internalError, [&] {
        // Indices past the map's end go to the pseudo parameters in order: with 40 in the map,
        // index 42 becomes the id `pseudo::first + 2`.
        const HostParameterMap& map = unit()->map;
        *info = map.contains(index) ? describe(map, index) : pseudo::describe(pseudo::first + (index - map.count()));
        return Result::ok;
    });
}

std::atomic<double>* Vst3PluginController::findValue(ParameterId id) {
    // Calling `unit` first also makes sure that `values_` has been filled. With 40 parameters in
    // the map, the id `pseudo::first + 2` finds element 42.
    const HostParameterMap& map = unit()->map;
    if (pseudo::contains(id))
        return &values_[map.count() + (id - pseudo::first)];
    return map.contains(toIndex(id)) ? &values_[id] : nullptr;
}

double Vst3PluginController::getParamNormalized(ParameterId id) {
    // The event feed writes the bypass straight to the processor during a block, so the copy in
    // `values_` may be out of date.
    if (id == pseudo::hostBypass && hasProcessor())
        return unit_->processor.hostBypass;
    return shielded(0, [&] {
        const auto* const value = findValue(id);
        return value ? value->load() : 0;
    });
}

Result Vst3PluginController::setParamNormalized(ParameterId id, double normalized) {
    return shielded(Result::internalError, [&] {
        auto* const value = findValue(id);
        if (!value)
            return Result::no;
        *value = clampNormalized(normalized);

        // A host's call with this id is the answer to `requestParamChangeNotification`: it is used
        // as a chance to report what `parameterChanged` has queued.
        if (id == pseudo::paramChange)
            reportQueuedChanges();
        else if (id == pseudo::hostBypass && hasProcessor())
            unit_->processor.hostBypass = static_cast<float>(*value);
        else if (!pseudo::contains(id))
            setHostValue(toIndex(id), normalized);
        return Result::ok;
    });
}

Result Vst3PluginController::getParamStringByValue(ParameterId id, double normalized, char16_t* text) {
    return shielded(Result::internalError, [&] {
        // `findValue` also builds the unit if there is none, which is why `unit_` can be used
        // directly below.
        if (!text || !findValue(id))
            return Result::invalidArgument;
        copyText(pseudo::contains(id) ? pseudo::toText(id, normalized)
                                      : unit_->map.getDisplayTextFor(toIndex(id), normalized),
                 text, textSize);
        return Result::ok;
    });
}

Result Vst3PluginController::getParamValueByString(ParameterId id, const char16_t* text, double* normalized) {
    if (!text || !normalized)
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] {
        const std::string typed = readText(text);
        // If a pseudo parameter cannot read the text, the result is a failure and the host's
        // number stays as it was.
        const auto value = pseudo::contains(id) ? pseudo::fromText(id, typed)
                                                : std::optional<double>(unit()->map.fromText(toIndex(id), typed));
        if (value)
            *normalized = *value;
        return okIf(value.has_value());
    });
}

double Vst3PluginController::normalizedParamToPlain(ParameterId id, double normalized) {
    if (pseudo::contains(id))
        return normalized;
    return shielded(0, [&] { return unit()->map.toPlain(toIndex(id), normalized); });
}

double Vst3PluginController::plainParamToNormalized(ParameterId id, double plain) {
    if (pseudo::contains(id))
        return plain;
    return shielded(0, [&] { return unit()->map.toNormalized(toIndex(id), static_cast<float>(plain)); });
}

// Bus and channel are ignored, so a controller maps to the same parameter on each of them.
Result Vst3PluginController::getMidiControllerAssignment(std::int32_t, std::int16_t, std::int16_t controller,
                                                         ParameterId* id) {
    if (!id)
        return Result::invalidArgument;
    const auto assigned = pseudo::ofController(controller);
    if (assigned)
        *id = *assigned;
    return okIf(assigned.has_value());
}

std::int32_t Vst3PluginController::getUnitCount() {
    return shielded(0, [&] { return unit()->core.getGroupCount(); });
}

Result Vst3PluginController::getUnitInfo(std::int32_t index, UnitInfo* info) {
    // `getUnitCount` has the unit built, so `unit_` is set from here on. The groups form a flat
    // tree: each one except the root is a direct child of the root.
    if (!info || index < 0 || index >= getUnitCount())
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] {
        *info = {.id = index,
                 .parentId = index == rootUnitId ? noParentUnitId : rootUnitId,
                 .programListId = noProgramListId};
        copyText(index == rootUnitId ? rootUnitName : unit_->core.getGroupName(index), info->name);
        return Result::ok;
    });
}

Result Vst3PluginController::getUnitByBus(Media, Direction, std::int32_t, std::int32_t, std::int32_t* unitId) {
    if (!unitId)
        return Result::invalidArgument;
    *unitId = rootUnitId;
    return Result::ok;
}

void Vst3PluginController::beginEdit(int index) {
    // The gesture opens on the whole chain because `reportEdit` chooses the host parameter by
    // value, and no value is known yet.
    for (const int hostIndex : unit()->map.chain(index))
        if (handler_)
            handler_->beginEdit(hostIndex);
}

void Vst3PluginController::setHostValue(int hostIndex, double normalized) {
    HostParameterMap& map = unit_->map;
    // Without a running processor no block would bring the value, so it goes to the core at once.
    // Any value still awaited is then outdated and must not end up in a saved state.
    if (!isProcessing()) {
        map.setValue(hostIndex, normalized);
        unit_->pendingValues.forget(map.coreIndex(hostIndex));
    } else if (const auto plain = map.plainValueOf(hostIndex, normalized)) {
        // The host brings the value to a running processor with a later block.
        awaitFromHost(map.coreIndex(hostIndex), *plain);
    }
}

void Vst3PluginController::awaitFromHost(int index, float plain) {
    PendingHostValues& pending = unit_->pendingValues;
    // If the core already has the value, nothing is left to wait for, and an older entry would be
    // wrong.
    if (unit_->core.getParameter(index).getValue() == plain)
        pending.forget(index);
    else
        pending.record(index, plain);
}

void Vst3PluginController::editParameter(int index, float value) {
    // While processing, the edit reaches the core by way of the host: `reportEdit` sends it out
    // and the event feed applies it in a later block. Without a handler or a running processor it
    // would not come back, so the core is set directly.
    const bool hostSendsItBack = handler_ && isProcessing();
    if (hostSendsItBack)
        awaitFromHost(index, value);
    else
        unit()->core.getParameter(index).setValue(value, ChangeSource::host);
    reportEdit(index, value);
}

void Vst3PluginController::endEdit(int index) {
    for (const int hostIndex : unit()->map.chain(index))
        if (handler_)
            handler_->endEdit(hostIndex);
}

void Vst3PluginController::reportEdit(int index, float value) {
    const HostParameterMap& map = unit_->map;
    for (const int hostIndex : map.linkedFrom(map.findHostParameter(index, value))) {
        const double normalized = map.toNormalized(hostIndex, value);
        // Stored before the call, so that a host asking for the value from within `performEdit`
        // gets the new one.
        values_[hostIndex] = normalized;
        if (handler_)
            handler_->performEdit(hostIndex, normalized);
    }
}

/// Answers whether that changed any value.
bool Vst3PluginController::readValuesFromCore() {
    HostParameterMap& map = unit_->map;
    map.refreshAll();
    bool changed = false;
    for (int index = 0; index < map.count(); ++index) {
        const double value = map.getValue(index);
        // `exchange` stores the new value and returns the old one for the comparison. `|=` does
        // not short-circuit, so the storing goes on after the first difference.
        changed |= values_[index].exchange(value) != value;
    }
    return changed;
}

void Vst3PluginController::refreshParameter(int index) {
    // The value is read now, not when the change was queued, so several entries for one parameter
    // report its latest value.
    if (index != allParameters)
        return reportEdit(index, unit_->core.getParameter(index).getValue());
    readValuesFromCore();
    if (handler_)
        handler_->restartComponent(Restart::parameterValuesChanged);
}

void Vst3PluginController::reportQueuedChanges() {
    for (int index = 0; changeQueue_.pop(index);)
        refreshParameter(index);
}

void Vst3PluginController::onAsyncEvent() {
    if (asyncQueue_->postedId() == unitReplaced)
        return finishAttaching();
    // Cleared before the queue is emptied: a change that arrives meanwhile then posts a new event.
    // Clearing it afterwards could leave that change in the queue with nothing to fetch it.
    changesPosted_ = false;
    reportQueuedChanges();
}

void Vst3PluginController::latencyChanged() {
    if (handler_)
        handler_->restartComponent(Restart::latencyChanged);
}

void Vst3PluginController::parameterChanged(int index) {
    // If the host has been asked to call back, the change waits in the queue for
    // `setParamNormalized`, even on the controller's own thread.
    const bool hostWillCall = unit_->processor.requestParamChangeNotification();
    if (!hostWillCall && isOwnThread())
        return refreshParameter(index);

    // The index must be in the queue before the event is posted, or the handler could find
    // nothing. `exchange` lets just the first of several changes post, and that one event reports
    // them together.
    changeQueue_.push(index);
    if (!hostWillCall && !changesPosted_.exchange(true))
        asyncQueue_->post(changesQueued, 0);
}

} // namespace lumaris
