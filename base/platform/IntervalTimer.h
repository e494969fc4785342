#pragma once

#include <cstdint>

namespace lumaris {

/// The system's millisecond clock. It wraps round every 49 days, so only differences mean anything.
std::uint32_t millisecondClock() noexcept;

void sleepMs(int durationMs);

/// A stopwatch that runs from its construction.
class IntervalTimer {
public:
    std::uint32_t elapsedMs() const noexcept { return millisecondClock() - startMs_; }

    /// Answers the new start time.
    std::uint32_t restart() noexcept { return startMs_ = millisecondClock(); }

private:
    std::uint32_t startMs_ = millisecondClock();
};

} // namespace lumaris
