#pragma once

#include "delay/LumarisPlugin.h"

#include <map>
#include <stdexcept>

namespace lumaris {

/// Turns readable preset texts into preset files, through the product's own parameters. A text lists what differs from
/// the defaults, by name and shown value; a range in a name takes one value for all, or one for each:
///
///     [Dotted Eighth]
///     # A comment.
///     Delay 1..2 Sync = Half Note
///     Delay 1..2 Pan = -1, 1
///     Filter 1 Freq = 6.5 kHz
class PresetCompiler {
public:
    struct Error : std::runtime_error {
        Error(int lineNumber, const std::string& message) : std::runtime_error(message), line(lineNumber) {}
        int line;
    };

    /// By file name.
    using Files = std::map<std::string, Bytes>;

    PresetCompiler();

    /// Compiles the presets of one folder. In a folder named as a component's presets are kept, such as "XLFO", they
    /// are that component's and name the parameters of its first instance. Throws `Error`.
    Files compile(std::string_view folderName, const std::string& text);

private:
    int kindOfFolder(std::string_view folderName) const;

    LumarisPlugin plugin_;
    ParameterCollection allParameters_{plugin_};
};

} // namespace lumaris
