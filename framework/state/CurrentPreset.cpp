/*
 * Guards the preset's texts with a mutex, and keeps the modified flag outside it as an atomic.
 */
#include "framework/state/CurrentPreset.h"

namespace lumaris {

PresetRecord CurrentPreset::record() const {
    const std::scoped_lock lock(mutex_);
    return {name_, path_, modified_};
}

void CurrentPreset::set(PresetRecord record) {
    rename(std::move(record.name), std::move(record.path));
    setModified(record.modified);
}

void CurrentPreset::rename(std::string name, std::string path) {
    const std::scoped_lock lock(mutex_);
    // Swapping leaves the old texts in the parameters, which are destroyed after the lock is
    // released.
    name_.swap(name);
    path_.swap(path);
}

} // namespace lumaris
