#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8 with backslashes.

namespace lumaris {

/// Everything before the last point, even when that lies in a folder's name.
std::string stripExtension(std::string_view text);
std::string getFileName(std::string_view path);
std::string getBaseName(std::string_view path);
std::string removeTrailingBackslash(std::string_view path);
/// An empty path stays empty.
std::string addTrailingBackslash(std::string_view path);

std::string getAppDataFolder();
std::string getDocumentsFolder();
std::string getProgramFilesFolder();
/// Our folder of that name in the user's documents, with a trailing backslash.
std::string getMakerDocumentsFolder(std::string_view name);

} // namespace lumaris
