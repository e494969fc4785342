/*
 * Checks the shipped files as libraries and as programs. Image reads the export and import tables
 * of a loaded library straight from memory, to show what it offers and what it needs. Another test
 * loads and unloads each library repeatedly and compares footprints. HostProgram runs the same
 * shipped files with command lines, and judges them by exit code, printed text and the rendered
 * sound.
 */
#include "base/platform/Module.h"
#include "base/windows/Win32.h"
#include "tests/support/framework/TestPlugin.h"
#include "tests/support/hosts/windows/ShippedProduct.h"
#include "tools/host/Files.h"
#include "tools/host/windows/Library.h"

#include <set>
#include <thread>

namespace lumaris {
namespace {

using namespace support;
using Names = std::set<std::string>;

/// Reads the tables of a loaded library.
class Image {
public:
    explicit Image(const std::string& path) : module_(LoadLibraryW(toWide(path).c_str())) {}

    // The DOS header lies at the very start of the module and holds the offset of the NT headers.
    const IMAGE_NT_HEADERS& headers() const { return *at<IMAGE_NT_HEADERS>(at<IMAGE_DOS_HEADER>(0)->e_lfanew); }

    Names exports() const {
        const auto* table = directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        Names names;
        // The table holds offsets of names and not the names themselves, so each one is resolved
        // once more. Exports without a name do not appear.
        for (const DWORD name : std::span(at<DWORD>(table->AddressOfNames), table->NumberOfNames))
            names.insert(at<char>(name));
        return names;
    }

    Names importedLibraries() const {
        Names names;
        // The import table carries no length; an entry whose name is zero ends it.
        for (const auto* entry = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry)
            names.insert(CharLowerA(std::string(at<char>(entry->Name)).data()));
        return names;
    }

private:
    template <class T>
    const T* at(DWORD offset) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module_.get()) + offset);
    }

    template <class T>
    const T* directory(int index) const {
        // Directory addresses count from the module's base in memory, not from the start of the
        // file, so this works on a loaded image only.
        return at<T>(headers().OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    UniqueHandle<HMODULE, FreeLibrary> module_;
};

using ShippedLibrary = InBothFormats;
IN_BOTH_FORMATS(ShippedLibrary);

TEST_P(ShippedLibrary, ExportsItsEntriesOnlyAndNeedsNothingButWindows) {
    const Image image(shippedLibraryPath(GetParam()));
    const Names entries =
        GetParam() == Format::vst2 ? Names{"VSTPluginMain"} : Names{"GetPluginFactory", "InitDll", "ExitDll"};
    EXPECT_EQ(image.exports(), entries);
    EXPECT_EQ(image.headers().FileHeader.NumberOfSymbols, 0u);
    EXPECT_EQ(getVersionResourceString(VersionString::productVersion, shippedLibraryPath(GetParam())), "2.13");

    // Written in lower case to match what importedLibraries() returns.
    const Names partsOfWindows{"advapi32.dll", "comdlg32.dll", "gdi32.dll",  "kernel32.dll", "msvcrt.dll",
                               "ole32.dll",    "shell32.dll",  "user32.dll", "version.dll",  "winmm.dll"};
    for (const std::string& library : image.importedLibraries())
        EXPECT_TRUE(partsOfWindows.contains(library)) << library;
}

TEST_P(ShippedLibrary, LoadsAndUnloadsAgainAndAgainLeavingNothingBehind) {
    const auto loadAndPlay = [&] {
        // Declared first, so it is destroyed last: both instances are gone before the library is
        // unloaded at the end of the round.
        const host::Library library(shippedPath(GetParam()));
        for (int instance = 0; instance < 2; ++instance) {
            const auto plugin = library.createPlugin();
            // Renders on a thread that ends before the unload, so that whatever the library keeps
            // per thread is part of the check.
            std::thread([&] {
                EXPECT_GT(render(*plugin, {.input = stereo(noise(), noise(), 500)}).peak(), 0.1f);
            }).join();
        }
    };
    // A first round before counting, to leave out what is allocated once for the whole process.
    loadAndPlay();
    const Footprint before = Footprint::now();
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round)
        loadAndPlay();
    const Footprint after = Footprint::now();

    EXPECT_EQ(GetModuleHandleW(GetParam() == Format::vst2 ? L"Lumaris.dll" : L"Lumaris.vst3"), nullptr);
    EXPECT_EQ(after.windows, before.windows);
    constexpr int blocksKeptByTheRuntime = 8; // Its locks, and its emergency pool for exceptions.
    // Allows 20 times 8, that is 160 blocks. A leak of nine blocks per round would make 180 and
    // fail.
    EXPECT_LE(after.heapBlocks - before.heapBlocks, rounds * blocksKeptByTheRuntime);
}

class HostProgram : public InBothFormats {
protected:
    ProgramRun run(std::vector<std::string> arguments) {
        // The shipped file's path goes in front of the arguments, as the program to run.
        arguments.insert(arguments.begin(), shippedPath(GetParam()));
        return runHostProgram(arguments);
    }

    const std::string input = product.sandbox.path("in.wav");
    const std::string output = product.sandbox.path("out.wav");
};
IN_BOTH_FORMATS(HostProgram);

TEST_P(HostProgram, RendersAFileWithAPresetSettingsAndATempo) {
    const std::string preset = product.sandbox.path("Synced.kvp");
    putFile(preset, presetFile("KLms", 5, {0, 0, 4}));
    // A single impulse in the last of 24001 frames, with silence in the other channel.
    putFile(input, encodeWav(stereo(impulse(24000, 0.5f), steady(0), 24001)));
    // With the dry level at 0% only the echo remains to be found as the peak.
    const auto [exitCode, text] = run({"--in", input, "--preset", preset, "--set", "Dry Level", "0%", "--tempo", "60",
                                       "--midi", "0.1", "90 3C 7F", "--tail", "0.5", "--out", output});
    ASSERT_EQ(exitCode, 0) << text;
    const host::Audio rendered = host::decodeWav(host::readFile(output));
    // The tail of 0.5 seconds adds 24000 frames to the 24001 of the input, so a second has 48000.
    EXPECT_EQ(rendered.frames(), 48001);
    // At a tempo of 60 a beat lasts one second, or 48000 frames. The echo comes a quarter of a
    // beat after the impulse, 12000 frames later, at about frame 36000.
    EXPECT_NEAR(peakPosition(rendered.channels[0]), 24000 + 12000, 20);
}

TEST_P(HostProgram, ExplainsABadArgumentOrFileInOneLine) {
    // One text file serves two cases, as it is neither a WAV file nor a preset. The output file is
    // never written here, so it stands for a file that cannot be read.
    putFile(input, "A letter to a friend");
    // Each case pairs the arguments with a part of the expected message. An option in the place of
    // a value, as in "Dry Level" followed by "--tempo", must count as a missing value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--loud"}, "there is no option \"--loud\""},
        {{"--tempo", "fast"}, "\"fast\" is not a number"},
        {{"--set", "Dry Level"}, "something is missing after \"Dry Level\""},
        {{"--set", "Dry Level", "--tempo", "90"}, "something is missing after \"Dry Level\""},
        {{"--set", "Dry Level", "3 Hz"}, "\"3 Hz\" is no value of \"Dry Level\""},
        {{"--midi", "0", "90 3C 7F 00"}, "is not a MIDI message"},
        {{"--in", output}, "cannot read"},
        {{"--in", input}, "in.wav: this is not a WAV file"},
        {{"--preset", input}, "in.wav: this is not a Lumaris preset"},
        {{"--script", "click 1"}, "something is missing"}};
    for (const auto& [arguments, explanation] : cases) {
        const auto [exitCode, text] = run(arguments);
        EXPECT_NE(exitCode, 0);
        EXPECT_NE(text.find(explanation), std::string::npos) << text;
        // Exactly one line break: the explanation must not be empty, nor followed by further
        // lines.
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }
}

} // namespace
} // namespace lumaris
