/*
 * Renders audio through the plugin offline and sets limits on what its filter and feedback may do
 * to the level. The plugin is set by parameter names and display texts, is fed a tone, noise or a
 * short burst, and has its output measured in decibels. The dry level is zero throughout, so the
 * measurements see the processed signal alone. Time is counted in frames, 48000 to the second.
 */
#include "tests/support/hosts/Product.h"

#include <cmath>

namespace lumaris {
namespace {

using namespace support;
using host::Audio;

constexpr int second = 48000;

/// Resonant settings a new user reaches for: filter 1 alone, in the feedback and in the output path.
class FilterSafety : public testing::Test {
protected:
    std::unique_ptr<host::Plugin> createFiltered(std::string_view characteristic, std::string_view response,
                                                 std::string_view slope, std::string_view peak) {
        auto plugin = product.create(Format::vst2);
        set(*plugin, {{"Dry Level", "0%"},
                      {"Filter 2 Enabled", "Disabled"},
                      {"Filter 1 Characteristic", characteristic},
                      {"Filter 1 Response", response},
                      {"Filter 1 Slope", slope},
                      {"Filter 1 Peak", peak},
                      {"Filter 1 Freq", "1000"}});
        return plugin;
    }

    static double peakDb(const Audio& audio, int fromFrame) {
        // Starts just above zero, because silence would otherwise ask for the logarithm of 0.
        float peak = 1e-12f;
        for (const auto& channel : audio.channels)
            peak = std::max(peak, peakLevel(std::span(channel).subspan(fromFrame)));
        return decibels(peak);
    }

    Product product;
};

TEST_F(FilterSafety, ASteeperCleanSlopeDoesNotStackTheResonance) {
    const auto toneGainDb = [&](std::string_view response, std::string_view slope, std::string_view peak) {
        const auto plugin = createFiltered("Clean", response, slope, peak);
        // Reads the frequency back from the plugin, so that the tone lies where the filter really
        // is even if the setting was rounded.
        const double cutoffHz = std::strtod(plugin->text("Filter 1 Freq").c_str(), nullptr);
        constexpr float quiet = 0.001f;
        const Audio output = render(*plugin, {.input = stereo(sine(cutoffHz, second, quiet), steady(0), second)});
        // Skips the first half second, in which the filter settles. Dividing by the input
        // amplitude turns the result into a gain: 0 dB means that the tone passes unchanged.
        return decibels(amplitudeAt(std::span(output.channels[0]).subspan(second / 2), cutoffHz, second) / quiet);
    };
    for (const char* response : {"LP", "HP", "BP"})
        for (const char* peak : {"90%", "100%"}) {
            // The gentlest slope is the yardstick for its response and peak. It must pass the tone
            // almost unweakened, or the 6 dB allowed to the steeper slopes would be measured from
            // a meaningless level.
            const double slope12Db = toneGainDb(response, "12", peak);
            EXPECT_GT(slope12Db, -1) << response << ", peak " << peak;
            for (const char* slope : {"24", "48"})
                EXPECT_LE(toneGainDb(response, slope, peak), slope12Db + 6)
                    << response << ", slope " << slope << ", peak " << peak;
        }
}

TEST_F(FilterSafety, NoResonanceKeepsTheLoopSoundingOrBlastsTheOutput) {
    const struct {
        const char* characteristic;
        bool selfOscillates;
    } characteristics[] = {{"Korvane Unara", true}, {"Gentle", false},     {"Raw", true},    {"Tube", true},
                           {"Metal", true},         {"Easy Going", false}, {"Smooth", true}, {"Hard", true},
                           {"Hollow", true},        {"Extreme", true},     {"Clean", false}};
    // One second of noise, different in each channel, followed by seven seconds of silence in
    // which only the plugin itself can keep sounding.
    const Audio noiseThenSilence = stereo(until(second, noise(0.1f, 1)), until(second, noise(0.1f, 2)), 8 * second);
    for (const auto& [characteristic, selfOscillates] : characteristics)
        for (const char* slope : {"12", "24", "48"})
            for (const char* peak : {"90%", "100%"})
                for (const bool autoMute : {true, false}) {
                    SCOPED_TRACE(testing::Message() << characteristic << ", slope " << slope << ", peak " << peak
                                                    << ", auto mute " << (autoMute ? "on" : "off"));
                    const auto plugin = createFiltered(characteristic, "LP", slope, peak);
                    set(*plugin, {{"Delay 1 Feedback", "0.5"},
                                  {"Delay 2 Feedback", "0.5"},
                                  {"Auto Mute Self-Osc", autoMute ? "On" : "Off"}});
                    const Audio output = render(*plugin, {.input = noiseThenSilence});
                    // Holds for the entire output, noise included. The last second, six seconds
                    // after the noise ended, must be below -80 dB, unless the filter oscillates by
                    // itself and muting is off; then the tone may go on but has to stay below 6
                    // dB.
                    EXPECT_LT(peakDb(output, 0), 24);
                    if (autoMute || !selfOscillates)
                        EXPECT_LT(peakDb(output, 7 * second), -80);
                    else
                        EXPECT_LT(peakDb(output, second), 6);
                }
}

TEST_F(FilterSafety, FullFeedbackStillRepeatsAtAConstantLevel) {
    for (const char* feedback : {"76%", "100%"}) {
        const auto plugin = product.create(Format::vst2);
        set(*plugin, {{"Dry Level", "0%"}, {"Delay 1 Time", "100 ms"}, {"Delay 1 Feedback", feedback}});
        const Audio output =
            render(*plugin, {.input = stereo(until(second / 20, sine(1000, second, 0.1f)), steady(0), 3 * second)});
        const auto repeatAt = [&](int number) {
            // Repeat n begins at n * 4800 frames, as the delay is 100 ms. The burst lasts 2400
            // frames, so the 2000 frames from offset 100 lie within it and avoid both of its
            // edges.
            return amplitudeAt(std::span(output.channels[0]).subspan(number * second / 10 + 100, 2000), 1000, second);
        };
        // Makes sure that there is a repeat to compare with, at half the burst's amplitude or
        // more; two silent repeats would say nothing about a constant level.
        EXPECT_GT(repeatAt(2), 0.05) << feedback;
        // Repeat 25 has made 23 more passes through the loop than repeat 2, so even a small loss
        // or gain per pass would add up beyond half a decibel.
        EXPECT_NEAR(decibels(repeatAt(25) / repeatAt(2)), 0, 0.5) << feedback;
    }
}

} // namespace
} // namespace lumaris
