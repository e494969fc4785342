#include "audio/levels/GainAdjuster.h"

#include "audio/maths/Kernels.h"

#include <algorithm>
#include <cmath>

namespace lumaris {
namespace {

/// The ratio rises by a factor of e in this time at the most, about 6 dB a second.
constexpr float riseSeconds = 1.5f;
/// How far the ratio may lag behind the ratio of the levels.
constexpr float largestLag = 0.5f;
/// While the ratio is above this, it follows the measured level down at once as long as the allowed level does not
/// rise.
constexpr float mildCut = 0.25f;
/// A measured level below -80 dB is no threat, and a filter's output may hold such an offset while its input is silent.
constexpr float inaudibleLevel = 1e-4f;

/// Whether the measured level is nowhere audibly above the allowed one. Looks at whole groups of four.
bool isNeverLouder(const float* measured, const float* allowed, int samples) noexcept {
    for (int i = 0; i < samples; i += Float4::lanes) {
        const Float4 level = Float4::load(measured + i);
        if (((level >= inaudibleLevel) & (level > Float4::load(allowed + i))).any())
            return false;
    }
    return true;
}

} // namespace

GainAdjuster::GainAdjuster(wave::Environment& environment) : Filter(environment), gain(environment, 1.0f) {
    gain.setRange(-1.0f, 1.0f);
    registerForReset();
}

void GainAdjuster::setLevels(wave::Producer& measured, wave::Producer& allowed) noexcept {
    measuredLevel_ = &measured;
    allowedLevel_ = &allowed;
}

wave::Block GainAdjuster::process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly || measuredLevel_ == nullptr)
        return input;

    if (const float rateHz = environment().sampleRate(); rateHz != riseRateHz_) {
        riseRateHz_ = rateHz;
        risePerSample_ = std::exp(1.0f / (riseSeconds * rateHz));
    }
    const wave::Block allowed = allowedLevel_->pullOutput(samples);
    const wave::Block measured = measuredLevel_->pullOutput(samples);
    const wave::Block factor = gain.advanceAndRender(samples);
    if (ratio_ == 1.0f && isNeverLouder(measured.samples, allowed.samples, samples)) {
        multiplyBlock(factor.samples, input.samples, output.data(), samples);
        if (samples > 0) {
            previousMeasured_ = measured.samples[samples - 1];
            previousAllowed_ = allowed.samples[samples - 1];
        }
        return output.block();
    }

    float ratio = ratio_;
    float previous = previousMeasured_;
    float previousAllowed = previousAllowed_;
    for (int i = 0; i < samples; ++i) {
        const float level = measured.samples[i];
        const float allowedLevel = allowed.samples[i];
        if (level >= inaudibleLevel) {
            const float share = allowedLevel / level;
            const float wanted = share >= 0.0f ? std::min(share, 1.0f) : 0.0f;
            const bool filterQuietens = level < previous && allowedLevel <= previousAllowed && ratio >= mildCut;
            const float rise = filterQuietens ? risePerSample_ * (previous / level) : risePerSample_;
            // In this order a ratio that is not a number falls back to the lowest one allowed.
            ratio = std::min(wanted, std::max(wanted * largestLag, ratio * rise));
        }
        previous = level;
        previousAllowed = allowedLevel;
        output[i] = factor.samples[i] * input.samples[i] * ratio;
    }
    ratio_ = ratio;
    previousMeasured_ = previous;
    previousAllowed_ = previousAllowed;
    return output.block();
}

} // namespace lumaris
