#pragma once

namespace lumaris {

/// Hears decoded MIDI on the audio thread. Values and velocities run from 0 to 1, pitch bend from -0.5 to +0.5; notes,
/// controller numbers and raw values from 0 to 127.
class MidiListener {
public:
    virtual void channelPressure(float value) = 0;
    virtual void polyPressure(int note, float value) = 0;
    virtual void controlChange(int number, int rawValue, float value) = 0;
    virtual void modWheel(float value) = 0;
    virtual void noteOff(int note, float velocity) = 0;
    virtual void noteOn(int note, float velocity) = 0;
    virtual void pitchBend(float value) = 0;

protected:
    ~MidiListener() = default;
};

} // namespace lumaris
