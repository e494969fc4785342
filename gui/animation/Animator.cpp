/*
 * Keeps an entry for each running animation or added object and steps them when the timer ticks.
 * An entry leaves through removal, or because its control died, in which case the next tick sweeps
 * it up. Handlers may change the list in the middle of a tick, so the tick walks a copy and relies
 * on each entry's removed flag.
 */
#include "gui/animation/Animator.h"

#include "gui/Timer.h"
#include "gui/UserInterface.h"

#include <algorithm>

namespace lumaris::gui {

namespace {
constexpr int msPerSecond = 1000;
}

Animator::Animator(UserInterface& ui) : timer_(ui.createTimer()) {
    timer_->tickEvent.add([this] { tick(); });
}

Animator::~Animator() {
    // A tick in progress still shares these entries; the flag makes it skip the rest without
    // touching the destroyed animator.
    for (const auto& entry : entries_)
        entry->removed = true;
}

void Animator::propertyChanged(const void*) {
    // The default rate of 10 gives 1000 / 10 = 100; without the lower bound a rate of 0 would
    // divide by zero.
    timer_->interval = msPerSecond / std::max(rate.get(), 1);
    timer_->running = running.get();
}

void Animator::adopt(std::unique_ptr<Animation> animation) {
    // A null key matches nothing in find, so animations without a key do not replace each other.
    cancel(animation->key_);
    Animation& adopted = *animation;
    entries_.push_back(std::make_shared<Entry>(Entry{&adopted, adopted.control_, std::move(animation)}));
}

Animation* Animator::find(const void* key) const {
    for (const auto& entry : entries_)
        if (key && entry->animation && entry->animation->key_ == key && entry->control)
            return entry->animation.get();
    return nullptr;
}

void Animator::cancel(const void* key) {
    if (Animation* animation = find(key))
        remove(*animation);
}

void Animator::add(AnimatedObject& object, Control& owner) {
    if (!entryOf(object))
        entries_.push_back(std::make_shared<Entry>(Entry{&object, &owner, nullptr}));
}

std::shared_ptr<Animator::Entry> Animator::entryOf(const AnimatedObject& object) const {
    // The entry of an object that died with its control may linger, and a new object may have the same address.
    for (const auto& entry : entries_)
        if (entry->object == &object && entry->control)
            return entry;
    return nullptr;
}

void Animator::remove(AnimatedObject& object) {
    const std::shared_ptr<Entry> entry = entryOf(object);
    if (!entry)
        return;
    // The local shared_ptr keeps the entry alive once it is off the list.
    std::erase(entries_, entry);
    entry->removed = true;
    if (entry->animation) {
        entry->animation->expire();
        entry->animation->release();
    }
}

void Animator::tick() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->control; });
    for (const auto& entry : std::vector(entries_))
        if (!entry->removed && entry->control)
            entry->object->animate();
}

} // namespace lumaris::gui
