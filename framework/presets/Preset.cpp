/*
 * Describes a preset file and numbers it, giving labels such as "(1/2) Lead".
 */
#include "framework/presets/Preset.h"

#include "base/files/Paths.h"

namespace lumaris {

// The name is taken from path, as filePath has been moved from.
Preset::Preset(std::string filePath) : path(std::move(filePath)), name(getBaseName(path)) {}

void Preset::setBankProgram(int bankNumber, int programNumber) {
    bank = bankNumber;
    program = programNumber;
    label = '(' + std::to_string(bank) + '/' + std::to_string(program) + ") " + name;
}

} // namespace lumaris
