/*
 * Keeps the table from controllers to parameters and moves it to and from a tagged binary file.
 * assign() takes a parameter off the controller it finds it on, while a file may bring in
 * duplicates, of which controllerOf() sees the lowest. Each entry is atomic but the table as a
 * whole is not, so another thread can meet a half-finished change.
 */
#include "framework/midi/MidiControllerMap.h"

#include "base/files/BinaryDataReader.h"
#include "base/files/BinaryDataWriter.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr std::string_view fileTag = "KVCM";
constexpr int fileVersion = 1;
constexpr int none = -1;

} // namespace

int MidiControllerMap::controllerOf(int parameter) const noexcept {
    for (int controller = 0; controller < controllerCount; ++controller)
        if (entries_[controller] == parameter)
            return controller;
    return none;
}

void MidiControllerMap::assign(int controller, int parameter) noexcept {
    if (controller != none && entries_[controller] == parameter)
        return;
    // With parameter 7 on controller 20, assign(21, 7) frees 20 first, so that 7 does not answer
    // to both.
    if (const int previous = controllerOf(parameter); previous != none)
        entries_[previous] = none;
    if (controller != none)
        entries_[controller] = parameter;
}

void MidiControllerMap::clear() noexcept {
    std::ranges::fill(entries_, none);
}

bool MidiControllerMap::read(BinaryDataReader& reader) {
    if (reader.readHeader() != fileTag)
        return false;

    // Collected apart from the live entries, because a failure shows only after the whole run has
    // been read.
    std::array<int, controllerCount> stored{};
    for (int& entry : stored)
        entry = reader.readInt();
    if (!reader.good())
        return false;

    std::ranges::copy(stored, entries_.begin());
    return true;
}

bool MidiControllerMap::loadFile(const std::string& path) {
    BinaryFileReader reader(path);
    return read(reader);
}

bool MidiControllerMap::write(const std::string& path) const {
    BinaryFileWriter writer(path);
    writer.writeHeader(fileTag, fileVersion);
    for (const auto& entry : entries_)
        writer.writeInt(entry);
    return writer.commit();
}

} // namespace lumaris
