#include "window/filter/FilterCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumaris {
namespace {

/// For each slope, the share of the frequency range that the stop band takes to run out of the display.
constexpr std::array skirtShares{1.0f, 0.5f, 0.33f, 0.2f};
/// The share of the frequency range over which the pass band rises to the peak.
constexpr float shoulderShare = 0.2f;

/// The lengths and slopes of the pieces, as they are to the right of the cut-off. y grows downwards.
struct Proportions {
    Proportions(const FilterSketch& sketch, const FilterCurve::Frame& frame) {
        const float skirtShare = skirtShares[std::clamp<int>(sketch.slope, 0, skirtShares.size() - 1)];
        const auto width = static_cast<float>(frame.width);
        const auto peakHeight = static_cast<float>(frame.peakHeight);
        const auto displayHeight = static_cast<float>(frame.displayHeight);

        shoulderWidth = std::trunc(shoulderShare * width);
        skirtWidth = std::trunc(skirtShare * width);
        passBandWidth = 5 * displayHeight;
        peakY = (1 - sketch.peak) * peakHeight;
        floorY = std::trunc(1.1f * displayHeight);
        floorSlope = -2 * skirtShare;
        if (frame.hasHandles) {
            const float resonance = sketch.peak * 1.3f * peakHeight / shoulderWidth;
            peakY = std::trunc(peakY);
            shoulderSlope = 2.5f * resonance;
            skirtSlope = 2 / skirtShare * resonance;
        }
    }

    float shoulderWidth;
    float skirtWidth;
    float passBandWidth;
    float peakY;
    float floorY;
    float floorSlope;
    float shoulderSlope = 0;
    float skirtSlope = 0;
};

} // namespace

FilterCurve::FilterCurve(const FilterSketch& sketch, const Frame& frame, float cutoffX)
    : cutoffX_(frame.hasHandles ? std::trunc(cutoffX) : cutoffX), passBandY_(static_cast<float>(frame.peakHeight)) {
    const Proportions shape(sketch, frame);
    // A band-pass has two skirts, which leave the peak as gently as a shoulder does.
    const float skirtSlope =
        sketch.response == FilterSketch::Response::bandPass ? shape.shoulderSlope : shape.skirtSlope;

    if (sketch.response == FilterSketch::Response::lowPass) {
        belowCutoff_.fit(-shape.shoulderWidth, passBandY_, 0, 0, shape.peakY, -shape.shoulderSlope);
        flatUpTo_ = -shape.shoulderWidth;
        leftEnd_ = -shape.passBandWidth;
    } else {
        belowCutoff_.fit(-shape.skirtWidth, shape.floorY, -shape.floorSlope, 0, shape.peakY, -skirtSlope);
        leftEnd_ = -shape.skirtWidth;
    }

    if (sketch.response == FilterSketch::Response::highPass) {
        aboveCutoff_.fit(0, shape.peakY, shape.shoulderSlope, shape.shoulderWidth, passBandY_, 0);
        flatFrom_ = shape.shoulderWidth;
        rightEnd_ = shape.passBandWidth;
    } else {
        aboveCutoff_.fit(0, shape.peakY, skirtSlope, shape.skirtWidth, shape.floorY, shape.floorSlope);
        rightEnd_ = shape.skirtWidth;
    }
}

float FilterCurve::evaluate(float x) const {
    const float offset = x - cutoffX_;
    if (offset < flatUpTo_ || offset >= flatFrom_)
        return passBandY_;
    return (offset < 0 ? belowCutoff_ : aboveCutoff_).evaluate(offset);
}

} // namespace lumaris
