#pragma once

#include "tests/support/hosts/Product.h"

namespace lumaris::support {

/// Where the build has left the library or the bundle.
std::string shippedPath(Format format);
/// The library itself, which for VST 3 lies inside the bundle.
std::string shippedLibraryPath(Format format);

/// What the process holds that a plug-in could leak. The shipped libraries allocate from the same heap as we do.
struct Footprint {
    static Footprint now();

    int heapBlocks = 0;
    int gdiObjects = 0;
    int windows = 0;
};

struct ProgramRun {
    int exitCode;
    /// Standard output and standard error together.
    std::string output;
};

ProgramRun runHostProgram(const std::vector<std::string>& arguments);

} // namespace lumaris::support
