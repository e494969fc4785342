/*
 * Passes gestures to the host and keeps two lists: the open gestures, and the sent values that the
 * core does not show yet. Undo states include the second list as pending values, so they need not
 * wait for the host. A notice from the core prunes that list and marks the open gestures it
 * concerns.
 */
#include "window/generic/HostEdits.h"

#include "framework/core/GenericPlugin.h"
#include "gui/UserInterface.h"
#include "window/generic/InterfaceListener.h"

#include <algorithm>
#include <cmath>

namespace lumaris {
namespace {

/// Longer than any block. A value that has not shown up by then was dropped, or overtaken by automation.
constexpr int longestDeliveryMs = 1000;
/// What a normalised value may lose on its way through the host.
constexpr float roundTripError = 1e-6f;

} // namespace

void HostEdits::beginEdit(int index) {
    if (!host_ || std::ranges::count(openGestures_, index, &Gesture::index) > 0)
        return;
    openGestures_.push_back({index});
    host_->beginEdit(index);
}

void HostEdits::performEdit(int index, float value) {
    // Set before the host is checked, so an edit counts even without one.
    edited_ = true;
    if (!host_)
        return;
    host_->performEdit(index, value);
    // Keeps one entry per parameter: after 0.2 and then 0.5, only 0.5 remains, with a new age.
    std::erase_if(underWay_, [index](const SentValue& sent) { return sent.index == index; });
    underWay_.push_back({index, value, {}});
    noteArrivals();
}

void HostEdits::endEdit(int index) {
    const auto gesture = std::ranges::find(openGestures_, index, &Gesture::index);
    // Also covers a missing host, since `beginEdit` then opens nothing.
    if (gesture == openGestures_.end())
        return;
    if (gesture->missedNotice)
        ui_.postEvent(GenericPlugin::NotifyParameterChanged, index);
    // Erased first, so a call back from the host finds the gesture closed.
    openGestures_.erase(gesture);
    host_->endEdit(index);
}

void HostEdits::endAllEdits() {
    while (!openGestures_.empty())
        endEdit(openGestures_.back().index);
}

void HostEdits::pushUndoState() {
    noteArrivals();
    std::vector<UndoHistory::PendingValue> pending;
    for (const SentValue& sent : underWay_)
        pending.push_back({sent.index, sent.value});
    core_.undoHistory().push(pending);
    edited_ = false;
}

void HostEdits::parameterChanged(int index) {
    for (Gesture& gesture : openGestures_)
        if (index < 0 || index == gesture.index)
            gesture.missedNotice = true;
    noteArrivals();
}

void HostEdits::noteArrivals() {
    std::erase_if(underWay_, [this](const SentValue& sent) { return !isUnderWay(sent); });
}

void HostEdits::forgetEdits() {
    underWay_.clear();
    edited_ = false;
}

bool HostEdits::isUnderWay(const SentValue& sent) const {
    const AbstractPluginParameter& parameter = core_.getParameter(sent.index);
    // Compares normalised values: 0.5 against 0.5000005 counts as arrived, while 0.5 against 0.501
    // stays under way for up to a second.
    const float distance = std::abs(parameter.getNormalizedValue() - parameter.normalize(sent.value));
    return distance > roundTripError && sent.age.elapsedMs() < longestDeliveryMs;
}

} // namespace lumaris
