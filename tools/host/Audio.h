#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris::host {

/// A stereo recording. Both channels have the same length.
struct Audio {
    int sampleRate = 48000;
    std::array<std::vector<float>, 2> channels;

    static Audio silence(int frames, int sampleRate = 48000);

    int frames() const { return static_cast<int>(channels[0].size()); }
    /// Cuts, or pads with silence.
    void resize(int frames);
    float peak() const;

    friend bool operator==(const Audio&, const Audio&) = default;
};

/// From the bytes of a mono or stereo WAV file of 16, 24 or 32-bit integers or 32-bit floats; anything else throws
/// `std::runtime_error`.
Audio decodeWav(std::string_view file);

/// As a WAV file of 32-bit floats.
std::string encodeWav(const Audio& audio);

} // namespace lumaris::host
