/*
 * Runs the complete plugin, with its real interface drawn into memory, under random use from three
 * threads at once. The test thread plays the user through Monkey and also does the host's idle
 * work, one thread processes audio, and one sets values or saves and restores state. After each
 * gesture the test waits for a finished block, so that the audio thread keeps pace with the user.
 * Besides crashes and hangs, it catches output that is not finite and gestures that never reach
 * the host. The actors roll separate dice, so no generator is shared between threads.
 */
#include "base/VersionInfo.h"
#include "delay/LumarisPlugin.h"
#include "gui/text/Menu.h"
#include "hosts/vst2/Vst2PluginAdapter.h"
#include "hosts/vst3/Vst3Factory.h"
#include "tests/support/framework/TestPlugin.h"
#include "tests/support/gui/WindowlessInterface.h"
#include "tests/support/hosts/Product.h"
#include "tests/support/hosts/RandomBlocks.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"
#include "window/product/LumarisInterface.h"

#include <atomic>
#include <thread>

namespace lumaris {
namespace {

using namespace support;

constexpr int maximumFrames = 256;
constexpr double sampleRateHz = 48000;

/// The product's real window, drawn into memory.
class MemoryWindow final : public EditorWindow {
public:
    /// That of the window opened last.
    static inline WindowlessInterface* ui = nullptr;

    // The surface is owned by the new window; ui merely points at it and is valid until that
    // window closes. Reopening the editor sets it anew, so it has to be read again for each
    // gesture.
    static std::unique_ptr<EditorWindow> open(void* /*hostWindow*/, LumarisPlugin& core, InterfaceListener& listener) {
        auto surface = std::make_unique<WindowlessInterface>(core.getEditorWidth(), core.getEditorHeight());
        ui = surface.get();
        return std::make_unique<MemoryWindow>(std::move(surface), core, listener);
    }

    MemoryWindow(std::unique_ptr<WindowlessInterface> surface, LumarisPlugin& core, InterfaceListener& listener)
        : window_(std::move(surface), core, &listener) {}

    // There is no parent window in memory, so there is nothing to resize.
    void resizeParentWindows(int /*width*/, int /*height*/) override {}

private:
    LumarisInterface window_;
};

/// Someone who does anything at all to a window.
class Monkey {
public:
    void act(WindowlessInterface& ui) {
        // Set up before the gesture, because the gesture itself may open a menu that wants an
        // answer.
        ui.answerNextMenu([this](gui::Menu& menu) { return chooseFrom(menu); });
        const gui::Point spot = somewhereIn(ui.getRootControl());
        // Cases 0 to 4 come up once in eight each; 5, 6 and 7 share the plain click, which makes
        // it the most frequent gesture.
        switch (dice_.below(8)) {
        case 0: ui.drag(spot, somewhereIn(ui.getRootControl())); break;
        // Moves by -40 to 39 in each direction.
        case 1: ui.dragBy(spot, {dice_.below(80) - 40, dice_.below(80) - 40}); break;
        case 2: ui.wheel(spot, dice_.below(7) - 3); break;
        case 3: ui.doubleClick(spot); break;
        case 4: ui.click(spot, {}, gui::MouseButton::right); break;
        default: ui.click(spot); break;
        }
        // Half the time an open text field is left as it is, so later gestures also meet an
        // unfinished edit.
        if (ui.editedText() && dice_.oneIn(2)) {
            ui.type(std::to_string(dice_.below(100)) + " %");
            ui.pressEnter();
        }
        ui.advance(dice_.below(200));
        ui.render();
    }

private:
    /// Going down the tree finds small controls far more often than choosing a pixel would.
    gui::Point somewhereIn(const gui::Control& control) {
        // Nine times in ten the search goes on into a random child. It ends at a control without
        // children or when the chosen child is hidden, and then picks a point in the current
        // control.
        if (control.childCount() > 0 && !dice_.oneIn(10))
            if (const gui::Control& child = control.child(dice_.below(control.childCount())); child.visible)
                return somewhereIn(child);
        // At least 1 is passed as the range, so a control of zero width or height yields its own
        // corner.
        return control.offsetInRoot() +
               gui::Point{dice_.below(std::max(control.width(), 1)), dice_.below(std::max(control.height(), 1))};
    }

    // Follows submenus down to a single entry. Returns null, for no choice, if the menu is empty
    // or the entry picked is hidden, disabled or a separator.
    gui::MenuItem* chooseFrom(gui::Menu& menu) {
        if (menu.getItemCount() == 0)
            return nullptr;
        gui::MenuItem& item = menu.getItem(dice_.below(menu.getItemCount()));
        if (!item.visible || !item.enabled || item.isSeparator())
            return nullptr;
        return item.getItemCount() > 0 ? chooseFrom(item) : &item;
    }

    Dice dice_{1};
};

// Goes through the product's own factories but hands them MemoryWindow::open, so everything except
// the native window is the real thing.
std::unique_ptr<host::Plugin> createWithRealWindow(Format format) {
    if (format == Format::vst3)
        return std::make_unique<host::Vst3Plugin>([] { return Vst3Factory::acquire(MemoryWindow::open); });
    return std::make_unique<host::Vst2Plugin>([](vst2::HostCallback host) {
        return Vst2PluginAdapter::create(host, "Lumaris (SC).dll", MemoryWindow::open);
    });
}

/// Plays blocks with automation, MIDI and program changes.
void beTheAudioThread(const std::stop_token& stop, host::Plugin& plugin, std::atomic<int>& blocksPlayed) {
    Dice dice(2);
    RandomBlocks blocks(dice);
    // Counts a block after it has been processed, so a reader who sees the count change knows that
    // a whole block is done.
    for (; !stop.stop_requested(); ++blocksPlayed) {
        host::Block block = blocks.next(maximumFrames, sampleRateHz);
        const host::MidiMessage programChange[] = {{0, {0xC0, static_cast<std::uint8_t>(dice.below(4)), 0}}};
        // About one block in 200 has its MIDI replaced by a program change to 0, 1, 2 or 3.
        if (dice.oneIn(200))
            block.midi = programChange;
        plugin.process(block);
        EXPECT_TRUE(blocks.outputIsFinite());
    }
}

/// Does what hosts do on threads of their own: VST 2.4 ones set and read parameters, VST 3 ones save and restore.
void beTheHostThread(const std::stop_token& stop, host::Plugin& plugin) {
    Dice dice(3);
    // Null for a VST 2 plugin, which selects the branch that sets and reads parameters.
    auto* const vst3 = dynamic_cast<host::Vst3Plugin*>(&plugin);
    for (std::string saved; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
        if (!vst3) {
            plugin.setValue(dice.below(RandomBlocks::parameterCount), dice.position());
            plugin.value(dice.below(RandomBlocks::parameterCount));
        } else if (dice.oneIn(50)) {
            // Saves the current state, then restores the one from the save before, so the sound
            // jumps back while audio and editor are busy.
            host::restoreState(vst3->component(), std::exchange(saved, host::saveState(vst3->component())));
        }
    }
}

/// For a long run: LUMARIS_GESTURES=20000 LUMARIS_SEED=7 scripts/test threads hosts 'WholeProduct.*'
using WholeProduct = InBothFormats;
IN_BOTH_FORMATS(WholeProduct);

TEST_P(WholeProduct, AudioHostAndEditorWorkAtOnce) {
    const std::string folder = VersionInfo("Lumaris").getDefaultPresetFolder();
    // Both files are in place before the plugin is created. They differ in tag, version and number
    // of values, so the presets within the monkey's reach are of two kinds.
    putFile(folder + "Current.kvp", presetFile("KLms", LumarisPlugin::presetVersion, {0.1f, 0.5f, 2, 0.6f}));
    putFile(folder + "Imported.kvp", presetFile("KLum", 2, std::vector(180, 1.0f)));

    const auto plugin = createWithRealWindow(GetParam());
    // Accepts every resize request without doing anything.
    plugin->resizeWindow = [](host::Size) {};
    plugin->start(sampleRateHz, maximumFrames);
    int hostWindow = 0;
    ASSERT_TRUE(plugin->openEditor(&hostWindow));

    // The counter and the plugin are declared before the threads that refer to them. On leaving,
    // even through a failed ASSERT, both threads are stopped and joined first.
    std::atomic<int> blocksPlayed = 0;
    const std::jthread audioThread(beTheAudioThread, std::ref(*plugin), std::ref(blocksPlayed));
    const std::jthread hostThread(beTheHostThread, std::ref(*plugin));

    Monkey monkey;
    int gesturesHeardByHost = 0;
    for (int gesture = 1; gesture <= fromEnvironment("LUMARIS_GESTURES", 120); ++gesture) {
        const int blocksBefore = blocksPlayed;
        monkey.act(*MemoryWindow::ui);
        // With the default of 120 gestures the editor is closed and reopened after the 50th and
        // the 100th, while the other threads carry on.
        if (gesture % 50 == 0) {
            plugin->closeEditor();
            ASSERT_TRUE(plugin->openEditor(&hostWindow));
        }
        plugin->idle();
        pumpMessages();
        // Adds at most 1 per gesture, however many edits it began. The edits are taken after
        // idle() and pumpMessages(), since either may be what delivers them.
        gesturesHeardByHost += std::ranges::count(plugin->takeEdits(), host::Edit::Kind::begin, &host::Edit::kind) > 0;
        while (blocksPlayed == blocksBefore)
            std::this_thread::yield();
    }
    plugin->closeEditor();
    EXPECT_GT(gesturesHeardByHost, 0);
}

} // namespace
} // namespace lumaris
