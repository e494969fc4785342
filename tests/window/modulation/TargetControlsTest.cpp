/*
 * Follows a window's notices about controls that stand for modulation targets while parameters are
 * bound, rebound and their controls destroyed. The fixture registers itself as a listener and
 * stores each notice, and takeChanges hands over the stored list and leaves it empty, so an
 * expectation sees just what has come in since the last call. The second test needs no notices: it
 * sets the active counts and then asks the window about single target numbers.
 */
#include "tests/support/window/WindowTest.h"
#include "window/generic/ControlFactory.h"

namespace lumaris {
namespace {

using TargetChange = LumarisInterface::TargetChange;

class TargetControls : public support::WindowTest, private LumarisInterface::TargetListener {
protected:
    TargetControls() { window().addTargetListener(*this); }

    gui::Knob& addKnob() { return ControlFactory(window(), window().root()).addKnob(300, 360, KnobStyle::normal); }

    // Exactly one registration must match, so a control registered twice fails just like one that
    // is absent.
    bool takesDrops(const gui::Control& control) {
        return std::ranges::count_if(window().dragManager().registrations(),
                                     [&](const auto& entry) { return entry.target == &control; }) == 1;
    }

    std::vector<std::tuple<TargetChange, int, int>> takeChanges() { return std::exchange(changes_, {}); }

private:
    void targetChanged(int parameter, gui::ValueControl&, int target, TargetChange change) override {
        changes_.emplace_back(change, parameter, target);
    }

    std::vector<std::tuple<TargetChange, int, int>> changes_;
};

TEST_F(TargetControls, ComeMoveAndGoWithTheirBindings) {
    const ModulationTargetParameter& first = parameters.envelopeFollowers[0].attack;
    const ModulationTargetParameter& second = parameters.envelopeFollowers[1].attack;
    const auto only = [](TargetChange change, const AbstractPluginParameter& parameter, int target) {
        return std::vector{std::tuple(change, parameter.getIndex(), target)};
    };
    gui::Knob& knob = addKnob();
    gui::Knob& successor = addKnob();

    // A binding without a target number sends no notice and does not register the knob for drops.
    window().bindControl(second, knob);
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_FALSE(takesDrops(knob));

    window().bindControl(second, knob, 72);
    EXPECT_EQ(takeChanges(), only(TargetChange::added, second, 72));
    // The notice of the move still names second, the parameter that the knob held before, although
    // this call binds first.
    window().bindControl(first, knob, 70);
    EXPECT_EQ(takeChanges(), only(TargetChange::moved, second, 70));
    EXPECT_EQ(window().targetOf(knob), 70);
    EXPECT_TRUE(takesDrops(knob));

    // Target 70 passes from one control to the other: the loss is reported before the gain, and
    // the old knob is left with target -1 and takes no more drops.
    window().bindControl(first, successor, 70);
    EXPECT_EQ(takeChanges(), (std::vector{std::tuple(TargetChange::replaced, first.getIndex(), 70),
                                          std::tuple(TargetChange::added, first.getIndex(), 70)}));
    EXPECT_EQ(window().targetOf(knob), -1);
    EXPECT_FALSE(takesDrops(knob));

    // Destroying the control is enough to end the binding; nobody has to unbind it first.
    successor.destroy();
    EXPECT_EQ(takeChanges(), only(TargetChange::removed, first, 70));
    EXPECT_EQ(window().controlOf(first.getIndex()), nullptr);
}

TEST_F(TargetControls, TargetsOfSourcesAndSlotsAreInUseOnlyOnceThoseAreAdded) {
    automate(parameters.xlfos.numActive(), 1);
    automate(parameters.envelopeGenerators.numActive(), 2);
    automate(parameters.envelopeFollowers.numActive(), 3);
    automate(parameters.slots.numActive(), 8);

    // Several entries sit on both sides of a limit, such as 18 and 19, 45 and 46 or 75 and 76, so
    // a limit that is off by one fails.
    const std::pair<int, bool> targets[] = {{15, true}, {18, true},  {19, false}, {45, true}, {46, false},
                                            {75, true}, {76, false}, {82, true},  {90, true}, {91, false}};
    for (const auto& [target, inUse] : targets)
        EXPECT_EQ(window().isTargetInUse(target), inUse) << target;
}

} // namespace
} // namespace lumaris
