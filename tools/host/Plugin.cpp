#include "tools/host/Plugin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace lumaris::host {
namespace {

/// A number and what follows it.
struct Quantity {
    double number;
    std::string unit;
};

std::optional<Quantity> parseQuantity(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(number))
        return std::nullopt;
    std::string unit = end;
    std::erase(unit, ' ');
    return Quantity{number, unit};
}

/// The lowest value in 0..1 from which on the condition holds.
template <class Condition>
float threshold(Condition holds) {
    constexpr int floatPrecisionBits = 24;
    float low = 0;
    float high = 1;
    if (holds(low))
        return low;
    for (int bit = 0; bit < floatPrecisionBits; ++bit) {
        const float middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

} // namespace

int Plugin::find(std::string_view name) {
    for (int parameter = 0, count = parameterCount(); parameter < count; ++parameter)
        if (parameterName(parameter) == name)
            return parameter;
    throw std::runtime_error("there is no parameter named \"" + std::string(name) + "\"");
}

std::string Plugin::text(std::string_view name) {
    const int parameter = find(name);
    return textOf(parameter, value(parameter));
}

// VST 2.4 cannot turn a text into a value, so this searches the texts that the plug-in shows.
float Plugin::valueFor(int parameter, std::string_view text) {
    const auto wanted = parseQuantity(std::string(text));
    if (wanted && wanted->unit == "%")
        return std::clamp(static_cast<float>(wanted->number / 100), 0.0f, 1.0f);

    // The ends come first, so that a switch is set all the way.
    constexpr int probes = 128;
    for (int probe = -1; probe < probes; ++probe)
        if (const float normalized = probe < 0 ? 1 : static_cast<float>(probe) / probes;
            textOf(parameter, normalized) == text)
            return normalized;

    const auto highest = parseQuantity(textOf(parameter, 1));
    if (wanted && highest && (wanted->unit.empty() || wanted->unit == highest->unit))
        return valueShownAs(parameter, wanted->number);
    throw std::runtime_error("\"" + std::string(text) + "\" is no value of \"" + parameterName(parameter) + "\"");
}

/// The middle of the values that are shown as this number.
float Plugin::valueShownAs(int parameter, double number) {
    const auto shown = [&](float normalized) { return std::strtod(textOf(parameter, normalized).c_str(), nullptr); };
    const float first = threshold([&](float normalized) { return shown(normalized) >= number; });
    const float beyond = threshold([&](float normalized) { return shown(normalized) > number; });
    return (first + beyond) / 2;
}

void Plugin::set(std::string_view name, std::string_view text) {
    const int parameter = find(name);
    setValue(parameter, valueFor(parameter, text));
}

std::vector<Edit> Plugin::takeEdits() {
    const std::lock_guard lock(editsMutex_);
    return std::exchange(edits_, {});
}

void Plugin::record(const Edit& edit) {
    const std::lock_guard lock(editsMutex_);
    edits_.push_back(edit);
}

} // namespace lumaris::host
