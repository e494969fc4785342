/*
 * Exercises the whole plugin: what presets restore and what they leave alone, which parameters a
 * component preset covers, one MIDI controller driving a pair of filters, and state shared between
 * instances. ProductRig supplies the plugin together with its sandbox, and the tests set
 * parameters by name and compare their texts.
 */
#include "framework/presets/PresetManager.h"
#include "tests/support/delay/ProductRig.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

TEST(LumarisPlugin, APresetLeavesFreezeAndDryEnabledAlone) {
    ProductRig rig({{"Delay Freeze", "On"}, {"Dry Enabled", "Disabled"}, {"Wet Pan", "0.5"}});
    const Preset preset(rig.sandbox.path("Frozen.kvp"));
    ASSERT_TRUE(rig.plugin.savePreset(preset));
    // Every setting is moved away from its saved value, so the checks can tell what was restored
    // from what was left alone.
    rig.set({{"Delay Freeze", "Off"}, {"Dry Enabled", "Enabled"}, {"Wet Pan", "0"}});

    ASSERT_TRUE(rig.plugin.loadPreset(preset));
    EXPECT_EQ(rig.parameter("Wet Pan").getValue(), 0.5f);
    EXPECT_EQ(rig.parameter("Delay Freeze").getValueText(), "Off");
    EXPECT_EQ(rig.parameter("Dry Enabled").getValueText(), "Enabled");

    rig.set({{"Delay Freeze", "On"}, {"Dry Enabled", "Disabled"}});
    // A default file with unusable contents is already there, so saving has to replace it.
    putFile(rig.plugin.getPresetManager().rootPath() + "Default Setting.kvp", "an earlier default");
    ASSERT_TRUE(rig.plugin.saveAsDefault());
    const LumarisPlugin another;
    EXPECT_EQ(another.parameters.freeze.getValueText(), "Off");
    EXPECT_EQ(another.parameters.dryEnabled.getValueText(), "Disabled") << "only a new instance takes this one";
}

TEST(LumarisPlugin, ComponentPresetsCoverTheirSections) {
    const struct {
        int kind;
        std::size_t instances;
        // The number of parameters in one instance. An XLFO has 8 of its own, its step count and
        // 16 steps of 4, which makes 73. The delays have 2 times 7 and 3 shared ones, which makes
        // 17 and stops short of Delay Freeze.
        int size;
        const char* first;
        const char* last;
    } cases[] = {
        {componentKind::delays, 1, 17, "Delay 1 Time", "Delay Buffer Read Style"},
        {componentKind::filters, 1, 15, "Filter 1 Freq", "Filter Routing"},
        {componentKind::xlfo, 6, 73, "XLFO 6 Frequency", "XLFO 6 Step 16 Random"},
        {componentKind::envelopeGenerator, 6, 8, "EG 6 Hold", "EG 6 Release"},
        {componentKind::envelopeFollower, 4, 3, "EF 4 Input", "EF 4 Release"},
        {componentKind::midiSource, 10, 3, "MIDI Source 10 Input", "MIDI Source 10 Response Curve"},
    };
    ProductRig rig;
    for (const auto& c : cases) {
        // Looking at the last instance also proves that the collections stand in numerical order
        // up to the highest one.
        const auto collections = rig.plugin.componentCollections(c.kind);
        ASSERT_EQ(collections.size(), c.instances);
        ASSERT_EQ(collections.back().size(), c.size);
        EXPECT_EQ(collections.back()[0].getName(), c.first);
        EXPECT_EQ(collections.back()[c.size - 1].getName(), c.last);
    }
}

TEST(LumarisPlugin, OneControllerMovesBothFilters) {
    ProductRig rig({{"Filter 1 Peak", "0.2"}, {"Filter 2 Peak", "0.6"}});
    // The pair moves as one: its centre goes from 0.4 to the controller's 0.5, and each filter
    // keeps its distance of 0.2 from it.
    rig.plugin.setParameterFromMidi(MidiVirtualPluginParameter::firstIndex + 1, 0.5f);
    EXPECT_EQ(rig.parameter("Filter 1 Peak").getValueText(), "0.300");
    EXPECT_EQ(rig.parameter("Filter 2 Peak").getValueText(), "0.700");
}

TEST(LumarisPlugin, InstancesCloseInAnyOrderAndShareTheLayout) {
    const Sandbox sandbox;
    auto first = std::make_unique<LumarisPlugin>();
    auto second = std::make_unique<LumarisPlugin>();
    {
        // While this object lives, the second instance keeps its old width; the new layout reaches
        // it when the scope ends.
        const NoticeLog openEditor(*second);
        first->setInterfaceLayout(InterfaceLayout::wide);
        EXPECT_EQ(second->getEditorWidth(), 640);
    }
    EXPECT_EQ(second->getEditorWidth(), 926);

    // The second instance has to go on changing parameters and processing sound after the first is
    // gone.
    first.reset();
    second->parameters.envelopeGenerators.numActive().setTypedValue(1);
    Samples audio = sampled(noise(), 256);
    // Both channels lie in one buffer of 256 samples, and the output overwrites the input.
    float* const channels[] = {audio.data(), audio.data() + 128};
    second->process({.inputs = channels, .outputs = channels, .samples = 128});
    EXPECT_GT(rmsLevel(audio), 0.1);

    second.reset();
    EXPECT_EQ(LumarisPlugin().getEditorWidth(), 926) << "the layout was saved";
}

} // namespace
} // namespace lumaris
