#pragma once

#include "audio/filters/SvfCascade.h"

namespace lumaris {

/// The characterful filter: a state-variable filter, three times oversampled, with a cubic term that tames its
/// resonance and a soft clipper behind it. This class turns frequency and peak into coefficients; a subclass gives
/// the filter its character by choosing how. Its output is bounded whatever the input.
class StateVariableFilter : public GenericFilter::ParallelFilterUnit {
public:
    /// The clipper's curve: atan(x) below 0 and atan(shape * x) / shape above, level beyond +-40.
    class ClipTable : public FunctionTable {
    public:
        explicit ClipTable(float shape);

    private:
        struct ClipFunction;
    };

    struct Character {
        float resonance; ///< The first stage's damping is 2 * (1 - resonance^(1/4)): above 1 it oscillates.
        float cubic;
        float clipScale; ///< 0.1 is nearly linear, 10 saturates hard. Small signals keep their level.
    };

    /// With the symmetrical clipper that all plain filters share.
    explicit StateVariableFilter(wave::Environment& environment);
    /// The table must outlive the filter.
    StateVariableFilter(wave::Environment& environment, const ClipTable& clipTable);

    void reset() noexcept override { cascade_.reset(); }

protected:
    static constexpr float gentlestClipScale = 0.1f;

    /// Nearly linear, and just short of oscillating at full peak.
    static Character plainCharacter(float peak) noexcept {
        return {.resonance = std::min(peak, 0.999f), .cubic = 0.0f, .clipScale = gentlestClipScale};
    }

    virtual Character coefficients(float /*frequencyLog2Hz*/, float peak) const noexcept {
        return plainCharacter(peak);
    }
    /// Drives the filter harder; the output is turned down by as much.
    virtual float inputGain() const noexcept { return 1.0f; }

private:
    // The curves that the shared tables sample.
    struct FreqFunction;
    struct DampFunction;
    struct DampLimitFunction;
    struct Tables;

    void processLanes(const Lanes& lanes, std::span<Float4> frames) noexcept override;
    SvfCascade::Coefficients coefficientsAt(const Lanes& lanes, int sample) const noexcept;

    const Tables& tables_;
    const ClipTable& clipTable_;
    SvfCascade cascade_;
    float sampleRateHz_ = 0.0f;
    float sampleRateLog2Hz_ = 0.0f;
};

} // namespace lumaris
