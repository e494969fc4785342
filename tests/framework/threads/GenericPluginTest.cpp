/*
 * Runs one plug-in from two threads at once and checks that neither disturbs the other. A
 * background thread sends program and controller changes and renders, while the test thread swaps
 * listeners, rescans presets, edits a parameter and records undo steps. The name and path of the
 * current preset must belong together in every round. Leaving the inner scope stops and joins the
 * audio thread, so the last checks run on one thread.
 */
#include "framework/midi/MidiControllerMap.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>
#include <thread>

namespace lumaris {
namespace {

struct CountingEditor final : GenericPlugin::Listener {
    void notify(int, int) override { ++notices; }
    std::atomic<int> notices = 0;
};

TEST(GenericPluginThreads, TheEditorWorksWhileMidiChangesProgramsAndParameters) {
    const support::Sandbox sandbox;
    support::TestPlugin plugin;
    const std::string names[] = {"A name too long to be stored in place", "Another name, just as long as that"};
    for (const std::string& name : names)
        support::putFile(sandbox.path(name + ".kvp"), support::presetFile("Test", 5, {0.5f, 1}));
    plugin.getPresetManager().rescan(sandbox.path());
    // Program 0 is chosen before the audio thread starts, since the path check below holds only
    // for a preset from the sandbox.
    plugin.receiveMidi(0xC0, 0, 0);

    std::atomic<int> blocks = 0;
    {
        const std::jthread audio([&](const std::stop_token& stop) {
            for (; !stop.stop_requested(); ++blocks) {
                plugin.receiveMidi(0xC0, blocks % 2, 0);
                plugin.receiveMidi(0xB0, 2 + blocks % 20, blocks % 128);
                plugin.render(32);
            }
        });

        // Runs at least 20 rounds, and more until the audio thread has finished 100 blocks, so a
        // slow start of that thread cannot leave the two without overlap.
        for (int round = 0; round < 20 || blocks < 100; ++round) {
            const auto editor = std::make_unique<CountingEditor>();
            plugin.setListener(editor.get());
            plugin.getPresetManager().rescan();
            plugin.eventReceiver().setMidiLearnParameter(round % 2);
            plugin.midiControllerMap().assign(-1, round % 2);
            plugin.mode.setValue(static_cast<float>(round % 5));
            plugin.undoHistory().push();

            const PresetRecord record = plugin.currentPreset().record();
            EXPECT_EQ(record.path, sandbox.path(record.name + ".kvp"));
            // The editor dies at the end of this round, so the plug-in must let go of it first.
            plugin.setListener(nullptr);
        }
    }

    // The loop may have left the mode at 3 already. Going through 0 makes the next call a real
    // change, which one rendered sample must carry to the engine.
    plugin.mode.setValue(0);
    plugin.mode.setValue(3);
    plugin.render(1);
    EXPECT_EQ(plugin.engineMode, 3);
}

} // namespace
} // namespace lumaris
