#pragma once

#include "tests/support/hosts/Product.h"

namespace lumaris::support {

/// Where the build has left the library or the bundle.
std::string shippedPath(Format format);

} // namespace lumaris::support
