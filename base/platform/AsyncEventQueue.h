#pragma once

#include "base/NotifyEvent.h"

#include <cstdint>
#include <memory>

namespace lumaris {

/// Carries two words from any thread to the thread that created the queue, whose message loop then fires `event`.
/// Posts still on their way when the queue is destroyed are lost.
class AsyncEventQueue {
public:
    static std::unique_ptr<AsyncEventQueue> create();
    virtual ~AsyncEventQueue() = default;

    /// Any thread; returns at once.
    virtual void post(std::int64_t id, std::int64_t value) = 0;

    /// The words of the post being delivered, for the handlers to read.
    std::int64_t postedId() const noexcept { return postedId_; }
    std::int64_t postedValue() const noexcept { return postedValue_; }

    NotifyEvent event;

protected:
    void deliver(std::int64_t id, std::int64_t value) {
        postedId_ = id;
        postedValue_ = value;
        event.fire();
    }

private:
    std::int64_t postedId_ = 0;
    std::int64_t postedValue_ = 0;
};

} // namespace lumaris
