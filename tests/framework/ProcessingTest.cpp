/*
 * Renders blocks through a test plugin and checks what its engine is called with and what comes
 * out. The fixture sets the rate, resets and renders one sample, so each test starts from an
 * engine that already runs at the default level. Edits, MIDI events, transport and bypass are then
 * fed in between blocks. The results are read from the samples, from a trace of the engine's
 * calls, which covers the latest render only, and from a log of notices to host and editor.
 */
#include "tests/support/base/Allocations.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lumaris {
namespace {

constexpr float rateHz = 48000;
// 50 ms at 48000 Hz.
constexpr int fadeSamples = 2400;
// The engine's output at the default level. The dry input differs from it, so a sample shows how
// far a bypass fade has come.
constexpr float wet = 0.25f;
constexpr float dry = 1;

class Processing : public testing::Test {
protected:
    Processing() {
        plugin.environment().setSampleRate(rateHz);
        plugin.reset();
        plugin.render(1);
    }

    // Expects a straight line that begins exactly at the first value and stays at the second once
    // the length is reached. In a fade from 0.25 to 1 over 2400 samples, sample 1200 must be 0.625
    // and the samples from 2400 on must be 1.
    static void expectLine(const std::vector<float>& samples, float from, float to, int length) {
        for (int i = 0; i < std::ssize(samples); ++i)
            ASSERT_NEAR(samples[i], std::lerp(from, to, std::min(1.0, 1.0 * i / length)), 1e-5) << "sample " << i;
    }

    support::Sandbox sandbox;
    support::TestPlugin plugin;
};

TEST_F(Processing, CutsBlocksAtMidiOffsetsAndAtTheMaximumBlockSize) {
    // In the trace, numbers are the sizes of engine calls and on60 is a note. An offset of -5
    // counts as 0, and 200 in a block of 100 comes at its end. Events keep the order they were
    // queued in, so the 20 after 130 is handled at 130; the other 170 samples are then split into
    // 128 and 42. A block without samples still delivers its event.
    const struct {
        int samples;
        std::vector<int> offsets;
        std::string trace;
    } cases[] = {
        {300, {}, "128 128 44"},
        {100, {50, 200}, "50 on60 50 on60"},
        {300, {-5, 0, 130, 130, 20}, "on60 on60 128 2 on60 on60 on60 128 42"},
        {0, {7}, "on60"},
    };
    support::NoticeLog notices(plugin);
    for (const auto& c : cases) {
        for (const int offset : c.offsets)
            plugin.queueMidiEvent({0x90, 60, 100, offset});
        plugin.render(c.samples);
        EXPECT_EQ(plugin.trace, c.trace);
        // Several events in one block lead to a single notice for the editor.
        EXPECT_EQ(notices.take(), c.offsets.empty() ? "" : "editor MIDI");
    }
}

TEST_F(Processing, TellsEachObserverOfTheChangesItDoesNotKnow) {
    support::NoticeLog notices(plugin);
    plugin.mode.setValue(3);
    EXPECT_EQ(notices.take(), "host 1, editor 1");

    // Clears the mark left by the first edit, to show that a change from the host marks the preset
    // as modified too. The host itself is not told of it.
    plugin.currentPreset().setModified(false);
    plugin.mode.setValue(4, ChangeSource::host);
    EXPECT_EQ(notices.take(), "editor 1");
    EXPECT_TRUE(plugin.currentPreset().isModified());
}

TEST_F(Processing, AnUpdateBracketHoldsBackNoticesAndValues) {
    support::NoticeLog notices(plugin);
    {
        const ScopedUpdate outer(plugin);
        {
            const ScopedUpdate inner(plugin);
            plugin.mode.setValue(4);
            plugin.level.setValue(1);
        }
        // The inner bracket is closed but the outer one is still open. Only the end of the
        // outermost bracket may release notices and values, so the engine keeps mode 2.
        plugin.render(16);
        EXPECT_EQ(plugin.engineMode, 2);
        EXPECT_EQ(notices.take(), "");
    }
    // Two edits become one notice each for host and editor. -1 stands for the state as a whole and
    // replaces the single parameter numbers.
    EXPECT_EQ(notices.take(), "host -1, editor -1");
    plugin.render(16);
    EXPECT_EQ(plugin.engineMode, 4);
}

TEST_F(Processing, EditsGlideButRestoredStatesJump) {
    const auto before = plugin.captureState();
    plugin.level.setValue(1);
    // An edit glides for 20 ms, 960 samples at this rate. The remaining 40 samples check that the
    // level then stays.
    expectLine(plugin.render(1000), wet, 1, 960);

    plugin.restoreState(before);
    EXPECT_EQ(plugin.render(4), std::vector(4, wet));
}

TEST_F(Processing, TheEngineCatchesUpAfterTheQueueOverflowed) {
    // No block is rendered between the edits, so the engine takes none of them out of the queue.
    for (int i = 0; i < 70000; ++i)
        plugin.mode.setValue(static_cast<float>(i % 2));
    plugin.mode.setValue(4);
    plugin.level.setValue(0.75f);

    // After an overflow the engine receives the current values as a whole, so the level jumps to
    // 0.75 instead of gliding.
    EXPECT_EQ(plugin.render(4), std::vector(4, 0.75f));
    EXPECT_EQ(plugin.engineMode, 4);
}

TEST_F(Processing, AllocatesNothingForEditsControllersOrBypass) {
    std::vector left(300, 0.0f);
    float* const outputs[] = {left.data()};
    plugin.eventReceiver().setMidiLearnParameter(plugin.level.getIndex());
    // Reserved beforehand, because a trace that grows during the measured block would count as an
    // allocation. For the same reason the block goes straight to process() and into a ready
    // buffer, as render() returns a new vector.
    plugin.trace.reserve(100);

    const int allocations = support::allocationsDuring([&] {
        plugin.bypassSwitch.setTypedValue(true);
        plugin.queueMidiEvent({0xB0, 7, 100, 150});
        plugin.updateTransport(120, 0);
        plugin.process({.outputs = outputs, .samples = 300});
    });
    EXPECT_EQ(allocations, 0);
}

TEST_F(Processing, TheSideChainFallsBackOnTheMainInput) {
    // No separate side chain signal is given. With the side chain enabled an input of 1 comes out
    // as 2 on the right, because the main input stands in for it as well.
    plugin.render(200, 1);
    EXPECT_EQ(plugin.rightOutput, std::vector(200, 2.0f));
    plugin.setSideChainEnabled(false);
    plugin.render(200, 1);
    EXPECT_EQ(plugin.rightOutput, std::vector(200, 1.0f));
}

TEST_F(Processing, ACoreWithoutChannelsIsSilent) {
    struct Bare final : GenericPlugin {
        Bare() { initInstance("Lumaris", 128); }
        std::string getPluginId() const override { return "Bare"; }
    } bare;

    for (const bool withUnconnectedChannel : {false, true}) {
        const auto channel = withUnconnectedChannel ? std::make_unique<PluginChannel>(bare) : nullptr;
        std::vector left(200, 1.0f), right = left;
        // Inputs and outputs share their buffers, so output left untouched would still be 1.
        // Silence has to be written.
        const float* const inputs[] = {left.data(), right.data()};
        float* const outputs[] = {left.data(), right.data()};
        bare.process({.inputs = inputs, .outputs = outputs, .samples = 200});
        EXPECT_EQ(left, std::vector(200, 0.0f));
        EXPECT_EQ(right, left);
    }
}

TEST_F(Processing, ThePositionRunsOnWhileTheHostStandsStill) {
    // Returns the position after 480 samples, which is 0.01 s or 0.02 beats at 120 bpm. Two blocks
    // are rendered per report, so the advance has to be summed over both.
    const auto positionAfterBlock = [this](float tempo, float hostPosition) {
        plugin.render(400);
        plugin.render(80);
        plugin.updateTransport(tempo, hostPosition);
        return plugin.positionBeats;
    };
    EXPECT_FLOAT_EQ(positionAfterBlock(120, 4), 4);
    // The host repeats its 4, so the plugin counts on by itself to 4.02. A changed position, as in
    // the next step, is adopted as it is.
    EXPECT_FLOAT_EQ(positionAfterBlock(120, 4), 4.02f);
    EXPECT_FLOAT_EQ(positionAfterBlock(120, 255.99f), 255.99f);
    // The position wraps at 256 beats: 255.99 + 0.02 leaves 0.01. The tolerance allows for float
    // rounding near 256.
    EXPECT_NEAR(positionAfterBlock(120, 255.99f), 0.01, 1e-4);

    // A position that is not finite counts as 0, and the second one as a repeated 0, hence the
    // advance of 0.02. A tempo that is not finite leaves the last one, 120, in force.
    EXPECT_EQ(positionAfterBlock(NAN, INFINITY), 0);
    EXPECT_FLOAT_EQ(positionAfterBlock(INFINITY, NAN), 0.02f);
    EXPECT_EQ(plugin.tempoBpm, 120);
    EXPECT_TRUE(std::isfinite(positionAfterBlock(3e38f, 0)));
}

TEST_F(Processing, BypassFadesOverFiftyMillisecondsBothWays) {
    plugin.setBypassSource(true, BypassSource::host);
    expectLine(plugin.render(3000, dry), wet, dry, fadeSamples);

    plugin.render(100, dry);
    EXPECT_EQ(plugin.trace, "") << "the engine rests";

    // Leaving bypass resets the engine once, so nothing from before its rest sounds on.
    plugin.engineResets = 0;
    plugin.setBypassSource(false, BypassSource::host);
    EXPECT_EQ(plugin.engineResets, 1);
    expectLine(plugin.render(3000, dry), dry, wet, fadeSamples);
}

TEST_F(Processing, AnInterruptedBypassFadeTurnsRoundWhereItIs) {
    plugin.setBypassSource(true, BypassSource::host);
    plugin.render(fadeSamples / 2, dry);
    plugin.setBypassSource(false, BypassSource::host);
    // Half of the fade leads to 0.625. The way back starts there without a step and takes the full
    // 2400 samples, not just the 1200 already spent.
    expectLine(plugin.render(3000, dry), (wet + dry) / 2, wet, fadeSamples);
}

TEST_F(Processing, EitherSourceHoldsTheBypassAndAResetEndsItsFade) {
    plugin.setBypassSource(true, BypassSource::host);
    plugin.bypassSwitch.setTypedValue(true);
    // Ends the running fade at once. Otherwise the four samples below would still be near the wet
    // level.
    plugin.reset();
    plugin.setBypassSource(false, BypassSource::host);
    EXPECT_EQ(plugin.render(4, dry), std::vector(4, dry));

    plugin.effect = false;
    EXPECT_EQ(plugin.render(4, dry), std::vector(4, 0.0f)) << "an instrument has no dry signal";
}

TEST_F(Processing, LatencyDelaysTheDrySignalAndTheFadeOutOfBypass) {
    support::NoticeLog notices(plugin);
    plugin.setLatency(100);
    // The host hears of a new latency by way of the message queue, so the notice is only there
    // after the messages are handled.
    support::pumpMessages();
    EXPECT_EQ(notices.take(), "host latency");

    plugin.setBypassSource(true, BypassSource::host);
    plugin.reset();
    const auto delayed = plugin.render(128, dry);
    EXPECT_EQ(delayed[99], 0);
    EXPECT_EQ(delayed[100], dry);

    plugin.setBypassSource(false, BypassSource::host);
    // The engine runs again but needs 100 samples before its output is valid. That point lies in
    // the second piece, so both pieces stay dry and the fade begins with the third.
    for (int piece = 0; piece < 2; ++piece) {
        EXPECT_EQ(plugin.render(64, dry), std::vector(64, dry));
        EXPECT_EQ(plugin.trace, "64");
    }
    expectLine(plugin.render(64, dry), dry, wet, fadeSamples);
}

TEST_F(Processing, SilentInputStopsTheEngineOnlyAfterAFiniteTail) {
    EXPECT_EQ(plugin.render(5000).back(), wet);

    plugin.tailSize = 256;
    // The 256 samples of the tail sound in full although 5000 silent ones came before the size was
    // set.
    const auto tail = plugin.render(512);
    EXPECT_EQ(tail[255], wet);
    EXPECT_EQ(tail[256], 0);

    float sample = 0;
    float* const outputs[] = {&sample};
    // False tells that nothing sounds any more, which takes an input declared silent and a
    // finished tail. The same call without the declaration returns true.
    EXPECT_FALSE(plugin.process({.outputs = outputs, .samples = 1, .inputIsSilent = true}));
    EXPECT_TRUE(plugin.process({.outputs = outputs, .samples = 1}));
}

} // namespace
} // namespace lumaris
