/*
 * Declares the file helpers and defines templates that copy plain values to and from byte strings.
 */
#pragma once

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files and little-endian records. Paths are UTF-8; failures throw `std::runtime_error`.
namespace lumaris::host {

std::filesystem::path systemPath(const std::string& path);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

// Copies memory as it is, so T must be trivially copyable and the machine little-endian.
template <class T>
void append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T fieldAt(std::string_view bytes, std::size_t offset) {
    if (offset + sizeof(T) > bytes.size())
        throw std::runtime_error("the file is cut off");
    T value;
    // The offset may be unaligned, which rules out a pointer cast.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace lumaris::host
