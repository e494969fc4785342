#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPlugin;

/// The flat list of 0..1 values that a host sees, laid over a core's parameters.
///
/// The list only ever grows at its end, so that old automation keeps its meaning. When a later version widens a
/// parameter's range, the new sub-range therefore gets a further host parameter, and the two form a chain. A core
/// without earlier layouts has exactly one host parameter for each of its own, in the same order.
///
/// An index outside the list gives 0 or an empty text and changes nothing; normalized values are clamped. Any thread.
class HostParameterMap {
public:
    /// The core must be fully constructed, and must outlive the map.
    explicit HostParameterMap(GenericPlugin& core);

    int count() const { return static_cast<int>(parameters_.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }

    std::string getName(int index) const;
    bool isAutomatable(int index) const;
    int getGroup(int index) const;
    /// One less than the number of values it can take; 0 if it is continuous.
    int getStepCount(int index) const;
    float getDefaultValue(int index) const;

    /// What the host last set, or what `refreshAll` last read from the core.
    float getValue(int index) const;
    /// Sets the core's parameter too, as a change made by the host.
    void setValue(int index, double normalized);
    /// The index of the core parameter behind this one, or -1.
    int coreIndex(int index) const;
    /// The plain value that `setValue` would give the core parameter now; nothing if that would leave it alone.
    std::optional<float> plainValueOf(int index, double normalized) const;
    void refreshAll();

    float toPlain(int index, double normalized) const;
    float toNormalized(int index, float plain) const;
    std::string getDisplayText(int index) const { return getDisplayTextFor(index, getValue(index)); }
    std::string getDisplayTextFor(int index, double normalized) const;
    /// The normalized value that a typed text stands for; nothing if it cannot be read.
    std::optional<float> fromText(int index, std::string_view text) const;

    /// All host parameters of one core parameter, oldest first.
    std::span<const int> chain(int coreIndex) const;
    /// The one that carries this value of the core parameter; -1 if there is no such core parameter. For the core
    /// parameter to take the value, it and all that are linked after it must change.
    int findHostParameter(int coreIndex, float plain) const;
    /// This one and those linked after it in its chain; nothing for an index outside the list.
    std::span<const int> linkedFrom(int index) const;

private:
    struct HostParameter {
        HostParameter(AbstractPluginParameter& coreParameter, int coveredSubRange)
            : parameter(coreParameter), subRange(coveredSubRange) {}

        AbstractPluginParameter& parameter;
        int subRange;
        std::string name;
        std::atomic<float> value = 0;

        float normalize(float plain) const;
        std::optional<float> denormalize(double normalized) const;
    };

    void build(GenericPlugin& core);
    void addLayout(GenericPlugin& core, int layout, int firstNew, int end);
    void add(AbstractPluginParameter& parameter, int subRange);
    void buildNames();

    std::deque<HostParameter> parameters_;
    std::vector<std::vector<int>> chains_;
};

} // namespace lumaris
