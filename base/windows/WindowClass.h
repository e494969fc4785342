#pragma once

#include "base/platform/CriticalSection.h"
#include "base/windows/Win32.h"

namespace lumaris {

/// A window class of this library that is registered for as long as any `Use` of it exists, so that none is left
/// pointing into the library once it is unloaded. Any thread.
class WindowClass {
public:
    class Use {
    public:
        explicit Use(WindowClass& windowClass);
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();

        const wchar_t* name() const noexcept { return class_.description_.lpszClassName; }

    private:
        WindowClass& class_;
    };

    /// Fills in the description's module itself.
    explicit WindowClass(const WNDCLASSW& description);

private:
    WNDCLASSW description_;
    std::unique_ptr<CriticalSection> guard_ = CriticalSection::create();
    int useCount_ = 0;
};

} // namespace lumaris
