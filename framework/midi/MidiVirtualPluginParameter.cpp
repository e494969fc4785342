/*
 * Registers virtual parameters with the plug-in and lets one controller drive a group of real
 * ones. Each call to set() moves the members to the new mean plus their remembered offsets, then
 * records where they came to rest, so the next call can tell a member moved elsewhere from one
 * that was merely clamped.
 */
#include "framework/midi/MidiVirtualPluginParameter.h"

#include "framework/core/GenericPlugin.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace lumaris {

MidiVirtualPluginParameter::MidiVirtualPluginParameter(GenericPlugin& plugin, std::string name)
    : index_(plugin.addVirtualParameter(*this)), name_(std::move(name)) {}

void MidiMultiVirtualPluginParameter::addParameter(AbstractPluginParameter& parameter) {
    // Keeps a parameter from being counted twice in the mean; adding it again also forgets its old
    // offset.
    removeParameter(parameter);
    members_.push_back({&parameter});
}

void MidiMultiVirtualPluginParameter::removeParameter(AbstractPluginParameter& parameter) {
    std::erase_if(members_, [&](const Member& member) { return member.parameter == &parameter; });
}

void MidiMultiVirtualPluginParameter::set(float normalized) {
    const float meanBefore = meanPosition();
    for (auto& [parameter, offset, lastDistance] : members_) {
        const float distance = parameter->getNormalizedValue() - meanBefore;
        // Members at 0.5 and 0.9 have offsets -0.2 and 0.2. set(0.9) leaves them at 0.7 and 1.0,
        // only 0.15 from their mean, but that matches lastDistance, so the offsets survive and
        // set(0.7) restores 0.5 and 0.9.
        if (std::abs(distance - lastDistance) > FLT_EPSILON)
            offset = distance;
        parameter->setValue(parameter->denormalize(std::clamp(normalized + offset, 0.0f, 1.0f)));
    }

    const float meanAfter = meanPosition();
    for (Member& member : members_)
        member.lastDistance = member.parameter->getNormalizedValue() - meanAfter;
}

float MidiMultiVirtualPluginParameter::meanPosition() const {
    float sum = 0;
    for (const Member& member : members_)
        sum += member.parameter->getNormalizedValue();
    return members_.empty() ? 0 : sum / static_cast<float>(members_.size());
}

} // namespace lumaris
