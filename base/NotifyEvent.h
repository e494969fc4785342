#pragma once

#include <functional>
#include <memory>

namespace lumaris {

/// A multicast event. The first handler is the primary one and runs first; the others follow from the last added to
/// the first. A handler may add or remove handlers, fire again, or destroy the event's owner. Firing allocates
/// nothing. Not thread-safe.
class NotifyEvent {
    struct HandlerList;

public:
    /// A handler captures whatever it needs to know, the sender included.
    using Handler = std::function<void()>;

    /// Keeps a handler attached for as long as it lives. It may outlive the event.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }

        void reset() noexcept;

    private:
        friend class NotifyEvent;

        std::weak_ptr<HandlerList> list_;
        int id_ = 0;
    };

    NotifyEvent() = default;
    NotifyEvent(const NotifyEvent&) = delete;
    NotifyEvent& operator=(const NotifyEvent&) = delete;
    ~NotifyEvent();

    /// Attaches a handler for the rest of the event's life: for whoever owns, or is sure to outlive, the sender.
    void add(Handler handler);
    [[nodiscard]] Subscription subscribe(Handler handler);

    bool hasHandlers() const noexcept;
    void fire() const;

private:
    int attach(Handler handler);

    std::shared_ptr<HandlerList> list_;
};

} // namespace lumaris
