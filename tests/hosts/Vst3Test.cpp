/*
 * Checks the VST3 side of the plug-in: its factory, the component with its processor, the edit
 * controller, and the messages that tie the two halves together. Ordinary cases use one connected
 * plug-in from the fixture; those about connecting, terminating or outliving the other half build
 * a Vst3Halves and order the steps themselves. stateBytes() writes saved states by hand, so the
 * byte layout is tested apart from the code that saves it. Values cross the controller as
 * positions from 0 to 1 but are stored in the state in their own units: position 0.5 of Delay 1
 * Sync is stored as 2.
 */
#include "hosts/vst3/PseudoParameters.h"
#include "tests/support/hosts/Product.h"
#include "tools/host/Files.h"
#include "tools/host/vst3/HostApplication.h"
#include "tools/host/vst3/MemoryStream.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <limits>
#include <random>

namespace lumaris {
namespace {

using namespace support;
using namespace vst3;
using host::Audio;
using host::Edit;
using host::Vst3Halves;
using host::Vst3Plugin;

// These serve as ids, as indexes for getParameterInfo() and as places in the stored list of
// values, because the three agree for the first 705 parameters.
constexpr ParameterId delayTime = 0;
constexpr ParameterId delaySync = 2;
constexpr ParameterId filterSlope = 23;

// Layout: four letters, version, name length, name, bypass from version 2 on, number of values,
// then the values. The count is passed separately from the values so that a state can lie about
// its length. An empty version 2 state takes 5 times 4, that is 20 bytes.
std::string stateBytes(int version, std::string_view name, int count, std::initializer_list<float> values,
                       float bypass = 0) {
    std::string bytes = "Korv";
    host::append<std::int32_t>(bytes, version);
    host::append<std::int32_t>(bytes, name.size());
    bytes += name;
    // Version 1 has no bypass field, and writing one would shift everything after it.
    if (version >= 2)
        host::append(bytes, bypass);
    host::append<std::int32_t>(bytes, count);
    for (const float value : values)
        host::append(bytes, value);
    return bytes;
}

class Vst3 : public testing::Test {
protected:
    ParameterInfo infoOf(int index) {
        ParameterInfo info{};
        EXPECT_EQ(controller.getParameterInfo(index, &info), Result::ok);
        return info;
    }

    // Gives the position for a typed text, or nothing if the controller refuses it. The start
    // value of -1 lies outside the valid range, so a success that wrote no value would not go
    // unnoticed.
    std::optional<double> parse(ParameterId id, const char16_t* text) {
        double value = -1;
        return controller.getParamValueByString(id, text, &value) == Result::ok ? std::optional(value) : std::nullopt;
    }

    // The order of the members is the order of construction: factory and plug-in both come from
    // the product, and the controller is a reference into the plug-in.
    Product product;
    Ref<IPluginFactory> factory = Ref<IPluginFactory>::adopt(product.vst3Entry()());
    Vst3Plugin plugin{product.vst3Entry()};
    IEditController& controller = plugin.controller();
    const Audio directCurrent = stereo(steady(0.5f), steady(0.5f), 4000);
};

TEST_F(Vst3, FactoryDescribesBothClasses) {
    // While the fixture holds the factory, asking again yields the same object. Each call hands
    // over a counted reference, which adopt() takes on without adding another.
    EXPECT_EQ(Ref<IPluginFactory>::adopt(product.vst3Entry()()).get(), factory.get());
    FactoryInfo maker{};
    factory->getFactoryInfo(&maker);
    EXPECT_STREQ(maker.vendor, "Korvane");
    EXPECT_STREQ(maker.url, "https://www.korvane.example");
    EXPECT_STREQ(maker.email, "info@korvane.example");
    EXPECT_EQ(maker.flags, 16);

    const auto latest = query<IPluginFactory3>(factory.get());
    ClassInfo2 processor{};
    ASSERT_EQ(latest->getClassInfo2(0, &processor), Result::ok);
    EXPECT_STREQ(processor.name, "Korvane Lumaris 2");
    EXPECT_STREQ(processor.subCategories, "Fx|Delay");
    EXPECT_STREQ(processor.version, "2.1.3.0");
    ClassInfoUnicode second{};
    ASSERT_EQ(latest->getClassInfoUnicode(1, &second), Result::ok);
    // Saved projects name the classes by these bytes.
    EXPECT_EQ(processor.classId,
              (Id{0x71, 0x64, 0xA4, 0x2B, 0x0F, 0x30, 0xC0, 0x45, 0xB9, 0xA7, 0x13, 0xA7, 0xFC, 0xC3, 0x46, 0xCB}));
    EXPECT_EQ(second.classId,
              (Id{0xBD, 0x4E, 0x32, 0x18, 0xD4, 0x08, 0x65, 0x48, 0xAB, 0x3B, 0x12, 0xC9, 0x3E, 0xF4, 0x7B, 0x6A}));
    EXPECT_STREQ(second.category, "Component Controller Class");
    EXPECT_EQ(std::u16string(second.sdkVersion), u"VST 3.0.2");
    // With two classes, index 2 is the first invalid one.
    EXPECT_EQ(latest->getClassInfo2(2, &processor), Result::invalidArgument);

    EXPECT_FALSE(createInstance<IComponent>(*factory, second.classId));
    EXPECT_FALSE(createInstance<IComponent>(*factory, Id{}));
    // Component and controller are separate objects, so one cannot be reached by querying the
    // other.
    EXPECT_FALSE(query<IEditController>(&plugin.component()));
    EXPECT_TRUE(query<IPluginBase>(&plugin.processor()) && query<IPluginBase>(query<IUnitInfo>(&controller).get()));
    // In this object model equal FUnknown pointers mean one object, so processor and component are
    // two faces of the same thing.
    EXPECT_EQ(query<FUnknown>(&plugin.processor()).get(), query<FUnknown>(&plugin.component()).get());
}

TEST(Vst3Module, BuildsItsFactoryAnewAfterTheLastRelease) {
    Product product;
    // The fixture would keep a factory alive, so this case works without it. The count must fall
    // to 0 here, or the next call could not show a rebuilt factory.
    EXPECT_EQ(product.vst3Entry()()->release(), 0u);
    const auto factory = Ref<IPluginFactory>::adopt(product.vst3Entry()());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->countClasses(), 2);
    // A new factory starts with the one reference handed out; 2 after addRef() shows that nothing
    // else holds it.
    EXPECT_EQ(factory->addRef(), 2u);
    factory->release();
}

TEST_F(Vst3, OffersStereoBusesOnly) {
    const struct {
        Media media;
        Direction direction;
        int index;
        std::u16string name;
        int channels;
        BusType type;
    } buses[] = {{Media::audio, Direction::input, 0, u"Stereo In", 2, BusType::main},
                 {Media::audio, Direction::input, 1, u"Stereo Side Chain", 2, BusType::auxiliary},
                 {Media::audio, Direction::output, 0, u"Stereo Out", 2, BusType::main},
                 {Media::event, Direction::input, 0, u"Midi In", 1, BusType::main}};
    BusInfo info{};
    for (const auto& bus : buses) {
        ASSERT_EQ(plugin.component().getBusInfo(bus.media, bus.direction, bus.index, &info), Result::ok);
        EXPECT_EQ(std::tie(info.media, info.direction, info.channelCount, info.type),
                  std::tie(bus.media, bus.direction, bus.channels, bus.type));
        EXPECT_EQ(info.name, bus.name);
    }
    // There is an event bus for input but none for output.
    EXPECT_EQ(plugin.component().getBusInfo(Media::event, Direction::output, 0, &info), Result::invalidArgument);

    const Arrangement mono = Arrangement::mono;
    const Arrangement both = Arrangement::stereo;
    // Mono is refused even if just one side asks for it, and so is an arrangement without inputs.
    EXPECT_EQ(plugin.processor().setBusArrangements(&mono, 1, &mono, 1), Result::no);
    EXPECT_EQ(plugin.processor().setBusArrangements(&mono, 1, &both, 1), Result::no);
    EXPECT_EQ(plugin.processor().setBusArrangements(nullptr, 0, &both, 1), Result::no);
    EXPECT_EQ(plugin.processor().canProcessSampleSize(SampleSize::float32), Result::ok);
    EXPECT_EQ(plugin.processor().canProcessSampleSize(SampleSize::float64), Result::no);
    // The sample size is checked again at set-up, for hosts that did not ask first.
    const ProcessSetup doubles{ProcessMode::offline, SampleSize::float64, 512, 48000};
    EXPECT_EQ(plugin.processor().setupProcessing(&doubles), Result::no);

    plugin.set("Wet Level", "0%");
    // The host goes on passing buffers for the switched-off bus. They must count as silence, and
    // the side chain, which carries the same level, must not take their place.
    plugin.component().activateBus(Media::audio, Direction::input, 0, false);
    EXPECT_EQ(render(plugin, {.input = directCurrent, .sideChain = directCurrent}).peak(), 0);
}

TEST_F(Vst3, HasNoLatencyAndATailWithoutEnd) {
    EXPECT_EQ(plugin.processor().getLatencySamples(), 0u);
    EXPECT_EQ(plugin.processor().getTailSamples(), 0xFFFFFFFFu) << "hosts would stop or cut the echoes";
}

TEST_F(Vst3, DescribesParametersUnitsAndMidiControllers) {
    // 132 more follow the plug-in's own 705, which makes 836 the last index.
    ASSERT_EQ(controller.getParameterCount(), 705 + 132);
    EXPECT_EQ(infoOf(delayTime).stepCount, 0);
    // The step count is one less than the number of settings: 2 stands for three slopes. In the
    // controller's own units they run from 1 to 3, so position 0.5 is 1 + 0.5 * 2 = 2.
    EXPECT_EQ(infoOf(filterSlope).stepCount, 2);
    EXPECT_EQ(infoOf(plugin.find("Num Active XLFO 1 Steps")).stepCount, 15);
    const ParameterInfo bypass = infoOf(plugin.find("Host Bypass"));
    EXPECT_EQ(std::tuple(bypass.id, bypass.flags, bypass.stepCount), std::tuple(0x40000001u, 0x10001, 1));
    EXPECT_EQ(std::u16string(infoOf(836).title), u"MIDI CC");
    EXPECT_EQ(controller.normalizedParamToPlain(filterSlope, 0.5), 2);
    EXPECT_EQ(controller.plainParamToNormalized(filterSlope, 3), 1);

    const auto units = query<IUnitInfo>(&controller);
    UnitInfo unit{};
    EXPECT_EQ(units->getUnitCount(), 59);
    ASSERT_EQ(units->getUnitInfo(0, &unit), Result::ok);
    EXPECT_EQ(std::tuple(std::u16string(unit.name), unit.id, unit.parentId), std::tuple(u"Root", 0, -1));
    // A unit's id doubles as its index here, which is why the parameter's unitId can be passed
    // straight on.
    ASSERT_EQ(units->getUnitInfo(infoOf(filterSlope).unitId, &unit), Result::ok);
    EXPECT_EQ(std::u16string(unit.name), u"Filter 1");
    EXPECT_EQ(unit.parentId, 0);
    EXPECT_EQ(units->getUnitInfo(59, &unit), Result::invalidArgument);

    const auto mapping = query<IMidiMapping>(&controller);
    // 128 and 129 are channel pressure and pitch bend, which VST3 numbers after the 128
    // controllers. For the refused 130 and -1 the id stays 0, which is also the id of Delay 1
    // Time, so a host has to go by the result code.
    for (const auto& [number, expected] :
         {std::pair{7, 0x4000000Bu}, {128, 0x40000003u}, {129, 0x40000002u}, {130, 0u}, {-1, 0u}}) {
        ParameterId id = 0;
        EXPECT_EQ(mapping->getMidiControllerAssignment(0, 5, static_cast<std::int16_t>(number), &id),
                  okIf(expected != 0));
        EXPECT_EQ(id, expected);
    }
}

TEST_F(Vst3, ReadsItsOwnTextsAndTypedOnes) {
    // A bare number is read in the unit of the display, and a typed unit is converted: 0.35 s
    // equals 350 ms. Comparing the texts avoids depending on the last digits of the position.
    for (const char16_t* typed : {u"350", u"350.0 ms", u"0.35 s"})
        EXPECT_EQ(plugin.textOf(delayTime, static_cast<float>(parse(delayTime, typed).value())), "350.0 ms");
    EXPECT_EQ(parse(filterSlope, u"24"), 0.5);
    EXPECT_EQ(parse(pseudo::hostBypass, u"Bypassed"), 1);
    EXPECT_EQ(parse(pseudo::hostBypass, u"Not Bypassed"), 0);
    // A position between the two ends must still read as one of the two states, with the change
    // somewhere between 0.4 and 0.6.
    EXPECT_EQ(plugin.textOf(plugin.find("Host Bypass"), 0.6f), "Bypassed");
    EXPECT_EQ(plugin.textOf(plugin.find("Host Bypass"), 0.4f), "Not Bypassed");
    // Text that cannot be read is refused for a continuous, a stepped and the bypass parameter
    // alike, as is the first unknown id, 705.
    for (const ParameterId id : {delayTime, delaySync, pseudo::hostBypass, 705u})
        EXPECT_EQ(parse(id, u"soon"), std::nullopt);
}

TEST_F(Vst3, RefusesUnknownIdsAndNullPointers) {
    Text text{};
    // These are the first id after the ordinary ones, a valid index that is no id, the first id
    // after the pseudo parameters, and the largest number of all.
    for (const ParameterId id : {705u, 836u, pseudo::first + pseudo::count, 0xFFFFFFFFu}) {
        EXPECT_EQ(controller.setParamNormalized(id, 1), Result::no);
        EXPECT_EQ(controller.getParamNormalized(id), 0);
        // Any failure code will do here, whereas the setter above must answer exactly no.
        EXPECT_NE(controller.getParamStringByValue(id, 1, text), Result::ok);
    }
    for (const Result result :
         {plugin.component().getState(nullptr), plugin.component().setState(nullptr),
          plugin.processor().process(nullptr), plugin.processor().setupProcessing(nullptr),
          controller.getParameterInfo(0, nullptr), controller.getParamStringByValue(0, 0, nullptr),
          controller.getParamValueByString(0, nullptr, nullptr), query<IUnitInfo>(&controller)->getUnitInfo(0, nullptr),
          query<IConnectionPoint>(&controller)->notify(nullptr), query<IConnectionPoint>(&controller)->connect(nullptr),
          factory->createInstance(nullptr, nullptr, nullptr)})
        EXPECT_EQ(result, Result::invalidArgument);
    EXPECT_EQ(controller.createView(nullptr), nullptr);
}

TEST_F(Vst3, StateComesBackExactlyAndIsReportedOnce) {
    // A state without values is still a valid one; here it gives the program a name to save.
    ASSERT_TRUE(plugin.setState(stateBytes(2, "Größe", 0, {})));
    std::mt19937 random(1);
    for (int i = 0; i < 705; ++i)
        plugin.setValue(i, std::uniform_real_distribution<float>()(random));
    plugin.set("Host Bypass", "Bypassed");
    const std::string state = plugin.state();
    // The stored name is counted in bytes, not letters: its five letters take 7 bytes in UTF-8,
    // since two of them need two each.
    EXPECT_TRUE(state.starts_with(stateBytes(2, "Größe", 705, {}, 1)));
    EXPECT_EQ(state.size(), 20 + 7 + 705 * 4);

    Vst3Plugin restored(product.vst3Entry());
    ASSERT_TRUE(restored.setState(state));
    EXPECT_EQ(restored.state(), state);
    // One notice for the whole state is enough; 705 single edits would look to the host like a
    // user turning every control.
    EXPECT_EQ(restored.takeEdits(), std::vector<Edit>{{Edit::Kind::allChanged}});
    for (const char* name : {"Delay 1 Time", "Slot 24 Target", "Host Bypass"})
        EXPECT_EQ(restored.text(name), plugin.text(name));

    host::MemoryStream fullDisk;
    // The state needs 2847 bytes, so writing has to fail part of the way through, and the failure
    // must reach the host.
    fullDisk.capacity = 100;
    EXPECT_EQ(plugin.component().getState(&fullDisk), Result::no);
}

// The settings made first differ from the defaults, so a value that the short state lacks cannot
// pass by chance.
TEST_F(Vst3, OlderAndShorterStatesGiveDefaultsForTheRest) {
    set(plugin, {{"Filter 1 Slope", "48"}, {"Host Bypass", "Bypassed"}});
    host::MemoryStream project("other data" + stateBytes(1, "", 3, {0.5f, 0, 2}));
    // A host may store other things in the same stream, so reading starts at the current position,
    // here after 10 bytes, and not at the beginning.
    project.seek(10, SeekFrom::start, nullptr);
    ASSERT_EQ(plugin.component().setState(&project), Result::ok);
    EXPECT_EQ(plugin.text("Delay 1 Sync"), "Note");
    EXPECT_EQ(plugin.text("Filter 1 Slope"), "12");
    EXPECT_EQ(plugin.text("Host Bypass"), "Not Bypassed");
}

TEST_F(Vst3, DamagedStateChangesNothing) {
    plugin.set("Delay 1 Sync", "Note");
    const std::string before = plugin.state();
    // Each damaged state differs from a valid one in a single respect: letters, version below or
    // above the known 1 and 2, a negative or huge count, and a huge name length. Both huge numbers
    // must be refused without trying to reserve that much memory.
    const std::string good = stateBytes(2, "Name", 2, {0.5f, 0.5f}, 1);
    std::vector damaged{"Vrok" + good.substr(4),
                        stateBytes(0, "", 0, {}),
                        stateBytes(3, "", 0, {}),
                        stateBytes(2, "", -1, {0.5f}),
                        stateBytes(2, "", 0x7FFFFFFF, {0.5f}),
                        good.substr(0, 8) + "\xFF\xFF\xFF\x7F" + good.substr(12)};
    // Every shorter beginning of the good state is tried, from 0 to 31 bytes, so the data also
    // ends inside each field.
    for (std::size_t length = 0; length < good.size(); ++length)
        damaged.push_back(good.substr(0, length));
    for (const std::string& state : damaged) {
        EXPECT_EQ(host::restoreState(plugin.component(), state), Result::no);
        // Comparing the whole state shows that nothing was applied before the damage was found.
        EXPECT_EQ(plugin.state(), before);
    }
}

TEST_F(Vst3, StateRestoredDuringPlaybackLandsWithoutAGlide) {
    Vst3Plugin quiet(product.vst3Entry());
    set(quiet, {{"Dry Level", "0%"}, {"Wet Level", "0%"}});
    plugin.start(48000, 512);
    // The engine has to be running with its levels up, as a glide can only show from there.
    play(plugin, {.input = directCurrent});
    plugin.setState(quiet.state());
    // A peak of exactly 0 covers the first sample too, so even the start of a fade would be
    // caught.
    EXPECT_EQ(play(plugin, {.input = directCurrent}).peak(), 0);
}

TEST_F(Vst3, HostBypassFadesToTheInputAndIsSaved) {
    plugin.set("Dry Level", "0%");
    plugin.start(48000, 512);
    play(plugin, {.input = directCurrent});
    host::ParameterChanges changes;
    changes.add(pseudo::hostBypass, 0, 1);
    // The change arrives in a block without frames, so the fade has not moved on before the next
    // block is measured.
    ProcessData onlyChanges{.inputChanges = &changes};
    ASSERT_EQ(plugin.processor().process(&onlyChanges), Result::ok);
    const Audio fading = play(plugin, {.input = directCurrent});
    // With the dry level at 0 the fade runs from silence to the input's 0.5. Half of that at frame
    // 1200 puts the end of a straight fade at 2400, which is 50 ms at 48000 Hz.
    EXPECT_NEAR(fading.channels[0][1200], 0.25f, 0.001);
    EXPECT_EQ(fading.channels[0].back(), 0.5f);

    Vst3Plugin restored(product.vst3Entry());
    restored.setState(plugin.state());
    // Restored with bypass on, the plug-in passes its input from the first sample, without a fade.
    EXPECT_EQ(render(restored, {.input = directCurrent}), directCurrent);
}

TEST_F(Vst3, RunningProcessorSavesTheHostsLatestValueButPlaysOnlyWhatItsBlocksBring) {
    plugin.start(48000, 512);
    // Sends an empty block, with or without a new value for the parameter, and returns what the
    // processor would save. Saved numbers are 4 times the position, so 1 is saved as 4 and 0.5 as
    // 2.
    const auto savedAfterBlock = [&](std::optional<double> delaySyncValue) {
        host::ParameterChanges changes;
        if (delaySyncValue)
            changes.add(delaySync, 0, *delaySyncValue);
        ProcessData onlyChanges{.inputChanges = &changes};
        EXPECT_EQ(plugin.processor().process(&onlyChanges), Result::ok);
        return savedValue(plugin.state(), delaySync);
    };
    ASSERT_EQ(savedValue(plugin.state(), delaySync), 0);

    // From the host's own editor: the controller hears of the value first, and the processor with the next block but
    // one at the latest.
    controller.setParamNormalized(delaySync, 1);
    EXPECT_EQ(controller.getParamNormalized(delaySync), 1);
    EXPECT_EQ(savedValue(plugin.state(), delaySync), 4);
    EXPECT_EQ(savedAfterBlock(std::nullopt), 4) << "a block put together before the value came";
    EXPECT_EQ(savedAfterBlock(1), 4);

    // Automation: a block brings a value newer than the controller's, and the controller hears of an older one later.
    controller.setParamNormalized(delaySync, 0.75);
    // The controller said 0.75, which would be saved as 3; the block brings 0.5, and being newer
    // it wins.
    EXPECT_EQ(savedAfterBlock(0.5), 2);
    controller.setParamNormalized(delaySync, 1);
    // The first block without the value is forgiven because it may have been on its way already.
    // After the second, the controller's 1 counts as old news, and the 2 that the processor plays
    // is saved again.
    savedAfterBlock(std::nullopt);
    EXPECT_EQ(savedAfterBlock(std::nullopt), 2) << "two blocks did not bring it";

    // The second call returns to the value that the processor already plays, so the 0.75 in
    // between must not linger in the state.
    controller.setParamNormalized(delaySync, 0.75);
    controller.setParamNormalized(delaySync, 0.5);
    EXPECT_EQ(savedValue(plugin.state(), delaySync), 2) << "taken back before the next block";
}

TEST_F(Vst3, NoNoteOrPointIsLostOutsideItsBlockOrInAnEmptyOne) {
    set(plugin, {{"Num Active EGs", "1"}, {"EG 1 Triggering", "MIDI"}});
    revealSource(plugin, "EG 1");
    plugin.start(48000, 512);
    // With the steady input, the last sample tells whether the envelope still holds the sound open
    // after 4000 frames.
    const auto endsOpen = [&] { return play(plugin, {.input = directCurrent}).channels[0].back() > 0.1f; };

    // The cases are a block of no frames, an offset just past the last frame, one before the block
    // and one far behind it. Events must still act in each.
    for (const auto& [frames, offset] : {std::pair{0, 0}, {64, 64}, {64, -5}, {64, 100000}}) {
        SCOPED_TRACE(offset);
        host::EventList notes;
        host::ParameterChanges changes;
        ProcessData data{.frames = frames, .inputChanges = &changes, .inputEvents = &notes};
        // 300 does not fit the seven bits of a MIDI data byte, and the matching note-off ends in a
        // value that is not a number; neither may keep the pair from working.
        notes.addNoteOn(offset, 99, 300, 7);
        plugin.processor().process(&data);
        EXPECT_TRUE(endsOpen());

        notes.events.clear();
        notes.addNoteOff(offset, 99, 300, std::numeric_limits<float>::quiet_NaN());
        changes.add(delaySync, offset, 1);
        // Taken before the block, so that the comparison below proves that the parameter point
        // arrived along with the note-off.
        const std::string before = plugin.state();
        plugin.processor().process(&data);
        EXPECT_FALSE(endsOpen());
        EXPECT_NE(plugin.state(), before);
        // Without going back to 0, the next round would set a value that is already there and the
        // state would not change.
        plugin.setValue(delaySync, 0);
    }
}

TEST_F(Vst3, OutputIsFlaggedSilentOnlyWhenBypassedWithASilentInput) {
    plugin.start(48000, 4000);
    // Input and output share their buffers, and the output flag starts at 1, so the plug-in has to
    // write a result and cannot leave the old one standing.
    const auto flagsFor = [&](std::uint64_t inputFlags) {
        Audio audio = Audio::silence(4000);
        float* channels[] = {audio.channels[0].data(), audio.channels[1].data()};
        AudioBusBuffers input{2, inputFlags, channels};
        AudioBusBuffers output{2, 1, channels};
        ProcessData data{.frames = 4000, .inputBusCount = 1, .outputBusCount = 1, .inputs = &input, .outputs = &output};
        plugin.processor().process(&data);
        return output.silenceFlags;
    };
    // An input flag of 3 marks both channels as silent, one bit for each.
    EXPECT_EQ(flagsFor(3), 0u) << "echoes may still be sounding";
    plugin.setState(stateBytes(2, "", 0, {}, 1));
    EXPECT_EQ(flagsFor(3), 0u) << "the fade is under way";
    // The fade ended within the previous block, so this is the first one that merely copies the
    // silent input.
    EXPECT_EQ(flagsFor(3), 0xFFFFFFFFu);
    // One silent channel is not enough.
    EXPECT_EQ(flagsFor(1), 0u);
}

TEST_F(Vst3, ControllerFollowsAStateRestoredBeforeConnectingOrWithoutAHandler) {
    const Vst3Halves halves(*factory);
    EXPECT_EQ(halves.controller->getParameterCount(), 837);
    EXPECT_EQ(halves.controller->createView(editorViewName), nullptr);
    // The controller cannot hear of this state yet, so it has to fetch it when the halves are
    // connected: a stored 4 becomes position 1.
    host::restoreState(*halves.component, stateBytes(2, "", 3, {0, 0, 4}));
    halves.connect();
    EXPECT_EQ(halves.controller->getParamNormalized(delaySync), 1);
    // Once connected, a new state must reach the controller by itself, although this set-up gives
    // it no handler to report to.
    host::restoreState(*halves.component, stateBytes(2, "", 3, {0, 0, 2}));
    EXPECT_EQ(halves.controller->getParamNormalized(delaySync), 0.5);
    halves.disconnect();
}

TEST_F(Vst3, OnlyTheAddressOfALiveProcessorIsAccepted) {
    /// A host's proxy that keeps the processor's message instead of passing it on.
    struct Proxy final : Object<IConnectionPoint> {
        Result connect(IConnectionPoint*) override { return Result::ok; }
        Result disconnect(IConnectionPoint*) override { return Result::ok; }
        // The reference keeps the message alive after the sender has let go of it.
        Result notify(IMessage* message) override { return kept = Ref(message), Result::ok; }
        Ref<IMessage> kept;
    } proxy;

    Vst3Halves halves(*factory);
    const auto receiver = query<IConnectionPoint>(halves.controller.get());
    // Connecting is enough to make the component send its message at once.
    query<IConnectionPoint>(halves.component.get())->connect(&proxy);
    ASSERT_STREQ(proxy.kept->getMessageId(), "KV_Msg_SetProcessor");

    host::Message forged;
    forged.setMessageId("KV_Msg_SetProcessor");
    for (const std::uint32_t size : {8, 4}) {
        // The first round offers eight bytes, seven written out and the terminator, that do not
        // lead to a processor; the second offers too few bytes for such an address. Following
        // either would crash, so it must be compared with the live processors first.
        forged.setBinary("KV_Attr_ProcessorData", "\x10\0\0\0\0\0\0", size);
        EXPECT_EQ(receiver->notify(&forged), Result::no);
    }
    EXPECT_EQ(receiver->notify(proxy.kept.get()), Result::ok);
    // Both references must go, since they keep the same object alive. The kept message then names
    // a processor that no longer exists and must be refused, although it was accepted a moment
    // ago.
    halves.component = {};
    halves.processor = {};
    EXPECT_EQ(receiver->notify(proxy.kept.get()), Result::no);

    // The controller was linked to the processor that has just gone and must now manage with its
    // own values.
    EXPECT_EQ(halves.controller->setParamNormalized(pseudo::hostBypass, 1), Result::ok);
    EXPECT_EQ(halves.controller->getParamNormalized(pseudo::hostBypass), 1);
    EXPECT_EQ(halves.controller->createView(editorViewName), nullptr);
}

TEST_F(Vst3, EitherHalfWorksOnAfterTheOtherHasGone) {
    // The four combinations cover either half going first, with and without the host disconnecting
    // them before.
    for (const bool disconnects : {true, false})
        for (const bool controllerGoesFirst : {true, false}) {
            Vst3Halves halves(*factory);
            halves.connect();
            halves.processor->setProcessing(true);
            if (disconnects)
                halves.disconnect();
            if (controllerGoesFirst) {
                halves.controller->terminate();
                // A count of 0 proves that the other half holds no reference, so the controller is
                // really gone when the state is restored next.
                EXPECT_EQ(halves.controller.handOver()->release(), 0u);
                EXPECT_EQ(host::restoreState(*halves.component, stateBytes(2, "", 3, {0, 0, 4})), Result::ok);
                halves.component->terminate();
            } else {
                halves.component->terminate();
                // Processor and component are one object, so this reference has to go first for
                // the count below to reach 0.
                halves.processor = {};
                EXPECT_EQ(halves.component.handOver()->release(), 0u);
                EXPECT_EQ(halves.controller->setParamNormalized(delaySync, 1), Result::ok);
                EXPECT_EQ(halves.controller->getParamNormalized(pseudo::hostBypass), 0);
                halves.controller->terminate();
            }
        }
}

TEST_F(Vst3, CanBeInitialisedAgainAfterTerminating) {
    const Vst3Halves halves(*factory);
    // Declared after the halves, the application is destroyed before them, so both must have let
    // go of it by the end of the test.
    host::HostApplication application;
    halves.connect();
    // A second initialisation without terminating in between is refused.
    EXPECT_EQ(halves.component->initialize(&application), Result::no);
    for (IPluginBase* half : std::initializer_list<IPluginBase*>{halves.component.get(), halves.controller.get()}) {
        EXPECT_EQ(half->terminate(), Result::ok);
        EXPECT_EQ(half->initialize(&application), Result::ok);
    }
    // Terminating has undone the old connection, so a new one is made, and the state below shows
    // that it carries values again.
    halves.connect();
    EXPECT_EQ(halves.component->getBusCount(Media::event, Direction::input), 1);
    host::restoreState(*halves.component, stateBytes(2, "", 3, {0, 0, 4}));
    EXPECT_EQ(halves.controller->getParamNormalized(delaySync), 1);
    halves.controller->terminate();
    halves.component->terminate();
    // One reference belongs to the application itself and one to this call; a higher number would
    // mean that a half still holds on.
    EXPECT_EQ(application.addRef(), 2u) << "both have let go of the host";
}

} // namespace
} // namespace lumaris
