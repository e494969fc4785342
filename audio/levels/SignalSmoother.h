#pragma once

#include "audio/graph/Filter.h"
#include "audio/maths/LaneBuffers.h"
#include "audio/maths/TwoPoleSmoothing.h"

namespace lumaris {

/// Follows the level of a signal with a critically damped two-pole low-pass. Its coefficient is fixed for the sample
/// rate at construction. If it ever blows up it starts afresh, with one block of silence. Audio thread only.
class SignalSmoother final : public wave::Filter {
public:
    enum class Input { asIs, rectified };

    /// Runs up to four smoothers, which must not feed each other, in the time of one: the recurrence is bound by
    /// latency, so the other three lanes come free. It outlives its members.
    class Bank final : public wave::Component {
    public:
        explicit Bank(wave::Environment& environment) : Component(environment), buffers_(environment) {}

    private:
        friend class SignalSmoother;

        int join(SignalSmoother& smoother, float cutoffHz, Input input) noexcept;
        void clear(int lane) noexcept;
        void process(int samples) noexcept;
        void smooth(std::span<Float4> frames) noexcept;

        std::array<SignalSmoother*, Float4::lanes> members_{};
        TwoPoleSmoothing<Float4> smoothing_{0.0f};
        Float4 mirror_{1.0f}; ///< -1 in the lanes that rectify: max(x, mirror * x) is then |x|.
        LaneBuffers buffers_;
    };

    SignalSmoother(Bank& bank, float cutoffHz, Input input);
    ~SignalSmoother() override;

    void reset() noexcept override;

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    Bank& bank_;
    const int lane_;
};

} // namespace lumaris
