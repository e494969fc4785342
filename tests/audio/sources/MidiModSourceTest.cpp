/*
 * Checks a modulation source that turns the latest MIDI values in a shared cache into an output
 * and a display value. The tests write to the cache, choose an input or a curve on the source and
 * record until its glide has ended.
 */
#include "audio/sources/MidiModSource.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;
using enum MidiModSource::MidiInput;
using enum MidiModSource::ResponseCurve;

class MidiSource : public testing::Test {
protected:
    float settled() { return record(source, 8000).back(); }

    wave::Environment environment{128};
    MidiModSource::Cache cache;
    MidiModSource source{environment, cache};
};

TEST_F(MidiSource, TakesUpTheLastValueOfItsInput) {
    cache.modWheel(0.25f);
    cache.pitchBend(-0.25f);
    cache.noteOn(127, 0.875f);
    cache.noteOff(60, 0.0f);
    cache.channelPressure(0.1f);
    cache.polyPressure(60, 0.6f);
    cache.controlChange(7, 127, 1.0f);
    source.controllerNumber = 7;

    // Pitch bend arrives as -0.5 to 0.5 and is doubled, while the display shifts it to 0 to 1:
    // -0.25 gives -0.5 and 0.25. Velocity spreads out to -1 to 1, so 0.875 gives 0.75, and the
    // note-off leaves it alone.
    const struct {
        MidiModSource::MidiInput input;
        float output, display;
    } cases[] = {{ModWheel, 0.25f, 0.25f}, {PitchBend, -0.5f, 0.25f},   {Velocity, 0.75f, 0.875f},
                 {Aftertouch, 0.6f, 0.6f}, {KBTrack, 0.6583f, 1.0588f}, {Controller, 1, 1}};
    for (const auto& c : cases) {
        source.input = c.input;
        EXPECT_NEAR(settled(), c.output, 1e-4f);
        EXPECT_NEAR(source.getDisplayValue(), c.display, 1e-4f);
    }

    cache.controlChange(8, 0, 0.0f);
    cache.modWheel(0.0f);
    EXPECT_EQ(settled(), 1.0f);
    cache.controlChange(7, 0, 0.0f);
    EXPECT_NEAR(record(source, 442).back(), 0.5f, 0.01f) << "it glides, for 20 ms";
}

TEST_F(MidiSource, CurvesAreSymmetricAndActFromTheNextMessage) {
    source.input = PitchBend;
    const std::pair<MidiModSource::ResponseCurve, float> cases[] = {{Linear, 0.25f}, {Exp, 0.04467f}, {Log, 0.52244f},
                                                                    {Sqr, 0.0625f},  {Sqrt, 0.5f},    {Sine, 0.14645f}};
    for (const auto& [curve, expected] : cases) {
        const float before = settled();
        source.responseCurve = curve;
        // A new curve must not make a held value jump; it waits for the next message.
        EXPECT_EQ(settled(), before);
        for (const float sign : {1.0f, -1.0f}) {
            // 0.125 is doubled to 0.25 before the curve, so Sqr gives 0.0625. The sign is put back
            // afterwards.
            cache.pitchBend(sign * 0.125f);
            EXPECT_NEAR(settled(), sign * expected, 1e-4f);
        }
    }
}

} // namespace
} // namespace lumaris
