#pragma once

#include "audio/ramps/ParameterInput.h"

#include <memory>

namespace lumaris {

/// Combines signals, each through a gain that may be modulated. Inputs without a signal are left out, and in a sum so
/// are those whose gain rests at 0: they are not even pulled.
class Mixer final : public wave::Source {
public:
    enum class CombineMode { sum, largestMagnitude };

    struct Input {
        explicit Input(wave::Environment& environment) : gain(environment, 1.0f) {}

        wave::Producer* signal = nullptr;
        ParameterInput gain;
    };

    Mixer(wave::Environment& environment, int inputCount, CombineMode combineMode = CombineMode::sum);

    Input& input(int index) noexcept { return *inputs_[static_cast<std::size_t>(index)]; }
    /// Without a gain producer the input uses its own ramp, which starts at 1.
    void connect(int index, wave::Producer& signal, wave::Producer* gain = nullptr) noexcept;

private:
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    wave::Block sum(wave::Buffer& output, int samples) noexcept;
    wave::Block largestMagnitude(wave::Buffer& output, int samples) noexcept;

    const CombineMode combineMode_;
    std::vector<std::unique_ptr<Input>> inputs_;
};

} // namespace lumaris
