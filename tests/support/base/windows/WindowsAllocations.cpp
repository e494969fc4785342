/*
 * Counts allocations per thread by replacing the global operator new.
 */
#include "tests/support/base/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int count = 0;

} // namespace

void* operator new(std::size_t size) {
    ++count;
    // malloc may return null for zero bytes, which would look like exhausted memory here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int lumaris::support::allocationCount() {
    return count;
}
