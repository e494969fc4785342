#include "tests/support/base/Sandbox.h"
#include "tests/support/native/NativePlatform.h"

namespace lumaris::support {

void Sandbox::wipe() {
    resetPlatform();
}

void pumpMessages() {
    deliverAsyncEvents();
}

} // namespace lumaris::support
