/*
 * Supplies the locks, event queues, clock and shell calls that tests control. Time moves only
 * through advanceClock, and posted events wait in one list shared by the queues until
 * deliverAsyncEvents runs on the thread that created their queue. resetPlatform leaves the clock,
 * the lock counts and waiting events as they are.
 */
#include "tests/support/native/NativePlatform.h"

#include "base/platform/AsyncEventQueue.h"
#include "base/platform/CriticalSection.h"
#include "base/platform/IntervalTimer.h"
#include "base/platform/Shell.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace lumaris {

namespace {

std::atomic<std::uint32_t> clockMs = 1'000'000;
std::vector<std::string> openedTargets;
thread_local int locksTaken = 0;

class NativeCriticalSection final : public CriticalSection {
public:
    void enter() override { mutex_.lock(); }
    void leave() override { mutex_.unlock(); }

private:
    // Recursive, so a thread that is already inside may enter again; it has to leave as often as
    // it entered.
    std::recursive_mutex mutex_;
};

class NativeAsyncEventQueue final : public AsyncEventQueue {
public:
    ~NativeAsyncEventQueue() override {
        const std::scoped_lock lock(mutex_);
        // Posts hold a bare pointer to their queue, so the waiting ones must go before the queue
        // does.
        posts_.remove_if([this](const Post& post) { return post.queue == this; });
    }

    void post(std::int64_t id, std::int64_t value) override {
        const std::scoped_lock lock(mutex_);
        posts_.push_back({this, id, value});
    }

    static bool deliverNext() {
        std::unique_lock lock(mutex_);
        // Searching from the front keeps a thread's events in the order of posting, even across
        // several of its queues.
        const auto next = std::find_if(posts_.begin(), posts_.end(), [](const Post& post) {
            return post.queue->thread_ == std::this_thread::get_id();
        });
        if (next == posts_.end())
            return false;
        const Post post = *next;
        posts_.erase(next);
        // The handler runs without the lock, because it may post again or destroy a queue, and
        // both lock this non-recursive mutex. The post was copied since its node is gone by now.
        lock.unlock();
        post.queue->deliver(post.id, post.value);
        return true;
    }

private:
    struct Post {
        NativeAsyncEventQueue* queue;
        std::int64_t id, value;
    };

    static inline std::mutex mutex_;
    static inline std::list<Post> posts_;
    const std::thread::id thread_ = std::this_thread::get_id();
};

} // namespace

std::unique_ptr<CriticalSection> CriticalSection::create() {
    return std::make_unique<NativeCriticalSection>();
}

std::unique_ptr<AsyncEventQueue> AsyncEventQueue::create() {
    return std::make_unique<NativeAsyncEventQueue>();
}

std::uint32_t millisecondClock() noexcept {
    return clockMs;
}

void sleepMs(int /*durationMs*/) {
    std::this_thread::yield();
}

void shellOpen(const std::string& target) {
    openedTargets.push_back(target);
}

void support::resetPlatform() {
    resetFileSystem();
    resetRegistry();
    resetModule();
    openedTargets.clear();
}

void support::advanceClock(std::uint32_t durationMs) {
    clockMs += durationMs;
}

void support::deliverAsyncEvents() {
    // Events that handlers post to this thread's queues meanwhile are delivered in the same call.
    while (NativeAsyncEventQueue::deliverNext()) {
    }
}

// The linker sends every lock of a mutex, which is what all our locks come down to, through here.
// NOLINTBEGIN(*-reserved-identifier, readability-identifier-naming)
extern "C" int __real_pthread_mutex_lock(pthread_mutex_t* mutex);
// Counts before locking, so a thread still waiting for the mutex has already been counted, and
// re-entering a recursive mutex counts again.
extern "C" int __wrap_pthread_mutex_lock(pthread_mutex_t* mutex) {
    ++locksTaken;
    return __real_pthread_mutex_lock(mutex);
}
// NOLINTEND(*-reserved-identifier, readability-identifier-naming)

int support::locksTakenByThisThread() noexcept {
    return locksTaken;
}

const std::vector<std::string>& support::shellOpenedTargets() {
    return openedTargets;
}

} // namespace lumaris
