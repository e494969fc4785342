/*
 * Runs audio processing on one thread while the test thread acts as host and editor, to bring out
 * races and lost messages between them. AudioThread plays blocks without pause, and the tests wait
 * for it between their steps so that the two sides really overlap. Most of the checks are loose,
 * because the timing differs from run to run. The last test instead plays one block on a second
 * thread and joins it, which makes the exact result predictable.
 */
#include "tests/support/hosts/Product.h"
#include "tests/support/hosts/native/FakeEditorWindow.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <atomic>
#include <thread>

namespace lumaris {
namespace {

using namespace support;
using host::Edit;

constexpr int delaySync = 2;
constexpr int blockFrames = 64;
int hostWindow;

void playBlock(host::Plugin& plugin, std::uint8_t controllerValue) {
    // Just the first sample is 0.5 and the rest are zero. Input and output share these buffers, so
    // the plugin processes in place.
    std::array<float, blockFrames> left{0.5f}, right{0.5f};
    const host::MidiMessage messages[] = {{0, {0xB0, 20, controllerValue}}, {9, {0xB0, 20, controllerValue}}};
    // Frame 20, parameter 0: a controller value of 64 gives 64 / 127, about 0.504.
    const host::Automation changes[] = {{20, 0, controllerValue / 127.0f}};
    plugin.process({.frames = blockFrames,
                    .input = {left.data(), right.data()},
                    .output = {left.data(), right.data()},
                    .automation = changes,
                    .midi = messages});
}

/// Plays blocks with automation and a moving MIDI controller for as long as it lives.
class AudioThread {
public:
    explicit AudioThread(host::Plugin& plugin)
        : thread_([this, &plugin](const std::stop_token& stop) {
              while (!stop.stop_requested())
                  playBlock(plugin, blocks_++ % 128);
          }) {}

    // The count rises just before a block is played. A change therefore means that the block under
    // way at the call has ended and another is beginning.
    void awaitBlock() const {
        for (const int seen = blocks_; blocks_ == seen;)
            std::this_thread::yield();
    }

private:
    // Must stay above thread_: it is then initialised before the thread starts and outlives it, as
    // the destructor of thread_ requests the stop and joins.
    std::atomic<int> blocks_ = 0;
    std::jthread thread_;
};

FakeEditorWindow& startLearning(host::Plugin& plugin) {
    plugin.start(48000, blockFrames);
    plugin.openEditor(&hostWindow);
    FakeEditorWindow& window = *FakeEditorWindow::open.back();
    window.core.eventReceiver().setMidiLearnParameter(delaySync);
    return window;
}

using HostThreads = InBothFormats;
IN_BOTH_FORMATS(HostThreads);

TEST_P(HostThreads, HostAndEditorWorkWhileAudioRuns) {
    const auto plugin = create();
    FakeEditorWindow& window = startLearning(*plugin);
    // Declared after the plugin, so playing stops before the plugin is destroyed.
    const AudioThread audio(*plugin);
    for (int round = 0; round < 300; ++round) {
        audio.awaitBlock();
        // Host and editor touch neighbouring parameters, and both move on by one each round.
        plugin->setValue(round, 0.75f);
        window.listener.performEdit(round + 1, 1);
        if (round % 30 == 0)
            window.core.compareStates().switchToOther();
        plugin->idle();
    }
    EXPECT_FALSE(plugin->takeEdits().empty());
}

TEST(Vst3Threads, StateIsSavedAndRestoredAndTheControllerLeavesWhileAudioRuns) {
    Product product;
    host::Vst3Plugin plugin(product.vst3Entry());
    const std::string active = plugin.state();
    plugin.set("Host Bypass", "Bypassed");
    const std::string bypassed = plugin.state();
    startLearning(plugin);

    const AudioThread audio(plugin);
    for (int round = 0; round < 100; ++round) {
        audio.awaitBlock();
        EXPECT_TRUE(plugin.setState(round % 2 ? active : bypassed));
        plugin.setValue(delaySync, round % 2 ? 1.0f : 0.5f);
        // Even rounds restore the bypassed state, odd ones the active state. The value set just
        // before must show up in the saved state at once, even if no block has picked it up yet.
        EXPECT_NE(plugin.state(), active);
        plugin.idle();
    }
    plugin.controller().terminate();
    // The processor has to keep playing after its controller has been terminated.
    audio.awaitBlock();
}

TEST(Vst3Threads, ChangeOnTheAudioThreadReachesTheHostOnTheMainThread) {
    for (const bool offersOutputChanges : {true, false}) {
        Product product;
        host::Vst3Plugin plugin(product.vst3Entry());
        plugin.offersOutputChanges = offersOutputChanges;
        startLearning(plugin);
        // Joining first means that the edits are read with no other thread running. The change
        // must still be waiting, as the main thread has not had its turn.
        std::thread(playBlock, std::ref(plugin), 127).join();
        EXPECT_TRUE(plugin.takeEdits().empty());

        // A host that offers output changes gets the edit when idle; otherwise it arrives through
        // the message queue.
        offersOutputChanges ? plugin.idle() : pumpMessages();
        EXPECT_EQ(plugin.takeEdits(), (std::vector<Edit>{{Edit::Kind::perform, delaySync, 1}}));
    }
}

} // namespace
} // namespace lumaris
