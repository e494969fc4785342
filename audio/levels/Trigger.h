#pragma once

#include "audio/graph/Consumer.h"
#include "base/Property.h"

#include <span>

namespace lumaris {

/// A gate that opens when a rectified signal rises above a threshold and closes once it has stayed below half of that
/// for the hold time. The hold is counted in samples of the rate at which it was last set. Audio thread only.
class Trigger final : public wave::Output, private PropertyOwner {
public:
    struct Event {
        bool opened;
        int offset; ///< The sample within the block.
    };

    explicit Trigger(wave::Environment& environment);

    Property<float> holdTimeMs{this, 15.0f};
    Property<bool> enabled{nullptr, true};
    LimitedProperty<float> threshold{nullptr, {0.0f, 1.0f}, 0.9f};

    /// Examines the current block, once however often it is asked, and returns the gate's changes in time order.
    std::span<const Event> process(int samples) noexcept;

private:
    void propertyChanged(const void* property) override;
    void updateHoldSamples() noexcept;
    void detect(wave::Block input, int samples) noexcept;

    std::vector<Event> events_;
    std::uint32_t processedCycle_ = 0;
    int holdSamples_ = 1;
    int quietSamples_ = 0;
    bool open_ = false;
};

} // namespace lumaris
