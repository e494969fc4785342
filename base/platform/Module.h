#pragma once

#include "base/Bytes.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// What the library can find out about its own file.

namespace lumaris {

class EResource : public std::runtime_error {
public:
    EResource() : std::runtime_error("Resource not found") {}
};

enum class VersionString {
    companyName,
    fileDescription,
    fileVersion,
    legalNotice,
    productName,
    productVersion,
    comments
};

std::string getModulePath();

/// A text of the version resource of the given file, by default the library itself. Empty on any failure.
std::string getVersionResourceString(VersionString which, const std::string& modulePath = {});

/// The bytes of an embedded file, valid while the library is loaded. Letter case and extension do not matter.
std::optional<ByteSpan> findResource(std::string_view fileName);

/// As `findResource`, but throws `EResource` when there is none.
inline ByteSpan openResource(std::string_view fileName) {
    if (const auto bytes = findResource(fileName))
        return *bytes;
    throw EResource();
}

} // namespace lumaris
