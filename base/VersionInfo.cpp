#include "base/VersionInfo.h"

#include "base/Text.h"
#include "base/files/Paths.h"
#include "base/platform/Module.h"

namespace lumaris {

namespace {

constexpr int baseMajorVersion = 1;
constexpr std::string_view betaMark = "beta ";

int numberOr(int fallback, std::string_view text) {
    parseInt(text, fallback);
    return fallback;
}

} // namespace

std::string VersionNumber::toString() const {
    std::string text = intToString(major) + '.' + intToString(minor) + intToString(patch);
    if (beta > 0)
        text += " beta " + intToString(beta);
    if (pressPreview)
        text += " (press preview)";
    return text;
}

bool VersionNumber::parse(std::string_view text) {
    VersionNumber parsed{.major = numberOr(-1, text)};
    if (const auto point = text.find('.'); point != std::string_view::npos && point + 2 < text.size()) {
        parsed.minor = numberOr(-1, text.substr(point + 1, 1));
        parsed.patch = numberOr(0, text.substr(point + 2, 1));
    }
    if (const auto mark = text.find(betaMark); mark != std::string_view::npos)
        parsed.beta = numberOr(0, text.substr(mark + betaMark.size(), 2));
    parsed.pressPreview = text.find("press") != std::string_view::npos;

    if (parsed.major < 1 || parsed.minor < 0)
        return false;
    *this = parsed;
    return true;
}

VersionInfo::VersionInfo(std::string productName, const std::tm& releaseDate)
    : productName_(std::move(productName)), legalNotice_(getVersionResourceString(VersionString::legalNotice)),
      releaseDate_(releaseDate) {
    version_.parse(getVersionResourceString(VersionString::productVersion));
    dataFolder_ = addTrailingBackslash(getAppDataFolder()) + getVendorName() + '\\' + productName_ +
                  getMajorVersionSuffix() + '\\';
}

std::string VersionInfo::getWebAddress() {
    return "https://www." LUMARIS_DOMAIN;
}

std::string VersionInfo::getEmailAddress() {
    return "info@" LUMARIS_DOMAIN;
}

std::string VersionInfo::getFullName() const {
    return getVendorName() + ' ' + productName_;
}

std::string VersionInfo::getMajorVersionSuffix() const {
    return version_.major > baseMajorVersion ? ' ' + intToString(version_.major) : std::string();
}

std::string VersionInfo::getFullNameWithMajor() const {
    return getFullName() + getMajorVersionSuffix();
}

std::string VersionInfo::getReleaseDate() const {
    return formatDate(releaseDate_);
}

std::string VersionInfo::getRegistryKeyPath() const {
    return lumaris::getRegistryKeyPath(productName_, version_.major);
}

std::string VersionInfo::getDefaultPresetFolder() const {
    return getMakerDocumentsFolder(productName_ + getMajorVersionSuffix());
}

std::string getRegistryKeyPath(const std::string& productName, int majorVersion) {
    return "Software\\" + VersionInfo::getVendorName() + '\\' + productName + '\\' + intToString(majorVersion) + ".0";
}

} // namespace lumaris
