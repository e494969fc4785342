/*
 * Lets tests work with the built libraries: it finds them in the build output, loads them, runs
 * the host program and counts what the process holds. Each Product keeps its loaded libraries in a
 * map by path, so asking again for a path answers from the same library.
 */
#include "tests/support/hosts/windows/ShippedProduct.h"

#include "tests/support/gui/windows/DesktopWindow.h"
#include "tools/host/Files.h"
#include "tools/host/windows/Library.h"

#include <cstdio>
#include <map>

#include <malloc.h>

namespace lumaris::support {

std::string shippedPath(Format format) {
    return format == Format::vst2 ? LUMARIS_DIST "/Lumaris.dll" : LUMARIS_DIST "/Lumaris.vst3";
}

std::string shippedLibraryPath(Format format) {
    return shippedPath(format) + (format == Format::vst3 ? "/Contents/x86_64-win/Lumaris.vst3" : "");
}

Footprint Footprint::now() {
    Footprint footprint{.gdiObjects = countGdiObjects()};
    // The walk starts at a zeroed block and stops at the first status other than _HEAPOK, which is
    // also how the end of the heap shows.
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
        footprint.heapBlocks += block._useflag == _USEDENTRY;
    // EnumChildWindows takes a plain function pointer, so the lambda captures nothing and gets its
    // total through LPARAM. Returning TRUE keeps the enumeration going.
    const auto count = [](HWND window, LPARAM total) {
        *reinterpret_cast<int*>(total) += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        return TRUE;
    };
    EnumChildWindows(GetDesktopWindow(), count, reinterpret_cast<LPARAM>(&footprint.windows));
    return footprint;
}

ProgramRun runHostProgram(const std::vector<std::string>& arguments) {
    std::string command = "\"Z:" LUMARIS_HOST_PROGRAM "\"";
    for (const std::string& argument : arguments)
        command += " \"" + argument + "\"";
    FILE* const pipe = _wpopen(toWide("\"" + command + " 2>&1\"").c_str(), L"rt");
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    return {_pclose(pipe), output};
}

struct Product::Libraries {
    std::map<std::string, host::Library> loaded;

    // Only a new path constructs a Library, and map nodes do not move, so references handed out
    // earlier stay valid.
    const host::Library& load(const std::string& path) { return loaded.try_emplace(path, path).first->second; }
};

Product::Product() : libraries_(std::make_unique<Libraries>()) {
    installNeutralPreset();
}

Product::~Product() = default;

vst2::Entry Product::vst2Entry(const std::string& fileName) {
    const std::string path = sandbox.path(fileName);
    // Windows does not let a loaded library's file be overwritten, so the copy is made only before
    // the first load.
    if (!libraries_->loaded.contains(path))
        putFile(path, host::readFile(shippedPath(Format::vst2)));
    return libraries_->load(path).vst2Entry();
}

vst3::GetFactory Product::vst3Entry() {
    return libraries_->load(shippedPath(Format::vst3)).vst3Entry();
}

} // namespace lumaris::support
