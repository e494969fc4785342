/*
 * Implements the VST 3 lists for parameter changes and events on top of standard containers. The
 * changes form two levels, a queue for each parameter and the points in time within it, while
 * events share one flat list. The interface methods work on the same public containers as the
 * host's own shortcuts, so both sides see the same contents.
 */
#pragma once

#include "hosts/vst3/abi/Object.h"

#include <deque>
#include <vector>

// The lists that travel with a block. They are lent to the plug-in, so they may be plain members and locals.
namespace lumaris::host {

class ValueQueue final : public vst3::Object<vst3::IParamValueQueue> {
public:
    struct Point {
        std::int32_t offsetFrames;
        double normalized;
    };

    explicit ValueQueue(vst3::ParameterId id) : parameter(id) {}

    vst3::ParameterId getParameterId() override { return parameter; }
    std::int32_t getPointCount() override { return static_cast<std::int32_t>(points.size()); }
    vst3::Result getPoint(std::int32_t index, std::int32_t* offsetFrames, double* normalized) override;
    vst3::Result addPoint(std::int32_t offsetFrames, double normalized, std::int32_t* index) override;

    const vst3::ParameterId parameter;
    // Sorted by frame without duplicates. `addPoint` relies on this for its binary search, so code
    // that fills the vector directly must keep it so.
    std::vector<Point> points;
};

class ParameterChanges final : public vst3::Object<vst3::IParameterChanges> {
public:
    std::int32_t getParameterCount() override { return static_cast<std::int32_t>(queues.size()); }
    vst3::IParamValueQueue* getParameterData(std::int32_t index) override;
    vst3::IParamValueQueue* addParameterData(const vst3::ParameterId* parameter, std::int32_t* index) override;

    void add(vst3::ParameterId parameter, int offsetFrames, double normalized);

    // `addParameterData` and `getParameterData` hand out pointers to these elements. Appending to
    // a deque leaves them valid, whereas a vector could move its elements as it grows.
    std::deque<ValueQueue> queues;
};

class EventList final : public vst3::Object<vst3::IEventList> {
public:
    std::int32_t getEventCount() override { return static_cast<std::int32_t>(events.size()); }
    vst3::Result getEvent(std::int32_t index, vst3::Event* event) override;
    vst3::Result addEvent(vst3::Event* event) override;

    void addNoteOn(int offsetFrames, std::int16_t channel, std::int16_t pitch, float velocity);
    void addNoteOff(int offsetFrames, std::int16_t channel, std::int16_t pitch, float velocity);

    // In the order of adding; nothing sorts them by frame, so that is up to whoever adds them.
    std::vector<vst3::Event> events;

private:
    vst3::Event& add(vst3::Event::Type type, int offsetFrames);
};

} // namespace lumaris::host
