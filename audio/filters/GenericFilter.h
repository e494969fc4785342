#pragma once

#include "audio/graph/Filter.h"
#include "audio/ramps/ParameterInput.h"
#include "base/Property.h"

namespace lumaris {

/// The filter node of the graph. It gathers the controls, leaves the filtering to a unit, which is either its own or
/// shared with other nodes, and mixes the result with the dry input. At a mix of 0 the unit does not run at all.
/// Audio thread only.
class GenericFilter : public wave::Filter {
public:
    enum class Response { lowPass, highPass, bandPass };
    enum class Slope { db12 = 1, db24, db48 };

    class FilterUnit;
    class ParallelFilterUnit;

    /// One node's input and controls for one block.
    struct Signals {
        wave::Block input;
        wave::Block frequencyLog2Hz;
        wave::Block peak;
        /// From 0 to 1: how far resonance may go into self-oscillation. Without samples it is not held back.
        wave::Block selfOscillation;

        bool hasConstantControls() const noexcept { return frequencyLog2Hz.constant && peak.constant; }
    };

    explicit GenericFilter(wave::Environment& environment);
    ~GenericFilter() override;

    ParameterInput frequencyLog2Hz;
    ParameterInput peak;
    ParameterInput mix;
    Property<Response> response{nullptr, Response::lowPass};
    Property<Slope> slope{nullptr, Slope::db12};

    /// A unit must be set before the first cycle. A shared one must outlive the node.
    void setPrivateUnit(FilterUnit& unit) noexcept;
    void setUnit(ParallelFilterUnit& unit) noexcept;

    void reset() noexcept override;

protected:
    virtual wave::Block pullSelfOscillation(int /*samples*/) noexcept { return {}; }

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    /// Nothing if the filter is mixed out.
    std::optional<Signals> pullSignals(int samples) noexcept;
    /// Mixes the unit's result with the input and publishes that, or just the input if the filter is mixed out.
    void finish(wave::Buffer& filtered, int samples) noexcept;
    void leaveParallelUnit() noexcept;

    FilterUnit* unit_ = nullptr;
    ParallelFilterUnit* parallelUnit_ = nullptr;
};

} // namespace lumaris
