/*
 * Counts the uses of a window class under its lock, so that the first registers it and the last
 * unregisters it.
 */
#include "base/windows/WindowClass.h"

namespace lumaris {

WindowClass::WindowClass(const WNDCLASSW& description) : description_(description) {
    description_.hInstance = getModuleHandle();
}

WindowClass::Use::Use(WindowClass& windowClass) : class_(windowClass) {
    const CriticalSection::Lock lock(*class_.guard_);
    // Registering inside the lock keeps a second thread from going on before the class exists.
    if (++class_.useCount_ == 1)
        RegisterClassW(&class_.description_);
}

WindowClass::Use::~Use() {
    const CriticalSection::Lock lock(*class_.guard_);
    if (--class_.useCount_ == 0)
        UnregisterClassW(name(), getModuleHandle());
}

} // namespace lumaris
