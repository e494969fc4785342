#include "tests/support/base/Allocations.h"

#include <cstddef>

// Hooking the sanitizer's allocator, where replacing operator new would not, leaves its own checks intact.
// NOLINTNEXTLINE(*-reserved-identifier, readability-identifier-naming)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace lumaris::support {

int allocationCount() {
    thread_local int count = 0;
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    return count;
}

} // namespace lumaris::support
