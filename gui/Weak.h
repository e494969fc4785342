#pragma once

#include <concepts>
#include <memory>

namespace lumaris::gui {

/// Base of everything that a `Weak` can point to.
class Watched {
public:
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

protected:
    Watched() = default;
    ~Watched() = default;

    /// Clears every `Weak` to this object ahead of its destruction, and any made from it later.
    void expire() { life_.reset(); }

private:
    template <typename T>
    friend class Weak;

    struct Life {};
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// A pointer that turns null when its object dies, for whatever may outlive what it refers to: an animation and its
/// control, an overlay and its cut-outs. It also guards a call that may delete the caller, as any modal call can:
///
///     const Weak self(this);
///     showPopupMenu(menu);
///     if (!self)
///         return;
///
/// GUI thread only.
template <typename T>
class Weak {
public:
    Weak() = default;

    Weak(T* object) : object_(object) {
        if (object)
            life_ = static_cast<const Watched*>(object)->life_;
    }

    template <std::derived_from<T> Derived>
    Weak(const Weak<Derived>& other) : Weak(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<Watched::Life> life_;
};

} // namespace lumaris::gui
