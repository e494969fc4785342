/*
 * Manages when a producer is on its environment's auto-run and reset lists. Registrations are
 * remembered while it is inactive and take effect on activation.
 */
#include "audio/graph/Producer.h"

namespace lumaris::wave {

Producer::Producer(Environment& environment, OutputBuffer outputBuffer)
    : Component(environment), output_(environment.silence()),
      buffer_(outputBuffer == OutputBuffer::own ? environment.maximumBlockSize() : 0) {
    environment.reserveForProducer();
}

Producer::~Producer() {
    if (active_)
        leaveLists();
}

void Producer::setActive(bool active) noexcept {
    if (active == active_)
        return;
    active_ = active;
    if (!active) {
        leaveLists();
        return;
    }
    if (autoRun_)
        environment().addAutoRunProducer(*this, *autoRun_);
    // Resets that happened while the producer was off passed it by, so it starts from a cleared
    // state.
    if (resets_) {
        environment().addResetProducer(*this);
        reset();
    }
}

void Producer::setAutoRun(AutoRun order) noexcept {
    if (active_) {
        // The old entry goes first, under its old order, which the environment needs to keep its
        // first group's size right.
        if (autoRun_)
            environment().removeAutoRunProducer(*this, *autoRun_);
        environment().addAutoRunProducer(*this, order);
    }
    autoRun_ = order;
}

void Producer::registerForReset() noexcept {
    if (active_ && !resets_)
        environment().addResetProducer(*this);
    resets_ = true;
}

void Producer::runAtEndOfCycle(int samples) noexcept {
    // A producer of the first group that was pulled is computed a second time here, and the new
    // block replaces the earlier one.
    if (autoRun_ == AutoRun::first)
        publish(produce(buffer_, samples, Mode::endOfCycle));
    else if (!hasProduced())
        publish(produce(buffer_, samples, Mode::advanceOnly));
}

void Producer::leaveLists() noexcept {
    if (autoRun_)
        environment().removeAutoRunProducer(*this, *autoRun_);
    if (resets_)
        environment().removeResetProducer(*this);
}

} // namespace lumaris::wave
