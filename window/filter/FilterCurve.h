#pragma once

#include "gui/drawing/Cubic.h"

#include <limits>

namespace lumaris {

/// What the display shows of one filter, in the units of its parameters.
struct FilterSketch {
    enum class Response { lowPass, highPass, bandPass };

    float frequency = 0; ///< 0..1.
    float peak = 0;      ///< 0..1.
    Response response = Response::lowPass;
    int slope = 1; ///< 0..3, steeper upwards.
    float panOctaves = 0;
    bool enabled = true;

    friend bool operator==(const FilterSketch&, const FilterSketch&) = default;
};

/// The outline drawn for a filter: a sketch made of cubic pieces, not its computed response. x is in the display's
/// pixels; y counts down from the display's top margin.
class FilterCurve final : public gui::Curve {
public:
    struct Frame {
        int width;         ///< Of the frequency range.
        int peakHeight;    ///< From the highest peak down to the pass band.
        int displayHeight; ///< The stop band runs out below it.
        bool hasHandles;   ///< A display with handles draws a pointed resonance, on whole pixels.
    };

    FilterCurve(const FilterSketch& sketch, const Frame& frame, float cutoffX);

    /// The columns between which the outline is to be drawn.
    int left() const { return static_cast<int>(cutoffX_ + leftEnd_); }
    int right() const { return static_cast<int>(cutoffX_ + rightEnd_); }

    float evaluate(float x) const override;

private:
    float cutoffX_;
    gui::Cubic belowCutoff_; ///< Like all that follows, with x = 0 at the cut-off.
    gui::Cubic aboveCutoff_;
    float leftEnd_;
    float rightEnd_;
    float flatUpTo_ = -std::numeric_limits<float>::infinity(); ///< Where a pass band meets the resonance.
    float flatFrom_ = std::numeric_limits<float>::infinity();
    float passBandY_;
};

} // namespace lumaris
