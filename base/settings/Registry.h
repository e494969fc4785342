#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

// Raw access to the registry, provided by the platform.

namespace lumaris {

enum class RegistryRoot { currentUser, localMachine };

struct RegistryKey {
    RegistryRoot root;
    std::string path;
};

/// A value as stored. Nothing guarantees that the data fits the type.
struct RegistryValue {
    /// Numbered as Windows numbers them.
    enum class Type : std::uint32_t { text = 1, binary = 3, number = 4 };

    Type type;
    Bytes data;
};

std::optional<RegistryValue> readRegistryValue(const RegistryKey& key, const std::string& name);

/// Creates the key when needed. Does nothing on failure.
void writeRegistryValue(const RegistryKey& key, const std::string& name, const RegistryValue& value);

} // namespace lumaris
