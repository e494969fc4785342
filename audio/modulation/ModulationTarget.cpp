/*
 * Computes a target's output and keeps its ramp matched to its kind and scale. The ramp holds the
 * value times the scale, within a range scaled likewise. Each block starts from the ramp, or from
 * silence at audio rate, and gathers source times amount from the contributing slots.
 */
#include "audio/modulation/ModulationTarget.h"

#include "audio/maths/Float4.h"
#include "audio/modulation/ModulationSlot.h"

#include <cmath>

namespace lumaris {

float ModulationMatrix::TargetKind::depthFor(int sourceKind) const noexcept {
    // The first match wins, so a second entry for the same source kind has no effect.
    const auto listed = std::ranges::find(depths, sourceKind, &SourceKindDepth::sourceKind);
    return listed != depths.end() ? listed->depth : defaultDepth;
}

ModulationMatrix::Target::Target(wave::Environment& environment, int slotCount)
    : Producer(environment), base_(environment, 0.0f) {
    slots_.reserve(slotCount);
}

void ModulationMatrix::Target::setValue(float value) noexcept {
    value_ = value;
    moveBase(ParameterRamp::automaticTime);
}

void ModulationMatrix::Target::setScale(float scale) noexcept {
    scale_ = scale;
    // The range must change before the value, which is clamped to it. With value 1 and a range of
    // 0 to 1, going from scale 0.5 to -0.5 asks for -0.5, which the old range of 0 to 0.5 would
    // turn into 0.
    updateRange();
    moveBase(0.0f);
}

float ModulationMatrix::Target::depthFor(int sourceKind) const noexcept {
    return kind_ != nullptr ? kind_->depthFor(sourceKind) * scale_ : scale_;
}

wave::Block ModulationMatrix::Target::produce(wave::Buffer& output, int samples, wave::Mode) noexcept {
    const bool audioRate = kind_ != nullptr && kind_->audioRate;
    wave::Block sum = audioRate ? environment().silence() : base_.advanceAndRender(samples);
    bool modulated = false;
    bool constant = audioRate || sum.constant;
    // This pass only settles whether all inputs are constant, which decides how many samples the
    // mixing pass computes.
    for (const Slot* slot : slots_) {
        if (!slot->contributes())
            continue;
        modulated = true;
        constant = constant && slot->pullSource(samples).constant && slot->pullAmount(samples).constant;
    }
    if (!modulated)
        return {sum.samples, constant};

    const int length = constant ? 1 : samples;
    for (const Slot* slot : slots_) {
        if (!slot->contributes())
            continue;
        const auto addModulation = [](Float4 source, Float4 amount, Float4 total) { return source * amount + total; };
        mapBlock(output.data(), length, addModulation, slot->pullSource(samples).samples,
                 slot->pullAmount(samples).samples, sum.samples);
        // The first slot reads the base block and writes to the output; later slots add to the
        // output, so the ramp's own buffer is left alone.
        sum = output.block();
    }
    // Clamping waits until all slots are added, so that opposite ones can cancel out. A base of
    // 0.8 with +0.5 and -0.4 gives 0.9; clamping to 1 after each step would give 0.6.
    if (!audioRate) {
        const auto keepInRange = [minimum = Float4(base_.minimum()), maximum = Float4(base_.maximum())](Float4 x) {
            return clamp(x, minimum, maximum);
        };
        mapBlock(output.data(), length, keepInRange, output.data());
    }
    return constant ? output.fill(output[0], samples) : sum;
}

void ModulationMatrix::Target::setKind(const TargetKind& kind) noexcept {
    kind_ = &kind;
    updateRange();
}

void ModulationMatrix::Target::updateRange() noexcept {
    const TargetKind plainKind;
    const TargetKind& kind = kind_ != nullptr ? *kind_ : plainKind;
    // A negative scale swaps the edges: 0 to 1 at scale -0.5 becomes -0.5 to 0. The span and the
    // period are lengths, so they take the scale's magnitude.
    const auto [minimum, maximum] = std::minmax({scale_ * kind.minimum, scale_ * kind.maximum});
    base_.setRange(minimum, maximum, std::abs(scale_) * kind.rampRange);
    base_.setWrapPeriod(std::abs(scale_) * kind.wrapPeriod);
}

void ModulationMatrix::Target::moveBase(float glideMs) noexcept {
    base_.setTarget(value_ * scale_, glideMs);
    if (secondary_ != nullptr)
        secondary_->update();
}

} // namespace lumaris
