/*
 * Loads fuzzed preset files and lets checkLoad() judge the outcome. Seeds for versions 3 to 5 come
 * from the values of the product's own starting sound, while those for versions 1 and 2 are built
 * by earlyValues(), as their layouts differ.
 */
#include "framework/presets/Preset.h"
#include "tests/fuzz/FuzzedProduct.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

namespace lumaris::support {
namespace {

/// The values of a version 1 or 2 file in which every slot is in use, some of them modulating others.
std::vector<float> earlyValues(int count, int firstSlot, int slots, int sources, int targets) {
    // Each slot takes five values. For version 1, 45 values and 21 slots make exactly 150; for
    // version 2, 56 values and 24 slots make 176, and the resize adds four zeros. With 4 sources
    // and 42 targets, slot 5 gets source 1 + 5 % 4 = 2 and target 1 + 10 % 42 = 11.
    std::vector<float> values(firstSlot, 0.5f);
    for (int slot = 0; slot < slots; ++slot)
        values.insert(values.end(), {1.0f + slot % sources, 0.5f, 0, 0, 1.0f + 2 * slot % targets});
    values.resize(count);
    return values;
}

/// Preset files of all five versions.
class PresetFuzzer final : public Fuzzer {
public:
    explicit PresetFuzzer(const Sandbox& sandbox) : preset_(sandbox.path("Fuzzed.kvp")) {}

    std::vector<Bytes> seeds() override {
        const std::vector<float> current = product_.plugin.captureState().values;
        std::vector<float> withoutFreeze = current;
        // A version 3 seed has no value for freeze, so it is one shorter and the values behind
        // that place move up by one.
        withoutFreeze.erase(withoutFreeze.begin() + product_.plugin.parameters.freeze.getIndex());
        return {presetFile("KDel", 1, earlyValues(150, 45, 21, 4, 42)),
                presetFile("KLum", 2, earlyValues(180, 56, 24, 8, 51)), presetFile("KLms", 3, withoutFreeze),
                presetFile("KLms", 4, current), presetFile("KLms", 5, current)};
    }

    void test(ByteSpan input) override {
        putFile(preset_.path, input);
        product_.checkLoad(product_.plugin.loadPreset(preset_));
    }

private:
    FuzzedProduct product_;
    const Preset preset_;
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& sandbox) {
    return std::make_unique<PresetFuzzer>(sandbox);
}

} // namespace lumaris::support
