/*
 * Holds what continuous and indexed parameters share: registration, names and the path of a new
 * value, which is clamped, stored by the subclass and reported to the owner only if it changed.
 */
#include "framework/parameters/AbstractPluginParameter.h"

#include <algorithm>

namespace lumaris {

AbstractPluginParameter::AbstractPluginParameter(GenericParameterOwner& owner, Kind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(owner.addParameter(*this)) {}

const std::string& AbstractPluginParameter::getDisplayName() const {
    // Read once, so that the check and the lookup use the same position even if another thread
    // switches the name in between.
    const int selected = selectedDisplayName_;
    return selected >= 0 ? displayNames_[selected] : name_;
}

void AbstractPluginParameter::setValue(float value, ChangeSource source) {
    if (const auto stored = store(clampToRange(value)))
        owner_.parameterChanged(index_, *stored, source);
}

// Both ends are compared because a display conversion may run downwards.
float AbstractPluginParameter::displayMinimum() const {
    return std::min(toDisplayValue(getMinimum()), toDisplayValue(getMaximum()));
}

float AbstractPluginParameter::displayMaximum() const {
    return std::max(toDisplayValue(getMinimum()), toDisplayValue(getMaximum()));
}

float AbstractPluginParameter::clampToRange(float value) const {
    // Any comparison with NaN is false, which sends it to the minimum.
    return value > getMinimum() ? std::min(value, getMaximum()) : getMinimum();
}

} // namespace lumaris
