#pragma once

#include "base/Property.h"
#include "gui/animation/Animation.h"

#include <memory>
#include <utility>
#include <vector>

namespace lumaris::gui {

class Timer;

/// Drives all animations of one window from a single timer. Each is tied to a control and ends silently with it. A step
/// or a handler may start and cancel animations and delete controls, or the animator itself; what it starts is first
/// stepped by the next tick. GUI thread only.
class Animator final : public PropertyOwner, public Watched {
public:
    static constexpr int defaultRate = 10;

    explicit Animator(UserInterface& ui);
    /// Drops the animations without stepping them or running their handlers.
    ~Animator();

    Property<bool> running{this, false};
    Property<int> rate{this, defaultRate}; ///< Ticks a second; anything below 1 counts as 1.

    /// Starts a `T(*this, arguments...)` in place of any running animation with the same key.
    template <std::derived_from<Animation> T, typename... Arguments>
    T& start(Arguments&&... arguments) {
        auto animation = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& started = *animation;
        adopt(std::move(animation));
        return started;
    }

    /// The running animation with that key, or null.
    Animation* find(const void* key) const;
    /// Stops the animation with that key where it is, if there is one.
    void cancel(const void* key);

    /// Calls an object on every tick until it is removed or `owner`, whose lifetime it shares, dies.
    void add(AnimatedObject& object, Control& owner);
    void remove(AnimatedObject& object);

    void tick();

private:
    friend class Animation;

    struct Entry {
        AnimatedObject* object;
        Weak<Control> control;
        std::unique_ptr<Animation> animation; ///< The object itself, when the animator owns it.
        bool removed = false;
    };

    void propertyChanged(const void* property) override;
    void adopt(std::unique_ptr<Animation> animation);
    std::shared_ptr<Entry> entryOf(const AnimatedObject& object) const;

    /// Shared with a tick in progress, so that an entry outlives its own removal.
    std::vector<std::shared_ptr<Entry>> entries_;
    std::unique_ptr<Timer> timer_;
};

} // namespace lumaris::gui
