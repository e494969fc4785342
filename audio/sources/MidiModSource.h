#pragma once

#include "audio/ramps/ParameterRamp.h"
#include "base/MidiListener.h"
#include "base/Property.h"

#include <array>
#include <atomic>
#include <vector>

namespace lumaris {

/// Makes a smooth modulation signal between -1 and 1 of one MIDI value, shaped by a response curve. Audio thread only,
/// unless stated.
class MidiModSource final : public wave::Source, private PropertyOwner {
public:
    enum class MidiInput { ModWheel, PitchBend, Velocity, Aftertouch, KBTrack, Controller };
    enum class ResponseCurve { Linear, Exp, Log, Sqr, Sqrt, Sine };

    static constexpr int controllerCount = 128;
    /// The key at which key tracking gives 0.
    static constexpr int centreKey = 48;

    /// Remembers the last value of everything a source can follow, and passes each change on to its sources.
    class Cache final : public MidiListener {
    public:
        void noteOn(int note, float velocity) override;
        void noteOff(int /*note*/, float /*velocity*/) override {}
        void controlChange(int number, int rawValue, float value) override;
        void modWheel(float value) override { store(MidiInput::ModWheel, value); }
        void pitchBend(float value) override { store(MidiInput::PitchBend, value); }
        void channelPressure(float value) override { store(MidiInput::Aftertouch, value); }
        void polyPressure(int /*note*/, float value) override { store(MidiInput::Aftertouch, value); }

    private:
        friend class MidiModSource;

        /// The controllers come first, then the other inputs.
        static int indexOf(MidiInput input, int controller) noexcept;
        void store(MidiInput input, float value, int controller = 0) noexcept;

        std::array<float, controllerCount + static_cast<int>(MidiInput::Controller)> values_{};
        std::vector<MidiModSource*> sources_;
    };

    /// The cache must outlive the source.
    MidiModSource(wave::Environment& environment, Cache& cache);
    ~MidiModSource() override;

    /// A change takes up the last value of the new input at once.
    Property<MidiInput> input{this, MidiInput::ModWheel};
    /// A change of either of these acts from the next message on.
    Property<int> controllerNumber{nullptr, 0};
    Property<ResponseCurve> responseCurve{this, ResponseCurve::Linear};

    /// The value being approached, from 0 to 1 over the input's range. Any thread.
    float getDisplayValue() const noexcept { return displayValue_.load(std::memory_order_relaxed); }

private:
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    void propertyChanged(const void* property) override;

    int cacheIndex() const noexcept { return Cache::indexOf(input.get(), controllerNumber.get()); }
    void onCacheValue(float value) noexcept;
    void updateDisplayValue() noexcept;
    float shaped(float x) const noexcept;
    float keyPosition(float note) const noexcept;

    Cache& cache_;
    ParameterRamp ramp_;
    std::atomic<float> displayValue_ = 0.0f;
};

} // namespace lumaris
