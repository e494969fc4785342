#pragma once

#include "audio/ramps/FloatParameterSource.h"

namespace lumaris {

/// A node's input for one continuous control. It reads a ramp of its own until it is connected to another producer.
class ParameterInput {
public:
    ParameterInput(wave::Environment& environment, float value) : ownSource_(environment, value) {}
    ParameterInput(wave::Environment& environment, float value, float minimum, float maximum, float span = 0.0f)
        : ownSource_(environment, value, minimum, maximum, span) {}

    /// Null goes back to the input's own ramp.
    void connect(wave::Producer* feed) noexcept { feed_ = feed != nullptr ? feed : &ownSource_; }

    FloatParameterSource& ownSource() noexcept { return ownSource_; }
    ParameterRamp& ramp() noexcept { return ownSource_.ramp(); }

    wave::Block pull(int samples, wave::Mode mode = wave::Mode::render) noexcept {
        return feed_->pullOutput(samples, mode);
    }

private:
    FloatParameterSource ownSource_;
    wave::Producer* feed_ = &ownSource_;
};

} // namespace lumaris
