/*
 * Builds the derived kinds of setting on the virtual `intValue` and `stringValue`, so that readers
 * and writers implement only the basic ones.
 */
#include "base/settings/SettingSerializer.h"

#include "base/Text.h"

#include <cstdlib>

namespace lumaris {

bool SettingSerializer::boolValue(const std::string& name, bool value, bool defaultValue) {
    return intValue(name, value, defaultValue) != 0;
}

double SettingSerializer::doubleValue(const std::string& name, double value, double defaultValue) {
    constexpr auto format = "%.15lg";
    const std::string text = stringValue(name, formatFloat(value, format), formatFloat(defaultValue, format));
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since `strtod` stops at its end without complaint. Trailing
    // characters, as in "1.5x", give the default too.
    return text.empty() || *end != '\0' ? defaultValue : number;
}

std::string SettingSerializer::serializeString(const std::string& name, const std::string& value) {
    return stringValue(name, value, value);
}

} // namespace lumaris
