#pragma once

#include "hosts/vst3/abi/Interfaces.h"

#include <atomic>
#include <type_traits>

namespace lumaris::vst3 {

/// Implements `FUnknown` for a class with the given interfaces: it answers queries for them and for their bases,
/// starts with one reference and deletes itself with the last. Any thread.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Result queryInterface(const Id* interfaceId, void** object) final {
        if (!interfaceId || !object)
            return Result::invalidArgument;
        *object = nullptr;
        if (!((*object = find<Interfaces>(this, *interfaceId)) || ...))
            return Result::noInterface;
        addRef();
        return Result::ok;
    }

    std::uint32_t addRef() final { return ++references_; }

    std::uint32_t release() final {
        const std::uint32_t remaining = --references_;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    Object() = default;
    virtual ~Object() = default;

    /// Adds a reference unless the last one is gone and the object is on its way out.
    bool addRefIfAlive() {
        std::uint32_t count = references_;
        while (count > 0 && !references_.compare_exchange_weak(count, count + 1)) {
        }
        return count > 0;
    }

private:
    template <class Interface>
    static void* find(Interface* candidate, const Id& wanted) {
        if (wanted == Interface::id)
            return candidate;
        if constexpr (std::is_same_v<Interface, FUnknown>)
            return nullptr;
        else
            return find<typename Interface::Base>(candidate, wanted);
    }

    std::atomic<std::uint32_t> references_{1};
};

} // namespace lumaris::vst3
