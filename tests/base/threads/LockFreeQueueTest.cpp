/*
 * Checks LockFreeQueue first on one thread, for growth, refusal when full and recovery, then with
 * four producers and one consumer, where each producer's entries must arrive complete and in
 * order.
 */
#include "base/LockFreeQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace lumaris {
namespace {

TEST(LockFreeQueue, GrowsInOrderUpToItsCapacityAndRecovers) {
    LockFreeQueue<int> queue(4);
    int value = -1;
    EXPECT_FALSE(queue.pop(value));

    int accepted = 0;
    while (queue.push(accepted))
        ++accepted;
    // The 4 given above is only a starting size; the queue grows until it holds 65534 entries.
    EXPECT_EQ(accepted, 65534);

    ASSERT_TRUE(queue.pop(value));
    // One pop makes room for one push. The new entry has the value 65534, so the loop below
    // expects 1 to 65534.
    EXPECT_TRUE(queue.push(accepted));
    for (int expected = 1; expected <= accepted; ++expected) {
        ASSERT_TRUE(queue.pop(value));
        ASSERT_EQ(value, expected);
    }
    EXPECT_FALSE(queue.pop(value));
}

TEST(LockFreeQueue, LosesAndReordersNothingUnderSeveralProducers) {
    struct Entry {
        int producer, sequence;
    };
    // Together 60000 entries, below the limit of 65534, so no push can find the queue full.
    constexpr int producerCount = 4, entriesEach = 15000;
    LockFreeQueue<Entry> queue(4);
    std::atomic<int> finished = 0;

    std::vector<std::jthread> producers;
    for (int producer = 0; producer < producerCount; ++producer)
        producers.emplace_back([&, producer] {
            for (int sequence = 0; sequence < entriesEach; ++sequence)
                queue.push({producer, sequence});
            ++finished;
        });

    std::vector<int> received(producerCount);
    for (bool done = false; !done;) {
        // Read before draining: once all producers have finished, the drain that follows finds
        // everything left. Read afterwards, it could miss late entries.
        done = finished == producerCount;
        for (Entry entry{}; queue.pop(entry);)
            ASSERT_EQ(entry.sequence, received[entry.producer]++);
    }
    EXPECT_EQ(received, std::vector<int>(producerCount, entriesEach));
}

} // namespace
} // namespace lumaris
