#pragma once

#include "audio/ramps/FloatParameterSource.h"
#include "base/Property.h"
#include "delay/parameters/Options.h"

namespace lumaris {

/// The time of one delay in milliseconds: the Time control while it runs free, else a note length at the host's tempo
/// times the Offset control, held within 5 to 5000.
class DelayTimeController final : public wave::Source {
public:
    DelayTimeController(wave::Environment& environment, wave::Producer& timeMs, wave::Producer& offsetFactor);

    Property<DelaySync> sync{nullptr, DelaySync::free};

    /// Glides to the length of the synced note. While running free, or without a tempo, the last length stays.
    void setTempo(float beatsPerMinute) noexcept;

private:
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    wave::Producer& timeMs_;
    wave::Producer& offsetFactor_;
    FloatParameterSource noteLengthMs_;
};

} // namespace lumaris
