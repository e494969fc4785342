#pragma once

#include "audio/sources/XLFO.h"

namespace lumaris {

/// The rate of a step oscillator in Hz: either a free-running value, or a note length at the host's tempo, in which
/// case it also keeps the oscillator in step with the song. Audio thread only.
class XLFOFreqController final : public wave::Producer {
public:
    /// The length of one cycle.
    enum class SyncMode {
        Free,
        SixteenBars,
        EightBars,
        FourBars,
        TwoBars,
        Bar,
        Half,
        Quarter,
        Eighth,
        Sixteenth,
        ThirtySecond,
        SixtyFourth,
    };

    XLFOFreqController(XLFO& oscillator, wave::Producer& freeRateHz);

    Property<SyncMode> syncMode{nullptr, SyncMode::Free};
    /// Multiplies the synchronised rate, from 0.5 to 2.
    ParameterInput multiplier;

    /// Takes effect with the next block. A tempo of 0 counts as 120.
    void setTransport(float tempoBpm, float positionBeats) noexcept;

private:
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    float cycleBars() const noexcept;

    XLFO& oscillator_;
    wave::Producer& freeRateHz_;
    FloatParameterSource syncedRateHz_;
    float tempoBpm_ = 0.0f;
    float pendingBeats_ = 0.0f;
    float positionBeats_ = 0.0f;
    bool resyncPending_ = false;
};

} // namespace lumaris
