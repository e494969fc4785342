/*
 * Creates the plug-in in either format, and sets up and inspects it for tests that compare the
 * two. Settings are applied by name in the order given. Recordings and saved states are checked
 * here without the plug-in's help.
 */
#include "tests/support/hosts/Product.h"

#include "base/VersionInfo.h"
#include "tests/support/framework/TestPlugin.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace lumaris::support {

void Product::installNeutralPreset() {
    putFile(VersionInfo("Lumaris").getDefaultPresetFolder() + "Default Setting.kvp", presetFile("KLms", 5, {}));
}

std::unique_ptr<host::Plugin> Product::create(Format format) {
    if (format == Format::vst2)
        return std::make_unique<host::Vst2Plugin>(vst2Entry("Lumaris (SC).dll"));
    return std::make_unique<host::Vst3Plugin>(vst3Entry());
}

void set(host::Plugin& plugin, Settings settings) {
    for (const auto& [name, text] : settings)
        plugin.set(name, text);
}

void revealSource(host::Plugin& plugin, std::string_view source) {
    set(plugin, {{"Wet Level", "0%"},
                 {"Dry Level", "0%"},
                 {"Num Active Slots", "1"},
                 {"Slot 1 Source", source},
                 {"Slot 1 Target", "Dry Level"},
                 {"Slot 1 Level", "100%"}});
}

host::Audio stereo(const Signal& left, const Signal& right, int frames) {
    return {.channels = {sampled(left, frames), sampled(right, frames)}};
}

// A 32-bit length at offset 8 says how many bytes follow offset 12; two floats come next, then the
// values. With length 5 the values start at 12 + 5 + 8 = 25, and index 2 is at 33.
float savedValue(const std::string& vst3State, int index) {
    const auto read = [&]<class Value>(std::size_t offset, Value value) {
        // A read past the end gives back the fallback, which is NaN for the value itself. Copying
        // bytes also copes with unaligned offsets.
        if (offset + sizeof(Value) <= vst3State.size())
            std::memcpy(&value, vst3State.data() + offset, sizeof(Value));
        return value;
    };
    constexpr std::size_t nameAt = 12;
    const std::size_t valuesAt = nameAt + read(8, std::uint32_t{0}) + 2 * sizeof(float);
    return read(valuesAt + sizeof(float) * index, std::numeric_limits<float>::quiet_NaN());
}

// The length of a decides: further frames in b are ignored, and a shorter b throws. The negated
// comparison makes NaN count as a difference.
int firstDifference(const host::Audio& a, const host::Audio& b, float tolerance) {
    for (int frame = 0; frame < a.frames(); ++frame)
        for (const int channel : {0, 1})
            if (!(std::abs(a.channels[channel][frame] - b.channels[channel].at(frame)) <= tolerance))
                return frame;
    return -1;
}

} // namespace lumaris::support
