/*
 * Plays random blocks through the plug-in in random scenes and stops at the first block whose
 * output is not finite. Each scene may load a preset, opens the switches that could mute the
 * engine and picks an input level; every third one restarts the plug-in at a new rate and block
 * limit. Time is counted in seconds of sound, not of running, and enough of it must be audible for
 * the result to count.
 */
#include "base/files/Files.h"
#include "delay/LumarisPlugin.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/hosts/Product.h"
#include "tests/support/hosts/RandomBlocks.h"
#include "tools/host/Preset.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <cstdio>

namespace lumaris {
namespace {

using namespace support;

/// For a long run: LUMARIS_SOAK_SECONDS=18000 LUMARIS_SEED=7 scripts/test windows hosts 'Soak.*'
class Soak : public InBothFormats {
protected:
    /// Adds presets with every parameter set at random to those that the product installs, and lists them all.
    std::vector<Preset> installPresets() {
        // An instance is created and dropped at once for its side effect: the product's own
        // presets must be in place before the list is read.
        create().reset();
        LumarisPlugin core;
        for (int number = 0; number < 24; ++number) {
            for (int index = 0; index < core.getParameterCount(); ++index)
                core.getParameter(index).setValue(core.getParameter(index).denormalize(dice.position()));
            const std::string name = "Random " + std::to_string(number) + core.getPresetExtension();
            EXPECT_TRUE(core.savePreset(Preset(core.getPresetManager().rootPath() + name)));
        }
        // The list is returned by value because the manager that holds it goes away with core.
        return core.getPresetManager().tree()->list;
    }

    /// As each format's hosts do it: by restoring a state, or with a program change.
    static void choose(host::Plugin& plugin, const Preset& preset) {
        if (auto* vst3 = dynamic_cast<host::Vst3Plugin*>(&plugin)) {
            const Bytes file = readFile(preset.path).value();
            host::loadPreset(*vst3, std::string(file.begin(), file.end()));
        } else {
            const host::MidiMessage change[] = {{0, {0xC0, static_cast<std::uint8_t>(preset.program), 0}}};
            plugin.process({.midi = change});
        }
    }

    /// Each scene starts with the switches that would hide the engine at rest.
    void beginScene(host::Plugin& plugin) {
        // In about half of the scenes the settings reached so far stay, so the engine also runs on
        // from states that no preset describes.
        if (dice.oneIn(2))
            choose(plugin, dice.pick(presets));
        // This must follow the preset, whose random values may have turned these switches on.
        for (const int index : hidingSwitches)
            plugin.setValue(index, 0);

        // The range runs from silence through a level whose square is too small for a float up to
        // far beyond full scale. 0.5 and 1 fill two of the eight places each, which makes them
        // likelier.
        static constexpr float levels[] = {0, 1e-30f, 0.01f, 0.5f, 0.5f, 1, 1, 1000};
        blocks.inputLevel = dice.pick(levels);
        blocks.blocksPerEvent = static_cast<int>(dice.inOctaves(1, 1000));
    }

    // The order of these members matters: blocks and installPresets() both use dice while the
    // fixture is being built. The seed comes from the format, so each format draws its own
    // sequence.
    Dice dice{static_cast<unsigned>(GetParam())};
    RandomBlocks blocks{dice};
    const std::vector<Preset> presets = installPresets();
    std::vector<int> hidingSwitches;
};
IN_BOTH_FORMATS(Soak);

TEST_P(Soak, EveryOutputSampleIsFinite) {
    const double totalSeconds = fromEnvironment("LUMARIS_SOAK_SECONDS", 5);
    // A run of 5 s has scenes of up to 0.25 s; from 600 s on, the limit stays at 30 s.
    const double longestSceneSeconds = std::min(totalSeconds / 20, 30.0);
    const auto plugin = create();
    hidingSwitches = {plugin->find("Receive Midi"), plugin->find("Audition Signal"), plugin->find("Delay Freeze")};

    double rateHz = 0;
    int maximumFrames = 0;
    int scenes = 0;
    double frames = 0;
    double audibleSeconds = 0;
    for (double seconds = 0; seconds < totalSeconds; ++scenes) {
        // Scenes 0, 3, 6 and so on restart the plug-in; the two after each carry on with whatever
        // still sounds.
        if (scenes % 3 == 0) {
            const double ratesHz[] = {8000, 44100, 48000, 384000, dice.inOctaves(8000, 384000)};
            rateHz = dice.pick(ratesHz);
            maximumFrames = static_cast<int>(dice.inOctaves(16, RandomBlocks::mostFrames));
            plugin->stop();
            plugin->start(rateHz, maximumFrames);
        }
        beginScene(*plugin);

        for (const double end = seconds + dice.between(0, longestSceneSeconds); seconds < end;) {
            const host::Block block = blocks.next(maximumFrames, rateHz);
            plugin->process(block);
            // The check comes before the next block is drawn, so a failure names the scene and
            // time at which it arose.
            ASSERT_TRUE(blocks.outputIsFinite()) << "scene " << scenes << ", at " << seconds << " s";
            frames += block.frames;
            seconds += block.frames / rateHz;
            audibleSeconds += blocks.outputIsAudible() ? block.frames / rateHz : 0;
        }
        plugin->idle();
        plugin->takeEdits();
    }

    std::printf("Soaked for %.0f s, %.0f %% of it audible: %.0f frames in %d scenes, from %zu presets.\n", totalSeconds,
                100 * audibleSeconds / totalSeconds, frames, scenes, presets.size());
    EXPECT_GT(audibleSeconds, totalSeconds / 5) << "silence proves nothing";
}

} // namespace
} // namespace lumaris
