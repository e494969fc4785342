/*
 * Runs a plug-in from the command line. All options are parsed into `Options` first; `run` then
 * loads the plug-in and does the requested steps in a fixed order, whatever the order of the
 * options. Preset, settings and script act on the same plug-in instance, so the listing and the
 * rendering that follow show their combined result. Errors travel as exceptions up to `wmain`,
 * which prints them and returns a failure code.
 */
#include "base/windows/Win32.h"
#include "tools/host/DemoPhrase.h"
#include "tools/host/Files.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/Preset.h"
#include "tools/host/Words.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"
#include "tools/host/windows/EditorFrame.h"
#include "tools/host/windows/Library.h"
#include "tools/host/windows/Script.h"

#include <algorithm>
#include <iostream>

namespace lumaris::host {
namespace {

// The order of the steps promised here is the one in `run`, so the two must change together. The
// script commands are appended by `describeScriptCommands`.
constexpr std::string_view usage = R"(Usage: lumaris-host PLUG-IN [OPTION]...
Plays audio through Lumaris.dll or Lumaris.vst3 and works its editor, in the order of this list.

  --in FILE.wav               what to play; otherwise a demo phrase
  --side-chain FILE.wav       VST 2.4 hears it only if the file name has "SC" in parentheses
  --tempo BPM                 run a transport; otherwise the host gives no time
  --block FRAMES              512 unless given
  --preset FILE.kvp           VST 2.4 needs Lumaris.vst3 beside it for this
  --set NAME VALUE            a value as shown ("350 ms", "Stretch") or a share ("50%")
  --script COMMANDS           work the editor while the input loops unheard
  --editor                    leave the editor open until its window is closed
  --list                      show every parameter
  --midi SECONDS "90 3C 7F"   send a MIDI message while rendering
  --tail SECONDS              silence to render after the input; 4 unless given
  --out FILE.wav              render to this file

Script commands end at a semicolon or with the line:
)";

struct TimedMidi {
    // Kept in seconds because the sample rate is not settled while options are parsed: "--in" may
    // come after "--midi".
    double seconds;
    std::array<std::uint8_t, 3> bytes;
};

struct Options {
    std::string pluginPath;
    std::string presetPath;
    std::string outputPath;
    std::string script;
    // Decoding replaces this input when "--in" is given.
    Performance performance{.input = demoPhrase()};
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<TimedMidi> midi;
    double tailSeconds = 4;
    bool opensEditor = false;
    bool listsParameters = false;
};

/// Calls `use` with the file's bytes, and names the file if that fails.
template <class Use>
auto useFile(const std::string& path, Use use) {
    // Outside the `try`, so an error from `readFile` passes on without the added path. The bytes
    // live only until `use` returns, so its result must not point into them.
    const std::string bytes = readFile(path);
    try {
        return use(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

// Takes one option with its values. Audio files are decoded at once, while a preset must wait for
// the plug-in. A repeated option replaces the earlier value, except that "--set", "--script" and
// "--midi" add to it. The line break after each script keeps its last command apart from the next
// script's first, and the braces around paired values make them be taken from left to right.
void takeOption(Words& words, Options& options) {
    constexpr double anHour = 3600;
    const std::string option = words.take();
    if (option == "--in")
        options.performance.input = useFile(words.takeValue(), decodeWav);
    else if (option == "--side-chain")
        options.performance.sideChain = useFile(words.takeValue(), decodeWav);
    else if (option == "--tempo")
        options.performance.transport = Transport{.tempo = words.takeNumber(1, 1000)};
    else if (option == "--block")
        options.performance.blockFrames = words.takeInteger(1, 65536);
    else if (option == "--preset")
        options.presetPath = words.takeValue();
    else if (option == "--set")
        options.settings.push_back({words.takeValue(), words.takeValue()});
    else if (option == "--script")
        options.script += words.takeValue() + '\n';
    else if (option == "--editor")
        options.opensEditor = true;
    else if (option == "--list")
        options.listsParameters = true;
    else if (option == "--midi")
        options.midi.push_back({words.takeNumber(0, anHour), words.takeMidiBytes()});
    else if (option == "--tail")
        options.tailSeconds = words.takeNumber(0, anHour);
    else if (option == "--out")
        options.outputPath = words.takeValue();
    else
        throw std::runtime_error("there is no option \"" + option + "\"; try --help");
}

void applyPreset(Plugin& plugin, const Options& options) {
    if (auto* vst3Plugin = dynamic_cast<Vst3Plugin*>(&plugin))
        return useFile(options.presetPath, [&](const std::string& preset) { loadPreset(*vst3Plugin, preset); });

    // Keeps the separator: "C:\Audio\Lumaris.dll" gives "C:\Audio\". Without a separator `npos +
    // 1` wraps to 0, which leaves the folder empty and the name relative.
    const std::string folder = options.pluginPath.substr(0, options.pluginPath.find_last_of("/\\") + 1);
    // Declared before the translator so that it is destroyed after it; the translator's code lives
    // in this library.
    const Library library(folder + "Lumaris.vst3");
    Vst3Plugin translator(library.vst3Entry());
    useFile(options.presetPath,
            [&](const std::string& preset) { loadPreset(dynamic_cast<Vst2Plugin&>(plugin), preset, translator); });
}

void workEditor(Plugin& plugin, const Options& options) {
    // Must outlive the frame, whose tick handler refers to it.
    LoopPlayer player(plugin, options.performance);
    EditorFrame frame(plugin);
    // Added before `runScript` creates its robot, which removes the last handler when it goes.
    frame.onTick.emplace_back([&] { player.catchUp(); });
    runScript(options.script, frame, player, std::cout);
    // By now the robot is gone, so popups wait for the real user.
    if (options.opensEditor)
        frame.runUntilClosed();
}

void listParameters(Plugin& plugin) {
    for (int parameter = 0; parameter < plugin.parameterCount(); ++parameter)
        std::cout << plugin.parameterName(parameter) << ": " << plugin.textOf(parameter, plugin.value(parameter))
                  << '\n';
}

void renderToFile(Plugin& plugin, const Options& options) {
    // A copy, since the tail and the messages are added to it while the options stay as given.
    Performance performance = options.performance;
    // Cuts off fractions of a frame: 1.5 s at 44100 Hz are 66150 frames.
    const auto toFrames = [&](double seconds) { return static_cast<int>(seconds * performance.input.sampleRate); };
    performance.input.resize(performance.input.frames() + toFrames(options.tailSeconds));
    for (const TimedMidi& message : options.midi)
        performance.midi.push_back({toFrames(message.seconds), message.bytes});
    // Options may come in any order of time. A stable sort keeps messages for the same frame in
    // the order given, such as a controller before the note it should affect.
    std::ranges::stable_sort(performance.midi, {}, &MidiMessage::frame);
    writeFile(options.outputPath, encodeWav(render(plugin, performance)));
}

void run(Words words) {
    Options options;
    options.pluginPath = words.empty() ? throw std::runtime_error("name a plug-in; try --help") : words.take();
    if (options.pluginPath == "--help") {
        describeScriptCommands(std::cout << usage);
        return;
    }
    while (!words.empty())
        takeOption(words, options);

    // Declared before the plug-in so that the library is unloaded only after the plug-in is
    // destroyed.
    const Library library(options.pluginPath);
    const auto plugin = library.createPlugin();
    if (!options.presetPath.empty())
        applyPreset(*plugin, options);
    // After the preset, so that single settings override it.
    for (const auto& [name, value] : options.settings)
        plugin->set(name, value);
    if (options.opensEditor || !options.script.empty())
        workEditor(*plugin, options);
    if (options.listsParameters)
        listParameters(*plugin);
    if (!options.outputPath.empty())
        renderToFile(*plugin, options);
}

} // namespace
} // namespace lumaris::host

int wmain(int argumentCount, wchar_t** arguments) {
    try {
        std::deque<std::string> words;
        // Skips the program's own name. The wide arguments keep characters outside the system's
        // code page.
        for (int i = 1; i < argumentCount; ++i)
            words.push_back(lumaris::fromWide(arguments[i]));
        lumaris::host::run(lumaris::host::Words(std::move(words)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lumaris-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
