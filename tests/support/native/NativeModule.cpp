/*
 * Keeps the module path and the embedded files in one process-wide object. Files are registered
 * with a system path, read when findResource first wants them and then answered from a cache.
 * Overrides go straight into that cache, so they win over registered files until resetModule
 * empties it; the registrations themselves survive.
 */
#include "base/Text.h"
#include "base/files/Files.h"
#include "base/files/Paths.h"
#include "base/platform/Module.h"
#include "tests/support/native/NativePlatform.h"

#include <map>
#include <mutex>

namespace lumaris {

namespace {

struct LessNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return compareNoCase(a, b) < 0; }
};

struct Module {
    static constexpr auto defaultPath = R"(C:\Plug-ins\Lumaris.dll)";

    std::mutex guard;
    std::string path = defaultPath;
    std::map<std::string, std::string, LessNoCase> resourceFiles;
    // An entry without bytes records a name that was not found or has been hidden; no entry means
    // nobody has asked.
    std::map<std::string, std::optional<Bytes>, LessNoCase> loadedResources;
};

Module& theModule() {
    static Module instance;
    return instance;
}

} // namespace

std::string getModulePath() {
    return theModule().path;
}

std::string getVersionResourceString(VersionString which, const std::string& modulePath) {
    if (!modulePath.empty())
        return {};
    switch (which) {
    case VersionString::productVersion: return LUMARIS_VERSION;
    case VersionString::legalNotice: return "Copyright (c) Korvane. All rights reserved.";
    default: return {};
    }
}

std::optional<ByteSpan> findResource(std::string_view fileName) {
    Module& self = theModule();
    const std::scoped_lock lock(self.guard);
    const std::string name = stripExtension(fileName);
    // Only a name without an entry is looked up on disk, so a hidden resource stays hidden even if
    // a file is registered for it.
    const auto [entry, isNew] = self.loadedResources.try_emplace(name);
    if (isNew && self.resourceFiles.contains(name))
        entry->second = readFile(self.resourceFiles[name], SIZE_MAX);
    return entry->second ? std::optional<ByteSpan>(*entry->second) : std::nullopt;
}

void support::setModulePath(std::string path) {
    theModule().path = std::move(path);
}

void support::addResourceFile(const char* name, const char* systemPath) {
    // The name is stored as given, but findResource searches without the extension, so it must be
    // passed without one.
    theModule().resourceFiles[name] = systemPath;
}

void support::overrideResource(const std::string& fileName, std::optional<Bytes> bytes) {
    theModule().loadedResources[stripExtension(fileName)] = std::move(bytes);
}

std::vector<std::string> support::imagesNeverAskedFor() {
    std::vector<std::string> names;
    // An overridden image counts as asked for, because it has an entry in the cache as well.
    for (const auto& [name, path] : theModule().resourceFiles)
        if (path.ends_with(".png") && !theModule().loadedResources.contains(name))
            names.push_back(name);
    return names;
}

void support::resetModule() {
    theModule().path = Module::defaultPath;
    theModule().loadedResources.clear();
}

} // namespace lumaris
