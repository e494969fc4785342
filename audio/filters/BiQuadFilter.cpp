/*
 * Runs the signal through one, two or four recursive sections in a row. Each block is cut into
 * segments; at the start of each, the controls found there are compared with the last design, and
 * new coefficients are computed only if something differs. The sections' states carry on across
 * segments, blocks and coefficient changes until a reset or a run-away clears them.
 */
#include "audio/filters/BiQuadFilter.h"

#include <cmath>
#include <numbers>

namespace lumaris {
namespace {

using Response = GenericFilter::Response;

constexpr double lowestCutoffHz = 1.0;
// Keeps the angle below pi/2, where its tangent would run off to infinity.
constexpr double highestCutoffShareOfRate = 0.49;
constexpr double butterworthDamping = 1.4142135;
constexpr double fullPeakDamping = 0.02;
/// Section i after the first takes (4 - i) times this share of the peak.
constexpr double furtherPeakShare = 0.035;

} // namespace

void BiQuadFilter::compute(const Design& design, Coefficients& coefficients) noexcept {
    const double rateHz = design.sampleRateHz;
    // The order of the arguments turns a NaN frequency into the lowest cut-off. At 48 kHz a value
    // of 20, about 1 MHz, comes down to 23520 Hz.
    const double cutoffHz = std::min(std::max(lowestCutoffHz, double{std::exp2(design.frequencyLog2Hz)}),
                                     highestCutoffShareOfRate * rateHz);
    const double angle = std::numbers::pi * cutoffHz / rateHz;
    const auto peakOf = [&](int section) {
        // At full peak four sections get 1, 0.105, 0.07 and 0.035.
        return section == 0 ? double{design.peak} : (maximumStages - section) * furtherPeakShare * design.peak;
    };

    if (design.response == Response::bandPass) {
        const double centre = -2.0 * std::cos(2.0 * angle);
        coefficients.x1Weight = 0.0;
        coefficients.x2Weight = -1.0;
        for (int i = 0; i < design.sectionCount; ++i) {
            // Peak shrinks the angle, at full peak to half in the first section, which raises k
            // and narrows the band while the gain at its centre stays 1. The cap keeps the tangent
            // finite and positive at high cut-offs.
            const double k = 1.0 / std::tan(std::min((1.0 - 0.5 * peakOf(i)) * angle, 1.0));
            const double norm = 1.0 / (k + 1.0);
            coefficients.sections[i] = {norm, centre * norm * k, (k - 1.0) * norm};
        }
        return;
    }

    const bool lowPass = design.response == Response::lowPass;
    // A high-pass section is the low-pass one with k inverted and the sign of the one-sample terms
    // turned.
    const double k = lowPass ? 1.0 / std::tan(angle) : std::tan(angle);
    const double sign = lowPass ? 1.0 : -1.0;
    coefficients.x1Weight = sign * 2.0;
    coefficients.x2Weight = 1.0;
    for (int i = 0; i < design.sectionCount; ++i) {
        const double d = std::lerp(butterworthDamping, fullPeakDamping, peakOf(i)) * k;
        const double norm = 1.0 / (1.0 + d + k * k);
        coefficients.sections[i] = {norm, sign * 2.0 * (1.0 - k * k) * norm, (1.0 - d + k * k) * norm};
    }
}

void BiQuadFilter::process(const GenericFilter::Signals& signals, wave::Buffer& output, int samples) noexcept {
    const auto run = stageCount() == 1   ? &BiQuadFilter::filter<1>
                     : stageCount() == 2 ? &BiQuadFilter::filter<2>
                                         : &BiQuadFilter::filter<maximumStages>;
    for (int start = 0; start < samples;) {
        follow(signals.frequencyLog2Hz[start], signals.peak[start]);
        const int end = endOfSegment(signals, start, samples);
        (this->*run)(signals.input.samples + start, &output[start], end - start);
        start = end;
    }

    if (hasRunAway(output.data(), samples)) {
        // Bad values in the states would otherwise feed back into the blocks that follow.
        std::fill_n(sections_.begin(), stageCount(), Section{});
        output.fill(0.0f, samples);
    }
}

void BiQuadFilter::follow(float frequencyLog2Hz, float peak) noexcept {
    const Design design{response, environment().sampleRate(), frequencyLog2Hz, peak, stageCount()};
    // The empty first design has a sample rate of zero, so the first call computes.
    if (design != design_) {
        design_ = design;
        compute(design, coefficients_);
    }
}

// Denormals are left to the flush-to-zero mode in which the plug-in processes.
template <int SectionCount>
void BiQuadFilter::filter(const float* input, float* output, int samples) noexcept {
    const double x1Weight = coefficients_.x1Weight;
    const double x2Weight = coefficients_.x2Weight;
    std::array<Coefficients::Section, SectionCount> coefficients;
    std::copy_n(coefficients_.sections.begin(), SectionCount, coefficients.begin());
    std::array<Section, SectionCount> sections;
    std::copy_n(sections_.begin(), SectionCount, sections.begin());
    for (int i = 0; i < samples; ++i) {
        double x = input[i];
#pragma GCC unroll 4
        for (int j = 0; j < SectionCount; ++j) {
            const auto [gain, a1, a2] = coefficients[j];
            Section& s = sections[j];
            const double y = gain * (x1Weight * s.x1 + x2Weight * s.x2) - a2 * s.y2 + gain * x - a1 * s.y1;
            s = {x, s.x1, y, s.y1};
            x = y;
        }
        output[i] = static_cast<float>(x);
    }
    std::ranges::copy(sections, sections_.begin());
}

} // namespace lumaris
