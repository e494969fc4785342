#include "framework/midi/MidiControllerMap.h"
#include "framework/presets/PresetManager.h"
#include "tests/fuzz/FuzzedProduct.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

namespace lumaris::support {
namespace {

constexpr std::size_t bytesPerEvent = 4;
constexpr std::size_t mostEvents = 64;

/// MIDI in one block. The first two bytes are the parameter being learned, if any; then each event is three bytes and
/// a signed offset, which may be out of order or outside the block. Program changes find a sound and a damaged file.
class MidiFuzzer final : public Fuzzer {
public:
    explicit MidiFuzzer(const Sandbox& sandbox) {
        const std::string folder = sandbox.path("Programs\\");
        putFile(folder + "A.kvp", presetFile("KLms", LumarisPlugin::presetVersion, {0.1f, 0.5f, 2}));
        putFile(folder + "B.kvp", "KLms");
        plugin_.getPresetManager().rescan(folder);
    }

    std::vector<Bytes> seeds() override {
        return {{0xFF, 0xFF, 0x90, 60, 100, 0, 0xE0, 0, 127, 10, 0xD0, 90, 0, 20, 0xA0, 60, 9, 30, 0x80, 60, 0, 40},
                {3, 0, 0xB0, 1, 64, 0, 0xB0, 123, 0, 5, 0xB0, 0, 0, 9, 0xB0, 32, 0, 9, 0xC0, 0, 0, 9, 0xFF, 0, 0, 99}};
    }

    void test(ByteSpan input) override {
        if (input.size() < 2)
            return;
        product_.restart();
        plugin_.midiControllerMap().clear();
        plugin_.eventReceiver().setMidiLearnParameter(static_cast<std::int16_t>(input[0] | input[1] << 8));

        ByteSpan events = input.subspan(2, std::min(input.size() - 2, mostEvents * bytesPerEvent));
        for (; events.size() >= bytesPerEvent; events = events.subspan(bytesPerEvent))
            plugin_.queueMidiEvent({events[0], events[1], events[2], 2 * static_cast<std::int8_t>(events[3])});
        // A program or a learned controller reaches the engine one block later.
        product_.checkSound();
        product_.checkSound();
    }

private:
    FuzzedProduct product_;
    LumarisPlugin& plugin_ = product_.plugin;
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& sandbox) {
    return std::make_unique<MidiFuzzer>(sandbox);
}

} // namespace lumaris::support
