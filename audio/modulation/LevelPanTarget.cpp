/*
 * Derives a left and a right value from a level and a pan, by the cheapest route the current state
 * allows. Unmodulated targets are served by two ramps, which update() aims at values computed once
 * from the base values; modulated ones are combined sample by sample. The object registers with
 * both targets as their secondary target while it lives.
 */
#include "audio/modulation/LevelPanTarget.h"

#include "audio/maths/Kernels.h"

#include <functional>

namespace lumaris {
namespace {

using Law = LevelPanTarget::Law;

// Works on whole vectors because the kernels do; update() passes the same value in all lanes.
Float4 leftValue(Law law, Float4 level, Float4 pan) noexcept {
    return law == Law::balance ? balancedLeft(level, pan) : level + pan;
}

Float4 rightValue(Law law, Float4 level, Float4 pan) noexcept {
    return law == Law::balance ? balancedRight(level, pan) : level - pan;
}

} // namespace

// The ranges are set before update() gives the ramps their first targets, so those values are
// already held within the level's range.
LevelPanTarget::LevelPanTarget(ModulationMatrix& matrix, int levelTarget, int panTarget, Law law)
    : MultiProducer(matrix.environment()), level_(matrix.target(levelTarget)), pan_(matrix.target(panTarget)),
      law_(law), left_(environment(), 0.0f), right_(environment(), 0.0f) {
    level_.setSecondaryTarget(this);
    pan_.setSecondaryTarget(this);
    if (const auto* kind = level_.kind())
        for (auto* side : {&left_, &right_})
            side->setRange(kind->minimum, kind->maximum, kind->rampRange);
    update();
}

// Unregisters so that the targets keep no pointer to a destroyed object. This is why they must
// still exist here.
LevelPanTarget::~LevelPanTarget() {
    level_.setSecondaryTarget(nullptr);
    pan_.setSecondaryTarget(nullptr);
}

LevelPanTarget::Blocks LevelPanTarget::produce(Buffers& outputs, int samples, wave::Mode) noexcept {
    // Both targets are pulled before any shortcut is taken, so neither falls behind the other.
    const wave::Block level = level_.pullOutput(samples);
    const wave::Block pan = pan_.pullOutput(samples);
    // A centred pan leaves both sides equal to the level under either law, so one block serves as
    // both outputs.
    if (pan.holds(0.0f))
        return {level, level};
    // With no slots attached, the ramps already aim at the combined values. A sum-and-difference
    // level of 0.9 with pan 0.3 asks for 1.2 on the left and 0.6 on the right, and the left is
    // then limited to the level's range.
    if (level_.slots().empty() && pan_.slots().empty())
        return {left_.pullOutput(samples), right_.pullOutput(samples)};

    auto& [left, right] = outputs;
    if (law_ == Law::balance) {
        levelPanBlock(level.samples, pan.samples, left.data(), right.data(), samples);
    } else {
        mapBlock(left.data(), samples, std::plus<Float4>(), level.samples, pan.samples);
        mapBlock(right.data(), samples, std::minus<Float4>(), level.samples, pan.samples);
    }
    return {left.block(), right.block()};
}

// The lanes are all equal, so lane 0 holds the result.
void LevelPanTarget::update() noexcept {
    left_.setTarget(leftValue(law_, level_.value(), pan_.value())[0]);
    right_.setTarget(rightValue(law_, level_.value(), pan_.value())[0]);
}

} // namespace lumaris
