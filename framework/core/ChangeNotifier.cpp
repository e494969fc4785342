#include "framework/core/ChangeNotifier.h"

#include "base/platform/IntervalTimer.h"

namespace lumaris {
namespace {

constexpr int pollIntervalMs = 50;
constexpr int allParameters = -1;

} // namespace

template <typename Observer>
void ChangeNotifier::Connection<Observer>::replace(Observer* replacement) {
    observer = replacement;
    while (runningCalls != 0)
        sleepMs(pollIntervalMs);
}

// The first test keeps idle callers from holding up a replacement. The pointer that counts is the one read after the
// call was announced: replace() either sees the announcement or has already stored the new pointer.
template <typename Observer>
void ChangeNotifier::Connection<Observer>::call(const auto& operation) {
    if (!observer)
        return;
    ++runningCalls;
    if (Observer* const current = observer)
        operation(*current);
    --runningCalls;
}

void ChangeNotifier::setAdapter(PluginAdapter* adapter) {
    adapter_.replace(adapter);
}

void ChangeNotifier::setListener(PluginListener* listener) {
    listener_.replace(listener);
}

void ChangeNotifier::endUpdate() {
    if (--updateCount_ == 0 && updatePending_.exchange(false))
        sendParameterNotice(allParameters, ChangeSource::plugin);
}

void ChangeNotifier::parameterChanged(int index, ChangeSource source) {
    if (!deferUntilUpdateEnds())
        sendParameterNotice(index, source);
}

bool ChangeNotifier::deferUntilUpdateEnds() {
    if (!isUpdating())
        return false;
    updatePending_ = true;
    // Another thread may have closed the bracket just before the flag went up.
    return isUpdating();
}

void ChangeNotifier::sendParameterNotice(int index, ChangeSource source) {
    if (source != ChangeSource::host)
        adapter_.call([index](PluginAdapter& adapter) { adapter.parameterChanged(index); });
    notifyListener(PluginListener::NotifyParameterChanged, index);
}

void ChangeNotifier::presetChanged() {
    adapter_.call([](PluginAdapter& adapter) { adapter.updateDisplay(); });
    notifyListener(PluginListener::NotifyPresetChanged);
}

void ChangeNotifier::midiReceived() {
    notifyListener(PluginListener::NotifyMidiReceived);
}

void ChangeNotifier::latencyChanged() {
    adapter_.call([](PluginAdapter& adapter) { adapter.latencyChanged(); });
}

void ChangeNotifier::notifyListener(PluginListener::Notice notice, int argument) {
    listener_.call([=](PluginListener& listener) { listener.notify(notice, argument); });
}

} // namespace lumaris
