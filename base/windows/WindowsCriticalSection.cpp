/*
 * Implements the portable lock with a Windows critical section, which its owner may enter again if
 * it leaves as often.
 */
#include "base/platform/CriticalSection.h"

#include "base/windows/Win32.h"

namespace lumaris {

namespace {

class WindowsCriticalSection final : public CriticalSection {
public:
    WindowsCriticalSection() { InitializeCriticalSection(&section_); }
    ~WindowsCriticalSection() override { DeleteCriticalSection(&section_); }

    void enter() override { EnterCriticalSection(&section_); }
    void leave() override { LeaveCriticalSection(&section_); }

private:
    // Must not be copied or moved once initialized, so the object stays where `create` allocated
    // it.
    CRITICAL_SECTION section_;
};

} // namespace

std::unique_ptr<CriticalSection> CriticalSection::create() {
    return std::make_unique<WindowsCriticalSection>();
}

} // namespace lumaris
