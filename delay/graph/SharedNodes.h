#pragma once

#include "audio/filters/MultiDesignFilter.h"
#include "audio/levels/FilterAnalyzer.h"
#include "audio/levels/SignalSmoother.h"
#include "audio/mixing/MidSideConverter.h"
#include "audio/mixing/Mixer.h"
#include "audio/modulation/LevelPanTarget.h"
#include "delay/ModulationNumbering.h"
#include "delay/graph/DelayPanController.h"

namespace lumaris {

/// The nodes that serve both channels. Where one has two inputs or outputs, number c belongs to channel c.
struct SharedNodes {
    static constexpr int channelCount = 2;

    /// What the four instances of one filter have in common.
    struct FilterSlot {
        FilterSlot(ModulationMatrix& matrix, const MultiDesignFilter::Style& styles, int filterIndex);

        MultiDesignFilter::ParallelUnit unit;
        LevelPanTarget frequencies;
        wave::Producer& peak;
    };

    SharedNodes(ModulationMatrix& modulation, const MultiDesignFilter::Style& styles);

    ModulationMatrix& matrix;

    MidSideConverter encoder;
    MidSideConverter decoder;
    Mixer mainInputDetector;
    Mixer sideChainDetector;
    FilterAnalyzer inputPresence;

    std::array<FilterSlot, filterCount> filters;
    SignalSmoother::Bank levelSmoothers;
    std::array<DelayPanController, delayCount> delayPans;
    LevelPanTarget dryGains;
    LevelPanTarget wetGains;
};

} // namespace lumaris
