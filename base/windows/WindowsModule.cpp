/*
 * Answers questions about the module that holds this code: its path, the texts of its version
 * resource and its embedded files. Version texts can also come from another module, when a path is
 * given. They are found in two steps, since the key of a text contains the language that the
 * resource itself lists first.
 */
#include "base/platform/Module.h"

#include "base/files/Paths.h"
#include "base/windows/Win32.h"

#include <cstdio>

namespace lumaris {

namespace {

/// In the order of `VersionString`.
constexpr const char* versionKeys[] = {"CompanyName", "FileDescription", "FileVersion", "LegalCopyright",
                                       "ProductName", "ProductVersion",  "Comments"};

/// "040904b0", or empty when the resource names no language.
std::string firstTranslation(const Bytes& versionResource) {
    struct Translation {
        WORD language, codePage;
    };
    void* found = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(versionResource.data(), L"\\VarFileInfo\\Translation", &found, &size) ||
        size < sizeof(Translation))
        return {};
    const auto& translation = *static_cast<const Translation*>(found);
    char text[sizeof "040904b0"];
    // Pads each half to four hexadecimal digits: language 0x0409 and code page 1200, which is
    // 0x04b0, give "040904b0".
    std::snprintf(text, sizeof text, "%.4hx%.4hx", translation.language, translation.codePage);
    return text;
}

} // namespace

std::string getModulePath() {
    // A length equal to the buffer's size means that the path was cut off, so the buffer doubles,
    // from 260 to 520 and so on, until the length is smaller.
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
        const DWORD length = GetModuleFileNameW(getModuleHandle(), path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return fromWide({path.data(), length});
    }
}

std::string getVersionResourceString(VersionString which, const std::string& modulePath) {
    const std::wstring path = toWide(modulePath.empty() ? getModulePath() : modulePath);
    // The size is 0 when the file has no version resource or cannot be read, which the next test
    // catches.
    Bytes resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()))
        return {};

    const std::string key =
        "\\StringFileInfo\\" + firstTranslation(resource) + '\\' + versionKeys[static_cast<int>(which)];
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(resource.data(), toWide(key).c_str(), &text, &length))
        return {};
    // The text lies inside `resource`, so it has to be copied out before that goes.
    return fromWide({static_cast<const wchar_t*>(text), length});
}

std::optional<ByteSpan> findResource(std::string_view fileName) {
    const HINSTANCE library = getModuleHandle();
    const HRSRC resource = FindResourceW(library, toWide(stripExtension(fileName)).c_str(), RT_RCDATA);
    if (!resource)
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(library, resource)));
    // The span points into the loaded module itself: nothing is to be freed, and it holds only
    // while the library stays loaded.
    return ByteSpan(bytes, SizeofResource(library, resource));
}

} // namespace lumaris
