#pragma once

#include <array>
#include <atomic>
#include <string>

namespace lumaris {

class BinaryDataReader;

/// The parameter that each MIDI controller is bound to, or -1. One map serves all instances, and any thread may use it.
/// Entries come from a file unchecked, so whoever follows one must allow for an index that names no parameter.
class MidiControllerMap {
public:
    static constexpr int controllerCount = 128;

    MidiControllerMap() { clear(); }

    int parameterOf(int controller) const noexcept { return entries_[controller]; }
    /// The first controller bound to that parameter, or -1.
    int controllerOf(int parameter) const noexcept;

    /// Moves a parameter to a controller, replacing what that held. With controller -1 the parameter is just unbound,
    /// with parameter -1 the controller.
    void assign(int controller, int parameter) noexcept;
    void clear() noexcept;

    /// If one of these fails, the map or the file is left as it was.
    bool read(BinaryDataReader& reader);
    bool loadFile(const std::string& path);
    bool write(const std::string& path) const;

private:
    std::array<std::atomic<int>, controllerCount> entries_;
};

} // namespace lumaris
