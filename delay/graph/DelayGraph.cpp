/*
 * Builds two channels on one set of shared nodes, joins them crosswise, and lets the link and
 * routing parameters rewire them through `propertyChanged`.
 */
#include "delay/graph/DelayGraph.h"

#include "delay/parameters/LumarisParameters.h"

namespace lumaris {

DelayGraph::DelayGraph(GenericPlugin& plugin, LumarisParameters& parameters, ModulationMatrix& matrix,
                       const MultiDesignFilter::Style& filterStyles)
    : shared_(matrix, filterStyles), first_(plugin, parameters, shared_, 0), second_(plugin, parameters, shared_, 1) {
    // Each channel reads nodes inside the other, so both must be constructed before either is
    // connected.
    first_.connectTo(second_);
    second_.connectTo(first_);
    parameters.delayLink.addTarget(delayLink_);
    parameters.feedbackLink.addTarget(feedbackLink_);
    parameters.filterRouting.addTarget(filterRouting_);
}

void DelayGraph::setTempo(float beatsPerMinute) noexcept {
    first_.setTempo(beatsPerMinute);
    second_.setTempo(beatsPerMinute);
}

void DelayGraph::propertyChanged(const void* property) {
    if (property == &delayLink_) {
        // Separate hands the second channel its own time control again, so unlinking undoes
        // linking. The first channel is never redirected.
        second_.useTimeOf(delayLink_.get() == DelayLinkState::linked ? first_ : second_);
    } else if (property == &feedbackLink_) {
        second_.useFeedbackOf(feedbackLink_.get() == DelayLinkState::linked ? first_ : second_);
    } else {
        first_.setFilterRouting(filterRouting_.get());
        second_.setFilterRouting(filterRouting_.get());
    }
}

} // namespace lumaris
