#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace lumaris {

/// A version such as "2.13 beta 7", in which `minor` and `patch` are one digit each.
struct VersionNumber {
    int major = 1;
    int minor = 0;
    int patch = 0;
    /// 0 for a release.
    int beta = 0;
    bool pressPreview = false;

    std::string toString() const;

    /// Changes nothing, and answers false, when the text is no version.
    bool parse(std::string_view text);
};

/// What the product is called, which version the library's version resource says it is, and where it keeps a user's
/// files and settings. Immutable, so any thread may read it.
class VersionInfo {
public:
    explicit VersionInfo(std::string productName, const std::tm& releaseDate = {});

    static std::string getVendorName() { return "Korvane"; }
    /// Both lie under the build setting LUMARIS_DOMAIN. The web address has no slash at its end.
    static std::string getWebAddress();
    static std::string getEmailAddress();
    const std::string& getProductName() const noexcept { return productName_; }
    std::string getFullName() const;
    /// " 2"; empty for the first major version.
    std::string getMajorVersionSuffix() const;
    std::string getFullNameWithMajor() const;

    const VersionNumber& getVersion() const noexcept { return version_; }
    const std::string& getLegalNotice() const noexcept { return legalNotice_; }
    std::string getReleaseDate() const;

    std::string getRegistryKeyPath() const;
    /// Both end in a backslash.
    const std::string& getDataFolder() const noexcept { return dataFolder_; }
    std::string getDefaultPresetFolder() const;

private:
    std::string productName_;
    std::string legalNotice_;
    VersionNumber version_;
    std::tm releaseDate_;
    std::string dataFolder_;
};

/// Where a major version of a product keeps its settings, relative to a registry root.
std::string getRegistryKeyPath(const std::string& productName, int majorVersion);

} // namespace lumaris
