/*
 * Stores the parameter changes and notes of a block and gives them out by index through the VST 3
 * list interfaces. A change goes to the queue of its parameter, which is created on demand, and
 * there to its place in time. Events just line up in the order in which they are added.
 */
#include "tools/host/vst3/BlockEvents.h"

#include <algorithm>

namespace lumaris::host {

using vst3::Result;

Result ValueQueue::getPoint(std::int32_t index, std::int32_t* offsetFrames, double* normalized) {
    if (index < 0 || index >= getPointCount())
        return Result::invalidArgument;
    *offsetFrames = points[index].offsetFrames;
    *normalized = points[index].normalized;
    return Result::ok;
}

// Keeps the points sorted by frame, with one point per frame. With points at 0 and 64, a new one
// at 32 gets index 1, while another one at 64 replaces the value that was there.
Result ValueQueue::addPoint(std::int32_t offsetFrames, double normalized, std::int32_t* index) {
    auto point = std::ranges::lower_bound(points, offsetFrames, {}, &Point::offsetFrames);
    if (point == points.end() || point->offsetFrames != offsetFrames)
        point = points.insert(point, {offsetFrames, 0});
    point->normalized = normalized;
    *index = static_cast<std::int32_t>(point - points.begin());
    return Result::ok;
}

vst3::IParamValueQueue* ParameterChanges::getParameterData(std::int32_t index) {
    return index >= 0 && index < getParameterCount() ? &queues[index] : nullptr;
}

// For an unknown parameter the search ends at the number of queues, which is just the index that
// the appended queue gets.
vst3::IParamValueQueue* ParameterChanges::addParameterData(const vst3::ParameterId* parameter, std::int32_t* index) {
    *index = static_cast<std::int32_t>(std::ranges::find(queues, *parameter, &ValueQueue::parameter) - queues.begin());
    if (*index == getParameterCount())
        queues.emplace_back(*parameter);
    return &queues[*index];
}

void ParameterChanges::add(vst3::ParameterId parameter, int offsetFrames, double normalized) {
    // The variable only satisfies the interface: it receives the position of the queue, then that
    // of the point.
    std::int32_t index = 0;
    addParameterData(&parameter, &index)->addPoint(offsetFrames, normalized, &index);
}

Result EventList::getEvent(std::int32_t index, vst3::Event* event) {
    if (index < 0 || index >= getEventCount())
        return Result::invalidArgument;
    *event = events[index];
    return Result::ok;
}

Result EventList::addEvent(vst3::Event* event) {
    events.push_back(*event);
    return Result::ok;
}

// A note ID of -1 says that the note has none, so a note-off finds its note by channel and pitch.
void EventList::addNoteOn(int offsetFrames, std::int16_t channel, std::int16_t pitch, float velocity) {
    add(vst3::Event::Type::noteOn, offsetFrames).noteOn = {
        .channel = channel, .pitch = pitch, .tuning = 0, .velocity = velocity, .length = 0, .noteId = -1};
}

void EventList::addNoteOff(int offsetFrames, std::int16_t channel, std::int16_t pitch, float velocity) {
    add(vst3::Event::Type::noteOff, offsetFrames).noteOff = {
        .channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1, .tuning = 0};
}

// The caller must fill in the event at once, as the next one added may move the vector's contents
// and leave the reference dangling.
vst3::Event& EventList::add(vst3::Event::Type type, int offsetFrames) {
    vst3::Event& event = events.emplace_back();
    event.type = type;
    event.offsetFrames = offsetFrames;
    return event;
}

} // namespace lumaris::host
