/*
 * Maps paths on drive C: to a temporary folder and answers file queries, replacements and searches
 * there. Paths go through toSystemPath, which creates the folder when it first meets a C: path;
 * the folder is erased when the process exits normally.
 */
#include "base/Text.h"
#include "base/files/FileEnumerator.h"
#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "base/files/Paths.h"
#include "tests/support/native/NativePlatform.h"

#include <fnmatch.h>
#include <unistd.h>

namespace lumaris {

namespace fs = std::filesystem;

namespace {

class Drive {
public:
    Drive() { format(); }
    ~Drive() { erase(); }

    // Erasing first lets the constructor and resetFileSystem share this. The two folders made are
    // those that getAppDataFolder and getDocumentsFolder name.
    void format() const {
        erase();
        fs::create_directories(folder / "User" / "AppData");
        fs::create_directories(folder / "User" / "Documents");
    }

    // The process id keeps test programs that run side by side apart. Being a member initialiser,
    // this is set before the constructor calls format().
    const fs::path folder = fs::temp_directory_path() / ("lumaris-" + std::to_string(getpid()));

private:
    void erase() const {
        // This also runs in the destructor, where an exception would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const Drive& driveC() {
    static const Drive drive;
    return drive;
}

class NativeFileEnumerator final : public FileEnumerator {
public:
    NativeFileEnumerator(const std::string& pattern, Mode mode) {
        const fs::path path = toSystemPath(pattern);
        const auto addIfMatching = [&](const std::string& name) {
            // Case is folded as on Windows, so the pattern "*.TXT" finds "a.txt".
            if (fnmatch(path.filename().c_str(), name.c_str(), FNM_CASEFOLD) == 0)
                names_.push_back(name);
        };
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(path.parent_path(), error))
            if (entry.is_directory() == (mode == Mode::folders))
                addIfMatching(entry.path().filename());
        // The iterator leaves out these two entries, which a Windows search reports. They must
        // match the pattern too, and a folder that cannot be read yields neither.
        if (!error && mode == Mode::folders)
            for (const char* name : {".", ".."})
                addIfMatching(name);
    }

    // visited_ is one past the current entry, so getName is valid only after next() has returned
    // true.
    bool next() override { return ++visited_ <= names_.size(); }
    std::string getName() const override { return names_[visited_ - 1]; }

private:
    std::vector<std::string> names_;
    std::size_t visited_ = 0;
};

} // namespace

fs::path toSystemPath(const std::string& path) {
    const std::string slashed = replaceAll(path, "\\", "/");
    return slashed.starts_with("C:") ? driveC().folder.string() + slashed.substr(2) : slashed;
}

std::string getAppDataFolder() {
    return R"(C:\User\AppData)";
}

std::string getDocumentsFolder() {
    return R"(C:\User\Documents)";
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(toSystemPath(path), error);
}

bool directoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(toSystemPath(path), error);
}

// Windows refuses to replace a read-only file, whoever asks.
bool replaceFile(const std::string& from, const std::string& to) {
    std::error_code error;
    // POSIX rename asks for write access to the folder, not to the target, so the target's own
    // permission is checked here.
    if (fileExists(to) && (fs::status(toSystemPath(to)).permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    fs::rename(toSystemPath(from), toSystemPath(to), error);
    return !error;
}

std::unique_ptr<FileEnumerator> FileEnumerator::create(const std::string& pattern, Mode mode) {
    return std::make_unique<NativeFileEnumerator>(pattern, mode);
}

void support::resetFileSystem() {
    driveC().format();
}

} // namespace lumaris
