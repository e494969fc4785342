/*
 * Feeds one fuzzed file to a section of every kind and checks the product afterwards. The seeds
 * are valid presets made from the sections' own values, one for each kind. Each test overwrites
 * the same sandbox file, loads it everywhere and leaves the verdict to checkLoad().
 */
#include "tests/fuzz/FuzzedProduct.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

namespace lumaris::support {
namespace {

/// Section presets. All kinds share a tag and a version, so each file is loaded into every section.
class ComponentPresetFuzzer final : public Fuzzer {
public:
    explicit ComponentPresetFuzzer(const Sandbox& sandbox) : path_(sandbox.path("Fuzzed.xlfo")) {}

    std::vector<Bytes> seeds() override {
        std::vector<Bytes> files;
        for (int kind = 0; kind < plugin_.componentKindCount(); ++kind)
            files.push_back(presetFile("KLms", plugin_.getComponentPresetVersion(kind), section(kind).getValues()));
        return files;
    }

    void test(ByteSpan input) override {
        putFile(path_, input);
        bool accepted = false;
        // The |= evaluates its right side even when accepted is already true, so one success does
        // not keep the file from the remaining sections. A single acceptance is enough to have the
        // sound played.
        for (int kind = 0; kind < plugin_.componentKindCount(); ++kind)
            accepted |= section(kind).load(path_, plugin_.getComponentPresetVersion(kind));
        product_.checkLoad(accepted);
    }

private:
    ParameterCollection& section(int kind) { return plugin_.componentCollections(kind).front(); }

    FuzzedProduct product_;
    LumarisPlugin& plugin_ = product_.plugin;
    const std::string path_;
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& sandbox) {
    return std::make_unique<ComponentPresetFuzzer>(sandbox);
}

} // namespace lumaris::support
