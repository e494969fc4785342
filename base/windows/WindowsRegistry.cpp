/*
 * Reads and writes single registry values, opening the key for each call and closing it on return.
 * Data passes through as raw bytes beside its type code, so interpreting it is left to the caller.
 * A failed read answers nothing, and a failed write goes unreported.
 */
#include "base/settings/Registry.h"

#include "base/windows/Win32.h"

namespace lumaris {

namespace {

using OpenKey = UniqueHandle<HKEY, RegCloseKey>;

HKEY rootOf(const RegistryKey& key) {
    return key.root == RegistryRoot::localMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

} // namespace

std::optional<RegistryValue> readRegistryValue(const RegistryKey& key, const std::string& name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(rootOf(key), toWide(key.path).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    const OpenKey owner(handle);

    const std::wstring wideName = toWide(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Asks for the size alone. If the value grows before the second query, that one fails and the
    // value counts as missing.
    if (RegQueryValueExW(handle, wideName.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    Bytes data(size);
    if (RegQueryValueExW(handle, wideName.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The second query may have stored fewer bytes than the first announced.
    data.resize(size);
    return RegistryValue{static_cast<RegistryValue::Type>(type), std::move(data)};
}

void writeRegistryValue(const RegistryKey& key, const std::string& name, const RegistryValue& value) {
    HKEY handle = nullptr;
    // Opens the key if it exists and otherwise creates it, along with missing parents.
    if (RegCreateKeyExW(rootOf(key), toWide(key.path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return;
    const OpenKey owner(handle);
    RegSetValueExW(handle, toWide(name).c_str(), 0, static_cast<DWORD>(value.type), value.data.data(),
                   static_cast<DWORD>(value.data.size()));
}

} // namespace lumaris
