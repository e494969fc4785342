/*
 * Renders known signals through the plug-in in a test host and measures, to the sample where it
 * matters, how the output answers automation, MIDI, tempo, odd block lengths, wild values and
 * missing buffers. The Playback cases run in each plug-in format, while the BothFormats cases set
 * VST2 and VST3 instances side by side. A case typically sets parameters by name and display text,
 * then lets render() play a whole Performance, or calls start() and process() itself where the
 * set-up is the point. firstDifference() answers -1 when two recordings agree.
 */
#include "tests/support/framework/TestPlugin.h"
#include "tests/support/hosts/Product.h"
#include "tools/host/Preset.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <limits>

namespace lumaris {
namespace {

using namespace support;
using host::Audio;
using host::Performance;
using host::render;

class Playback : public InBothFormats {
protected:
    /// Nothing but one unfiltered echo.
    std::unique_ptr<host::Plugin> createEcho() {
        // A dry impulse would win the search for the peak, and a filter could move or flatten it,
        // so both are put out of the way before an echo is located.
        auto plugin = create();
        set(*plugin, {{"Dry Level", "0%"}, {"Filter 1 Enabled", "Disabled"}, {"Filter 2 Enabled", "Disabled"}});
        return plugin;
    }

    const Audio directCurrent = stereo(steady(0.5f), steady(0.5f), 12000);
};
IN_BOTH_FORMATS(Playback);

TEST_P(Playback, EchoArrivesOnTimeAtAnyRate) {
    const auto plugin = createEcho();
    set(*plugin,
        {{"Delay 1 Time", "100 ms"}, {"Delay 1 Pan", "0%"}, {"Delay 2 Time", "50 ms"}, {"Delay 2 Pan", "100%"}});
    // 100 ms is 4410 frames at 44100 Hz and 9600 at 96000 Hz; 50 ms is 2205 and 4800. The opposite
    // pans give each channel its own echo. One plug-in serves both rates, so a delay length kept
    // from the first rate would show in the second.
    for (const int rate : {44100, 96000}) {
        Performance performance{.input = stereo(impulse(), impulse(), 12000)};
        performance.input.sampleRate = rate;
        const Audio output = render(*plugin, performance);
        EXPECT_NEAR(peakPosition(output.channels[0]), rate / 10, 1);
        EXPECT_NEAR(peakPosition(output.channels[1]), rate / 20, 1);
    }
}

TEST_P(Playback, SyncedEchoFollowsTheTempoOr120WithoutOne) {
    const auto echoFrame = [&](std::optional<host::Transport> transport) {
        const auto plugin = createEcho();
        plugin->set("Delay 1 Sync", "Quarter Note");
        // The impulse waits until the tempo has had time to take effect. Its position is
        // subtracted from that of the peak, which leaves the delay alone.
        constexpr int settled = 24000;
        const Performance performance{.input = stereo(impulse(settled), steady(0), 40000), .transport = transport};
        return peakPosition(render(*plugin, performance).channels[0]) - settled;
    };
    // At 48000 Hz a beat lasts 24000 frames at tempo 120 and 16000 at tempo 180; the expected 6000
    // and 4000 are a quarter of each.
    EXPECT_NEAR(echoFrame(std::nullopt), 6000, 2);
    EXPECT_NEAR(echoFrame(host::Transport{.tempo = 180}), 4000, 2);
}

TEST_P(Playback, AutomationActsFromItsOwnSample) {
    const Audio untouched = render(*create(), {.input = directCurrent});
    const auto plugin = create();
    const Audio automated =
        render(*plugin, {.input = directCurrent, .automation = {{612, plugin->find("Dry Level"), 0}}});
    // The margin admits frames 612 and 613, because a ramp that starts from the old value first
    // differs one frame after the change.
    EXPECT_NEAR(firstDifference(automated, untouched), 612.5, 0.5);
    // The remaining 11388 frames must be enough to finish the change, not just to begin it.
    EXPECT_NEAR(automated.channels[0].back(), 0, 1e-4);
    EXPECT_EQ(plugin->text("Dry Level"), "-INF dB");
    EXPECT_TRUE(plugin->takeEdits().empty()) << "the host's own changes are not reported back";
}

TEST_P(Playback, MidiActsFromItsOwnSampleInABlockSplitByAutomation) {
    // Each message drives its input to the top: 127 in the data byte that counts, and for pitch
    // bend 127 in both seven-bit halves, which makes 16383. Channel pressure has a single data
    // byte, so its third byte is filler.
    const struct {
        const char* input;
        std::array<std::uint8_t, 3> message;
    } cases[] = {{"Velocity", {0x93, 60, 127}},
                 {"Mod Wheel", {0xB0, 1, 127}},
                 {"Aftertouch", {0xD0, 127, 0}},
                 {"Pitch Bend", {0xE0, 127, 127}}};
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(input);
        const auto plugin = create();
        set(*plugin, {{"Num Active MIDI Sources", "1"}, {"MIDI Source 1 Input", input}});
        revealSource(*plugin, "MIDI 1");
        const Audio output = render(
            *plugin,
            {.input = directCurrent, .automation = {{100, plugin->find("Wet Pan"), 1}}, .midi = {{150, message}}});
        // The output must be pure silence up to the message. The automation at frame 100 splits
        // the block, yet offset 150 still counts from the start of the block; counted from the
        // split, it would act near 250.
        EXPECT_NEAR(firstDifference(output, Audio::silence(output.frames())), 150.5, 0.5);
        EXPECT_GT(output.channels[0].back(), 0.05f);
    }
}

TEST_P(Playback, MidiActsFromItsOwnSampleInALongBlockWithAMissingOutput) {
    const auto plugin = create();
    set(*plugin, {{"Num Active MIDI Sources", "1"}, {"MIDI Source 1 Input", "Mod Wheel"}});
    revealSource(*plugin, "MIDI 1");
    // 512 frames are announced, but the block below brings 5000 at once. If it is worked off in
    // stretches of 512, the wheel at 3000 falls in the sixth, 440 frames after 2560.
    plugin->start(48000, 512);
    Audio audio = stereo(steady(0.5f), steady(0.5f), 5000);
    const host::MidiMessage wheel[] = {{3000, {0xB0, 1, 127}}};
    plugin->process({.frames = audio.frames(),
                     .input = {audio.channels[0].data(), audio.channels[1].data()},
                     .output = {nullptr, audio.channels[1].data()},
                     .midi = wheel});
    // The left buffer served as input alone and still holds 0.5, which would count as a difference
    // at frame 0. After the copy, both channels show what the right output received.
    audio.channels[0] = audio.channels[1];
    EXPECT_NEAR(firstDifference(audio, Audio::silence(audio.frames())), 3000.5, 0.5);
}

TEST_P(Playback, MidiIsIgnoredWhileSwitchedOff) {
    // Mind the direction of this switch: at 100% MIDI is ignored, and the cases above that hear
    // MIDI leave it at its default.
    const auto plugin = create();
    set(*plugin, {{"Num Active MIDI Sources", "1"}, {"Receive Midi", "100%"}});
    revealSource(*plugin, "MIDI 1");
    EXPECT_EQ(render(*plugin, {.input = directCurrent, .midi = {{0, {0xB0, 1, 127}}}}).peak(), 0);
}

TEST_P(Playback, SyncedOscillatorRunsOnThroughSplitBlocksWhileTheTransportStands) {
    const auto play = [&](bool splitsBlocks) {
        const auto plugin = create();
        set(*plugin, {{"Num Active XLFOs", "1"}, {"XLFO 1 Sync Mode", "1/8"}, {"XLFO 1 Step 2 Value", "100%"}});
        revealSource(*plugin, "XLFO 1");
        // A standing transport gives no progress in the song position, so the oscillator has to
        // keep time by itself. Starting again from the standing position at each split would hold
        // it back.
        Performance performance{.input = directCurrent, .transport = host::Transport{.playing = false}};
        // This puts one automation point into each block, at the same place in each, from frame
        // 500 on. Without splitsBlocks the loop ends before its first pass.
        for (int frame = 500; splitsBlocks && frame < directCurrent.frames(); frame += performance.blockFrames)
            performance.automation.push_back({frame, plugin->find("Wet Pan"), 0.5f});
        return render(*plugin, performance);
    };
    const Audio whole = play(false);
    // Two silent recordings would agree as well, so the modulation must be heard before the
    // comparison means anything.
    ASSERT_GT(whole.peak(), 0.1f);
    EXPECT_NEAR(rmsLevel(play(true).channels[0]), rmsLevel(whole.channels[0]), 0.002);
}

TEST_P(Playback, SideChainIsHeardWhenFedAndSilentOtherwise) {
    const auto plugin = create();
    plugin->set("Audition Signal", "Side Chain");
    // The channels get different noise, so a swap of left and right would be noticed.
    const Audio sideChain = stereo(noise(0.5f, 1), noise(0.5f, 2), directCurrent.frames());
    EXPECT_EQ(firstDifference(render(*plugin, {.input = directCurrent, .sideChain = sideChain}), sideChain, 1e-6f), -1);
    EXPECT_EQ(render(*plugin, {.input = directCurrent}).peak(), 0);
}

TEST_P(Playback, BlocksOfAnyLengthGiveTheSameSound) {
    const auto play = [&](int blockFrames) {
        const auto plugin = create();
        plugin->set("Delay 1 Time", "20 ms");
        plugin->start(48000, 64);
        // An empty block without buffers must be accepted too, and giving one to each run keeps
        // their starting points alike.
        plugin->process({});
        return host::play(*plugin, {.input = stereo(noise(0.3f), noise(0.3f), 5000), .blockFrames = blockFrames});
    };
    const Audio announced = play(64);
    // The announced length stays 64 throughout: 1 and 61 fall short of it, and 5000 brings the
    // whole input in one block.
    for (const int blockFrames : {1, 61, 5000})
        EXPECT_EQ(firstDifference(play(blockFrames), announced, 1e-4f), -1) << blockFrames;
}

TEST_P(Playback, MissingBuffersAndAMissingSetUpDoNoHarm) {
    const auto plugin = create();
    plugin->set("Wet Level", "0%");
    Audio input = stereo(steady(0.25f), steady(0.5f), 20000);
    Audio output = Audio::silence(input.frames());
    plugin->process({.frames = input.frames()});
    // No start() has been called at this point. The left input is missing while the side chain is
    // complete, so filling the gap with the next buffer in line would put 0.25 into the left
    // output.
    plugin->process({.frames = input.frames(),
                     .input = {nullptr, input.channels[1].data()},
                     .sideChain = {input.channels[0].data(), input.channels[0].data()},
                     .output = {output.channels[0].data(), output.channels[1].data()}});
    EXPECT_EQ(peakLevel(output.channels[0]), 0) << "no other channel slides into the missing one's place";
    EXPECT_FLOAT_EQ(output.channels[1].back(), 0.5f);

    // The old output already ends in 0.5 on the right, so without clearing it the last check could
    // pass on a leftover.
    output = Audio::silence(input.frames());
    plugin->process({.frames = input.frames(),
                     .input = {input.channels[0].data(), input.channels[1].data()},
                     .output = {nullptr, output.channels[1].data()}});
    EXPECT_FLOAT_EQ(output.channels[1].back(), 0.5f);
}

TEST_P(Playback, WildValuesAreClamped) {
    // A limit built from plain comparisons can let this through, because every ordering comparison
    // with it is false; it has to end up as 0.
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    const auto plugin = create();
    // The first is continuous and the second has steps, so both ways of turning a position into a
    // value are covered.
    for (const char* name : {"Delay 1 Time", "Filter 1 Slope"})
        for (const auto& [given, kept] : {std::pair{1e30f, 1.0f}, {notANumber, 0.0f}, {2.0f, 1.0f}, {-1.0f, 0.0f}}) {
            plugin->setValue(plugin->find(name), given);
            EXPECT_EQ(plugin->value(plugin->find(name)), kept) << name << " " << given;
            // The same wild value now arrives by the other routes, as automation inside a block
            // and in the transport.
            const Audio output = render(*plugin, {.input = stereo(noise(), noise(), 600),
                                                  .automation = {{7, plugin->find(name), given}},
                                                  .transport = host::Transport{given, given}});
            EXPECT_TRUE(allFinite(output.channels[0]));
        }
}

TEST(BothFormats, RenderTheSameAudioInPlaceOrNot) {
    Product product;
    // The settings run feedback across the channels, modulation, MIDI and automation at once. In
    // place, the output overwrites the input, so reading an input sample after its frame has been
    // written would change the sound.
    const auto play = [&](Format format, bool inPlace) {
        const auto plugin = product.create(format);
        set(*plugin, {{"Delay 1 Time", "30 ms"},
                      {"Delay 2 Time", "47 ms"},
                      {"Delay 1 Feedback", "60%"},
                      {"Delay 2 Cross Feedback", "70%"},
                      {"Filter 1 Freq", "60%"},
                      {"Filter 1 Peak", "50%"},
                      {"Channel Mode", "Mid/Side"},
                      {"Num Active EFs", "1"},
                      {"EF 1 Input", "Side Chain"},
                      {"Num Active MIDI Sources", "1"},
                      {"Num Active Slots", "2"},
                      {"Slot 1 Source", "EF 1"},
                      {"Slot 1 Target", "Filter 1 Freq"},
                      {"Slot 2 Source", "MIDI 1"},
                      {"Slot 2 Target", "Wet Pan"}});
        constexpr int frames = 12000;
        return render(*plugin,
                      {.input = stereo(noise(0.3f, 1), noise(0.3f, 2), frames),
                       .sideChain = stereo(sine(30, 48000), sine(30, 48000), frames),
                       .automation = {{1000, plugin->find("Delay 1 Time"), 0.1f}, {3333, plugin->find("Dry Pan"), 0}},
                       .midi = {{2001, {0xB0, 1, 90}}},
                       .transport = host::Transport{.tempo = 97},
                       .inPlace = inPlace});
    };
    const Audio reference = play(Format::vst2, false);
    ASSERT_GT(reference.peak(), 0.1f);
    EXPECT_EQ(firstDifference(play(Format::vst2, true), reference), -1);
    EXPECT_EQ(firstDifference(play(Format::vst3, false), reference), -1);
    EXPECT_EQ(firstDifference(play(Format::vst3, true), reference), -1);
}

TEST(BothFormats, ListTheSameParametersAndTakeTheSamePreset) {
    Product product;
    host::Vst2Plugin vst2(product.vst2Entry());
    host::Vst3Plugin vst3(product.vst3Entry());
    // The values fill the first parameters in order. The second, stored as -1, is displayed as
    // 0.500, and the third, stored as 3, as Half Note, so the texts are not the stored numbers.
    const Bytes preset = presetFile("KLms", 5, {0.5f, -1, 3});
    host::loadPreset(vst2, std::string(preset.begin(), preset.end()), vst3);

    EXPECT_EQ(vst2.text("Delay 1 Offset"), "0.500");
    EXPECT_EQ(vst2.text("Delay 1 Sync"), "Half Note");
    ASSERT_EQ(vst2.parameterCount(), 705);
    for (int i = 0; i < vst2.parameterCount(); ++i) {
        // The VST2 names end after 31 characters, so the VST3 name is cut to the same length
        // before comparing.
        EXPECT_EQ(vst2.parameterName(i), vst3.parameterName(i).substr(0, 31));
        EXPECT_EQ(vst2.textOf(i, vst2.value(i)), vst3.textOf(i, vst3.value(i)));
    }
}

} // namespace
} // namespace lumaris
