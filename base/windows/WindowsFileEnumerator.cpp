/*
 * Walks the files or the folders that match a pattern, one for each successful `next`. The search
 * starts at the first call, and `getName` answers the entry found last.
 */
#include "base/files/FileEnumerator.h"

#include "base/windows/Win32.h"

namespace lumaris {

namespace {

class WindowsFileEnumerator final : public FileEnumerator {
public:
    WindowsFileEnumerator(const std::string& pattern, Mode mode) : pattern_(toWide(pattern)), mode_(mode) {}

    bool next() override {
        // Windows lists files and folders mixed, so entries of the other kind are skipped here.
        while (nextOfAnyKind())
            if (((entry_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == (mode_ == Mode::folders))
                return true;
        return false;
    }

    std::string getName() const override { return fromWide(entry_.cFileName); }

private:
    bool nextOfAnyKind() {
        if (search_)
            return FindNextFileW(search_.get(), &entry_);
        // Failure is INVALID_HANDLE_VALUE rather than null, so it must not reach the owner, which
        // would take it for an open search.
        if (const HANDLE search = FindFirstFileW(pattern_.c_str(), &entry_); search != INVALID_HANDLE_VALUE)
            search_.reset(search);
        return search_ != nullptr;
    }

    std::wstring pattern_;
    Mode mode_;
    UniqueHandle<HANDLE, FindClose> search_;
    WIN32_FIND_DATAW entry_{};
};

} // namespace

std::unique_ptr<FileEnumerator> FileEnumerator::create(const std::string& pattern, Mode mode) {
    return std::make_unique<WindowsFileEnumerator>(pattern, mode);
}

} // namespace lumaris
