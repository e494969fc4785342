/*
 * Loads the factory presets into a plugin rig and judges them by what they set and how they sound.
 * The tests load a preset, feed it synthetic notes or noise, and compare the peak, the RMS level
 * or the waveform of the rendered audio with limits. Rendering continues from where the last call
 * stopped, and the input and the held key stay until they are replaced, so the order of calls
 * within a test decides what is measured.
 */
#include "framework/modulation/ModMatrixParamController.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/delay/ProductRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

// These render every preset at length, so they run in the optimised build only.

namespace lumaris {
namespace {

using namespace support;

constexpr int second = static_cast<int>(ProductRig::sampleRateHz);

/// Four plucked notes with a click at their start, the last of them over after two seconds.
Signal phrase(unsigned seed) {
    return [click = noise(0.2f, seed)](int position) {
        constexpr float notesHz[] = {220, 330, 262, 523};
        // Each note takes half a second, so notes 0 to 3 fill two seconds and any later position
        // falls past the table into silence.
        const int note = position / (second / 2);
        if (note >= std::ssize(notesHz))
            return 0.0f;
        // Time restarts with each note, and so do both decays. By the end of its half second the
        // saw is down to exp(-4.5), about 1 % of its start.
        const float seconds = static_cast<float>(position % (second / 2)) / second;
        const float saw = 2 * std::fmod(seconds * notesHz[note], 1.0f) - 1;
        return 0.4f * saw * std::exp(-9 * seconds) + click(position) * std::exp(-80 * seconds);
    };
}

/// Enough of a recording to tell it from others.
Samples excerptOf(const StereoSamples& samples) {
    constexpr std::size_t stride = 97;
    Samples excerpt;
    for (std::size_t i = 0; i < samples.left.size(); i += stride)
        excerpt.insert(excerpt.end(), {samples.left[i], samples.right[i]});
    return excerpt;
}

/// 1 for the same waveform at any level, about 0 for unrelated ones.
double likeness(const Samples& a, const Samples& b) {
    const auto product = [](const Samples& x, const Samples& y) {
        // As many elements of y are read as x has, so y must not be the shorter one. The excerpts
        // compared below come from renders of equal length.
        return std::inner_product(x.begin(), x.end(), y.begin(), 0.0);
    };
    // Scaling one waveform scales the product and the root alike, so level cancels out. An
    // inverted copy gives -1 and counts as different. Two zeros divide to NaN for a silent
    // excerpt, which fails the comparison below 0.95.
    return product(a, b) / std::sqrt(product(a, a) * product(b, b));
}

double peakDb(const StereoSamples& samples) {
    // The floor of 1e-9 keeps a zero out of the logarithm, so silence still reads as a finite
    // level far below the limits used here.
    return decibels(std::max({peakLevel(samples.left), peakLevel(samples.right), 1e-9f}));
}

double rmsDb(const StereoSamples& samples) {
    // Averages the power of the two channels: levels of 0.5 and 0.5 give a hypotenuse of 0.707,
    // which the division brings back to 0.5.
    return decibels(std::hypot(rmsLevel(samples.left), rmsLevel(samples.right)) / std::sqrt(2.0));
}

class FactoryPresets : public testing::Test {
protected:
    void play(const Preset& preset, StereoSignal input) {
        ASSERT_TRUE(rig.plugin.loadPreset(preset));
        rig.input = std::move(input);
        rig.restart();
        // The key stays down until diesAway() releases it, so presets that react to MIDI have a
        // note to follow throughout the render.
        rig.sendMidi(0x90, 60, 100);
    }

    // Stops the input, releases the key and renders up to twenty stretches of three seconds. One
    // stretch that peaks below -60 dB is enough; if none does within the minute, the sound counts
    // as endless.
    bool diesAway() {
        rig.input = {};
        rig.sendMidi(0x80, 60, 0);
        for (int waited = 0; waited < 60; waited += 3)
            if (peakDb(rig.render(3 * second)) < -60)
                return true;
        return false;
    }

    bool isInUse(int source) {
        const LumarisParameters& p = rig.plugin.parameters;
        const auto holds = [&](const auto& list) {
            // The end is exclusive: with two active sets, sets 0 and 1 are in use, while of(2)
            // names the first one that is not.
            return source >= list.sources().first && source < list.sources().of(list.activeCount());
        };
        return holds(p.xyControllers) || holds(p.xlfos) || holds(p.envelopeGenerators) || holds(p.envelopeFollowers) ||
               holds(p.midiSources);
    }

    ProductRig rig;
    // Must stay below rig, from which it is initialised, because members are built in the order of
    // their declaration.
    const std::shared_ptr<const PresetTree> tree = rig.plugin.getPresetManager().tree();
};

TEST_F(FactoryPresets, AreUnpackedByTheFirstRun) {
    const LumarisPlugin fresh;
    EXPECT_EQ(fresh.currentPreset().name(), "Default Setting");
    EXPECT_EQ(fresh.parameters.delays[0].pan.getValueText(), "-1.000");
    EXPECT_EQ(fresh.parameters.delays[1].pan.getValueText(), "1.000");
    EXPECT_EQ(fresh.parameters.receiveMidi.getValueText(), "Enabled");
    EXPECT_EQ(tree->root.subfolders.size(), 15u);
    for (const PresetFolder& category : tree->root.subfolders)
        EXPECT_GE(category.presets.size(), 6u) << category.name;

    for (int kind = 0; kind < rig.plugin.componentKindCount(); ++kind) {
        const PresetManager& manager = rig.plugin.getPresetManager(kind);
        EXPECT_GE(manager.tree()->list.size(), 4u) << manager.rootPath();
        // The equality works both ways: kinds from xlfo onwards must have a "Default", and the
        // kinds before it must not.
        EXPECT_EQ(manager.findByName("Default").has_value(), kind >= componentKind::xlfo) << manager.rootPath();
        for (const Preset& preset : manager.tree()->list)
            EXPECT_TRUE(rig.plugin.componentCollections(kind).back().load(preset.path, 1)) << preset.path;
    }
}

// A source that the user adds takes its section's "Default", so that one must move its target as soon as one plays.
TEST_F(FactoryPresets, ANewSourceIsHeardAtOnce) {
    const struct {
        int kind;
        const char *count, *source;
    } cases[] = {{componentKind::xlfo, "Num Active XLFOs", "XLFO 1"},
                 {componentKind::envelopeGenerator, "Num Active EGs", "EG 1"},
                 {componentKind::envelopeFollower, "Num Active EFs", "EF 1"},
                 {componentKind::midiSource, "Num Active MIDI Sources", "MIDI 1"}};
    for (const auto& c : cases) {
        // Puts back what the previous case changed, so that each source is tried by itself.
        for (int index = 0; index < rig.plugin.getParameterCount(); ++index)
            rig.plugin.getParameter(index).resetToDefault();
        // With both levels at zero, only the new source moving Dry Level can make anything
        // audible.
        rig.set({{"Wet Level", "0 %"}, {"Dry Level", "0 %"}, {c.count, "1"}});
        const auto preset = rig.plugin.getPresetManager(c.kind).findByName("Default");
        ASSERT_TRUE(preset) << c.source;
        ASSERT_TRUE(rig.plugin.componentCollections(c.kind).front().load(preset->path, 1)) << c.source;
        rig.connect(c.source, "Dry Level");
        rig.restart();
        rig.input.left = phrase(1);
        rig.sendMidi(0x90, 60, 100);
        EXPECT_GT(peakLevel(rig.render(2 * second).left), 0.1f) << c.source;
    }
}

TEST_F(FactoryPresets, UseOnlyLiveSlotsAndTogetherShowOffEveryOption) {
    std::set<std::string> characteristics, routings, readStyles, sourceKinds;
    const LumarisParameters& parameters = rig.plugin.parameters;
    for (const Preset& preset : tree->list) {
        SCOPED_TRACE(preset.name);
        ASSERT_TRUE(rig.plugin.loadPreset(preset));
        auto& slots = rig.plugin.slotController();
        for (int slot = 0; slot < slots.slotCount(); ++slot) {
            if (slot >= parameters.slots.activeCount()) {
                EXPECT_TRUE(slots.isEmpty(slot));
                continue;
            }
            EXPECT_TRUE(slots.isSlotActive(slot) && isInUse(slots.getSource(slot))) << "slot " << slot + 1;
            // Two letters tell the kinds apart whatever the number behind them: "XLFO 1" counts as
            // XL and "MIDI 1" as MI.
            sourceKinds.insert(parameters.slots[slot].source.getValueText().substr(0, 2));
        }
        for (const char* name : {"Filter 1 Characteristic", "Filter 2 Characteristic"})
            characteristics.insert(rig.parameter(name).getValueText());
        routings.insert(parameters.filterRouting.getValueText());
        readStyles.insert(parameters.readStyle.getValueText());
    }
    // The sets were filled across all presets, so dropping the last preset that uses some option
    // fails here, even if the remaining ones are fine by themselves.
    EXPECT_EQ(characteristics.size(), 11u);
    EXPECT_EQ(routings.size(), 3u);
    EXPECT_EQ(readStyles.size(), 2u);
    EXPECT_EQ(sourceKinds.size(), 5u);
}

// Its description promises long lines that hardly fade.
TEST_F(FactoryPresets, PlainEndlessHoldsItsRepeatsForAMinute) {
    const auto preset = rig.plugin.getPresetManager().findByName("Plain (endless)");
    ASSERT_TRUE(preset);
    rig.set({{"Dry Enabled", "Disabled"}});
    play(*preset, {phrase(1), phrase(2)});
    rig.render(5 * second);
    // The phrase is over after two seconds, so this window, from 5 to 10 s, holds repeats alone.
    // It is compared with the one from 50 to 55 s, which may be at most 6 dB quieter.
    const double earlyDb = rmsDb(rig.render(5 * second));
    rig.render(40 * second);
    EXPECT_GT(rmsDb(rig.render(5 * second)), earlyDb - 6);
}

TEST_F(FactoryPresets, AreAudibleDistinctAndSafe) {
    std::map<std::string, Samples> excerpts;
    for (const Preset& preset : tree->list) {
        SCOPED_TRACE(preset.name);
        // Without the dry signal, which all presets would share, the excerpts compare the effect
        // itself. The switch is set before play() loads the preset, so the test relies on loading
        // to leave it alone.
        rig.set({{"Dry Enabled", "Disabled"}});
        play(preset, {phrase(1), phrase(2)});
        const StereoSamples wet = rig.render(4 * second);
        EXPECT_GT(peakDb(wet), -28) << "too quiet";
        const Samples excerpt = excerptOf(wet);
        // The map holds the presets already played, so each pair is compared once.
        for (const auto& [otherName, other] : excerpts)
            EXPECT_LT(likeness(excerpt, other), 0.95) << "sounds like " << otherName;
        excerpts[preset.name] = excerpt;

        rig.set({{"Dry Enabled", "Enabled"}});
        play(preset, {noise(0.25f), noise(0.25f)});
        EXPECT_LE(peakDb(rig.render(10 * second)), 6);
        // Has to follow the loud render directly, as it listens to what that left in the lines.
        // The name is binding in both directions: "(endless)" must outlast the minute, and
        // anything else must fade.
        EXPECT_EQ(diesAway(), !preset.name.ends_with("(endless)"));
    }
}

} // namespace
} // namespace lumaris
