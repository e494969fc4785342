#pragma once

#include <utility>

namespace lumaris {

/// Observes its own properties. `property` is the address of the one that changed: `if (property == &caption)`.
class PropertyOwner {
public:
    virtual void propertyChanged(const void* /*property*/) {}

protected:
    ~PropertyOwner() = default;
};

/// A value that tells its owner, if it has one, whenever it changes. Not thread-safe.
template <typename T>
class Property {
public:
    Property() = default;
    explicit Property(PropertyOwner* owner, T initial = T{}) : owner_(owner), value_(std::move(initial)) {}
    Property(const Property&) = delete;

    const T& get() const noexcept { return value_; }
    operator const T&() const noexcept { return value_; }
    const T* operator->() const noexcept { return &value_; }

    const T& set(const T& value) {
        if (!(value == value_))
            store(T(value));
        return value_;
    }

    const T& set(T&& value) {
        if (!(value == value_))
            store(std::move(value));
        return value_;
    }

    /// Takes over the other's value, not its owner.
    Property& assign(const Property& other) { return *this = other.get(); }
    Property& operator=(const Property& other) { return assign(other); }
    Property& operator=(const T& value) {
        set(value);
        return *this;
    }
    Property& operator=(T&& value) {
        set(std::move(value));
        return *this;
    }

private:
    void store(T&& value) {
        value_ = std::move(value);
        if (owner_)
            owner_->propertyChanged(this);
    }

    PropertyOwner* owner_ = nullptr;
    T value_{};
};

/// A numeric property that always lies within its range; NaN becomes the minimum. Not thread-safe.
template <typename T>
class LimitedProperty {
public:
    struct Range {
        T minimum, maximum;
    };

    LimitedProperty(PropertyOwner* owner, Range range, T initial)
        : owner_(owner), range_(range), value_(clamped(initial)) {}
    LimitedProperty(const LimitedProperty&) = delete;
    LimitedProperty& operator=(const LimitedProperty&) = delete;

    T get() const noexcept { return value_; }
    operator T() const noexcept { return value_; }
    T minimum() const noexcept { return range_.minimum; }
    T maximum() const noexcept { return range_.maximum; }

    T set(T value) {
        const T limited = clamped(value);
        if (limited != value_) {
            value_ = limited;
            if (owner_)
                owner_->propertyChanged(this);
        }
        return value_;
    }

    LimitedProperty& operator=(T value) {
        set(value);
        return *this;
    }

    void setRange(T minimum, T maximum) {
        range_ = {minimum, maximum};
        set(value_);
    }

private:
    T clamped(T value) const noexcept {
        if (!(value >= range_.minimum))
            return range_.minimum;
        return value > range_.maximum ? range_.maximum : value;
    }

    PropertyOwner* owner_;
    Range range_;
    T value_;
};

} // namespace lumaris
