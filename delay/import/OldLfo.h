#pragma once

namespace lumaris {

class XLFOParameterSet;

/// One of the two simple LFOs of preset versions 1 and 2, as a file has it: unchecked.
struct OldLfo {
    float frequency = 0;
    float waveform = 0;
    float balance = 0;
    float syncDivision = 0;
    float syncMode = 0;
    float midiTrigger = 0;

    /// Makes an oscillator that is at its defaults play the same wave with two steps.
    void convertTo(XLFOParameterSet& oscillator) const;
};

} // namespace lumaris
