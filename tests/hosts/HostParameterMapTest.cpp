/*
 * Checks how one core parameter whose range grew over versions is spread over several host
 * parameters. Each extension gets its own link at the end of the list, so earlier indices stay as
 * they were. Setting a link changes the core value, and refreshAll() carries a core value back to
 * the links.
 */
#include "hosts/HostParameterMap.h"

#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

/// Its first version had two parameters and the modes 0..3; the second added modes up to 5, and the third up to 9.
class GrownPlugin final : public support::TestPlugin {
public:
    GrownPlugin() {
        mode.setRange(0, 9, 0);
        mode.addSubRange(0, 3);
        mode.addSubRange(1, 5);
        addLayoutEnd(2);
        addLayoutEnd(4);
    }
};

class GrownParameterMap : public testing::Test {
protected:
    static constexpr int mode = 1, secondMode = 4, thirdMode = 6;

    support::Sandbox sandbox;
    GrownPlugin core;
    HostParameterMap map{core};
};

TEST_F(GrownParameterMap, AddsWhatEachVersionBroughtAtTheEnd) {
    std::string list;
    // Goes one index past either end, where the name is empty and the step count 0.
    for (int index = -1; index <= map.count(); ++index)
        list += map.getName(index) + ":" + std::to_string(map.getStepCount(index)) + " ";
    EXPECT_EQ(list, ":0 Level:0 Mode:3 Kept:1 Receive Midi:1 Ex Mode:2 Bypass:1 Ex2 Mode:4 :0 ");
}

TEST_F(GrownParameterMap, TheLastLinkThatIsNotAtRestDecides) {
    // Position 0 of a later link means at rest, so its first real mode is position 1. On "Ex
    // Mode", 0.5 of 2 steps is position 1, mode 4; moving "Mode" then changes nothing until the
    // later links are back at 0.
    const struct {
        int link;
        float normalized;
        int expectedMode;
    } moves[] = {{mode, 1, 3},      {secondMode, 0.5f, 4}, {mode, 0.34f, 4},
                 {thirdMode, 1, 9}, {thirdMode, 0, 4},     {secondMode, 0, 1}};
    for (const auto& move : moves) {
        map.setValue(move.link, move.normalized);
        EXPECT_EQ(core.mode.getValue(), move.expectedMode);
    }
    EXPECT_EQ(map.getDisplayText(mode), "1");
    EXPECT_EQ(map.getDisplayText(secondMode), "(Other)");
    EXPECT_EQ(map.toPlain(secondMode, 0), 0);
}

TEST_F(GrownParameterMap, ACoreValueGoesToItsCarrierAndPutsLaterLinksToRest) {
    const auto carriers = [&](float value) {
        const auto links = map.linkedFrom(map.findHostParameter(core.mode.getIndex(), value));
        return std::vector(links.begin(), links.end());
    };
    EXPECT_EQ(carriers(3), (std::vector{mode, secondMode, thirdMode}));
    EXPECT_EQ(carriers(5), (std::vector{secondMode, thirdMode}));
    EXPECT_TRUE(map.linkedFrom(map.findHostParameter(-1, 3)).empty());

    core.mode.setValue(7);
    map.refreshAll();
    EXPECT_EQ(map.getValue(secondMode), 0);
    // "Ex2 Mode" holds modes 6 to 9 at positions 1 to 4, so mode 7 is 2 / 4 = 0.5.
    EXPECT_EQ(map.getValue(thirdMode), 0.5f);
}

} // namespace
} // namespace lumaris
