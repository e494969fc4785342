/*
 * Keeps the handlers of an event in a shared list and runs them so that a handler may change the
 * list, or destroy the event, in the middle of a round. Detaching marks an entry, and sweeping
 * erases marked entries once no round is running. The event and each running round own the list,
 * while subscriptions only watch it.
 */
#include "base/NotifyEvent.h"

#include <algorithm>
#include <list>

namespace lumaris {

/// Shared between the event and each running `fire`, so that it survives a handler that destroys the event. While
/// any handler runs, removed entries are only marked.
struct NotifyEvent::HandlerList {
    struct Entry {
        Handler handler;
        int id;
        bool attached = true;
    };

    // A list, because handlers added during a round must not invalidate the iterators that the
    // round holds.
    std::list<Entry> entries;
    int lastId = 0;
    int primaryId = 0;
    int firingDepth = 0;

    void detach(int id) noexcept {
        for (Entry& entry : entries)
            if (entry.id == id)
                entry.attached = false;
        // Ids start at 1, so 0 means that there is no primary. The next handler attached takes the
        // role, not one already present.
        if (id == primaryId)
            primaryId = 0;
        sweep();
    }

    void sweep() noexcept {
        if (firingDepth == 0)
            entries.remove_if([](const Entry& entry) { return !entry.attached; });
    }

    void invokeAll() {
        const int primary = primaryId;
        // Needs at least one entry. Handlers added during the round land behind this one and wait
        // for the next: with 1, 2 and 3 attached, the order is 1, 3, 2.
        const auto newest = std::prev(entries.end());
        const auto first = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.id == primary; });
        if (first != entries.end())
            first->handler();

        for (auto entry = newest;; --entry) {
            if (entry->attached && entry->id != primary)
                entry->handler();
            if (entry == entries.begin())
                break;
        }
    }
};

NotifyEvent::Subscription& NotifyEvent::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        list_ = std::move(other.list_);
        id_ = other.id_;
    }
    return *this;
}

void NotifyEvent::Subscription::reset() noexcept {
    if (const auto list = list_.lock()) {
        // Let go first, so that a further reset finds nothing to detach.
        list_.reset();
        list->detach(id_);
    }
}

NotifyEvent::~NotifyEvent() {
    if (!list_)
        return;
    list_->primaryId = 0;
    for (auto& entry : list_->entries)
        entry.attached = false;
}

void NotifyEvent::add(Handler handler) {
    attach(std::move(handler));
}

NotifyEvent::Subscription NotifyEvent::subscribe(Handler handler) {
    Subscription subscription;
    subscription.id_ = attach(std::move(handler));
    subscription.list_ = list_;
    return subscription;
}

int NotifyEvent::attach(Handler handler) {
    if (!list_)
        list_ = std::make_shared<HandlerList>();
    const int id = ++list_->lastId;
    list_->entries.push_back({std::move(handler), id});
    if (list_->primaryId == 0)
        list_->primaryId = id;
    return id;
}

bool NotifyEvent::hasHandlers() const noexcept {
    return list_ && std::ranges::any_of(list_->entries, &HandlerList::Entry::attached);
}

void NotifyEvent::fire() const {
    if (!hasHandlers())
        return;

    // Holds its own reference, since a handler may destroy the event and its list_. The destructor
    // also restores the depth if a handler throws.
    struct Firing {
        std::shared_ptr<HandlerList> list;
        ~Firing() {
            --list->firingDepth;
            list->sweep();
        }
    } const firing{list_};
    ++firing.list->firingDepth;
    firing.list->invokeAll();
}

} // namespace lumaris
