#pragma once

#include <iosfwd>
#include <string_view>

namespace lumaris::host {

class EditorFrame;
class LoopPlayer;

/// Works the editor as the script says, and writes what it asks for and whatever popups showed to `log`. The first
/// command that fails throws `std::runtime_error`.
void runScript(std::string_view script, EditorFrame& frame, LoopPlayer& player, std::ostream& log);

/// One line for each command.
void describeScriptCommands(std::ostream& out);

} // namespace lumaris::host
