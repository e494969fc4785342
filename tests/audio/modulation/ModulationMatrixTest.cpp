/*
 * Tests how slots carry sources to targets, and how they are edited. A target's value is its own
 * setting plus, for each active slot, source times amount times the depth for the pair of kinds,
 * held within the range of the target's kind. Amounts and oscillator rates are targets themselves,
 * so slots can modulate slots and can form loops, which the matrix must keep inactive. Tests edit
 * through the controller and then read a target after its ramps have settled.
 */
#include "audio/modulation/LevelPanTarget.h"
#include "audio/modulation/ModulationController.h"
#include "audio/modulation/ModulationSlot.h"
#include "audio/modulation/ModulationSource.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/Allocations.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumaris {
namespace {

using namespace support;
using Slots = ModulationMatrix::Controller::Slots;

constexpr int none = ModulationMatrix::none;

/// Two knobs and two oscillators, whose rates are targets, over a time, a level, a pan and four slots.
class Matrix : public testing::Test {
protected:
    enum Sources { knob, otherKnob, lfo, otherLfo, sourceCount };
    // The amounts must stay together and in slot order, because the target of a slot's amount is
    // found as amountOf0 + slot. The count must come last, as it sizes the matrix.
    enum Targets { time, level, pan, lfoRate, otherLfoRate, amountOf0, amountOf1, amountOf2, amountOf3, targetCount };
    enum Kinds { unitKind, timeKind, panKind, kindCount };
    enum SourceKinds { knobKind, lfoKind };

    Matrix() {
        // Sources of the oscillator kind reach 100 here, others the default depth of 1000.
        matrix.targetKind(timeKind) = {.minimum = 5, .maximum = 5000, .defaultDepth = 1000, .depths = {{lfoKind, 100}}};
        matrix.targetKind(panKind) = {.minimum = -1, .maximum = 1, .defaultDepth = 2};
        for (int target = 0; target < targetCount; ++target)
            matrix.setTargetKind(target, unitKind);
        matrix.setTargetKind(time, timeKind);
        matrix.setTargetKind(pan, panKind);
        for (int slot = 0; slot < matrix.slotCount(); ++slot)
            matrix.setAmountTarget(slot, amountOf0 + slot);

        const auto attach = [this](int source, wave::Producer& producer, int kind) {
            matrix.setSourceProducer(source, producer);
            matrix.setSourceKind(source, kind);
        };
        attach(knob, knobValue, knobKind);
        attach(otherKnob, otherKnobValue, knobKind);
        attach(lfo, lfoSignal, lfoKind);
        // Both oscillators share one producer, so they differ just in the rate target each depends
        // on.
        attach(otherLfo, lfoSignal, lfoKind);
        // Makes the rate part of the source: a slot that modulates it counts as lying upstream of
        // the oscillator when loops are searched.
        matrix.source(lfo).addDependency(lfoRate);
        matrix.source(otherLfo).addDependency(otherLfoRate);
        matrix.target(time).setValue(2000);
    }

    float settled(wave::Producer& producer) {
        // Ramps would otherwise still be on their way, and the last sample would show a value in
        // between.
        environment.settleRamps();
        return record(producer, 7).back();
    }
    float settled(int target) { return settled(matrix.getTargetController(target)); }

    std::vector<bool> activeSlots() const {
        std::vector<bool> active;
        for (int slot = 0; slot < matrix.slotCount(); ++slot)
            active.push_back(matrix.slot(slot).isActive());
        return active;
    }

    std::vector<std::pair<int, int>> connections() const {
        std::vector<std::pair<int, int>> all;
        for (int slot = 0; slot < matrix.slotCount(); ++slot)
            all.emplace_back(slots.getSource(slot), slots.getTarget(slot));
        return all;
    }

    wave::Environment environment{128};
    FloatParameterSource knobValue{environment, 1.0f, -1.0f, 1.0f};
    FloatParameterSource otherKnobValue{environment, 0.5f, -1.0f, 1.0f};
    SignalSource lfoSignal{environment, steady(1.0f)};
    ModulationMatrix matrix{environment, {sourceCount, targetCount, kindCount, 4}};
    ModulationMatrix::Controller& slots = matrix.controller();
};

TEST_F(Matrix, SlotsAddTheirSourceTimesAmountAndDepth) {
    slots.connect(0, knob, time);
    // A new slot has an amount of 0.5: 2000 + 1 * 0.5 * 1000 = 2500.
    EXPECT_FLOAT_EQ(settled(time), 2500);
    EXPECT_TRUE(matrix.getTargetController(time).currentOutput().constant);

    slots.connect(1, lfo, time);
    lfoSignal.signal = noise();
    const auto start = static_cast<int>(environment.samplePosition());
    environment.settleRamps();
    // The oscillator adds its noise times 0.5 * 100, the depth of its own kind.
    const Samples expected = sampled([](int i) { return 2500 + 50 * noise()(i); }, 301, start);
    EXPECT_LT(largestDifference(record(matrix.getTargetController(time), 301), expected), 1e-3f);

    lfoSignal.signal = steady(1);
    slots.setInverted(0, true);
    // 2000 - 500 + 50. As a knob kind the second slot then adds 500 instead, and once bypassed it
    // leaves 1500.
    EXPECT_FLOAT_EQ(settled(time), 1550);
    matrix.setSourceKind(lfo, knobKind);
    EXPECT_FLOAT_EQ(settled(time), 2000);
    slots.setBypassed(1, true);
    EXPECT_FLOAT_EQ(settled(time), 1500);
}

TEST_F(Matrix, OutputStaysWithinTheRangeOfItsKind) {
    slots.connect(0, lfo, time);
    // NaN must end at the minimum instead of passing through the limits.
    const std::pair<float, float> cases[] = {{1e9f, 5000}, {-1e9f, 5}, {std::numeric_limits<float>::quiet_NaN(), 5}};
    for (const auto& [signal, expected] : cases) {
        lfoSignal.signal = steady(signal);
        EXPECT_EQ(settled(time), expected);
    }
}

TEST_F(Matrix, ASlotThatModulatesAnAmountFollowsItsDepthAndSign) {
    slots.connect(1, otherKnob, amountOf0);
    slots.connect(0, knob, time);
    // The amount becomes 0.5 + 0.5 * 0.5 = 0.75. The modulating slot was connected first, so the
    // result may not depend on the order of connecting.
    EXPECT_FLOAT_EQ(settled(time), 2000 + 1000 * (0.5f + 0.5f * 0.5f));

    slots.setInverted(0, true);
    // The inversion applies after the amount is modulated: 2000 - 0.75 * 1000.
    EXPECT_FLOAT_EQ(settled(time), 1250);

    slots.setAmount(0, 1.0f);
    EXPECT_FLOAT_EQ(settled(time), 1000) << "the amount is held at the full depth";
    otherKnobValue.setTarget(-1.0f);
    slots.setAmount(0, 0.1f);
    // 0.1 - 0.5 would be -0.4; the amount stops at 0, so modulation cannot turn the slot's sign
    // round.
    EXPECT_FLOAT_EQ(settled(time), 2000) << "and does not cross zero";
}

TEST_F(Matrix, ASlotThatWouldCloseALoopWaitsUntilTheLoopIsBroken) {
    slots.connect(0, lfo, lfoRate);
    // A slot that modulates its own amount is a loop as well.
    slots.connect(1, knob, amountOf1);
    EXPECT_EQ(activeSlots(), (std::vector{false, false, false, false}));

    slots.clearSlot(1);
    slots.setTarget(0, otherLfoRate);
    slots.connect(1, otherLfo, lfoRate);
    // The slot that came first keeps running, and the one that would close the loop waits.
    EXPECT_EQ(activeSlots(), (std::vector{true, false, false, false}));
    EXPECT_FALSE(slots.isSlotActive(0)) << "asked afresh, both are part of the loop";

    slots.setBypassed(0, true);
    EXPECT_FALSE(slots.isSlotActive(1)) << "a bypassed slot still counts";
    slots.clearSlot(0);
    slots.connect(2, knob, amountOf3);
    slots.connect(3, knob, amountOf2);
    // Clearing slot 0 wakes slot 1 without a further call. Slots 2 and 3 would modulate each
    // other's amounts, so the later one waits.
    EXPECT_EQ(activeSlots(), (std::vector{false, true, true, false}));
}

TEST_F(Matrix, AFreeSlotIsAnEmptyOneOrElseAnInactiveOne) {
    for (const int slot : {0, 1, 3})
        slots.connect(slot, lfo, slot == 1 ? lfoRate : time);
    EXPECT_EQ(slots.findFreeSlot(), 2);
    slots.connect(2, knob, time);
    // No slot is empty any more, so the one that waits because of its loop is offered; pointed at
    // the pan it becomes active, and none is left.
    EXPECT_EQ(slots.findFreeSlot(), 1);
    slots.setTarget(1, pan);
    EXPECT_EQ(slots.findFreeSlot(), none);
}

TEST_F(Matrix, RearrangingSlotsKeepsTheSound) {
    slots.connect(0, otherLfo, time);
    slots.connect(1, otherKnob, amountOf0);
    slots.connect(3, otherKnob, time);
    slots.setInverted(0, true);
    slots.setAmount(3, 0.1f);
    const float before = settled(time);

    slots.compactSlots();
    EXPECT_EQ(connections(),
              (decltype(connections()){{otherLfo, time}, {otherKnob, amountOf0}, {otherKnob, time}, {none, none}}));
    slots.swapSlots(1, 3);
    // Sorts by source, then target, and returns where the slot given as second argument went: slot
    // 0 is now slot 2.
    EXPECT_EQ(slots.sortSlots(4, 0), 2);
    EXPECT_EQ(connections(),
              (decltype(connections()){{otherKnob, time}, {otherKnob, amountOf2}, {otherLfo, time}, {none, none}}));
    EXPECT_FLOAT_EQ(settled(time), before);
}

TEST_F(Matrix, ClearingASourceTakesAllThatHangsOnItOnce) {
    slots.connect(0, lfo, time);
    slots.connect(1, lfo, amountOf0);
    slots.connect(2, knob, lfoRate);
    slots.connect(3, knob, time);
    EXPECT_EQ(slots.getSlotsOfKinds(lfoKind, timeKind), Slots{0});

    // Slots 0 and 1 use the source, and slot 2 hangs on its rate. Slot 1 also hangs on the amount
    // of slot 0, yet it is reported once.
    EXPECT_EQ(slots.clearSlotsOfSource(lfo), (Slots{0, 1, 2}));
    EXPECT_FLOAT_EQ(settled(time), 2500);
}

TEST_F(Matrix, EditingAndProcessingAllocateNothing) {
    const int allocations = allocationsDuring([&] {
        for (int slot = 0; slot < matrix.slotCount(); ++slot)
            slots.connect(slot, lfo, time);
        // Retargeting a slot to an amount is part of the measured work, so changes to the
        // dependencies must do without the heap too.
        slots.setTarget(3, amountOf0);
        environment.beginCycle();
        matrix.getTargetController(time).pullOutput(128);
    });
    EXPECT_EQ(allocations, 0);
}

TEST_F(Matrix, LevelAndPanGiveAValueForEachSide) {
    const auto sides = [&](LevelPanTarget& node) {
        return std::pair(settled(node.output(0)), settled(node.output(1)));
    };
    matrix.target(level).setValue(0.75f);
    {
        LevelPanTarget balance(matrix, level, pan, LevelPanTarget::Law::balance);
        EXPECT_EQ(sides(balance), std::pair(0.75f, 0.75f));
        matrix.target(pan).setValue(0.5f);
        EXPECT_EQ(sides(balance), std::pair(0.375f, 0.75f));
        slots.connect(0, knob, pan);
        slots.setInverted(0, true);
        // The inverted slot moves the pan by 1 * 0.5 * 2 from 0.5 to -0.5, which now lowers the
        // right side.
        EXPECT_EQ(sides(balance), std::pair(0.75f, 0.375f));
    }
    LevelPanTarget split(matrix, level, pan, LevelPanTarget::Law::sumDifference);
    // The sides are level + pan and level - pan, here 0.75 - 0.5 and 0.75 + 0.5; while a slot
    // modulates the pan, 1.25 is not cut off.
    EXPECT_EQ(sides(split), std::pair(0.25f, 1.25f));
    slots.clearSlot(0);
    EXPECT_EQ(sides(split), std::pair(1.0f, 0.25f)) << "without a slot, both stay within the level's range";
}

} // namespace
} // namespace lumaris
