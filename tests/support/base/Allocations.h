#pragma once

namespace lumaris::support {

/// How often the calling thread has allocated since its first call of this function.
int allocationCount();

template <typename Action>
int allocationsDuring(Action action) {
    const int before = allocationCount();
    action();
    return allocationCount() - before;
}

} // namespace lumaris::support
