#pragma once

#include "audio/filters/GenericFilter.h"
#include "audio/maths/LaneBuffers.h"

namespace lumaris {

/// A filter algorithm with its state. The node it works for sets the response and the slope before each block.
class GenericFilter::FilterUnit : public wave::Component {
public:
    static constexpr int maximumStages = 4;

    virtual ~FilterUnit() = default;

    Response response = Response::lowPass;
    Slope slope = Slope::db12;

    virtual void process(const Signals& signals, wave::Buffer& output, int samples) noexcept = 0;
    virtual void reset() noexcept = 0;

protected:
    using Component::Component;

    /// How many two-pole stages the slope takes.
    int stageCount() const noexcept { return slope == Slope::db12 ? 1 : slope == Slope::db24 ? 2 : maximumStages; }

    /// Where coefficients computed at the start sample are due again, at the limit at the latest: never while the
    /// controls are constant, else at each multiple of 32 and when the frequency has moved by a tenth of an octave.
    static int endOfSegment(const Signals& signals, int start, int limit) noexcept;
};

/// A unit that filters for up to four nodes in one pass, each in the lane given by its order of joining. The first pull
/// of any member in a cycle computes them all, so members must not feed each other.
class GenericFilter::ParallelFilterUnit : public FilterUnit {
public:
    /// Filters a single signal, in the first lane.
    void process(const Signals& signals, wave::Buffer& output, int samples) noexcept final;

protected:
    /// Empty for a lane that has no member or whose member is mixed out.
    using Lanes = std::array<std::optional<Signals>, Float4::lanes>;

    explicit ParallelFilterUnit(wave::Environment& environment);

    /// Filters the frames in place. At least one lane is in use.
    virtual void processLanes(const Lanes& lanes, std::span<Float4> frames) noexcept = 0;

private:
    friend class GenericFilter;

    void processParallel(int samples) noexcept;
    void filterIntoBuffers(const Lanes& lanes, int samples) noexcept;

    std::vector<GenericFilter*> members_;
    LaneBuffers buffers_;
};

} // namespace lumaris
