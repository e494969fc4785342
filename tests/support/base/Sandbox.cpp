/*
 * Hands out paths in a scratch folder, which it creates on request, and writes test files,
 * throwing when that fails so that a test does not go on without its file.
 */
#include "tests/support/base/Sandbox.h"

#include "base/files/Files.h"
#include "base/files/Paths.h"

#include <stdexcept>

namespace lumaris::support {

std::string Sandbox::path(std::string_view name) const {
    const std::string folder = getMakerDocumentsFolder("Écho 音");
    createDirectories(folder);
    return folder + std::string(name);
}

void putFile(const std::string& path, ByteSpan bytes) {
    // The folder is what stands before the last backslash.
    if (!createDirectories(path.substr(0, path.rfind('\\'))) || !writeFile(path, bytes))
        throw std::runtime_error("Cannot write " + path);
}

void putFile(const std::string& path, std::string_view text) {
    putFile(path, Bytes(text.begin(), text.end()));
}

} // namespace lumaris::support
