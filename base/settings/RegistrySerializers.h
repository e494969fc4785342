/*
 * Gives one settings routine two ways to run: it loads through the first class and saves through
 * the second. Each object is bound at construction to one registry key, under the current user
 * unless the caller names another root, and `isWriting` tells the routine which way the values
 * flow.
 */
#pragma once

#include "base/settings/Registry.h"
#include "base/settings/SettingSerializer.h"

namespace lumaris {

/// Loads settings from the values of one registry key.
class RegistryReader final : public SettingSerializer {
public:
    explicit RegistryReader(std::string keyPath, RegistryRoot root = RegistryRoot::currentUser)
        : key_{root, std::move(keyPath)} {}

    bool isWriting() const override { return false; }
    void bytes(const std::string& name, Bytes& data) override;
    int intValue(const std::string& name, int value, int defaultValue) override;
    std::string stringValue(const std::string& name, const std::string& value,
                            const std::string& defaultValue) override;

private:
    // The caller passes the type it expects. The optional can tell a value that is missing from
    // one that is stored with no bytes.
    std::optional<Bytes> read(const std::string& name, RegistryValue::Type type) const;

    RegistryKey key_;
};

/// Saves settings as the values of one registry key.
class RegistryWriter final : public SettingSerializer {
public:
    explicit RegistryWriter(std::string keyPath, RegistryRoot root = RegistryRoot::currentUser)
        : key_{root, std::move(keyPath)} {}

    bool isWriting() const override { return true; }
    void bytes(const std::string& name, Bytes& data) override;
    int intValue(const std::string& name, int value, int defaultValue) override;
    std::string stringValue(const std::string& name, const std::string& value,
                            const std::string& defaultValue) override;

private:
    RegistryKey key_;
};

} // namespace lumaris
