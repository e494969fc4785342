#pragma once

#include "base/platform/CriticalSection.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace lumaris {

/// A first-in first-out queue of small records that any number of threads may push to and pop from without blocking.
/// It is a linked list behind a dummy node; spare nodes wait on a free list. Only a push that finds none spare takes
/// a lock and allocates, doubling the node count up to `maxNodes`.
template <typename T>
class LockFreeQueue {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr int maxNodes = 65536;
    /// One node heads the free list and one is the dummy.
    static constexpr int capacity = maxNodes - 2;

    explicit LockFreeQueue(int initialNodes) {
        addNodes(std::clamp(initialNodes, 2, maxNodes));
        const Link dummy{allocNode(), 0};
        head_ = dummy;
        tail_ = dummy;
    }

    /// Answers false, and drops the payload, when `capacity` payloads are waiting.
    bool push(const T& payload) {
        Index index = allocNode();
        if (index == none)
            index = grow();
        if (index == none)
            return false;
        node(index).store(payload);

        for (;;) {
            const Link tail = tail_;
            const Link next = node(tail.index).link;
            if (tail != tail_.load())
                continue;
            if (next.index != none) {
                redirect(tail_, tail, next.index);
            } else if (redirect(node(tail.index).link, next, index)) {
                redirect(tail_, tail, index);
                return true;
            }
        }
    }

    /// Answers false, and leaves `payload` alone, when the queue is empty.
    bool pop(T& payload) noexcept {
        for (;;) {
            const Link head = head_;
            const Link tail = tail_;
            const Link next = node(head.index).link;
            if (head != head_.load())
                continue;
            if (next.index == none)
                return false;
            if (head.index == tail.index) {
                redirect(tail_, tail, next.index);
                continue;
            }
            const Words words = node(next.index).load();
            if (redirect(head_, head, next.index)) {
                freeNode(head.index);
                std::memcpy(static_cast<void*>(&payload), words.data(), sizeof(T));
                return true;
            }
        }
    }

private:
    using Index = std::uint16_t;
    using Words = std::array<std::uint32_t, (sizeof(T) + 3) / 4>;

    static constexpr Index none = 0;
    static constexpr int segmentNodes = 256;

    /// Every write raises the tag, so a thread that was held up cannot mistake a recycled node for the one it saw.
    struct alignas(4) Link {
        Index index;
        std::uint16_t tag;

        Link redirectedTo(Index target) const noexcept { return {target, static_cast<std::uint16_t>(tag + 1)}; }
        bool operator==(const Link&) const = default;
    };

    /// The payload is atomic because a consumer that is about to lose a race may read a node that is being reused.
    struct Node {
        std::atomic<Link> link{};
        std::array<std::atomic<std::uint32_t>, std::tuple_size_v<Words>> payload{};

        void store(const T& value) noexcept {
            Words words{};
            std::memcpy(words.data(), &value, sizeof(T));
            for (std::size_t i = 0; i < words.size(); ++i)
                payload[i].store(words[i], std::memory_order_relaxed);
        }

        Words load() const noexcept {
            Words words;
            for (std::size_t i = 0; i < words.size(); ++i)
                words[i] = payload[i].load(std::memory_order_relaxed);
            return words;
        }

        /// Only for the thread that holds the node.
        void pointAt(Index target) noexcept { link = link.load().redirectedTo(target); }
    };

    static bool redirect(std::atomic<Link>& link, Link expected, Index target) noexcept {
        return link.compare_exchange_strong(expected, expected.redirectedTo(target));
    }

    Node& node(Index index) noexcept { return segments_[index / segmentNodes][index % segmentNodes]; }
    std::atomic<Link>& freeList() noexcept { return node(none).link; }

    Index allocNode() noexcept {
        for (;;) {
            const Link first = freeList();
            if (first.index == none)
                return none;
            if (redirect(freeList(), first, node(first.index).link.load().index)) {
                node(first.index).pointAt(none);
                return first.index;
            }
        }
    }

    void freeNode(Index index) noexcept {
        for (;;) {
            const Link first = freeList();
            node(index).pointAt(first.index);
            if (redirect(freeList(), first, index))
                return;
        }
    }

    Index grow() {
        const CriticalSection::Lock lock(*growth_);
        for (;;) {
            const Index index = allocNode();
            if (index != none || nodeCount_ == maxNodes)
                return index;
            addNodes(std::min(2 * nodeCount_, maxNodes));
        }
    }

    // Nodes live in segments that never move, so other threads carry on while the queue grows.
    void addNodes(int newCount) {
        for (; nodeCount_ < newCount; ++nodeCount_) {
            if (nodeCount_ % segmentNodes == 0)
                segments_[nodeCount_ / segmentNodes] = std::make_unique<Node[]>(segmentNodes);
            if (nodeCount_ != none)
                freeNode(static_cast<Index>(nodeCount_));
        }
    }

    std::atomic<Link> head_{};
    std::array<std::unique_ptr<Node[]>, maxNodes / segmentNodes> segments_;
    int nodeCount_ = 0;
    std::unique_ptr<CriticalSection> growth_ = CriticalSection::create();
    std::atomic<Link> tail_{};
};

} // namespace lumaris
