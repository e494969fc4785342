#pragma once

#include <string>

namespace lumaris {

/// A preset file.
struct Preset {
    explicit Preset(std::string filePath);

    void setBankProgram(int bankNumber, int programNumber);

    std::string path;
    /// The file's name without its extension.
    std::string name;

    /// Where MIDI program changes find it, and its name for menus with those numbers in front. -1, and empty, until its
    /// manager has numbered it.
    int bank = -1;
    int program = -1;
    std::string label;
};

} // namespace lumaris
