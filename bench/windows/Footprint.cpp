/*
 * Measures what further plug-in instances and the editor cost and prints a row for each figure.
 * measureFootprint stores the wide layout and makes one instance first, so that what instances
 * share is already paid for when measureInstances adds more. That step times creation, plays each
 * instance and divides the growth in resident memory among them. measureEditor then opens and
 * repaints the editor of the first instance.
 */
#include "bench/windows/Footprint.h"

#include "base/VersionInfo.h"
#include "base/settings/RegistrySerializers.h"
#include "bench/Race.h"
#include "bench/Table.h"
#include "bench/Timing.h"
#include "tools/host/windows/EditorFrame.h"

#include <psapi.h>

namespace lumaris::bench {
namespace {

using host::Plugin;

/// Makes the plug-in start with its Wide layout for as long as this lives.
class WideLayoutSetting {
public:
    // The member initialisers run before this body, so previous_ already holds the earlier layout
    // when the wide one is written.
    WideLayoutSetting() { store(wide); }
    WideLayoutSetting(const WideLayoutSetting&) = delete;
    WideLayoutSetting& operator=(const WideLayoutSetting&) = delete;
    ~WideLayoutSetting() { store(previous_); }

private:
    static constexpr const char* name = "InterfaceLayout";
    static constexpr int wide = 1;

    void store(int layout) const { RegistryWriter(key_).intValue(name, layout, layout); }

    // Declared before previous_, whose initialiser reads the registry under this key.
    const std::string key_ = getRegistryKeyPath("Lumaris", 2);
    const int previous_ = RegistryReader(key_).intValue(name, 0, 0);
};

double residentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize);
}

/// Plays until the delay lines have gone round once, so that every page the plug-in needs is in memory.
void playThrough(Plugin& plugin) {
    constexpr int frames = 1'000'000;
    std::array<float, blockFrames> left{};
    std::array<float, blockFrames> right{};
    const Stereo channels{left.data(), right.data()};
    plugin.start(sampleRateHz, blockFrames);
    for (int done = 0; done < frames; done += blockFrames)
        plugin.process({.frames = blockFrames, .input = channels, .output = channels});
}

/// The best time to make one of them. All are kept, so that each gets memory that is fresh from the system.
template <typename Thing, typename Make>
double millisecondsToAdd(std::vector<Thing>& things, Make make) {
    // Growing the vector slows some of the 20 passes, but the smallest time is what counts.
    constexpr int count = 20;
    return bestOf(count, [&] { return millisecondsOf([&] { things.push_back(make()); }); });
}

void measureInstances(const PluginFactory& createPlugin) {
    std::vector<std::unique_ptr<Plugin>> instances;
    const double residentBefore = residentBytes();
    const double creationMs = millisecondsToAdd(instances, createPlugin);
    // Pages that were not touched yet are not resident, so the second reading waits until the
    // instances have played.
    for (const auto& instance : instances)
        playThrough(*instance);
    const double bytesEach = (residentBytes() - residentBefore) / static_cast<double>(instances.size());

    std::vector<std::vector<char>> blocks;
    // Filling a vector with zeros writes to the whole of it, so the time includes getting the
    // pages from the system.
    const double pagingMs =
        millisecondsToAdd(blocks, [&] { return std::vector<char>(static_cast<std::size_t>(bytesEach)); });

    printRow("memory of a further instance", bytesEach / (1024 * 1024), "MiB", 10);
    printRow("creating a further instance", creationMs, "ms", 20);
    printRow("for scale: zeroing as much fresh memory", pagingMs, "ms");
}

// The frame lives outside the timed part, so closing the window is not measured. UpdateWindow has
// the first painting done before the clock stops.
double millisecondsToOpenEditor(Plugin& plugin) {
    std::optional<host::EditorFrame> frame;
    return millisecondsOf([&] {
        frame.emplace(plugin);
        UpdateWindow(frame->editor());
    });
}

double millisecondsToRepaint(const host::EditorFrame& frame) {
    // The editor answers a plain invalidation from its back buffer; after being moved it draws everything anew.
    for (const int top : {1, 0})
        SetWindowPos(frame.editor(), nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // RDW_UPDATENOW paints before the call returns; without it the clock could stop before the
    // painting.
    return millisecondsOf([&] { RedrawWindow(frame.editor(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
}

void measureEditor(Plugin& plugin) {
    setUpFullPatch(plugin);
    printRow("opening the editor on the full patch", bestOf(30, [&] { return millisecondsToOpenEditor(plugin); }), "ms",
             100);

    const host::EditorFrame frame(plugin);
    const auto [width, height] = plugin.editorSize();
    printRow("repainting all of its " + std::to_string(width) + " x " + std::to_string(height) + " pixels",
             bestOf(100, [&] { return millisecondsToRepaint(frame); }), "ms", 4);
}

} // namespace

void measureFootprint(const PluginFactory& createPlugin) {
    // Locals are destroyed in reverse order, so the first instance is gone before the previous
    // layout is stored again.
    const WideLayoutSetting wideLayout;
    const auto first = createPlugin();
    printHeading("Instances and the editor");
    measureInstances(createPlugin);
    measureEditor(*first);
}

} // namespace lumaris::bench
