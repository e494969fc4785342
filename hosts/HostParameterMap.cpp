/*
 * Builds the host's parameter list layout by layout and translates between normalized and plain
 * values. Each core parameter has a chain of host indices, which ascend because entries are only
 * appended. A write from the host weighs the whole chain in plainValueOf before the core parameter
 * changes, and refreshAll carries values the other way. After construction the list and the chains
 * stay fixed, and just the stored values change.
 */
#include "hosts/HostParameterMap.h"

#include "framework/core/GenericPlugin.h"
#include "hosts/HostBoundary.h"

#include <algorithm>

namespace lumaris {
namespace {

/// A later link of a chain stays at 0 while an earlier one carries the value.
constexpr float restingThreshold = 0.001f;

// The links of a chain for "Cutoff" are named "Cutoff", "Ex Cutoff" and "Ex2 Cutoff".
std::string nameInChain(const std::string& name, std::size_t position) {
    if (position == 0)
        return name;
    return "Ex" + (position > 1 ? std::to_string(position) : "") + " " + name;
}

} // namespace

float HostParameterMap::HostParameter::normalize(float plain) const {
    return static_cast<float>(clampNormalized(parameter.normalizeInRange(plain, subRange)));
}

std::optional<float> HostParameterMap::HostParameter::denormalize(double normalized) const {
    return parameter.denormalizeInRange(static_cast<float>(clampNormalized(normalized)), subRange);
}

HostParameterMap::HostParameterMap(GenericPlugin& core) : chains_(core.getParameterCount()) {
    build(core);
    // Needs the finished chains, because a name depends on its link's position.
    buildNames();
    refreshAll();
}

// With layout ends 10 and 14 and 20 core parameters, the layouts introduce parameters 0 to 9, 10
// to 13 and 14 to 19.
void HostParameterMap::build(GenericPlugin& core) {
    int layout = 0;
    int firstNew = 0;
    for (const int end : core.layoutEnds()) {
        if (end == -1)
            break;
        addLayout(core, layout++, firstNew, end);
        firstNew = end;
    }
    addLayout(core, layout, firstNew, core.getParameterCount());
}

void HostParameterMap::addLayout(GenericPlugin& core, int layout, int firstNew, int end) {
    for (int coreIndex = firstNew; coreIndex < end; ++coreIndex)
        add(core.getParameter(coreIndex), layout);
    // An older parameter gets a further link if its previous sub-range has an end; -1 means that
    // it was not widened. In the example of build, parameter 3 could so come back in layout 1 as
    // host parameter 14.
    for (int coreIndex = 0; coreIndex < firstNew; ++coreIndex)
        if (core.getParameter(coreIndex).getSubRangeEnd(layout - 1) != -1)
            add(core.getParameter(coreIndex), layout);
}

void HostParameterMap::add(AbstractPluginParameter& parameter, int subRange) {
    parameters_.emplace_back(parameter, subRange);
    chains_[parameter.getIndex()].push_back(count() - 1);
}

void HostParameterMap::buildNames() {
    for (const std::vector<int>& links : chains_)
        for (std::size_t position = 0; position < links.size(); ++position)
            parameters_[links[position]].name = nameInChain(parameters_[links[position]].parameter.getName(), position);
}

std::string HostParameterMap::getName(int index) const {
    return contains(index) ? parameters_[index].name : "";
}

bool HostParameterMap::isAutomatable(int index) const {
    return contains(index) && parameters_[index].parameter.isAutomatable();
}

int HostParameterMap::getGroup(int index) const {
    return contains(index) ? parameters_[index].parameter.getOwner().getGroup() : 0;
}

// A sub-range starts where the one before it ends. With a minimum of 0, a first end at 3 and a
// maximum of 7, the first link has 3 steps and the second 4.
int HostParameterMap::getStepCount(int index) const {
    if (!contains(index) || parameters_[index].parameter.getKind() != AbstractPluginParameter::Kind::indexed)
        return 0;
    const auto& [parameter, subRange, name, value] = parameters_[index];
    const int start = subRange > 0 ? parameter.getSubRangeEnd(subRange - 1) : -1;
    const int end = parameter.getSubRangeEnd(subRange);
    return (end != -1 ? end : static_cast<int>(parameter.getMaximum())) -
           (start != -1 ? start : static_cast<int>(parameter.getMinimum()));
}

float HostParameterMap::getDefaultValue(int index) const {
    return contains(index) ? toNormalized(index, parameters_[index].parameter.getDefaultValue()) : 0;
}

float HostParameterMap::getValue(int index) const {
    return contains(index) ? parameters_[index].value.load() : 0;
}

void HostParameterMap::setValue(int index, double normalized) {
    if (!contains(index))
        return;
    const auto plain = plainValueOf(index, normalized);
    // Stored even if the core parameter is left alone, so that getValue gives back what the host
    // set and later decisions in the chain count it.
    parameters_[index].value = static_cast<float>(clampNormalized(normalized));
    if (plain)
        parameters_[index].parameter.setValue(*plain, ChangeSource::host);
}

int HostParameterMap::coreIndex(int index) const {
    return contains(index) ? parameters_[index].parameter.getIndex() : -1;
}

std::optional<float> HostParameterMap::plainValueOf(int index, double normalized) const {
    if (!contains(index))
        return std::nullopt;
    // The last link whose value lies within its own sub-range decides.
    const auto links = chain(coreIndex(index));
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        const double linkValue = *link == index ? normalized : parameters_[*link].value.load();
        // In a chain of 3 and 14, setting 3 gives nothing while 14 holds a value of its own
        // sub-range. Setting 14 to a value outside its sub-range falls back to what 3 holds.
        if (const auto plain = parameters_[*link].denormalize(linkValue))
            return *link <= index ? plain : std::nullopt;
    }
    return std::nullopt;
}

void HostParameterMap::refreshAll() {
    for (HostParameter& each : parameters_)
        each.value = each.normalize(each.parameter.getValue());
}

float HostParameterMap::toPlain(int index, double normalized) const {
    if (!contains(index))
        return 0;
    return parameters_[index].denormalize(normalized).value_or(parameters_[index].parameter.getMinimum());
}

float HostParameterMap::toNormalized(int index, float plain) const {
    return contains(index) ? parameters_[index].normalize(plain) : 0;
}

std::string HostParameterMap::getDisplayTextFor(int index, double normalized) const {
    if (!contains(index))
        return {};
    const auto plain = parameters_[index].denormalize(normalized);
    return plain ? parameters_[index].parameter.formatValue(*plain) : "(Other)";
}

std::optional<float> HostParameterMap::fromText(int index, std::string_view text) const {
    if (!contains(index))
        return std::nullopt;
    const auto plain = parameters_[index].parameter.parseText(text);
    return plain ? std::optional(toNormalized(index, *plain)) : std::nullopt;
}

std::span<const int> HostParameterMap::chain(int coreIndex) const {
    if (coreIndex < 0 || coreIndex >= std::ssize(chains_))
        return {};
    return chains_[coreIndex];
}

// The last link that the value lifts above the resting threshold wins, and the first is the answer
// if none is lifted. In a chain of 3 and 14, a value that 14 normalizes to 0.4 belongs to 14, and
// one that it normalizes to 0 belongs to 3.
int HostParameterMap::findHostParameter(int coreIndex, float plain) const {
    const auto links = chain(coreIndex);
    if (links.empty())
        return -1;
    int carrier = links.front();
    for (const int link : links.subspan(1))
        if (toNormalized(link, plain) > restingThreshold)
            carrier = link;
    return carrier;
}

std::span<const int> HostParameterMap::linkedFrom(int index) const {
    if (!contains(index))
        return {};
    const auto links = chain(parameters_[index].parameter.getIndex());
    // The search always succeeds, since add put the index into this very chain. In a chain of 3,
    // 14 and 20, index 14 gives 14 and 20.
    return links.subspan(std::ranges::find(links, index) - links.begin());
}

} // namespace lumaris
