#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <vector>

// The controls of the stand-ins that replace base/windows/ in native builds. Drive C: is a temporary folder, the
// registry lives in memory, and the clock stands still.

namespace lumaris::support {

/// Empties drive C: and the registry, and undoes `overrideResource` and `setModulePath`.
void resetPlatform();

void advanceClock(std::uint32_t durationMs);

/// What the message loop does for the `AsyncEventQueue`s that the calling thread created.
void deliverAsyncEvents();

/// How often the calling thread has entered a `CriticalSection` or locked a mutex.
int locksTakenByThisThread() noexcept;

/// What `shellOpen` was given.
const std::vector<std::string>& shellOpenedTargets();

void setModulePath(std::string path);

void addResourceFile(const char* name, const char* systemPath);
/// Replaces or adds an embedded file, or with no bytes hides it.
void overrideResource(const std::string& fileName, std::optional<Bytes> bytes);
/// The embedded images that `findResource` has not been asked for since `resetPlatform`.
std::vector<std::string> imagesNeverAskedFor();

// The parts of `resetPlatform`.
void resetFileSystem();
void resetRegistry();
void resetModule();

} // namespace lumaris::support
