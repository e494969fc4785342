/*
 * Runs a script as a series of commands, each a list of words whose first picks an entry from the
 * `commands` table. The entry's function takes its arguments from the same words in order, acts
 * through the robot, the plug-in or the player, and leaves nothing over. One robot serves the
 * whole script, so held keys, a pressed button and waiting answers last from one command to the
 * next. What popups showed is logged after each command.
 */
#include "tools/host/windows/Script.h"

#include "tools/host/Files.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/Words.h"
#include "tools/host/windows/Robot.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace lumaris::host {
namespace {

/// Everything a command can reach.
struct Scene {
    Words& words;
    Robot& robot;
    EditorFrame& frame;
    LoopPlayer& player;
    std::ostream& log;

    Point point() const {
        // Negative positions are allowed, so a drag can leave the editor; the limit fits the
        // signed 16-bit halves of a mouse message's coordinates.
        constexpr int farthest = 10000;
        // Braces evaluate from left to right, which makes the first word x and the second y; a
        // call's parentheses would not promise that.
        return {words.takeInteger(-farthest, farthest), words.takeInteger(-farthest, farthest)};
    }
};

void drag(Scene& scene) {
    const Point from = scene.point();
    scene.robot.drag(from, scene.point());
}

void turnWheel(Scene& scene) {
    const Point point = scene.point();
    scene.robot.turnWheel(point, scene.words.takeInteger(-100, 100));
}

void chooseFromMenu(Scene& scene) {
    const Point point = scene.point();
    scene.robot.choose(point, scene.words.take());
    // Discards the listing of the menu, which `runCommand` would otherwise log although the choice
    // is already made.
    scene.robot.popups().takeShown();
}

void holdKeys(Scene& scene) {
    // Starts with all keys up, so "hold shift" after "hold ctrl" leaves only Shift down, and
    // "hold" alone lets go of everything.
    Robot::Keys keys;
    while (!scene.words.empty()) {
        const std::string key = scene.words.take();
        // Checked first because the selection below treats whatever is neither shift nor ctrl as
        // alt.
        if (key != "shift" && key != "ctrl" && key != "alt")
            throw std::runtime_error("\"" + key + "\" is not shift, ctrl or alt");
        (key == "shift" ? keys.shift : key == "ctrl" ? keys.control : keys.alt) = true;
    }
    scene.robot.hold(keys);
}

void setParameter(Scene& scene) {
    constexpr int followMs = 100;
    const std::string name = scene.words.take();
    scene.frame.plugin().set(name, scene.words.take());
    // Gives the editor time to show the new value before the next command, such as a screenshot.
    scene.robot.wait(followMs);
}

void printParameter(Scene& scene) {
    const std::string name = scene.words.take();
    scene.log << name << ": " << scene.frame.plugin().text(name) << '\n';
}

void printEdits(Scene& scene) {
    // Indexed by `Edit::Kind`, so the order must be that of the enumerators.
    constexpr std::string_view kindNames[] = {"begin", "perform", "end", "all changed"};
    Plugin& plugin = scene.frame.plugin();
    for (const Edit& edit : plugin.takeEdits()) {
        scene.log << kindNames[static_cast<int>(edit.kind)];
        // A change of everything belongs to no single parameter, and only a performed edit carries
        // a value worth printing.
        if (edit.kind != Edit::Kind::allChanged)
            scene.log << ' ' << plugin.parameterName(edit.parameter);
        if (edit.kind == Edit::Kind::perform)
            scene.log << ": " << plugin.textOf(edit.parameter, edit.normalized);
        scene.log << '\n';
    }
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    // A plain function pointer, so a lambda in the table cannot capture and gets everything
    // through the scene.
    void (*run)(Scene&);
};

// Serves both the lookup and the help text, so a new command needs only an entry here.
constexpr Command commands[] = {
    {"click", "X Y", "click; a menu that opens is listed", [](Scene& s) { s.robot.click(s.point()); }},
    {"double-click", "X Y", "", [](Scene& s) { s.robot.doubleClick(s.point()); }},
    {"right-click", "X Y", "", [](Scene& s) { s.robot.rightClick(s.point()); }},
    {"drag", "X Y X Y", "", drag},
    {"wheel", "X Y NOTCHES", "", turnWheel},
    {"move", "X Y", "move the mouse, pressed or not", [](Scene& s) { s.robot.slideTo(s.point()); }},
    {"press", "X Y", "press the left button", [](Scene& s) { s.robot.press(s.point()); }},
    {"release", "", "release it", [](Scene& s) { s.robot.release(); }},
    {"hold", "[shift] [ctrl] [alt]", "keep just these keys down from now on", holdKeys},
    {"menu", "X Y 'SUBMENU > ITEM'", "click, and choose from the menu", chooseFromMenu},
    {"answer", "ANSWER", "for a popup to come: ok, cancel, a path, a menu item",
     [](Scene& s) { s.robot.popups().expect(s.words.take()); }},
    {"type", "TEXT", "into the open text box", [](Scene& s) { s.robot.type(s.words.take()); }},
    {"enter", "", "press that key", [](Scene& s) { s.robot.pressKey(VK_RETURN); }},
    {"escape", "", "press that key", [](Scene& s) { s.robot.pressKey(VK_ESCAPE); }},
    {"set", "NAME VALUE", "automate a parameter", setParameter},
    {"midi", "'B0 01 7F'", "send a MIDI message", [](Scene& s) { s.player.send(s.words.takeMidiBytes()); }},
    {"wait", "MILLISECONDS", "", [](Scene& s) { s.robot.wait(s.words.takeInteger(0, 600'000)); }},
    {"print", "NAME", "show a parameter's value", printParameter},
    {"edits", "", "show what the host was told since the last time", printEdits},
    {"shot", "FILE.png", "save a screenshot",
     [](Scene& s) { writeFile(s.words.take(), encodePng(s.frame.screenshot())); }},
};

void runCommand(Scene scene) {
    const std::string name = scene.words.take();
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw std::runtime_error("there is no script command \"" + name + "\"");
    command->run(scene);
    // Only the command knows how many words it takes, so leftovers are found after it has run and
    // its effects remain.
    if (!scene.words.empty())
        throw std::runtime_error("\"" + scene.words.take() + "\" is one word too many for \"" + name + "\"");
    for (const std::string& line : scene.robot.popups().takeShown())
        scene.log << line << '\n';
}

} // namespace

void runScript(std::string_view script, EditorFrame& frame, LoopPlayer& player, std::ostream& log) {
    // Destroyed on an exception too, which lets go of the keys and stops answering popups.
    Robot robot(frame);
    for (Words& words : Words::ofScript(script))
        runCommand({words, robot, frame, player, log});
}

void describeScriptCommands(std::ostream& out) {
    // `std::setw` pads just the next item written, so name and arguments are joined into one
    // string first.
    for (const Command& command : commands)
        out << "  " << std::left << std::setw(28) << std::string(command.name).append(" ").append(command.arguments)
            << command.purpose << '\n';
}

} // namespace lumaris::host
