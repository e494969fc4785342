/*
 * Turns the frequency and peak signals of up to four lanes into cascade coefficients and runs the
 * cascade over the block. processLanes cuts the block into segments; for each, coefficientsAt asks
 * the virtual coefficients for the character of every connected lane and looks up frequency and
 * damping in curves sampled beforehand. Those tables are built once, on first use, and shared by
 * all filters. The cascade keeps its state from one segment to the next, so segments must run in
 * order.
 */
#include "audio/filters/StateVariableFilter.h"

#include <cmath>
#include <numbers>

namespace lumaris {
namespace {

/// Muting self-oscillation takes a higher resonance down to this, where the filter still rings but dies away.
constexpr float highestMutedResonance = 0.9f;
/// The further stages add a little resonance of their own, so much per unit of peak.
constexpr std::array<float, SvfCascade::maximumStages - 1> furtherStageResonance{0.105f, 0.07f, 0.035f};

} // namespace

/// The frequency coefficient, from the cut-off in octaves relative to the sample rate.
struct StateVariableFilter::FreqFunction {
    double operator()(double octavesAboveSampleRate) const {
        constexpr double oversampledAngle = std::numbers::pi / 3.0;
        // The argument is taken in single precision, as the filter computes it.
        const double shareOfRate = std::min(std::exp2(double{static_cast<float>(octavesAboveSampleRate)}), 1.0);
        // At a quarter of the sample rate the argument is -2, the share 0.25 and the result 2 *
        // sin(pi / 12), about 0.52. The bound of 0.95 takes over from about 0.47 of the rate.
        return std::min(2.0 * std::sin(shareOfRate * oversampledAngle), 0.95);
    }
};

struct StateVariableFilter::DampFunction {
    double operator()(double resonance) const { return 2.0 * (1.0 - std::sqrt(std::sqrt(resonance))); }
};

/// The highest damping at which the filter is stable with the frequency coefficient f.
struct StateVariableFilter::DampLimitFunction {
    // The limit drops below 2 only once f passes about 0.73; at 0.95 it is about 1.16. The branch
    // keeps the table's first point, f = 0, out of the division.
    double operator()(double f) const { return f <= 0.01 ? 2.0 : std::min(2.0 / f - f, 2.0); }
};

struct StateVariableFilter::ClipTable::ClipFunction {
    double operator()(double x) const { return x >= 0.0 ? std::atan(shape * x) / shape : std::atan(x); }

    double shape;
};

struct StateVariableFilter::Tables {
    static const Tables& shared() {
        static const Tables tables;
        return tables;
    }

    const ClipTable clip{1.0f};
    const FunctionTable frequency{8192, FreqFunction{}, -30.0f, 20.0f};
    const FunctionTable damping{4096, DampFunction{}, 0.0f, 5.0f};
    const FunctionTable dampingLimit{8192, DampLimitFunction{}, 0.0f, 1.0f};
};

StateVariableFilter::ClipTable::ClipTable(float shape)
    : FunctionTable(8192, ClipFunction{.shape = shape}, -40.0f, 40.0f) {}

StateVariableFilter::StateVariableFilter(wave::Environment& environment)
    : StateVariableFilter(environment, Tables::shared().clip) {}

StateVariableFilter::StateVariableFilter(wave::Environment& environment, const ClipTable& clipTable)
    : ParallelFilterUnit(environment), tables_(Tables::shared()), clipTable_(clipTable) {}

void StateVariableFilter::processLanes(const Lanes& lanes, std::span<Float4> frames) noexcept {
    if (sampleRateHz_ != environment().sampleRate()) {
        sampleRateHz_ = environment().sampleRate();
        sampleRateLog2Hz_ = std::log2(sampleRateHz_);
    }

    const auto samples = static_cast<int>(frames.size());
    for (int start = 0; start < samples;) {
        // The segment ends where the first connected lane ends it, because all lanes share one set
        // of coefficients, read at its first sample.
        int end = samples;
        for (const auto& lane : lanes)
            if (lane)
                end = endOfSegment(*lane, start, end);
        cascade_.process({frames.begin() + start, frames.begin() + end}, response, stageCount(),
                         coefficientsAt(lanes, start), clipTable_);
        start = end;
    }
}

SvfCascade::Coefficients StateVariableFilter::coefficientsAt(const Lanes& lanes, int sample) const noexcept {
    SvfCascade::Coefficients c{
        .f = 0.0f, .q = {}, .cubic = 0.0f, .inputGain = inputGain(), .clipScale = 1.0f, .outputGain = 0.0f};
    Float4 frequency, peak, resonance, inUse;
    for (int lane = 0; lane < Float4::lanes; ++lane) {
        const auto& signals = lanes[lane];
        if (!signals)
            continue;
        Character character = coefficients(signals->frequencyLog2Hz[sample], signals->peak[sample]);
        // Only resonance above the threshold is blended, so muting never raises it: 1.3 becomes
        // 0.9 at signal 0, 1.1 at 0.5 and stays 1.3 at 1.
        if (signals->selfOscillation.samples != nullptr && character.resonance > highestMutedResonance)
            character.resonance =
                std::lerp(highestMutedResonance, character.resonance, signals->selfOscillation[sample]);

        inUse.set(lane, 1.0f);
        frequency.set(lane, signals->frequencyLog2Hz[sample]);
        peak.set(lane, signals->peak[sample]);
        resonance.set(lane, character.resonance);
        c.cubic.set(lane, character.cubic);
        c.clipScale.set(lane, character.clipScale);
    }

    // The table gives an unconnected lane a coefficient too; multiplying by 0 freezes that lane's
    // state.
    c.f = inUse * tables_.frequency.lookup(frequency - sampleRateLog2Hz_);
    // Undoes both gains for small signals: input gain 4 and clip scale 0.1 give 2.5, and 4 * 0.1 *
    // 2.5 = 1.
    c.outputGain = 1.0f / (c.inputGain * c.clipScale);
    const Float4 dampingLimit = tables_.dampingLimit.lookup(c.f);
    for (int stage = 0; stage < stageCount(); ++stage) {
        const Float4 stageResonance = stage == 0 ? resonance : furtherStageResonance[stage - 1] * peak;
        c.q[stage] = min(tables_.damping.lookup(stageResonance), dampingLimit);
    }
    return c;
}

} // namespace lumaris
