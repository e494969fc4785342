#pragma once

#include "base/Bytes.h"
#include "hosts/vst3/abi/Interfaces.h"

#include <optional>
#include <string>
#include <vector>

namespace lumaris {

/// What a VST 3 host stores of the plug-in. Its bytes are the tag "Korv", a version, the preset name, the bypass value
/// (since version 2), a count and that many values.
struct Vst3State {
    std::string presetName;
    float hostBypass = 0;
    /// Plain values in the core's order. A state saved by an earlier version of the product has fewer.
    std::vector<float> values;

    Bytes encode() const;
    /// Nothing if the bytes are foreign, of an unknown version or cut off.
    static std::optional<Vst3State> decode(ByteSpan bytes);

    bool writeTo(vst3::IBStream& stream) const;
    /// From the stream's present position on.
    static std::optional<Vst3State> readFrom(vst3::IBStream& stream);
};

} // namespace lumaris
