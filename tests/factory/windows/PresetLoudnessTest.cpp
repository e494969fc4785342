#include "framework/presets/PresetManager.h"
#include "tests/support/delay/ProductRig.h"
#include "tests/support/factory/Loudness.h"
#include "tools/host/DemoPhrase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

// Renders every preset for a while, so it runs in the optimised build only.

namespace lumaris {
namespace {

using namespace support;

constexpr int second = static_cast<int>(ProductRig::sampleRateHz);
constexpr int beatFrames = second / 2;
constexpr int loopFrames = 8 * beatFrames;
constexpr int blockFrames = 512;
/// Long enough for the longest lines to have filled up; then as many loops are measured.
constexpr int settlingLoops = 2;
constexpr int measuredLoops = 2;
constexpr double bandLu = 3;

/// The status bytes of the messages that a player sends, on channel 1, and the controller of the mod wheel.
enum Midi : int {
    noteOff = 0x80,
    noteOn = 0x90,
    controlChange = 0xB0,
    channelPressure = 0xD0,
    pitchBend = 0xE0,
    modWheel = 1
};

using Loop = std::shared_ptr<const Samples>;

Signal looped(Loop loop) {
    return [loop = std::move(loop)](int position) { return (*loop)[position % loop->size()]; };
}

/// A sine that falls from 150 Hz to 50 Hz within a few milliseconds and dies in a fraction of a second.
float kickAt(double seconds) {
    const double sweepHz = 50 + 100 * std::exp(-seconds / 0.03);
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * sweepHz * seconds) * std::exp(-seconds / 0.15));
}

/// A burst of noise over a short low tone.
float snareAt(double seconds, float noiseSample) {
    return static_cast<float>(0.5 * noiseSample * std::exp(-seconds / 0.15) +
                              0.3 * std::sin(2 * std::numbers::pi * 180 * seconds) * std::exp(-seconds / 0.08));
}

/// A click of noise without its lows, the downbeats louder.
float hiHatAt(double seconds, float noiseStep, bool onTheBeat) {
    return static_cast<float>((onTheBeat ? 0.18 : 0.1) * noiseStep * std::exp(-seconds / 0.03));
}

/// Two bars of kick, snare and eighth-note hi-hat at the rig's tempo, and the kick alone for a side chain.
struct DrumLoop {
    Samples mix = Samples(loopFrames), kick = Samples(loopFrames);

    DrumLoop() {
        constexpr int sixteenth = beatFrames / 4;
        constexpr bool kickOn[16] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
        const Signal hiss = noise(1.0f, 7);
        for (int step = 0; step < 32; ++step) {
            for (int frame = 0; frame < second && frame + step * sixteenth < loopFrames; ++frame) {
                const int at = frame + step * sixteenth;
                const double seconds = static_cast<double>(frame) / second;
                if (kickOn[step % 16])
                    kick[at] += kickAt(seconds);
                if (step % 8 == 4)
                    mix[at] += snareAt(seconds, hiss(at));
                if (step % 2 == 0)
                    mix[at] += hiHatAt(seconds, hiss(at) - hiss(at - 1), step % 4 == 0);
            }
        }
        for (int at = 0; at < loopFrames; ++at)
            mix[at] += kick[at];
    }
};

struct Material {
    const char* name;
    Loop sound, sideChain;
};

/// What a player does with a preset that is meant to be played: found from the sources it listens to.
struct Gestures {
    bool notes = false, modWheel = false, pitchBend = false, sideChain = false;
};

Gestures gesturesOf(const LumarisParameters& p) {
    Gestures gestures;
    for (int i = 0; i < p.envelopeGenerators.activeCount(); ++i) {
        const std::string triggering = p.envelopeGenerators[i].triggering.getValueText();
        gestures.notes |= triggering == "MIDI";
        gestures.sideChain |= triggering == "Side Chain";
    }
    for (int i = 0; i < p.envelopeFollowers.activeCount(); ++i)
        gestures.sideChain |= p.envelopeFollowers[i].input.getValueText() == "Side Chain";
    for (int i = 0; i < p.midiSources.activeCount(); ++i) {
        const std::string input = p.midiSources[i].input.getValueText();
        gestures.notes |= input == "Velocity" || input == "KB Track" || input == "Aftertouch";
        gestures.modWheel |= input == "Mod Wheel";
        gestures.pitchBend |= input == "Pitch Bend";
    }
    return gestures;
}

std::string describe(const Gestures& gestures) {
    std::string text;
    for (const auto& [played, name] : {std::pair{gestures.notes, "notes"},
                                       {gestures.modWheel, "wheel"},
                                       {gestures.pitchBend, "bend"},
                                       {gestures.sideChain, "side chain"}})
        if (played)
            text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

class PresetLoudness : public testing::Test {
protected:
    /// A key held on every other beat, with some pressure, cycling through four; the wheels go up and down once a
    /// loop.
    void play(const Gestures& gestures, int blockStart) {
        constexpr int keys[] = {48, 55, 60, 67};
        const int beat = (blockStart + blockFrames - 1) / beatFrames;
        const int beatStart = beat * beatFrames;
        if (gestures.notes && beatStart >= blockStart) {
            const int key = keys[beat / 2 % std::size(keys)], offset = beatStart - blockStart;
            if (beat % 2 == 0) {
                rig.sendMidi(Midi::noteOn, key, 100, offset);
                rig.sendMidi(Midi::channelPressure, 80, 0, offset);
            } else {
                rig.sendMidi(Midi::noteOff, keys[(beat - 1) / 2 % std::size(keys)], 0, offset);
            }
        }
        const double phase = static_cast<double>(blockStart % loopFrames) / loopFrames;
        const double upAndDown = 1 - std::abs(2 * phase - 1);
        if (gestures.modWheel)
            rig.sendMidi(Midi::controlChange, Midi::modWheel, static_cast<int>(std::lround(127 * upAndDown)));
        if (gestures.pitchBend) {
            const auto bend = static_cast<int>(std::lround(8192 + 8191 * std::sin(2 * std::numbers::pi * phase)));
            rig.sendMidi(Midi::pitchBend, bend & 0x7F, bend >> 7);
        }
    }

    /// The loudness of the output, once settled, against that of the material alone, in LU.
    double relativeLoudness(const Preset& preset, const Material& material) {
        EXPECT_TRUE(rig.plugin.loadPreset(preset));
        const Gestures gestures = gesturesOf(rig.plugin.parameters);
        rig.input = {looped(material.sound), looped(material.sound)};
        rig.sideChain =
            gestures.sideChain ? StereoSignal{looped(material.sideChain), looped(material.sideChain)} : StereoSignal{};
        rig.restart();

        StereoSamples measured;
        for (int start = 0; start < (settlingLoops + measuredLoops) * loopFrames; start += blockFrames) {
            play(gestures, start);
            const StereoSamples block = rig.render(blockFrames, blockFrames);
            if (start >= settlingLoops * loopFrames) {
                measured.left.insert(measured.left.end(), block.left.begin(), block.left.end());
                measured.right.insert(measured.right.end(), block.right.begin(), block.right.end());
            }
        }
        const Samples dry = sampled(rig.input.left, measuredLoops * loopFrames, settlingLoops * loopFrames);
        return integratedLoudness(measured.left, measured.right) - integratedLoudness(dry, dry);
    }

    ProductRig rig;
};

// Someone stepping through the presets should not have to reach for the fader each time.
TEST_F(PresetLoudness, EachPresetSitsNearTheLoudnessOfItsInput) {
    const host::Audio phrase = host::demoPhrase();
    const DrumLoop drums;
    const Loop kick = std::make_shared<const Samples>(drums.kick);
    const Material materials[] = {{"phrase", std::make_shared<const Samples>(phrase.channels[0]), kick},
                                  {"drums", std::make_shared<const Samples>(drums.mix), kick}};
    ASSERT_EQ(phrase.frames(), loopFrames);

    std::printf("%-32s %8s %8s  played with\n", "Output against input (LU)", materials[0].name, materials[1].name);
    for (const Preset& preset : rig.plugin.getPresetManager().tree()->list) {
        double relative[std::size(materials)];
        for (std::size_t m = 0; m < std::size(materials); ++m) {
            relative[m] = relativeLoudness(preset, materials[m]);
            EXPECT_NEAR(relative[m], 0, bandLu) << preset.name << " on the " << materials[m].name;
        }
        std::printf("%-32s %+8.1f %+8.1f  %s\n", preset.name.c_str(), relative[0], relative[1],
                    describe(gesturesOf(rig.plugin.parameters)).c_str());
    }
}

} // namespace
} // namespace lumaris
