#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace lumaris::support {

/// A machine on which the plug-in has never run: no settings, no presets, and an empty scratch folder. Create it before
/// any plug-in instance. On Windows it deletes our key and folders, and so refuses to run outside a throwaway prefix.
class Sandbox {
public:
    Sandbox() { wipe(); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox() { wipe(); }

    /// A path in the scratch folder, whose name is not ASCII.
    std::string path(std::string_view name = {}) const;

private:
    static void wipe();
};

/// Writes a file and the folders above it.
void putFile(const std::string& path, ByteSpan bytes);
void putFile(const std::string& path, std::string_view text);

/// Makes every later attempt to replace the file fail.
void makeReadOnly(const std::string& path);

/// Runs this thread's message loop until it is idle.
void pumpMessages();

} // namespace lumaris::support
