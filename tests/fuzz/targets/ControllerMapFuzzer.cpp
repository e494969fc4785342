/*
 * Loads a fuzzed controller map into the plug-in and then uses its entries. A refused file must
 * leave the map's entries as they were. After an accepted one, the product returns to its starting
 * sound, gets a change of every controller, and renders twice under the checks of checkSound().
 */
#include "base/files/Files.h"
#include "framework/midi/MidiControllerMap.h"
#include "tests/fuzz/FuzzedProduct.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/base/Sandbox.h"

namespace lumaris::support {
namespace {

constexpr std::uint8_t controlChange = 0xB0;

/// The file of MIDI controller bindings. Its entries are checked only when used, so every controller is then moved.
class ControllerMapFuzzer final : public Fuzzer {
public:
    explicit ControllerMapFuzzer(const Sandbox& sandbox) : path_(sandbox.path("Fuzzed.kvm")) {}

    std::vector<Bytes> seeds() override {
        // Gives each controller a parameter of its own, such as 15 for controller 3. Controller 7
        // is then moved from 35 to a virtual parameter, so that the seed holds that kind of entry
        // too.
        for (int controller = 0; controller < MidiControllerMap::controllerCount; ++controller)
            map_.assign(controller, 5 * controller);
        map_.assign(7, MidiVirtualPluginParameter::firstIndex);
        require(map_.write(path_), "the map can be written");
        return {readFile(path_).value()};
    }

    void test(ByteSpan input) override {
        // Taken anew for each input, since the map may still hold the entries of an earlier file.
        const std::vector<int> before = entries();
        putFile(path_, input);
        if (!map_.loadFile(path_)) {
            require(entries() == before, "a refused file leaves the map alone");
            return;
        }

        product_.restart();
        // The controller's number doubles as its value, so controller 64 sends 64. The counter is
        // a byte, so the loop ends only while controllerCount is at most 255.
        for (std::uint8_t controller = 0; controller < MidiControllerMap::controllerCount; ++controller)
            product_.plugin.queueMidiEvent({controlChange, controller, controller});
        // A controller's change reaches the engine one block later.
        product_.checkSound();
        product_.checkSound();
    }

private:
    std::vector<int> entries() const {
        std::vector<int> all(MidiControllerMap::controllerCount);
        for (int controller = 0; int& entry : all)
            entry = map_.parameterOf(controller++);
        return all;
    }

    FuzzedProduct product_;
    MidiControllerMap& map_ = product_.plugin.midiControllerMap();
    const std::string path_;
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& sandbox) {
    return std::make_unique<ControllerMapFuzzer>(sandbox);
}

} // namespace lumaris::support
