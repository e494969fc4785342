#include "audio/levels/GainAdjuster.h"

#include "audio/maths/Float4.h"

namespace lumaris {
namespace {

constexpr float deepestCut = 0.1f;

} // namespace

GainAdjuster::GainAdjuster(wave::Environment& environment) : Filter(environment), gain(environment, 1.0f) {
    gain.setRange(-1.0f, 1.0f);
}

void GainAdjuster::setLevels(wave::Producer& measured, wave::Producer& allowed) noexcept {
    measuredLevel_ = &measured;
    allowedLevel_ = &allowed;
}

wave::Block GainAdjuster::process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly || measuredLevel_ == nullptr)
        return input;

    const auto adjust = [](Float4 x, Float4 factor, Float4 allowed, Float4 measured) {
        return factor * x * select(measured > 0.0f, clamp(allowed / measured, deepestCut, 1.0f), 1.0f);
    };
    const wave::Block allowed = allowedLevel_->pullOutput(samples);
    const wave::Block measured = measuredLevel_->pullOutput(samples);
    mapBlock(output.data(), samples, adjust, input.samples, gain.advanceAndRender(samples).samples, allowed.samples,
             measured.samples);
    return output.block();
}

} // namespace lumaris
