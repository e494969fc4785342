/*
 * Times the whole plug-in with a range of patches, set through parameter names and texts as a user
 * would see them. The setups build on each other: bare is the base, the filter patches add to it,
 * and the stretch and full patches add modulation on top. Each patch runs in a plug-in of its own
 * within one race, and the table sets its time against a limit.
 */
#include "bench/Patches.h"

#include "bench/Race.h"
#include "bench/Table.h"

#include <utility>

namespace lumaris::bench {
namespace {

using host::Plugin;
using std::to_string;

// Clears as many slots in the bare patch as the full patch fills.
constexpr int slots = 24;

// Starting point of the other setups, which call it first and then override what they need. Called
// later, it would undo their filters and counts.
void setUpBare(Plugin& plugin) {
    for (int number = 1; number <= slots; ++number)
        plugin.set("Slot " + to_string(number) + " Source", "0%");
    for (const char* count : {"Slots", "XLFOs", "EGs", "EFs"})
        plugin.set(std::string("Num Active ") + count, "0");
    plugin.set("Delay 1 Time", "300");
    plugin.set("Delay 2 Time", "400");
    for (const std::string number : {"1", "2"}) {
        plugin.set("Delay " + number + " Sync", "Free");
        plugin.set("Delay " + number + " Feedback", "0.5");
        plugin.set("Filter " + number + " Enabled", "Disabled");
    }
}

// Differs between callers only in the slope, so that the typical and steep rows can be compared
// directly.
void setUpFilters(Plugin& plugin, const char* slope) {
    setUpBare(plugin);
    plugin.set("Filter Routing", "Serial");
    plugin.set("Filter 1 Freq", "6000");
    plugin.set("Filter 2 Freq", "9000");
    for (const std::string filter : {"Filter 1", "Filter 2"}) {
        plugin.set(filter + " Enabled", "Enabled");
        plugin.set(filter + " Characteristic", "Gentle");
        plugin.set(filter + " Response", "LP");
        plugin.set(filter + " Peak", "0.3");
        plugin.set(filter + " Slope", slope);
    }
}

void setUpTypical(Plugin& plugin) {
    setUpFilters(plugin, "12");
}

void setUpSteep(Plugin& plugin) {
    setUpFilters(plugin, "48");
}

// Sets the active count to `number`, so oscillators have to be added in rising order from 1:
// adding 1 after 3 would leave only one active.
void addGlidingOscillator(Plugin& plugin, int number) {
    const std::string oscillator = "XLFO " + to_string(number);
    plugin.set("Num Active XLFOs", to_string(number));
    // Gives each oscillator its own rate: 0.7 for the first, 4.2 for the sixth.
    plugin.set(oscillator + " Frequency", to_string(0.7 * number));
    plugin.set(oscillator + " Glide", "1");
    plugin.set(oscillator + " Step 1 Value", "1");
    plugin.set(oscillator + " Step 2 Value", "-1");
    plugin.set(oscillator + " Step 1 Glide function", "Sine");
    plugin.set(oscillator + " Step 2 Glide function", "Sine");
}

// Sets the active count as `addGlidingOscillator` does, so slots too have to be added in rising
// order.
void addSlot(Plugin& plugin, int number, const std::string& source, const char* target) {
    const std::string slot = "Slot " + to_string(number);
    plugin.set("Num Active Slots", to_string(number));
    plugin.set(slot + " Source", source);
    plugin.set(slot + " Target", target);
    plugin.set(slot + " Level", "10%");
}

void setUpStretch(Plugin& plugin) {
    setUpTypical(plugin);
    plugin.set("Delay Buffer Read Style", "Stretch");
    addGlidingOscillator(plugin, 1);
    addSlot(plugin, 1, "XLFO 1", "Delay 1 Time");
    addSlot(plugin, 2, "XLFO 1", "Delay 2 Time");
}

// Applies the patch before the plug-in starts. The runner shares ownership because a
// `std::function` must be copyable, and the plug-in lives as long as a copy of the runner does.
Runner runnerOf(std::shared_ptr<Plugin> plugin, void (*setUp)(Plugin&)) {
    setUp(*plugin);
    plugin->start(sampleRateHz, blockFrames);
    return [plugin](Stereo input, Stereo output) {
        plugin->process({.frames = blockFrames, .input = input, .output = output, .transport = host::Transport{}});
    };
}

/// The runner as it is long after its input has stopped, when its echoes have sunk through the denormal range.
Runner decayed(Runner runner) {
    // 90 seconds: 90 * 48000 / 512 gives 8437 whole blocks.
    constexpr int decayBlocks = 90 * static_cast<int>(sampleRateHz) / blockFrames;
    return [runner, decayedAlready = false](Stereo input, Stereo output) mutable {
        // Not const only because `Stereo` holds plain float pointers. The wrapped runner must not
        // write to its input, or later blocks would no longer be silent.
        static std::array<float, blockFrames> silence{};
        // `exchange` answers the old flag, so this branch runs on the first call alone: one block
        // of noise, then the long silence. That call falls into the race's warm-up, whose times
        // are discarded.
        if (!std::exchange(decayedAlready, true)) {
            runner(input, output);
            for (int block = 0; block < decayBlocks; ++block)
                runner({silence.data(), silence.data()}, output);
        }
        runner({silence.data(), silence.data()}, output);
    };
}

} // namespace

void setUpFullPatch(Plugin& plugin) {
    constexpr int oscillators = 6;
    constexpr int envelopes = 6;
    constexpr int followers = 4;
    constexpr const char* targets[] = {"Delay 1 Time",  "Delay 2 Time",  "Delay 1 Pan",   "Delay 2 Pan",
                                       "Filter 1 Freq", "Filter 2 Freq", "Filter 1 Peak", "Filter 2 Peak"};
    setUpSteep(plugin);

    std::vector<std::string> sources;
    for (int number = 1; number <= oscillators; ++number) {
        addGlidingOscillator(plugin, number);
        sources.push_back("XLFO " + to_string(number));
    }
    plugin.set("Num Active EGs", to_string(envelopes));
    for (int number = 1; number <= envelopes; ++number) {
        sources.push_back("EG " + to_string(number));
        plugin.set(sources.back() + " Threshold", "0.1");
        plugin.set(sources.back() + " Attack", "3");
        plugin.set(sources.back() + " Decay", "5");
        plugin.set(sources.back() + " Sustain", "50%");
    }
    plugin.set("Num Active EFs", to_string(followers));
    for (int number = 1; number <= followers; ++number)
        sources.push_back("EF " + to_string(number));

    // The 16 sources repeat after slot 15, and 16 is a multiple of the 8 targets, so without the
    // added `slot / sources.size()` slot 16 would repeat the pair of slot 0. With it, slot 0 joins
    // source 0 to target 0, and slot 16 joins source 0 to target (16 + 1) % 8 = 1.
    for (int slot = 0; slot < slots; ++slot)
        addSlot(plugin, slot + 1, sources[slot % sources.size()],
                targets[(slot + slot / sources.size()) % std::size(targets)]);
}

void timePatches(const PluginFactory& createPlugin) {
    Race race;
    // A new plug-in for each entry keeps settings and echoes from carrying over.
    const auto enter = [&](void (*setUp)(Plugin&)) { return race.enter(runnerOf(createPlugin(), setUp)); };
    // Entered ahead of the table because its number is needed twice, for its own row and for the
    // ratio at the end.
    const int typical = enter(setUpTypical);
    const int tail = race.enter(decayed(runnerOf(createPlugin(), setUpTypical)));
    const struct {
        const char* name;
        int runner;
        // In yardsticks. Going over it marks the row and stops nothing.
        double limit;
    } rows[] = {
        {"bare: both filters disabled", enter(setUpBare), 1.0},
        {"typical: both filters at slope 12, serial", typical, 2.5},
        {"steep: both at slope 48", enter(setUpSteep), 5.0},
        {"full: steep, 6 XLFOs, 6 EGs, 4 EFs, 24 slots", enter(setUpFullPatch), 11.0},
        {"typical, Stretch with modulated times", enter(setUpStretch), 4.0},
    };
    race.run();

    // Repeats `sampleRateHz` and `blockFrames` by hand, so the title has to change with them.
    printHeading("The plug-in at 48 kHz, in blocks of 512");
    printRow("the yardstick, a plain stereo delay", race.yardstickNanosecondsPerFrame(), "ns a frame");
    for (const auto& row : rows)
        printRow(row.name, race.yardsticks(row.runner), "yardsticks", row.limit);
    // The yardstick cancels out, which leaves the tail's time over that of the same patch on
    // noise; 1.1 lets it cost a tenth more.
    printRow("typical, a decayed silent tail", race.yardsticks(tail) / race.yardsticks(typical), "x typical", 1.1);
}

} // namespace lumaris::bench
