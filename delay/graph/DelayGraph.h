#pragma once

#include "delay/graph/LumarisChannel.h"
#include "delay/graph/SharedNodes.h"

namespace lumaris {

/// The whole audio path: both channels, what they share, and the links between them. It binds itself to the
/// parameters and makes its channels the plug-in's. All that it is given must outlive it. Audio thread only.
class DelayGraph final : private PropertyOwner {
public:
    /// The matrix's targets must have been bound to their kinds.
    DelayGraph(GenericPlugin& plugin, LumarisParameters& parameters, ModulationMatrix& matrix,
               const MultiDesignFilter::Style& filterStyles);

    /// Sample by sample, the magnitude of the louder channel.
    wave::Producer& mainInputDetector() noexcept { return shared_.mainInputDetector; }
    wave::Producer& sideChainDetector() noexcept { return shared_.sideChainDetector; }

    /// For the delays that are synced.
    void setTempo(float beatsPerMinute) noexcept;

private:
    void propertyChanged(const void* property) override;

    SharedNodes shared_;
    LumarisChannel first_;
    LumarisChannel second_;
    Property<DelayLinkState> delayLink_{this, DelayLinkState::separate};
    Property<DelayLinkState> feedbackLink_{this, DelayLinkState::separate};
    Property<FilterRouting> filterRouting_{this, FilterRouting::serial};
};

} // namespace lumaris
