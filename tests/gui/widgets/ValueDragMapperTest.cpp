/*
 * Feeds wheel turns and drags to a mapper and compares the whole positions it returns. Fractions
 * stay in the mapper between calls, so each case gets a mapper of its own and its results depend
 * on the order of its inputs. Drags also depend on the time since restart().
 */
#include "gui/widgets/values/ValueDragMapper.h"

#include "tests/support/native/NativePlatform.h"

#include <gtest/gtest.h>
#include <vector>

namespace lumaris::gui {
namespace {

std::vector<int> wheelSteps(int steps, std::initializer_list<float> turns, Modifiers modifiers = {}) {
    ValueDragMapper mapper;
    mapper.steps = steps;
    std::vector<int> moved;
    for (const float step : turns)
        moved.push_back(mapper.mapWheel(step, modifiers));
    return moved;
}

TEST(ValueDragMapper, SlowNotchMovesAFewPositionsControlByExactlyOne) {
    constexpr float slowNotch = 0.002f;
    EXPECT_EQ(wheelSteps(3, {slowNotch, slowNotch, -slowNotch}), (std::vector{1, 1, -1}));
    EXPECT_EQ(wheelSteps(20, {1, 0.5f, -1}), (std::vector{1, 1, -1})) << "never more than one a turn";
    EXPECT_EQ(wheelSteps(20, {slowNotch, slowNotch}, Modifiers::shift), (std::vector{0, 0}));
    EXPECT_EQ(wheelSteps(4096, {slowNotch, slowNotch, slowNotch, slowNotch, slowNotch}), (std::vector{8, 8, 8, 8, 8}))
        << "8.192 a notch, the fractions carried over";
    // Shift takes a tenth: 0.1 * 4096 = 409.6 becomes 40.96, of which 40 positions are handed out.
    EXPECT_EQ(wheelSteps(4096, {0.1f, -0.1f}, Modifiers::shift), (std::vector{40, -40}));
}

TEST(ValueDragMapper, DragTakesTheLengthOfTheRangeAndSlowsWhenSlow) {
    // At full speed 200 pixels cover the range, so 10 pixels are 10 / 200 * 4096 = 204.8
    // positions, or 20.48 with shift. With 10 steps, 19 + 2 = 21 pixels make one step and leave 1
    // pixel over, so -200 then gives -199 / 20 = -9.95, cut to -9.
    const struct {
        int steps;
        std::uint32_t afterMs;
        std::initializer_list<int> pixels;
        Modifiers modifiers;
        std::vector<int> moved;
    } drags[] = {
        {4096, 20, {200}, {}, {4096}},                              // as fast as it gets
        {4096, 1000, {10}, {}, {38}},                               // 0.01 pixels a millisecond: 0.19 of the way
        {4096, 0, {10}, Modifiers::shift | Modifiers::ctrl, {204}}, // no action: a fast plain drag
        {4096, 0, {10, 10}, Modifiers::shift, {20, 20}},
        {10, 1000, {19, 2, -200}, {}, {0, 1, -9}}, // 20 pixels a step, unslowed, the fraction kept
        {10, 0, {-200}, Modifiers::shift, {-1}},
    };
    for (const auto& drag : drags) {
        ValueDragMapper mapper;
        mapper.steps = drag.steps;
        mapper.restart();
        support::advanceClock(drag.afterMs);
        std::vector<int> moved;
        for (const int pixels : drag.pixels)
            moved.push_back(mapper.mapDrag(pixels, drag.modifiers));
        EXPECT_EQ(moved, drag.moved) << drag.steps << " steps after " << drag.afterMs << " ms";
    }
}

} // namespace
} // namespace lumaris::gui
