#include "base/files/Files.h"

#include "base/files/FileSystem.h"
#include "base/files/Paths.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace lumaris {

namespace {

std::fstream openFileStream(const std::string& path, std::ios::openmode mode) {
    return {toSystemPath(path), mode | std::ios::binary};
}

// Random, because two hosts may write the same file at the same moment.
std::string temporaryPathBeside(const std::string& path) {
    return path + '.' + std::to_string(std::random_device()() % 100000) + ".tmp";
}

} // namespace

bool createDirectories(const std::string& path) {
    if (directoryExists(path))
        return true;
    const std::string folder = removeTrailingBackslash(path);
    const auto backslash = folder.rfind('\\');
    if (backslash == std::string::npos || !createDirectories(folder.substr(0, backslash)))
        return false;
    std::error_code error;
    return std::filesystem::create_directory(toSystemPath(folder), error) || directoryExists(folder);
}

std::optional<Bytes> readFile(const std::string& path, std::size_t maxBytes) {
    if (!fileExists(path))
        return std::nullopt;
    auto stream = openFileStream(path, std::ios::in | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < 0)
        return std::nullopt;

    Bytes bytes(std::min(static_cast<std::size_t>(size), maxBytes));
    if (!stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, ByteSpan bytes) {
    const std::string temporary = temporaryPathBeside(path);
    auto stream = openFileStream(temporary, std::ios::out);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();
    if (stream && replaceFile(temporary, path))
        return true;

    std::error_code ignored;
    std::filesystem::remove(toSystemPath(temporary), ignored);
    return false;
}

} // namespace lumaris
