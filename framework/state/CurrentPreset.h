#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace lumaris {

/// Which preset a sound came from, and whether it has been edited since.
struct PresetRecord {
    std::string name;
    /// Empty if the name is not that of a file.
    std::string path;
    bool modified = false;
};

/// The record of the sound that is playing. Safe on any thread, since a MIDI program change rewrites it on the audio
/// thread; the texts are therefore handed out as copies. The modified flag alone takes no lock.
class CurrentPreset {
public:
    PresetRecord record() const;
    std::string name() const { return record().name; }
    std::string path() const { return record().path; }
    bool isModified() const noexcept { return modified_; }

    void set(PresetRecord record);
    /// Leaves the modified flag as it is.
    void rename(std::string name, std::string path);
    void setModified(bool modified = true) noexcept { modified_ = modified; }

private:
    mutable std::mutex mutex_;
    std::string name_;
    std::string path_;
    std::atomic<bool> modified_ = false;
};

} // namespace lumaris
