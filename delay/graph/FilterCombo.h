#pragma once

#include "audio/filters/MultiDesignFilter.h"
#include "audio/mixing/StaticMixer.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/Options.h"

namespace lumaris {

struct LumarisParameters;
struct SharedNodes;

/// The filter section at one place of one channel: an instance of each of the two filters, and their routing.
class FilterCombo {
public:
    /// Starts out serial.
    FilterCombo(SharedNodes& shared, LumarisParameters& parameters, int channelIndex, wave::Producer& input);

    /// Rewires at once. Whoever reads the section must then ask for its output again.
    void setRouting(FilterRouting routing) noexcept;
    wave::Producer& output() const noexcept { return *output_; }

private:
    void setUpFilter(int filterIndex, SharedNodes& shared, LumarisParameters& parameters);

    const int channelIndex_;
    wave::Producer& input_;
    std::array<MultiDesignFilter, filterCount> filters_;
    StaticMixer parallelMixer_;
    wave::Producer* output_ = nullptr;
};

} // namespace lumaris
