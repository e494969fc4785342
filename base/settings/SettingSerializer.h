#pragma once

#include "base/Bytes.h"

#include <string>

namespace lumaris {

/// Lets one routine both load and save settings: `volume = serializer.intValue("Volume", volume, 100)`. A reader
/// answers the stored value, or the default when it is missing or of another type; a writer stores `value` and answers
/// it. Failures are silent.
class SettingSerializer {
public:
    virtual ~SettingSerializer() = default;

    virtual bool isWriting() const = 0;

    /// A reader empties `data` when nothing is stored.
    virtual void bytes(const std::string& name, Bytes& data) = 0;
    virtual int intValue(const std::string& name, int value, int defaultValue) = 0;
    virtual std::string stringValue(const std::string& name, const std::string& value,
                                    const std::string& defaultValue) = 0;

    bool boolValue(const std::string& name, bool value, bool defaultValue);
    /// Stored as text.
    double doubleValue(const std::string& name, double value, double defaultValue);

    /// `stringValue` with the value as its own default.
    std::string serializeString(const std::string& name, const std::string& value);
};

} // namespace lumaris
