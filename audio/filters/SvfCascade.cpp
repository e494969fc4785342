#include "audio/filters/SvfCascade.h"

namespace lumaris {
namespace {

using Response = GenericFilter::Response;
using Coefficients = SvfCascade::Coefficients;
using StageState = SvfCascade::StageState;

constexpr int passesPerSample = 3;

StageState limited(Float4 low, Float4 band) noexcept {
    constexpr float lowLimit = 10.0f;
    constexpr float bandLimit = 1.0f;
    return {clamp(low, -lowLimit, lowLimit), clamp(band, -bandLimit, bandLimit)};
}

/// The first stage. Its speed is the length of the chain from one band value to the next, so the new low value is
/// substituted into the band formula: both then follow from the old state, side by side.
class NonlinearStage {
public:
    explicit NonlinearStage(const Coefficients& c) noexcept
        : f_(c.f), q_(c.q[0]), cubic_(c.cubic), retention_(1.0f - f_ * (q_ + f_)) {}

    template <Response Kind>
    [[gnu::always_inline]] Float4 next(StageState& state, Float4 x) const noexcept {
        auto [low, band] = state;
        Float4 high;
#pragma GCC unroll 3
        for (int pass = 0; pass < passesPerSample; ++pass) {
            const Float4 drive = f_ * (x - low);
            low += f_ * band;
            high = x - low - q_ * band;
            band = (retention_ * band + drive) - (cubic_ * band) * (band * band);
        }
        state = limited(low, band);
        return Kind == Response::lowPass ? state.low : Kind == Response::highPass ? high : state.band;
    }

private:
    Float4 f_, q_, cubic_, retention_;
};

/// A further stage. Being linear, its three passes add up to a weighted sum of the band value and of the gap between
/// the input and the low value; the weights are found by taking each of the two through the passes on its own.
class LinearStage {
public:
    LinearStage() = default;
    LinearStage(Float4 f, Float4 q) noexcept
        : perGap_(afterPasses(f, q, 1.0f, 0.0f)), perBand_(afterPasses(f, q, 0.0f, 1.0f)) {}

    template <Response Kind>
    [[gnu::always_inline]] Float4 next(StageState& state, Float4 x) const noexcept {
        const Float4 gap = x - state.low;
        const Float4 high = perGap_.high * gap + perBand_.high * state.band;
        state = limited(state.low + (perGap_.lowChange * gap + perBand_.lowChange * state.band),
                        perGap_.band * gap + perBand_.band * state.band);
        return Kind == Response::lowPass ? state.low : Kind == Response::highPass ? high : state.band;
    }

private:
    struct Weights {
        Float4 lowChange, high, band;
    };

    static Weights afterPasses(Float4 f, Float4 q, Float4 gap, Float4 band) noexcept {
        Weights w{.lowChange = 0.0f, .high = 0.0f, .band = band};
        for (int pass = 0; pass < passesPerSample; ++pass) {
            w.lowChange += f * w.band;
            w.high = gap - w.lowChange - q * w.band;
            w.band += f * w.high;
        }
        return w;
    }

    Weights perGap_, perBand_;
};

/// All stages and the clipper share one loop, so that the others are computed while the first waits for its results.
template <Response Kind, std::size_t LinearCount>
void run(std::span<Float4> frames, StageState* storedStates, const Coefficients& c,
         const FunctionTable& clip) noexcept {
    const NonlinearStage first(c);
    std::array<LinearStage, LinearCount> further;
    for (std::size_t i = 0; i < LinearCount; ++i)
        further[i] = LinearStage(c.f, c.q[i + 1]);
    std::array<StageState, LinearCount + 1> states;
    std::copy_n(storedStates, states.size(), states.begin());
    const Float4 clipScale = c.clipScale * clip.inverseStep();

    for (Float4& frame : frames) {
        Float4 y = first.next<Kind>(states[0], c.inputGain * frame);
#pragma GCC unroll 3
        for (std::size_t i = 0; i < LinearCount; ++i)
            y = further[i].template next<Kind>(states[i + 1], y);
        frame = clip.lookupScaled(y * clipScale) * c.outputGain;
    }
    std::ranges::copy(states, storedStates);
}

template <Response Kind>
constexpr auto kernelFor(int stageCount) noexcept {
    return stageCount == 1 ? run<Kind, 0> : stageCount == 2 ? run<Kind, 1> : run<Kind, SvfCascade::maximumStages - 1>;
}

} // namespace

void SvfCascade::process(std::span<Float4> frames, Response response, int stageCount, const Coefficients& coefficients,
                         const FunctionTable& clip) noexcept {
    const auto kernel = response == Response::lowPass    ? kernelFor<Response::lowPass>(stageCount)
                        : response == Response::highPass ? kernelFor<Response::highPass>(stageCount)
                                                         : kernelFor<Response::bandPass>(stageCount);
    kernel(frames, states_.data(), coefficients, clip);
}

} // namespace lumaris
