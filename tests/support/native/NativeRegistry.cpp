/*
 * Keeps registry values in one map by root, path and name, shared by the whole process. Writing
 * adds or overwrites, and one mutex guards reads, writes and the reset.
 */
#include "base/settings/Registry.h"
#include "tests/support/native/NativePlatform.h"

#include <map>
#include <mutex>

namespace lumaris {

namespace {

std::mutex guard;
std::map<std::tuple<RegistryRoot, std::string, std::string>, RegistryValue> values;

} // namespace

std::optional<RegistryValue> readRegistryValue(const RegistryKey& key, const std::string& name) {
    const std::scoped_lock lock(guard);
    const auto found = values.find({key.root, key.path, name});
    // The value is copied under the lock, so later writes do not affect the caller.
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void writeRegistryValue(const RegistryKey& key, const std::string& name, const RegistryValue& value) {
    const std::scoped_lock lock(guard);
    values[{key.root, key.path, name}] = value;
}

void support::resetRegistry() {
    const std::scoped_lock lock(guard);
    values.clear();
}

} // namespace lumaris
