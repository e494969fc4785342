/*
 * Feeds random blocks of sound, MIDI and automation to the core and to both plugin adapters, and
 * fails if the processing allocates memory or takes a lock. The fixture adds up what happens
 * inside watch() and demands zero when a test ends. Preparation that may allocate, such as
 * building blocks, event lists or new sounds, therefore has to stay outside watch(). The first
 * test proves that the counting works at all, since the others would pass just as well with
 * counters that never move.
 */
#include "delay/LumarisPlugin.h"
#include "hosts/vst3/PseudoParameters.h"
#include "tests/support/base/Allocations.h"
#include "tests/support/hosts/Product.h"
#include "tests/support/hosts/RandomBlocks.h"
#include "tests/support/native/NativePlatform.h"
#include "tests/support/window/Editor.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <mutex>

namespace lumaris {
namespace {

using namespace support;

constexpr int rounds = 400;
constexpr int maximumFrames = 300;
constexpr double sampleRateHz = 48000;

/// What the audio thread must not do, counted from the first block on.
class RealTime : public testing::Test {
protected:
    // Runs even after a test cut short by a failed ASSERT. A test that provokes hits on purpose
    // has to set both counters back to zero first.
    void TearDown() override {
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(locks, 0);
    }

    // Adds to the totals, so one offending block among hundreds is enough to fail the test. Locks
    // are counted for the calling thread, so the work must run on it and not be handed to another.
    void watch(const auto& audioThreadWork) {
        const int locksBefore = locksTakenByThisThread();
        allocations += allocationsDuring(audioThreadWork);
        locks += locksTakenByThisThread() - locksBefore;
    }

    host::Block nextBlock() {
        blocks.blocksPerEvent = 1;
        return blocks.next(maximumFrames, sampleRateHz);
    }

    Product product;
    // Has to come before blocks, which is built from it.
    Dice dice;
    RandomBlocks blocks{dice};
    int allocations = 0;
    int locks = 0;
};

TEST_F(RealTime, TheWatchNoticesBothSins) {
    std::mutex mutex;
    watch([&] {
        const std::lock_guard lock(mutex);
        // A hundred characters do not fit into the buffer inside a string, so this allocates once.
        const std::string text(100, ' ');
    });
    // Taking the counts out also resets them; TearDown would otherwise fail this test.
    EXPECT_EQ(std::exchange(allocations, 0), 1);
    EXPECT_EQ(std::exchange(locks, 0), 1);
}

TEST_F(RealTime, TheCoreTakesWholeSoundsAndLearnedControllersWithItsEditorOpen) {
    LumarisPlugin core;
    const Editor editor(core);
    // The recording host would allocate as it is told of learned controllers; the adapters have their turn below.
    core.setAdapter(nullptr);
    for (int round = 0; round < rounds; ++round) {
        // Happens in rounds 0, 20, 40 and so on, outside the watch because loading a sound may
        // allocate. Advancing the interface by one poll interval gives the open editor its turn
        // after the change.
        if (round % 20 == 0) {
            GenericPlugin::State sound = core.captureState();
            for (int index = 0; float& value : sound.values)
                value = core.getParameter(index++).denormalize(dice.position());
            core.restoreState(sound);
            core.parameters.receiveMidi.resetToDefault();
            editor.ui().advance(WindowlessInterface::pollIntervalMs);
        }
        // An ordinary parameter, the first of the virtual MIDI ones, or -1, which lies outside the
        // parameter indices.
        const int learned[] = {dice.below(core.getParameterCount()), MidiVirtualPluginParameter::firstIndex, -1};
        core.eventReceiver().setMidiLearnParameter(dice.pick(learned));

        const host::Block block = nextBlock();
        watch([&] {
            for (const auto& [frame, bytes] : block.midi)
                core.queueMidiEvent({bytes[0], bytes[1], bytes[2], frame});
            // Bypass is on for the last 20 rounds of each hundred, so the blocks cover both states
            // and the switches between them.
            core.setBypassSource(round % 100 >= 80, BypassSource::host);
            core.updateTransport(120, 0);
            core.process({.inputs = block.input, .outputs = block.output, .samples = block.frames});
        });
    }
}

TEST_F(RealTime, TheVst2AdapterTakesAutomationAndMidi) {
    host::Vst2Plugin plugin(product.vst2Entry("Lumaris (SC).dll"));
    plugin.start(sampleRateHz, maximumFrames);
    // An empty block of empty messages lets the test host's own lists grow before anything is counted.
    const std::vector<host::MidiMessage> nothing(100);
    plugin.process({.midi = nothing});
    for (int round = 0; round < rounds; ++round) {
        const host::Block block = nextBlock();
        // Here the test host's own process() is measured along with the adapter, hence the warm-up
        // above. The VST 3 test calls the processor directly and needs none.
        watch([&] { plugin.process(block); });
    }
}

TEST_F(RealTime, TheVst3AdapterTakesAutomationAndMidi) {
    host::Vst3Plugin plugin(product.vst3Entry());
    plugin.start(sampleRateHz, maximumFrames);
    for (int round = 0; round < rounds; ++round) {
        host::Block block = nextBlock();
        host::ParameterChanges changes;
        host::EventList notes;
        for (const auto& [frame, parameter, normalized] : block.automation) {
            changes.add(parameter, frame, normalized);
            // The offset runs from 0 to pseudo::count - 2, so the highest one is never sent.
            changes.add(pseudo::hostBypass + dice.below(pseudo::count - 1), frame, normalized);
            notes.addNoteOn(frame, 0, 60, normalized);
        }

        // Two channels per bus, with no channel flagged as silent. These arrays and the lists
        // above are passed by pointer and must outlive the call to process().
        vst3::AudioBusBuffers inputs[] = {{2, 0, block.input.data()}, {2, 0, block.sideChain.data()}};
        vst3::AudioBusBuffers outputs[] = {{2, 0, block.output.data()}};
        vst3::ProcessData data{.sampleSize = vst3::SampleSize::float32,
                               .frames = block.frames,
                               .inputBusCount = 2,
                               .outputBusCount = 1,
                               .inputs = inputs,
                               .outputs = outputs,
                               .inputChanges = &changes,
                               .inputEvents = &notes};
        vst3::Result result{};
        // The result is carried out and checked afterwards, so that nothing but process() is
        // counted.
        watch([&] { result = plugin.processor().process(&data); });
        ASSERT_EQ(result, vst3::Result::ok);
    }
}

} // namespace
} // namespace lumaris
