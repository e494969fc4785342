#include "base/files/Paths.h"

#include "base/VersionInfo.h"
#include "base/settings/RegistrySerializers.h"

namespace lumaris {

std::string stripExtension(std::string_view text) {
    return std::string(text.substr(0, text.rfind('.')));
}

std::string getFileName(std::string_view path) {
    const auto backslash = path.rfind('\\');
    return std::string(backslash == std::string_view::npos ? path : path.substr(backslash + 1));
}

std::string getBaseName(std::string_view path) {
    return stripExtension(getFileName(path));
}

std::string removeTrailingBackslash(std::string_view path) {
    if (path.ends_with('\\'))
        path.remove_suffix(1);
    return std::string(path);
}

std::string addTrailingBackslash(std::string_view path) {
    std::string result(path);
    if (!path.empty() && !path.ends_with('\\'))
        result += '\\';
    return result;
}

std::string getProgramFilesFolder() {
    RegistryReader windows(R"(Software\Microsoft\Windows\CurrentVersion)", RegistryRoot::localMachine);
    return windows.serializeString("ProgramFilesDir", R"(C:\Program Files)");
}

std::string getMakerDocumentsFolder(std::string_view name) {
    return addTrailingBackslash(getDocumentsFolder()) + VersionInfo::getVendorName() + '\\' + std::string(name) + '\\';
}

} // namespace lumaris
