#pragma once

#include "audio/sources/EnvelopeGenerator.h"
#include "audio/sources/MidiModSource.h"

#include <memory>
#include <vector>

namespace lumaris {

class GenericPlugin;
class ModulationMatrix;
struct LumarisParameters;

/// The 34 modulation sources, bound to their parameters and registered with the matrix, and what notes and the song
/// position do to them. All that it is given must outlive it. Audio thread only, unless stated.
class ModulationSources {
public:
    /// The rectified signals that envelopes can listen to.
    struct Detectors {
        wave::Producer& mainInput;
        wave::Producer& sideChain;
    };

    ModulationSources(GenericPlugin& plugin, LumarisParameters& parameters, ModulationMatrix& matrix,
                      Detectors detectors, const EnvelopeGenerator::CurveTable& envelopeCurves);
    ~ModulationSources();

    void setTransport(float tempoBpm, float positionBeats) noexcept;

    /// Note 0 is no note, on or off: it stands for "all notes off".
    void noteOn(int note) noexcept;
    void noteOff(int note) noexcept;
    void forgetHeldNotes() noexcept;

    /// How far to light a source's lamp, nominally from 0 to 1. Any thread.
    float displayValue(int sourceIndex) const noexcept;

private:
    class Oscillator;
    class Envelope;
    class Follower;

    void addXyControllers(wave::Environment& environment, ModulationMatrix& matrix);
    void addMidiSources(GenericPlugin& plugin, ModulationMatrix& matrix);

    LumarisParameters& parameters_;
    std::vector<std::unique_ptr<FloatParameterSource>> xyValues_;
    std::vector<std::unique_ptr<Oscillator>> oscillators_;
    std::vector<std::unique_ptr<Envelope>> envelopes_;
    std::vector<std::unique_ptr<Follower>> followers_;
    MidiModSource::Cache midiCache_;
    std::vector<std::unique_ptr<MidiModSource>> midiSources_;
    int heldNotes_ = 0;
};

} // namespace lumaris
