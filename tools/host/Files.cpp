/*
 * Reads and writes whole files in binary mode, turning stream failures into exceptions.
 */
#include "tools/host/Files.h"

#include <fstream>
#include <sstream>

namespace lumaris::host {

std::filesystem::path systemPath(const std::string& path) {
    // A u8string makes the path read the bytes as UTF-8, whatever the system's narrow encoding is.
    return std::u8string(path.begin(), path.end());
}

std::string readFile(const std::string& path) {
    const std::ifstream file(systemPath(path), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(systemPath(path), std::ios::binary);
    file << bytes;
    // Closing flushes, so a failed last write shows in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace lumaris::host
