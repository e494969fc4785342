/*
 * Maps the sandbox's operations to the native test platform and the standard file system.
 */
#include "base/files/FileSystem.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/native/NativePlatform.h"

namespace lumaris::support {

void Sandbox::wipe() {
    resetPlatform();
}

void makeReadOnly(const std::string& path) {
    // This replaces all permission bits, so the owner loses write access.
    std::filesystem::permissions(toSystemPath(path), std::filesystem::perms::owner_read);
}

void pumpMessages() {
    deliverAsyncEvents();
}

} // namespace lumaris::support
