#pragma once

#include "audio/filters/FilterUnit.h"

namespace lumaris {

/// The clean filter: one, two or four identical second-order sections, from Butterworth at peak 0 to barely damped at
/// peak 1. It works in double precision, since with floats the poles of a very low cut-off leave the unit circle. If it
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

        bool operator==(const Design&) const = default;
    };

    struct Coefficients {
        static Coefficients of(const Design& design) noexcept;

        double b0, b1, b2, a1, a2;
    };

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
