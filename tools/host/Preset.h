#pragma once

#include <string>
#include <string_view>

// A host can read a preset file of the current version only, as it knows nothing of the plug-in's older layouts.
// Failures throw `std::runtime_error`.
namespace lumaris::host {

class Vst2Plugin;
class Vst3Plugin;

/// Gives the plug-in the values of a preset file as a saved state.
void loadPreset(Vst3Plugin& plugin, std::string_view presetFile);

/// Gives the plug-in the values as a program. VST 2.4 knows normalized values only, so a VST 3 instance translates.
void loadPreset(Vst2Plugin& plugin, std::string_view presetFile, Vst3Plugin& translator);

} // namespace lumaris::host
