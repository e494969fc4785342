#pragma once

#include <filesystem>
#include <string>

// The platform's part of Files.h.

namespace lumaris {

/// The only form in which the standard library can open a path that is not ASCII.
std::filesystem::path toSystemPath(const std::string& path);

/// Moves a file onto another, which need not exist, in one step.
bool replaceFile(const std::string& from, const std::string& to);

} // namespace lumaris
