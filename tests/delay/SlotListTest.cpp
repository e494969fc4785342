/*
 * Checks how the list of modulation slots closes up when a source, an XY controller or a slot is
 * removed, and how it fills. The removal tests wire slots by name, remove one item by its
 * zero-based index and read the list back as text, so a wrong number in a name shows. The last
 * test looks at the engine before and after a rendered block.
 */
#include "framework/modulation/ModMatrixParamController.h"
#include "tests/support/delay/ProductRig.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

/// The source and the target of each slot.
using Connections = std::vector<std::pair<std::string, std::string>>;

class SlotList : public testing::Test {
protected:
    void connect(const Connections& connections) {
        for (const auto& [from, to] : connections)
            rig.connect(from, to);
    }

    Connections activeSlots() const {
        Connections connections;
        for (int i = 0; i < parameters.slots.activeCount(); ++i)
            connections.emplace_back(parameters.slots[i].source.getValueText(),
                                     parameters.slots[i].target.getValueText());
        return connections;
    }

    ProductRig rig{{{"Num Active XY Controllers", "2"}, {"Num Active XLFOs", "3"}}};
    LumarisParameters& parameters = rig.plugin.parameters;
};

TEST_F(SlotList, RemovingASourceTakesItsSlotsAndRenumbersTheRest) {
    rig.set({{"XLFO 3 Step 5 Value", "0.5"}});
    connect({{"XLFO 3", "Wet Pan"},
             {"XLFO 2", "Delay 1 Time"},
             {"EG 1", "XLFO 2 Glide"},
             {"XLFO 2", "Slot 2 Level"},
             {"EG 2", "Slot 3 Level"},
             {"XLFO 1", "XLFO 3 Freq"},
             {"MIDI 1", "Slot 6 Level"}});

    NoticeLog notices(rig.plugin);
    // Index 1 is XLFO 2. Slots 2 and 4 go because it is their source, slot 3 because it targets
    // XLFO 2 Glide, and slot 5 because it modulates the removed slot 3. Slots 1, 6 and 7 become 1,
    // 2 and 3, so Slot 6 Level turns into Slot 2 Level.
    parameters.xlfos.removeSet(1);

    EXPECT_EQ(activeSlots(),
              (Connections{{"XLFO 2", "Wet Pan"}, {"XLFO 1", "XLFO 2 Freq"}, {"MIDI 1", "Slot 2 Level"}}));
    EXPECT_EQ(rig.parameter("XLFO 2 Step 5 Value").getValue(), 0.5f);
    EXPECT_EQ(parameters.xlfos.activeCount(), 2);
    EXPECT_EQ(notices.take(), "host -1, editor -1");
}

TEST_F(SlotList, RemovingAnXYControllerTakesBothItsSources) {
    connect({{"XY 1 Ver", "Dry Pan"}, {"XY 2 Ver", "Wet Pan"}, {"XY 1 Hor", "Dry Level"}, {"XLFO 1", "Wet Level"}});
    parameters.xyControllers.removeSet(2);
    EXPECT_EQ(activeSlots().size(), 4U) << "there is no third one";

    parameters.xyControllers.removeSet(0);
    EXPECT_EQ(activeSlots(), (Connections{{"XY 1 Ver", "Wet Pan"}, {"XLFO 1", "Wet Level"}}));
}

TEST_F(SlotList, RemovingASlotTakesItsModulatorsAndNoOthers) {
    const Connections bystanders{{"EF 1", "Wet Pan"}, {"EF 2", "Slot 1 Level"}};
    // Covers a modulator of the removed slot, a slot that modulates itself and two that modulate
    // each other; the removal must not follow the last two in circles.
    const std::pair<Connections, int> cases[] = {
        {{{"EG 1", "Slot 2 Level"}, {"EG 2", "Dry Pan"}}, 1},
        {{{"EG 1", "Slot 1 Level"}}, 0},
        {{{"EG 1", "Slot 2 Level"}, {"EG 2", "Slot 1 Level"}}, 0},
    };
    for (const auto& [doomed, removed] : cases) {
        parameters.slots.numActive().setTypedValue(0);
        connect(doomed);
        // The second one targets the slot of the first: after two doomed slots that is Slot 3
        // Level, which must read Slot 1 Level once they are gone.
        connect({{"EF 1", "Wet Pan"}, {"EF 2", "Slot " + std::to_string(doomed.size() + 1) + " Level"}});

        parameters.slots.removeSet(removed);
        EXPECT_EQ(activeSlots(), bystanders);
    }
}

TEST_F(SlotList, GrowsUntilItIsFullAndReachesTheEngineWithTheNextBlock) {
    auto& slots = rig.plugin.slotController();
    // Nothing is connected between the calls, so findFreeSlot itself must take the slot it
    // returns.
    for (int slot = 0; slot < modulationSlotCount; ++slot)
        ASSERT_EQ(slots.findFreeSlot(), slot);
    EXPECT_EQ(slots.findFreeSlot(), ModulationMatrix::none);

    slots.connect(23, source::midi(9), target::wetPan);
    slots.setInverted(23, true);
    const auto& engine = rig.plugin.getMatrix().controller();
    EXPECT_TRUE(engine.isEmpty(23));
    rig.render(1);
    EXPECT_EQ(std::tuple(engine.getSource(23), engine.getTarget(23), engine.isInverted(23)), std::tuple(33, 82, true));
    EXPECT_FLOAT_EQ(engine.getAmount(23), 0.16f);
}

} // namespace
} // namespace lumaris
