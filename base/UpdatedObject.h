#pragma once

namespace lumaris {

/// Batches an expensive update: requests made under a `Lock` become one update when the last lock goes, and a request
/// made by the update itself is dropped. Not thread-safe.
class UpdatedObject {
public:
    class [[nodiscard]] Lock {
    public:
        explicit Lock(UpdatedObject& object) noexcept : object_(object) { ++object_.lockCount_; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        ~Lock() {
            if (--object_.lockCount_ == 0 && object_.state_ == State::pending)
                object_.runUpdate();
        }

    private:
        UpdatedObject& object_;
    };

    void requestUpdate() {
        if (lockCount_ > 0)
            state_ = State::pending;
        else if (state_ != State::updating)
            runUpdate();
    }

protected:
    ~UpdatedObject() = default;

    virtual void update() = 0;

private:
    enum class State { idle, pending, updating };

    void runUpdate() {
        state_ = State::updating;
        update();
        state_ = State::idle;
    }

    State state_ = State::idle;
    int lockCount_ = 0;
};

} // namespace lumaris
