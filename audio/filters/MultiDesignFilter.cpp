/*
 * Moves a filter node between a shared unit, whose styles come first in the index, and units of
 * its own, which follow.
 */
#include "audio/filters/MultiDesignFilter.h"

namespace lumaris {

void MultiDesignFilter::Style::addStyle(std::string_view resourceName, float factor) {
    styles_.emplace_back(resourceName, factor);
    // Made once, from the first style, whatever is added later.
    if (clipTable_ == nullptr)
        clipTable_ = std::make_unique<StateVariableFilter::ClipTable>(styles_.front().clipShape());
}

MultiDesignFilter::MultiDesignFilter(ParallelUnit& sharedUnit)
    : GenericFilter(sharedUnit.filter.environment()), sharedUnit_(sharedUnit) {
    setUnit(sharedUnit.filter);
}

void MultiDesignFilter::propertyChanged(const void*) {
    const int index = styleIndex.get();
    // With three shared styles, index 4 means own unit 1; an index out of range leaves the unit as
    // it is.
    const int ownIndex = index - sharedUnit_.styles.size();
    if (index >= 0 && ownIndex < 0) {
        setUnit(sharedUnit_.filter);
        // Changes the style for every node in the shared unit.
        sharedUnit_.filter.setStyle(sharedUnit_.styles[index]);
    } else if (ownIndex >= 0 && ownIndex < std::ssize(ownUnits_)) {
        setPrivateUnit(*ownUnits_[static_cast<std::size_t>(ownIndex)]);
    }
}

wave::Block MultiDesignFilter::pullSelfOscillation(int samples) noexcept {
    return muteSelfOscillation.get() && analyzer_ != nullptr ? analyzer_->pullOutput(samples) : wave::Block{};
}

} // namespace lumaris
