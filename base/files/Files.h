#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace lumaris {

/// True for a file, not for a folder.
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

/// Creates the folder and any missing parents; true when it exists afterwards.
bool createDirectories(const std::string& path);

/// The first `maxBytes` of a file. The default is far beyond any file of ours, and keeps a foreign one out of memory.
std::optional<Bytes> readFile(const std::string& path, std::size_t maxBytes = std::size_t{1} << 20);

/// Creates or replaces a file in one step: on failure an existing file is untouched and no partial one is left.
[[nodiscard]] bool writeFile(const std::string& path, ByteSpan bytes);

} // namespace lumaris
