#pragma once

#include <memory>

namespace lumaris {

/// A lock that the thread holding it may enter again.
class CriticalSection {
public:
    class [[nodiscard]] Lock {
    public:
        explicit Lock(CriticalSection& section) : section_(section) { section_.enter(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { section_.leave(); }

    private:
        CriticalSection& section_;
    };

    static std::unique_ptr<CriticalSection> create();
    virtual ~CriticalSection() = default;

    virtual void enter() = 0;
    virtual void leave() = 0;
};

} // namespace lumaris
