#pragma once

#include "audio/filters/FilterUnit.h"

namespace lumaris {

/// The clean filter: one, two or four second-order sections, from Butterworth at peak 0 to barely damped at peak 1.
/// Only the first section takes the full peak; the further ones take a small resonance that follows it, as the further
/// stages of the state-variable filter do, so that a steeper slope does not multiply the resonance. It works in double
/// precision, since with floats the poles of a very low cut-off leave the unit circle. If it
/// ever blows up it starts afresh, with one block of silence.
class BiQuadFilter final : public GenericFilter::FilterUnit {
public:
    explicit BiQuadFilter(wave::Environment& environment) noexcept : FilterUnit(environment) {}

    void process(const GenericFilter::Signals& signals, wave::Buffer& output, int samples) noexcept override;
    void reset() noexcept override { sections_ = {}; }

private:
    struct Design {
        GenericFilter::Response response;
        float sampleRateHz;
        float frequencyLog2Hz;
        float peak;
        int sectionCount;

        bool operator==(const Design&) const = default;
    };

    /// A section computes y = gain (x + x1Weight x1 + x2Weight x2) - a1 y1 - a2 y2, where the weights depend on the
    /// response only and so are the same in every section.
    struct Coefficients {
        struct Section {
            double gain, a1, a2;
        };

        double x1Weight, x2Weight;
        std::array<Section, maximumStages> sections;
    };

    /// The coefficients of the sections in use.
    static void compute(const Design& design, Coefficients& coefficients) noexcept;

    struct Section {
        double x1, x2, y1, y2;
    };

    void follow(float frequencyLog2Hz, float peak) noexcept;
    template <int SectionCount>
    void filter(const float* input, float* output, int samples) noexcept;

    Design design_{};
    Coefficients coefficients_{};
    std::array<Section, maximumStages> sections_{};
};

} // namespace lumaris
