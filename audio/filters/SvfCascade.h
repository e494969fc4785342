#pragma once

#include "audio/filters/FilterUnit.h"
#include "audio/maths/FunctionTable.h"

namespace lumaris {

/// The arithmetic of the state-variable filter, for four signals at once: one, two or four stages and a soft clipper.
/// Each stage takes every sample x three times through
///     low  += f * band
///     high  = x - q * band - low
///     band += f * high - cubic * band^3
/// and then clamps band to +-1 and low to +-10. Only the first stage has the cubic term and the input gain.
class SvfCascade {
public:
    static constexpr int maximumStages = GenericFilter::FilterUnit::maximumStages;

    /// A lane whose f and cubic are 0 keeps its state.
    struct Coefficients {
        Float4 f;
        std::array<Float4, maximumStages> q;
        Float4 cubic;
        Float4 inputGain;
        /// The output is clip(y * clipScale) * outputGain.
        Float4 clipScale;
        Float4 outputGain;
    };

    struct StageState {
        Float4 low;
        Float4 band;
    };

    void process(std::span<Float4> frames, GenericFilter::Response response, int stageCount,
                 const Coefficients& coefficients, const FunctionTable& clip) noexcept;
    void reset() noexcept { states_ = {}; }

private:
    std::array<StageState, maximumStages> states_;
};

} // namespace lumaris
