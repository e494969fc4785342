/*
 * Keeps a graph's clock and the lists of producers to be run at the end of a cycle or reset with
 * the graph. Producers enter and leave the lists as they register, switch on or off, or are
 * destroyed.
 */
#include "audio/graph/Environment.h"

#include "audio/graph/Producer.h"

#include <cmath>
#include <limits>

namespace lumaris::wave {

Environment::Environment(int maximumBlockSize) : maximumBlockSize_(maximumBlockSize), silence_(maximumBlockSize) {}

void Environment::setSampleRate(float rateHz) {
    if (!std::isfinite(rateHz) || rateHz <= 0.0f)
        return;
    const bool changed = std::abs(rateHz - sampleRate_) > std::numeric_limits<float>::epsilon();
    sampleRate_ = rateHz;
    if (changed) {
        reset();
        sampleRateChanged.fire();
    }
}

void Environment::endCycle(int samples, bool graphNotPulled) noexcept {
    if (!graphNotPulled)
        for (Producer* producer : autoRunProducers_)
            producer->runAtEndOfCycle(samples);
    // The clock moves last, so auto-run producers still see the position at which the cycle
    // started.
    samplePosition_ += samples;
}

void Environment::reset() noexcept {
    settleRamps();
    for (Producer* producer : resetProducers_)
        producer->reset();
}

// With room for every producer, switching nodes on and off while processing only moves pointers.
void Environment::reserveForProducer() {
    // The count never falls. Growth starts at the first producer with room for 2, so the third
    // makes room for at least 6.
    if (++producerCount_ > autoRunProducers_.capacity()) {
        autoRunProducers_.reserve(2 * producerCount_);
        resetProducers_.reserve(2 * producerCount_);
    }
}

void Environment::addAutoRunProducer(Producer& producer, AutoRun order) noexcept {
    switch (order) {
    case AutoRun::first:
        autoRunProducers_.insert(autoRunProducers_.begin(), &producer);
        ++firstGroupSize_;
        break;
    // Inserting at the boundary puts the newest producer ahead of earlier ones of its group, but
    // still behind the whole first group.
    case AutoRun::afterFirst: autoRunProducers_.insert(autoRunProducers_.begin() + firstGroupSize_, &producer); break;
    case AutoRun::last: autoRunProducers_.push_back(&producer); break;
    }
}

void Environment::removeAutoRunProducer(Producer& producer, AutoRun order) noexcept {
    std::erase(autoRunProducers_, &producer);
    // The order must be the one the producer was added with, or the boundary between the groups
    // shifts.
    if (order == AutoRun::first)
        --firstGroupSize_;
}

void Environment::addResetProducer(Producer& producer) noexcept {
    resetProducers_.push_back(&producer);
}

void Environment::removeResetProducer(Producer& producer) noexcept {
    std::erase(resetProducers_, &producer);
}

} // namespace lumaris::wave
