/*
 * Checks that AsyncEventQueue carries a pair of integers from a posting thread to the thread that
 * created the queue, where the event fires once messages are pumped. Destroying the queue discards
 * what is still waiting.
 */
#include "base/platform/AsyncEventQueue.h"

#include "tests/support/base/Sandbox.h"

#include <gtest/gtest.h>

#include <thread>

namespace lumaris {
namespace {

TEST(AsyncEventQueue, DeliversBothWordsOnTheCreatingThread) {
    const auto queue = AsyncEventQueue::create();
    std::vector<std::int64_t> words;
    queue->event.add([&] { words.insert(words.end(), {queue->postedId(), queue->postedValue()}); });

    // The value needs more than 32 bits, so a truncated word would show. Joining first proves that
    // posting alone does not run the handler.
    std::jthread([&] { queue->post(-5, 1LL << 40); }).join();
    EXPECT_TRUE(words.empty());
    support::pumpMessages();
    EXPECT_EQ(words, (std::vector<std::int64_t>{-5, 1LL << 40}));
}

TEST(AsyncEventQueue, DropsItsPostsWhenDestroyedOnAnyThread) {
    auto queue = AsyncEventQueue::create();
    int deliveries = 0;
    queue->event.add([&] { ++deliveries; });
    queue->post(1, 2);
    std::jthread([&] { queue.reset(); }).join();
    support::pumpMessages();
    EXPECT_EQ(deliveries, 0);
}

} // namespace
} // namespace lumaris
