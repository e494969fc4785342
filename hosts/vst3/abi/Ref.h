#pragma once

#include "hosts/vst3/abi/Interfaces.h"

#include <utility>

namespace lumaris::vst3 {

/// Holds one reference to an object that counts its references, or nothing.
template <class T>
class Ref {
public:
    Ref() = default;

    /// Adds a reference of its own.
    explicit Ref(T* object) : object_(object) {
        if (object_)
            object_->addRef();
    }

    /// Takes over the caller's reference.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.handOver()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    ~Ref() { reset(); }

    /// Use this rather than assigning `{}`, after which clang 14 forgets to destroy the argument.
    void reset() {
        if (T* const object = handOver())
            object->release();
    }

    /// Gives the reference to the caller.
    [[nodiscard]] T* handOver() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// The object's other interface; nothing if it lacks it or is null itself.
template <class Interface>
Ref<Interface> query(FUnknown* object) {
    void* found = nullptr;
    if (!object || object->queryInterface(&Interface::id, &found) != Result::ok)
        return {};
    return Ref<Interface>::adopt(static_cast<Interface*>(found));
}

/// A new object from a factory or a host application; nothing if it has no such class.
template <class Interface, class Factory>
Ref<Interface> createInstance(Factory& factory, const Id& classId) {
    void* created = nullptr;
    if (factory.createInstance(&classId, &Interface::id, &created) != Result::ok)
        return {};
    return Ref<Interface>::adopt(static_cast<Interface*>(created));
}

} // namespace lumaris::vst3
