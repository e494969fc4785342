/*
 * Parses fuzzed text as the value of some parameter and checks what comes out. It also sends the
 * text through the conversions between UTF-8 and UTF-16. Text may be refused, but an accepted
 * value must lie in the parameter's range and must have a shown form that parses again.
 */
#include "base/Text.h"
#include "delay/LumarisPlugin.h"
#include "tests/fuzz/Fuzzer.h"

namespace lumaris::support {
namespace {

/// Text typed for a parameter, in the editor or in a host. The first two bytes choose the parameter.
class TypedTextFuzzer final : public Fuzzer {
public:
    std::vector<Bytes> seeds() override {
        std::vector<Bytes> inputs;
        const auto add = [&](int index, std::string_view text) {
            // The low byte comes first, matching how test() puts the index together: parameter 300
            // becomes 44, 1.
            inputs.push_back({static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)});
            inputs.back().insert(inputs.back().end(), text.begin(), text.end());
        };
        for (int index = 0; index < plugin_.getParameterCount(); ++index)
            add(index, plugin_.getParameter(index).getValueText());
        for (const char* text : {"1.25 kHz", "2 s", "50 %", "0.5 x", "-INF dB", "nan", "1e99", "0x1p-3", "\xC3\xA9"})
            for (int index = 0; index <= plugin_.parameters.wetLevel.getIndex(); ++index)
                add(index, text);
        return inputs;
    }

    void test(ByteSpan input) override {
        if (input.size() < 2)
            return;
        // The remainder maps any two bytes to an existing parameter, so no input is wasted on an
        // index out of range.
        const auto& parameter = plugin_.getParameter((input[0] | input[1] << 8) % plugin_.getParameterCount());
        const std::string text(input.begin() + 2, input.end());

        // The bytes need not be valid UTF-8, so the comparison starts from the first conversion's
        // result and not from the text itself.
        const std::u16string wide = utf8ToUtf16(text);
        require(utf8ToUtf16(utf16ToUtf8(wide)) == wide, "text survives the way to Windows and back");

        const std::optional<float> value = parameter.parseText(text);
        if (!value)
            return;
        require(*value >= parameter.getMinimum() && *value <= parameter.getMaximum(), "a typed value is in range");
        // The parsed value may differ from the first one, because the shown form can be rounded;
        // it only has to be accepted.
        require(parameter.parseText(parameter.formatValue(*value)).has_value(), "what is shown can be typed");
    }

private:
    LumarisPlugin plugin_;
};

} // namespace

std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& /*sandbox*/) {
    return std::make_unique<TypedTextFuzzer>();
}

} // namespace lumaris::support
