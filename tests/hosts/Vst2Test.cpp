/*
 * Talks to the plug-in as a VST2 host does, through opcodes, the process callbacks and MIDI
 * events, and checks the answers. It covers the variants chosen by file name, program names and
 * program loading, exact recall of parameter values, the rules for tempo and events, and calls
 * with empty or impossible arguments. The fixture holds one plug-in; cases that need another file
 * name, a fresh state or a file in place beforehand create their own.
 */
#include "base/VersionInfo.h"
#include "tests/support/framework/TestPlugin.h"
#include "tests/support/hosts/Product.h"
#include "tools/host/vst2/Vst2Plugin.h"

#include <random>

namespace lumaris {
namespace {

using namespace support;
using host::Audio;
using host::Vst2Plugin;
using vst2::Opcode;

class Vst2 : public testing::Test {
protected:
    // The product comes first because the plug-in is made from its entry point, and so it is also
    // destroyed last.
    Product product;
    Vst2Plugin plugin{product.vst2Entry()};
};

// What stands after the last opening parenthesis of the path decides, provided that it is closed,
// and case matters. "(DISCO)" in a folder name therefore counts, as it contains SC, whereas "(SC)
// Lumaris (mono).dll" gives the plain variant because the later pair is the one examined.
TEST_F(Vst2, FileNameChoosesTheVariant) {
    const struct {
        const char* fileName;
        const char* name;
        char lastOfId;
        int inputs;
    } cases[] = {{"Lumaris.dll", "Korvane Lumaris 2", 's', 2},
                 {"Lumaris (Mono).dll", "Korvane Lumaris 2 (Mono)", '2', 2},
                 {"Lumaris (Mono SC).dll", "Korvane Lumaris 2 (Mono SC)", '3', 4},
                 {"Lumaris (SC).dll", "Korvane Lumaris 2 (SC)", '4', 4},
                 {"Effects (DISCO)\\Lumaris.dll", "Korvane Lumaris 2 (SC)", '4', 4},
                 {"(SC) Lumaris (mono).dll", "Korvane Lumaris 2", 's', 2},
                 {"(SC) Lumaris (Mono.dll", "Korvane Lumaris 2", 's', 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        Vst2Plugin variant(product.vst2Entry(c.fileName));
        EXPECT_EQ(variant.askText(Opcode::getEffectName, 32), c.name);
        EXPECT_EQ(variant.effect().uniqueId, vst2::fourCharacterCode('K', 'L', 'm', c.lastOfId));
        EXPECT_EQ(variant.effect().inputCount, c.inputs);
        EXPECT_EQ(variant.effect().outputCount, 2);

        vst2::PinProperties pin{};
        // Pins count from zero, so asking for number c.inputs is one too far and is refused. The
        // last valid pin belongs to the side chain in variants with four inputs and to the main
        // input in the others.
        EXPECT_EQ(variant.dispatch(Opcode::getInputProperties, c.inputs, 0, &pin), 0);
        EXPECT_EQ(variant.dispatch(Opcode::getInputProperties, c.inputs - 1, 0, &pin), 1);
        EXPECT_STREQ(pin.label, c.inputs == 4 ? "Stereo Side Chain" : "Stereo Input");
        EXPECT_EQ(pin.flags, 3);
    }
}

TEST_F(Vst2, WithoutSideChainInputsTheMainInputStandsIn) {
    plugin.set("Audition Signal", "Side Chain");
    // Comparing with the noise rather than the silent side chain shows which signal was
    // auditioned; this variant has just two inputs, so the side chain cannot reach it.
    const Audio input = stereo(noise(0.5f, 1), noise(0.5f, 2), 1000);
    EXPECT_EQ(firstDifference(render(plugin, {.input = input, .sideChain = Audio::silence(1000)}), input, 1e-6f), -1);
}

TEST_F(Vst2, DescribesItself) {
    EXPECT_EQ(plugin.effect().flags, 0x11);
    EXPECT_EQ(plugin.effect().programCount, 1);
    EXPECT_EQ(plugin.askText(Opcode::getVendorString, 64), "Korvane");
    EXPECT_EQ(plugin.askText(Opcode::getProductString, 64), "Korvane Lumaris 2");
    EXPECT_EQ(plugin.dispatch(Opcode::getVendorVersion), 2130);
    EXPECT_EQ(plugin.dispatch(Opcode::getInterfaceVersion), 2400);
    EXPECT_EQ(plugin.dispatch(Opcode::getCategory), 6);
    // 705 parameters make 704 the last valid index.
    EXPECT_EQ(plugin.dispatch(Opcode::canBeAutomated, 704), 1);
    EXPECT_EQ(plugin.dispatch(Opcode::canBeAutomated, 705), 0);
    // data() of a temporary string gives the writable pointer that the call takes, and the string
    // lives until the whole expression is done.
    EXPECT_EQ(plugin.dispatch(Opcode::canDo, 0, 0, std::string("receiveVstMidiEvent").data()), 1);
    EXPECT_EQ(plugin.dispatch(Opcode::canDo, 0, 0, std::string("receiveVstEvents").data()), -1);

    const auto korvane = vst2::fourCharacterCode('K', 'o', 'r', 'v');
    float answer = 0;
    EXPECT_EQ(plugin.askText(Opcode::vendorSpecific, 64, 0, korvane), "Software\\Korvane\\Lumaris\\2.0");
    // The number in the value argument works as a key: one off and the call is refused. A null
    // pointer is refused even with the right number, since the answer is written through it.
    EXPECT_EQ(plugin.dispatch(Opcode::vendorSpecific, 1, korvane + 1, &answer), 0);
    EXPECT_EQ(plugin.dispatch(Opcode::vendorSpecific, 1, korvane, nullptr), 0);
    EXPECT_EQ(plugin.dispatch(Opcode::vendorSpecific, 1, korvane, &answer), 1);
    EXPECT_EQ(answer, 1);
}

TEST_F(Vst2, RefusesAHostWithoutAVersion) {
    // Neither a missing callback nor one that answers 0 to everything, the version included, gets
    // an effect.
    EXPECT_EQ(product.vst2Entry()(nullptr), nullptr);
    EXPECT_EQ(product.vst2Entry()(
                  [](vst2::Effect*, vst2::HostOpcode, int, std::intptr_t, void*, float) { return std::intptr_t{0}; }),
              nullptr);
}

TEST_F(Vst2, ProgramNameIsCutBetweenCharactersAndSurvivesAHostThatCutsIt) {
    const auto rename = [&](std::string name) { plugin.dispatch(Opcode::setProgramName, 0, 0, name.data()); };
    // The text before the accented letter takes 22 bytes and the letter itself two. A field of 24
    // leaves 23 beside the terminator, which would split the letter, so the cut falls before it.
    rename("Twenty-two characters é and more");
    EXPECT_EQ(plugin.askText(Opcode::getProgramName, 24), "Twenty-two characters ");
    // A new name that is merely the beginning of the current one is taken for the host's shortened
    // copy, and the full name stays.
    rename("Twenty-t");
    EXPECT_EQ(plugin.askText(Opcode::getProgramNameIndexed, 24), "Twenty-two characters ");
    EXPECT_EQ(plugin.askText(Opcode::getProgramNameIndexed, 24, 1), "");
}

TEST_F(Vst2, OnlyAProgramWithValuesResetsThoseItLacks) {
    plugin.set("Delay 1 Sync", "Note");
    // An end without a beginning, and a beginning and end with no value between them, must both
    // leave the settings alone.
    for (const Opcode opcode :
         {Opcode::endSetProgram, Opcode::beginSetProgram, Opcode::setProgram, Opcode::endSetProgram})
        plugin.dispatch(opcode);
    EXPECT_EQ(plugin.text("Delay 1 Sync"), "Note");

    // One value between the two calls makes it a program: Delay 2 Sync is kept, and Delay 1 Sync,
    // which was not sent, returns to its default.
    plugin.dispatch(Opcode::beginSetProgram);
    plugin.set("Delay 2 Sync", "Note");
    plugin.dispatch(Opcode::endSetProgram);
    EXPECT_EQ(plugin.text("Delay 1 Sync"), "Free");
    EXPECT_EQ(plugin.text("Delay 2 Sync"), "Note");
}

TEST_F(Vst2, ParameterValuesThatAHostSavedComeBackExactly) {
    std::mt19937 random(3);
    for (int index = 0; index < plugin.parameterCount(); ++index)
        plugin.setValue(index, std::uniform_real_distribution<float>()(random));
    // The link is switched on last, so it cannot alter the random values while they are being set.
    // The restored plug-in meets it in index order, among the other values, and still has to end
    // up with the same ones.
    plugin.set("Delay Link", "Linked");

    Vst2Plugin restored(product.vst2Entry());
    restored.dispatch(Opcode::beginSetProgram);
    for (int index = 0; index < plugin.parameterCount(); ++index)
        restored.setValue(index, plugin.value(index));
    restored.dispatch(Opcode::endSetProgram);
    for (int index = 0; index < plugin.parameterCount(); ++index) {
        EXPECT_EQ(restored.value(index), plugin.value(index)) << plugin.parameterName(index);
        EXPECT_EQ(restored.textOf(index, restored.value(index)), plugin.textOf(index, plugin.value(index)));
    }
}

TEST(Vst2ProgramChange, LoadsAPresetThatTheHostCanReadBack) {
    Product product;
    // The file must exist before the plug-in is created, which rules out the fixture. The
    // exclamation mark sorts ahead of letters and digits, which puts this preset first in the
    // list, where program 0 finds it.
    putFile(VersionInfo("Lumaris").getDefaultPresetFolder() + "!\\First.kvp", presetFile("KLms", 5, {0.5f, 0, 3}));
    Vst2Plugin plugin(product.vst2Entry());
    render(plugin, {.input = Audio::silence(600), .midi = {{10, {0xC0, 0}}}});
    EXPECT_EQ(plugin.askText(Opcode::getProgramName, 24), "First");
    EXPECT_EQ(plugin.text("Delay 1 Sync"), "Half Note");
}

TEST_F(Vst2, TempoCountsOnlyTogetherWithAPosition) {
    const auto play = [&](std::int32_t timeFlags, std::optional<host::Transport> transport) {
        Vst2Plugin synced(product.vst2Entry());
        synced.timeFlags = timeFlags;
        synced.set("Delay 1 Sync", "Quarter Note");
        return render(synced, {.input = stereo(noise(), noise(), 8000), .transport = transport});
    };
    // Both renders use the same default noise. With the tempo flagged valid but no position, 200
    // must be ignored, and the echo falls where it would without any transport.
    EXPECT_EQ(firstDifference(play(vst2::TimeInfo::tempoValid, host::Transport{.tempo = 200}), play(0, {})), -1);
}

TEST_F(Vst2, AccumulatingAddsTheSameSoundEvenToABlockLongerThanAnnounced) {
    Audio input = stereo(noise(0.3f, 1), noise(0.3f, 2), 20000);
    Audio expected = render(plugin, {.input = input, .blockFrames = input.frames()});
    for (auto& channel : expected.channels)
        for (float& sample : channel)
            sample += 0.25f;

    // A second instance is used because the first still holds echoes of its own render.
    Vst2Plugin other(product.vst2Entry());
    other.start(48000, 16);
    // The output starts at 0.25 instead of zero, so replacing the samples rather than adding to
    // them would show.
    Audio output = stereo(steady(0.25f), steady(0.25f), input.frames());
    float* inputs[] = {input.channels[0].data(), input.channels[1].data()};
    float* outputs[] = {output.channels[0].data(), output.channels[1].data()};
    other.effect().processAccumulating(&other.effect(), inputs, outputs, input.frames());
    EXPECT_EQ(firstDifference(output, expected, 1e-6f), -1);
}

TEST_F(Vst2, OnlyWellFormedMidiEventsGetThrough) {
    plugin.set("Num Active MIDI Sources", "1");
    revealSource(plugin, "MIDI 1");
    plugin.start(48000, 512);
    // The plug-in keeps its state between calls, so the events that must do nothing have to be
    // tried before the one that opens the sound.
    const auto peakAfter = [&](std::vector<vst2::MidiEvent> events) {
        plugin.sendEvents(events);
        return play(plugin, {.input = stereo(steady(1), steady(1), 2000)}).peak();
    };
    using enum vst2::EventType;
    // The first event has the wrong type, and the others carry 200 and 255, where MIDI data bytes
    // end at 127.
    EXPECT_EQ(peakAfter({{.type = systemExclusive, .bytes = {0xB0, 1, 127}},
                         {.type = midi, .bytes = {0xB0, 200, 127}},
                         {.type = midi, .bytes = {0xB0, 1, 255}}}),
              0);
    // Empty events must not hide the good one after them, and its offset of 9999, beyond the 2000
    // frames played, must not lose it.
    EXPECT_GT(
        peakAfter({{.type = midi}, {.type = midi}, {.type = midi, .offsetFrames = 9999, .bytes = {0xB0, 1, 127}}}),
        0.1f);
}

TEST_F(Vst2, EveryOpcodeSurvivesEmptyArgumentsInAnyOrder) {
    // Opcodes run downwards past both ends of the useful range, so many arrive before those that
    // would normally prepare for them. Close is left out because it ends the life of the effect,
    // which is still needed below.
    for (const int index : {-1, 0, 705})
        for (int opcode = 90; opcode >= -1; --opcode)
            if (Opcode(opcode) != Opcode::close)
                plugin.dispatch(Opcode(opcode), index, index);
    vst2::Effect& effect = plugin.effect();
    effect.processReplacing(&effect, nullptr, nullptr, 3000);
    effect.processAccumulating(&effect, nullptr, nullptr, -1);
    for (const int index : {-1, 705}) {
        plugin.setValue(index, 1);
        EXPECT_EQ(plugin.value(index), 0);
        EXPECT_EQ(plugin.parameterName(index), "");
    }
    // After all this the default sound must still pass the input at its level.
    EXPECT_NEAR(render(plugin, {.input = stereo(steady(0.5f), steady(0.5f), 100)}).peak(), 0.5f, 1e-3);
}

} // namespace
} // namespace lumaris
