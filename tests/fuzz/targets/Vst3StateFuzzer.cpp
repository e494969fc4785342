/*
 * Restores fuzzed state bytes through the VST 3 interfaces, as a host would, into one plug-in that
 * lives for the whole run. A refused state must leave the saved state identical to stateBefore_.
 * An accepted one must render finite sound and survive being saved and restored, after which the
 * plug-in goes back to start_.
 */
#include "hosts/vst3/Vst3Factory.h"
#include "hosts/vst3/Vst3State.h"
#include "tests/fuzz/FuzzedProduct.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/audio/Signals.h"
#include "tools/host/vst3/MemoryStream.h"
#include "tools/host/vst3/Vst3Plugin.h"

namespace lumaris::support {
namespace {

constexpr int frames = 200;

vst3::IPluginFactory* factoryWithoutEditor() {
    return Vst3Factory::acquire(nullptr);
}

/// The state that a VST 3 host keeps in its projects and hands to both halves of the plug-in.
class Vst3StateFuzzer final : public Fuzzer {
public:
    Vst3StateFuzzer() { plugin_.start(8000, frames); }

    std::vector<Bytes> seeds() override {
        // The values are copied out before the temporary product is destroyed at the end of this
        // statement.
        const std::vector<float> values = FuzzedProduct().plugin.captureState().values;
        return {Vst3State{"Default Setting", 0, values}.encode(), Vst3State{"", 1, {0.5f, 0.5f}}.encode()};
    }

    void test(ByteSpan input) override {
        const std::string bytes(input.begin(), input.end());
        const bool accepted = host::restoreState(plugin_.component(), bytes) == vst3::Result::ok;
        host::MemoryStream copyForController(bytes);
        // The controller gets the same bytes even when the component refused them, and before the
        // state is compared, so the comparison covers its reaction too. Its own result is not
        // checked.
        plugin_.controller().setComponentState(&copyForController);
        if (!accepted) {
            require(plugin_.state() == stateBefore_, "a refused state changes nothing");
            return;
        }

        // The plug-in works in place, with the same buffers as input and output, so each round
        // needs fresh copies of the noise.
        Samples left = input_;
        Samples right = input_;
        plugin_.process(
            {.frames = frames, .input = {left.data(), right.data()}, .output = {left.data(), right.data()}});
        require(allFinite(left) && allFinite(right), "the output is finite");
        require(plugin_.setState(plugin_.state()), "what the plug-in saves, it can restore");

        plugin_.setState(start_);
        // Read back and not assumed equal to start_, since the next refusal is judged by an exact
        // comparison.
        stateBefore_ = plugin_.state();
        plugin_.idle();
        plugin_.takeEdits();
    }

private:
    host::Vst3Plugin plugin_{factoryWithoutEditor};
    // Members are initialised in this order: the plug-in must exist before its state is read, and
    // start_ before it is copied. Both happen before the constructor's body calls start().
    const std::string start_ = plugin_.state();
    std::string stateBefore_ = start_;
    const Samples input_ = sampled(noise(), frames);
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& /*sandbox*/) {
    return std::make_unique<Vst3StateFuzzer>();
}

} // namespace lumaris::support
