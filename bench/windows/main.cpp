/*
 * Times the kernels, then the patches, then the footprint of the plug-in library named on the
 * command line; a wrong argument count or a standard exception ends with EXIT_FAILURE.
 */
#include "base/windows/Win32.h"
#include "bench/Kernels.h"
#include "bench/windows/Footprint.h"
#include "tools/host/windows/Library.h"

#include <iostream>

int wmain(int argumentCount, wchar_t** arguments) {
    using namespace lumaris;
    if (argumentCount != 2) {
        std::cerr << "Usage: lumaris-bench PLUG-IN\n";
        return EXIT_FAILURE;
    }
    try {
        // Declared ahead of the factory, which holds a reference to it.
        const host::Library library(fromWide(arguments[1]));
        const auto createPlugin = [&] { return library.createPlugin(); };
        bench::timeKernels();
        bench::timePatches(createPlugin);
        bench::measureFootprint(createPlugin);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lumaris-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
