/*
 * Pins down the order in which a cycle runs its producers, and how input and ring buffer line up
 * with the sample position. Witness producers append a letter and a mark to one shared log, so a
 * whole cycle can be compared as a string. A cycle begins, pulls the given producers, then ends;
 * ending it runs the auto-run groups and moves the position on.
 */
#include "audio/graph/Input.h"
#include "audio/graph/SampleRingBuffer.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/Allocations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris::wave {
namespace {

using namespace support;

/// Notes its name and what was asked of it: r to render, a to advance, e at the end of the cycle, ! to reset.
class Witness final : public Producer {
public:
    Witness(Environment& environment, char name, std::string& log) : Producer(environment), name_(name), log_(log) {}

    void reset() noexcept override { log_ += {name_, '!', ' '}; }

private:
    // Returns the buffer without filling it, since these tests look at the calls and not at the
    // samples.
    Block produce(Buffer& output, int, Mode mode) noexcept override {
        log_ += {name_, mode == Mode::render ? 'r' : mode == Mode::advanceOnly ? 'a' : 'e', ' '};
        return output.block();
    }

    char name_;
    std::string& log_;
};

struct Graph : testing::Test {
    std::string cycle(std::initializer_list<Producer*> pulled, bool graphNotPulled = false) {
        log.clear();
        environment.beginCycle();
        for (Producer* producer : pulled)
            producer->pullOutput(16);
        environment.endCycle(16, graphNotPulled);
        return log;
    }

    Environment environment{128};
    // Must be declared before the witnesses, which keep a reference to it.
    std::string log;
    Witness a{environment, 'A', log};
    Witness b{environment, 'B', log};
    Witness c{environment, 'C', log};
};

TEST_F(Graph, ProducesOncePerCycleAndNeverForAnAdvanceOnlyPull) {
    environment.beginCycle();
    EXPECT_EQ(a.pullOutput(16, Mode::advanceOnly).samples, environment.silence().samples);
    EXPECT_EQ(log, "");
    // The second pull of A within the cycle adds no entry; a new cycle makes it render again.
    EXPECT_EQ(cycle({&a, &b, &a}), "Ar Br ");
    EXPECT_EQ(cycle({&a}), "Ar ");
}

TEST_F(Graph, EndOfCycleRunsTheFirstGroupAlwaysAndTheOthersIfUnpulled) {
    a.setAutoRun(AutoRun::last);
    b.setAutoRun(AutoRun::afterFirst);
    c.setAutoRunFirst();
    EXPECT_EQ(cycle({}), "Ce Ba Aa ");
    // C is in the first group and gets its end-of-cycle call although it was pulled. B was pulled
    // and is left out, so of the other groups just A advances.
    EXPECT_EQ(cycle({&b, &c}), "Br Cr Ce Aa ");
    EXPECT_EQ(cycle({}, true), "");
    // The position also moves in the cycle that ran nothing: 3 * 16 = 48.
    EXPECT_EQ(environment.samplePosition(), 48);
}

TEST_F(Graph, SwitchedOffProducerRestsAndReturnsToItsPlaceReset) {
    a.setAutoRunFirst();
    b.setAutoRun(AutoRun::afterFirst);
    c.setAutoRun(AutoRun::last);
    b.registerForReset();
    a.setActive(false);
    b.setActive(false);
    environment.reset();
    EXPECT_EQ(log, "");
    EXPECT_EQ(cycle({}), "Ca ");

    EXPECT_EQ(allocationsDuring([&] { b.setActive(true), a.setActive(true); }), 0);
    // B missed the reset while it was off and gets it on its return. A never registered for
    // resets, so it logs none.
    EXPECT_EQ(log, "Ca B! ");
    // B was switched on before A, yet A runs first: the place comes from the group, not from the
    // order of activation.
    EXPECT_EQ(cycle({}), "Ae Ba Ca ");
}

TEST_F(Graph, DestroyedProducerLeavesTheLists) {
    {
        Witness shortLived(environment, 'D', log);
        shortLived.setAutoRunFirst();
        shortLived.registerForReset();
    }
    a.setAutoRun(AutoRun::afterFirst);
    environment.reset();
    EXPECT_EQ(cycle({}), "Aa ");
}

TEST_F(Graph, OnlyARealChangeOfSampleRateResetsAndNotifies) {
    a.registerForReset();
    environment.sampleRateChanged.add([this] { log += "changed"; });
    // The first rate equals the current one and the others are no valid rates, so none may cause a
    // reset or a notification.
    for (const float rateHz : {44100.0f, 0.0f, -48000.0f, NAN, INFINITY})
        environment.setSampleRate(rateHz);
    EXPECT_EQ(log, "");
    EXPECT_EQ(environment.sampleRate(), 44100.0f);

    environment.setSampleRate(48000.0f);
    // The reset comes before the notification, so listeners find the producers already reset.
    EXPECT_EQ(log, "A! changed");
}

TEST(Input, FollowsTheHostBlockEvenAcrossUnpulledCyclesAndLetsOnlyFiniteSamplesIn) {
    Environment environment(128);
    Input input(environment);
    const Samples host{1, 2, 3, NAN, 5, INFINITY, 7, -INFINITY, 9};
    input.setHostSamples(host);
    environment.beginCycle();
    environment.endCycle(2);
    // The unpulled cycle used up two samples, so the recording starts at 3. NaN and infinities
    // become 0, as does what lies past the end of the host block.
    EXPECT_EQ(record(input, 9, 5), (Samples{3, 0, 5, 0, 7, 0, 9, 0, 0}));
}

TEST(SampleRingBuffer, DelaysByItsLatency) {
    const Environment environment(128);
    for (const int latency : {0, 64, 128, 1000}) {
        SampleRingBuffer ring(environment, latency);
        const auto counting = [](int i) { return static_cast<float>(std::max(i + 1, 0)); };
        for (int start = 0; start < 5000; start += 125) {
            Samples block = sampled(counting, 125, start);
            ring.write(block.data(), 125);
            ring.read(block.data(), 125);
            // With a latency of 64 the first block must be 64 zeros followed by 1 to 61. Writing
            // before reading lets a latency of 0 return the block just written.
            ASSERT_EQ(block, sampled(counting, 125, start - latency)) << latency;
        }
    }
}

} // namespace
} // namespace lumaris::wave
