/*
 * Turns incoming MIDI values into ramped modulation signals. The cache stores each value under an
 * index and hands it to the sources whose settings give the same index; these shape it and make it
 * the target of their ramp, which produce then renders. Sources add themselves to the cache when
 * built and leave it when destroyed, so it holds no dangling pointers.
 */
#include "audio/sources/MidiModSource.h"

#include "base/ValueCurves.h"

#include <cmath>
#include <numbers>

namespace lumaris {
namespace {

using ResponseCurve = MidiModSource::ResponseCurve;

constexpr float topKey = 120.0f;
/// Glides are timed against a quarter of the range, so even modest moves of a wheel are followed quickly.
constexpr float rampSpan = 0.5f;

/// Maps 0..1 onto 0..1.
float response(ResponseCurve curve, float x) noexcept {
    switch (curve) {
    case ResponseCurve::Exp: return gainCurve36dB(x);
    case ResponseCurve::Log: return std::log(10.0f * x + 1.0f) / std::log(11.0f);
    case ResponseCurve::Sqr: return x * x;
    case ResponseCurve::Sqrt: return std::sqrt(x);
    case ResponseCurve::Sine: return static_cast<float>((1.0 - std::cos(std::numbers::pi * x)) / 2.0);
    case ResponseCurve::Linear: break;
    }
    return x;
}

} // namespace

void MidiModSource::Cache::noteOn(int note, float velocity) {
    store(MidiInput::Velocity, velocity);
    store(MidiInput::KBTrack, static_cast<float>(note));
}

void MidiModSource::Cache::controlChange(int number, int /*rawValue*/, float value) {
    store(MidiInput::Controller, value, number);
}

// The array has no slot for Controller itself, which must stay the last input. ModWheel gets 128
// and KBTrack 132; a controller number must lie between 0 and 127.
int MidiModSource::Cache::indexOf(MidiInput input, int controller) noexcept {
    return input == MidiInput::Controller ? controller : controllerCount + static_cast<int>(input);
}

void MidiModSource::Cache::store(MidiInput input, float value, int controller) noexcept {
    const int index = indexOf(input, controller);
    values_[index] = value;
    for (MidiModSource* source : sources_)
        if (source->cacheIndex() == index)
            source->onCacheValue(value);
}

MidiModSource::MidiModSource(wave::Environment& environment, Cache& cache)
    : Source(environment, OutputBuffer::none), cache_(cache), ramp_(environment, 0.0f) {
    ramp_.setRange(-1.0f, 1.0f, rampSpan);
    cache_.sources_.push_back(this);
}

MidiModSource::~MidiModSource() {
    std::erase(cache_.sources_, this);
}

wave::Block MidiModSource::produce(wave::Buffer&, int samples, wave::Mode) noexcept {
    return ramp_.advanceAndRender(samples).varying();
}

// A new input takes its value from the cache, since no message may come for a while. A new curve
// leaves the ramp's target alone, but it moves the display limits of key tracking.
void MidiModSource::propertyChanged(const void* property) {
    if (property == &input)
        onCacheValue(cache_.values_[cacheIndex()]);
    else
        updateDisplayValue();
}

void MidiModSource::onCacheValue(float value) noexcept {
    switch (input.get()) {
    case MidiInput::PitchBend: ramp_.setTarget(shaped(2.0f * value)); break;
    // Velocity is shaped before it is stretched to -1..1: with Sqr, 0.5 becomes 0.25 and then
    // -0.5.
    case MidiInput::Velocity: ramp_.setTarget(2.0f * shaped(value) - 1.0f); break;
    case MidiInput::KBTrack: ramp_.setTarget(keyPosition(value)); break;
    case MidiInput::ModWheel:
    case MidiInput::Aftertouch:
    case MidiInput::Controller: ramp_.setTarget(shaped(value)); break;
    }
    updateDisplayValue();
}

void MidiModSource::updateDisplayValue() noexcept {
    float lowest = 0.0f;
    float highest = 1.0f;
    if (input.get() == MidiInput::PitchBend || input.get() == MidiInput::Velocity) {
        lowest = -1.0f;
    } else if (input.get() == MidiInput::KBTrack) {
        // With the Linear curve the limits are about -0.392 and 0.6, so the centre key shows as
        // about 0.395.
        lowest = keyPosition(1.0f);
        highest = keyPosition(topKey);
    }
    displayValue_.store((ramp_.target() - lowest) / (highest - lowest), std::memory_order_relaxed);
}

float MidiModSource::shaped(float x) const noexcept {
    // The curve works on the magnitude, as Sqrt and Log need, and the sign is put back afterwards.
    return std::copysign(response(responseCurve.get(), std::abs(x)), x);
}

float MidiModSource::keyPosition(float note) const noexcept {
    // Both keys are shaped before subtracting, so the centre key gives 0 with every curve. Key 60
    // gives 0.1 with Linear and 0.09 with Sqr.
    return shaped(note / topKey) - shaped(centreKey / topKey);
}

} // namespace lumaris
