/*
 * Checks how changes are passed on: properties tell their owner, events call their handlers and
 * locked objects put off an update. The tests write down the calls and compare their number or
 * order, including what happens when a handler alters or destroys the event that is calling it.
 */
#include "base/NotifyEvent.h"
#include "base/Property.h"
#include "base/UpdatedObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

struct Observer final : PropertyOwner {
    void propertyChanged(const void* property) override { changes.push_back(property); }
    std::vector<const void*> changes;
};

TEST(Property, TellsItsOwnerOfRealChangesOnly) {
    Observer owner;
    Property<bool> flag{&owner, true};
    LimitedProperty<float> level{&owner, {0, 4}, 1};

    flag = true;
    EXPECT_EQ(level.set(7), 4);
    level = 7;
    flag = false;
    level.setRange(1, 2);
    EXPECT_EQ(level.get(), 2);
    // Setting true again is no change, nor is the second 7, which is limited to the 4 already
    // held. Narrowing the range is one, as it pulls 4 down to 2.
    EXPECT_EQ(owner.changes, (std::vector<const void*>{&level, &flag, &level}));
    EXPECT_EQ(level.set(NAN), 1);
}

TEST(NotifyEvent, RunsThePrimaryHandlerAndThenTheNewestFirst) {
    NotifyEvent event;
    std::string order;
    for (const char name : {'P', 'A', 'B'})
        event.add([&order, name] { order += name; });
    event.fire();
    EXPECT_EQ(order, "PBA");
}

TEST(NotifyEvent, HandlersMayComeAndGoWhileItFires) {
    NotifyEvent event;
    std::string order;
    NotifyEvent::Subscription primary, victim;
    primary = event.subscribe([&] {
        // Drops the very handler that is running, which still uses its captures afterwards and so
        // has to outlive this call.
        primary.reset();
        victim.reset();
        event.add([&] { order += 'N'; });
        order += 'P';
    });
    event.add([&] { order += 'A'; });
    victim = event.subscribe([&] { order += 'V'; });

    event.fire();
    // The removed V is skipped in the same round, while the new N waits for the next one.
    EXPECT_EQ(order, "PA");
    event.fire();
    EXPECT_EQ(order, "PANA");
}

TEST(NotifyEvent, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<NotifyEvent>();
    int calls = 0;
    const auto destroy = [&] {
        event.reset();
        ++calls;
    };
    const auto first = event->subscribe(destroy);
    const auto second = event->subscribe(destroy);
    event->fire();
    // The second handler must not run once the event is gone, and both subscriptions are released
    // after it.
    EXPECT_EQ(calls, 1);
}

TEST(UpdatedObject, UpdatesOnceWhenTheLastLockGoes) {
    struct Counter final : UpdatedObject {
        void update() override {
            ++updates;
            // A request made from within an update must not start another, or this would never
            // end.
            requestUpdate();
        }
        int updates = 0;
    } counter;

    {
        const UpdatedObject::Lock outer(counter);
        counter.requestUpdate();
        {
            const UpdatedObject::Lock inner(counter);
            counter.requestUpdate();
        }
        EXPECT_EQ(counter.updates, 0);
    }
    EXPECT_EQ(counter.updates, 1);
    counter.requestUpdate();
    EXPECT_EQ(counter.updates, 2);
}

} // namespace
} // namespace lumaris
