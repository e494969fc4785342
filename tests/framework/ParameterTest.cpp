/*
 * Follows parameter values through the plugin: numbers and typed texts are clamped or refused,
 * stored values turn into texts, and a rendered block hands them to the engine. The list tests
 * extend the same fixture with four sets, of which a count parameter says how many are active, and
 * edit them by moving values. Engine targets are read after plugin.render(1), and a notice log
 * shows what the host and the editor were told.
 */
#include "base/ValueCurves.h"
#include "framework/parameters/ParameterSetList.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lumaris {
namespace {

class Parameters : public testing::Test {
protected:
    support::Sandbox sandbox;
    support::TestPlugin plugin;
};

TEST_F(Parameters, ContinuousValuesAreClampedAndOnlyRealChangesReported) {
    support::NoticeLog notices(plugin);
    plugin.level.setValue(0.5f);
    // The nearest float to this is the one right after 0.5: a different number, but too close to
    // count as a change, so two calls yield one report.
    plugin.level.setValue(0.50000005f);
    EXPECT_EQ(notices.take(), "host 0, editor 0");

    // NaN has no place in the range and must end up as 0, whereas the infinities stop at the ends
    // like any number outside.
    for (const auto& [given, stored] : {std::pair{2.0f, 1.0f}, {NAN, 0}, {INFINITY, 1}, {-1, 0}}) {
        plugin.level.setValue(given);
        EXPECT_EQ(plugin.level.getValue(), stored) << given;
    }
}

TEST_F(Parameters, ContinuousTextsGoBothWaysWithTheirUnits) {
    FloatPluginParameter frequency(plugin, "Frequency"), time(plugin, "Time"), gain(plugin, "Gain"),
        pitch(plugin, "Pitch"), width(plugin, "Width");
    // The range is in exponents of two, so the frequency runs from 2^4 = 16 Hz to 2^14 = 16384 Hz.
    frequency.formatter()
        .setDisplayRange(4, 14)
        .setDisplayFunction([](float x) { return std::exp2(x); }, [](float x) { return std::log2(x); })
        .setFormat("%.1f")
        .setUnit("Hz");
    time.formatter().setCurve(signedTableCurve, signedTableCurveInverse).setDisplayRange(5, 5000).setFormat("%.0f");
    time.formatter().setUnit("ms");
    gain.formatter().setCurve(gainCurve36dB, gainCurve36dBInverse).setDisplayFunction(gainToDb, dbToGain);
    gain.formatter().setTextFunction(decibelText).setUnit("dB");
    pitch.setRange(-2, 2, 0);
    findParameterUnit("Semitones")->applyTo(pitch.formatter().setUnit("semitones"));
    width.formatter().setUnitScale(20, -10).setUnit("cm");

    // A percentage is a position in the range: 50 % of 4 to 14 is 9, and 2^9 is 512 Hz, while 500%
    // stops at the top. Words after a known unit are ignored, but an unknown unit refuses the
    // whole text. A bare 6 for the gain is taken as -6 dB, and 0.5 x as a factor, which is -6.02
    // dB.
    const struct {
        const FloatPluginParameter& parameter;
        const char* typed;
        const char* shown;
    } cases[] = {
        {frequency, "1.25 kHz", "1250.0 Hz"},
        {frequency, " 1.25k", "1250.0 Hz"},
        {frequency, "1e3 hz or so", "1000.0 Hz"},
        {frequency, "50 %", "512.0 Hz"},
        {frequency, "500%", "16384.0 Hz"},
        {frequency, "-3", "16.0 Hz"},
        {frequency, "abc", "refused"},
        {frequency, "", "refused"},
        {frequency, "nan", "refused"},
        {frequency, "10 furlongs", "refused"},
        {time, "2 s", "2000 ms"},
        {gain, "6", "-6.00 dB"},
        {gain, "0.5 x", "-6.02 dB"},
        {gain, "-INF dB", "-INF dB"},
        {pitch, "1 oct", "12.000 semitones"},
        {pitch, "-50 cents", "-0.500 semitones"},
        {width, "5 CM", "5.000 cm"},
        {width, "5 ms", "refused"},
    };
    for (const auto& c : cases) {
        const auto value = c.parameter.parseText(c.typed);
        EXPECT_EQ(value ? c.parameter.formatValue(*value) : "refused", c.shown) << c.typed;
    }
}

TEST_F(Parameters, OptionsMatchByTextThenByNumber) {
    IndexedPluginParameter<int> slope(plugin, "Slope");
    slope.setRange(1, 3, 1);
    // The texts belong to the steps 1, 2 and 3. So "48" finds step 3 by its text, "2" matches no
    // text and is taken as a step number, and "5" is neither.
    slope.setOptionTexts("12,24,48");

    EXPECT_EQ(slope.formatValue(2), "24");
    EXPECT_EQ(slope.parseText("48"), 3);
    EXPECT_EQ(slope.parseText("2"), 2);
    EXPECT_EQ(slope.parseText("5"), std::nullopt);
    EXPECT_EQ(plugin.mode.formatValue(3), "3");
}

TEST_F(Parameters, StepsTruncateRoundAndSurviveAnyFloat) {
    auto& mode = plugin.mode;
    // Going in, 1.9 is cut to step 1 of 4, which is 0.25. Coming back, the nearest step wins: 0.37
    // * 4 = 1.48 gives 1 and 0.38 * 4 = 1.52 gives 2.
    EXPECT_EQ(mode.normalize(1.9f), 0.25f);
    EXPECT_EQ(mode.denormalize(0.37f), 1);
    EXPECT_EQ(mode.denormalize(0.38f), 2);

    for (const auto& [wild, step] : {std::pair{NAN, 0.0f}, {1e30f, 4}, {-INFINITY, 0}, {INFINITY, 4}}) {
        mode.setValue(wild);
        EXPECT_EQ(mode.getValue(), step);
        EXPECT_EQ(mode.denormalize(wild), step);
        EXPECT_EQ(mode.normalize(wild), step / 4);
        EXPECT_EQ(mode.formatValue(wild), mode.getValueText());
    }
}

TEST_F(Parameters, AValueTableNamesTheSteps) {
    PropPluginParameter<int> taps(plugin, "Taps");
    Property<int> engineTaps;
    taps.addTarget(engineTaps);
    // Steps are numbered from 1, so 5, 7 and 9 are steps 1, 2 and 3. The table precedes setRange()
    // because the range and its default are given as table values: the default of 9 becomes step
    // 3.
    taps.setValueTable({5, 7, 9}, 1);
    taps.setRange(5, 9, 9);
    EXPECT_EQ(taps.getDefaultValue(), 3);

    taps.setTypedValue(7);
    plugin.render(1);
    EXPECT_EQ(taps.getValue(), 2);
    EXPECT_EQ(taps.getValueText(), "7");
    // The engine receives the value from the table, not the step number 2.
    EXPECT_EQ(engineTaps, 7);
}

TEST_F(Parameters, SubRangesMeetInAStepThatBelongsToTheEarlierOne) {
    IndexedPluginParameter<int> style(plugin, "Style");
    style.setRange(0, 6, 0);
    // Splits 0 to 6 into 0 to 4 and 4 to 6. In the second range step 5 is (5 - 4) / 2 = 0.5, and a
    // position of 0.1 would round to step 4, which the first range owns, so no step is returned.
    style.addSubRange(0, 4);

    EXPECT_EQ(style.getSubRangeEnd(0), 4);
    EXPECT_EQ(style.getSubRangeEnd(1), -1);
    EXPECT_EQ(style.normalizeInRange(4, 0), 1);
    EXPECT_EQ(style.normalizeInRange(5, 0), 0);
    EXPECT_EQ(style.normalizeInRange(5, 1), 0.5f);
    EXPECT_EQ(style.denormalizeInRange(0, 0), 0);
    EXPECT_EQ(style.denormalizeInRange(0.1f, 1), std::nullopt);
    EXPECT_EQ(style.denormalizeInRange(1, 1), 6);
}

TEST_F(Parameters, EngineValuesReachRampsAndProperties) {
    constexpr static float signs[] = {1, -1};
    ParameterRamp sign(plugin.environment(), 1);
    sign.setRange(-1, 1);
    ToggleFloatPluginParameter<bool> invert(plugin, "Invert");
    invert.setFloatTable(signs);
    invert.addTarget(sign);

    LimitedProperty<float> wide(nullptr, {0, 100}, 0), narrow(nullptr, {0, 10}, 0);
    LimFloatPropPluginParameter amount(plugin, "Amount");
    // The engine gets 0.5 * 40 = 20, and the narrow property clamps that to its own limit of 10.
    // The unit scale must stay out of it: times 1000, the wide property would read 100.
    amount.formatter().setDisplayRange(0, 40).setUnitScale(1000);
    amount.addTarget(wide);
    amount.addTarget(narrow);

    invert.setTypedValue(true);
    amount.setValue(0.5f);
    plugin.render(1);
    EXPECT_EQ(sign.target(), -1);
    EXPECT_EQ(wide, 20);
    EXPECT_EQ(narrow, 10);
}

struct Tap final : PluginParameterSet {
    Tap(GenericParameterOwner& owner, const std::string& name) : PluginParameterSet(owner, name) {}

    IndexedPluginParameter<int> id{*this, "Id"};
    void setupParameters() override { id.setRange(0, 9, 0); }
};

class Lists : public Parameters {
protected:
    Lists() {
        taps.numActive().setRange(1, 4, 1);
        for (const char* name : {"Tap 1", "Tap 2", "Tap 3", "Tap 4"})
            taps.addSet(plugin, name);
        // Comes after the sets are added, so that each Id gets its range of one digit, on which
        // fill() and contents() depend.
        taps.setupParameters();
    }

    /// One digit for each active set.
    void fill(std::string_view ids) {
        // Sets beyond the count go back to 0 too, which is what the digits behind the bar are
        // compared with.
        taps.resetToDefaults();
        taps.numActive().setTypedValue(static_cast<int>(ids.size()));
        for (int i = 0; i < taps.activeCount(); ++i)
            taps[i].id.setTypedValue(ids[i] - '0');
    }

    /// A bar follows the active sets.
    std::string contents() const {
        std::string ids;
        for (const Tap& tap : taps)
            ids += tap.id.getValueText();
        // Each set adds one digit, active or not, so the count is also the place of the bar: two
        // active sets of four read "12|00".
        return ids.insert(taps.activeCount(), "|");
    }

    ParameterSetList<Tap> taps{plugin, "Taps"};
};

TEST_F(Lists, InsertAndRemoveByMovingValuesAndReportOnce) {
    constexpr auto insert = &AbstractParameterSetList::insertSet;
    constexpr auto remove = &AbstractParameterSetList::removeSet;
    // An inserted set starts as a copy of the one at its index, or of the last active one when
    // added at the end. A removed set closes the gap, and the place it frees goes back to 0. A
    // full list, an index past the end and the removal of the only set leave everything as it was.
    const struct {
        const char* before;
        void (AbstractParameterSetList::*edit)(int);
        int index;
        const char* after;
    } cases[] = {
        {"12", insert, 0, "112|0"},   {"123", insert, 1, "1123|"},  {"12", insert, 2, "122|0"},
        {"12", insert, 3, "12|00"},   {"1234", insert, 0, "1234|"}, {"123", remove, 1, "13|00"},
        {"1234", remove, 3, "123|0"}, {"123", remove, 3, "123|0"},  {"1", remove, 0, "1|000"},
    };
    support::NoticeLog notices(plugin);
    for (const auto& c : cases) {
        fill(c.before);
        const std::string before = contents();
        // Drops the notices that fill() caused, so the next take() shows the edit alone.
        notices.take();
        (taps.*c.edit)(c.index);
        EXPECT_EQ(contents(), c.after);
        // However many values move, one notice with index -1 stands for them all, and an edit
        // without effect sends none.
        EXPECT_EQ(notices.take(), before == c.after ? "" : "host -1, editor -1") << c.after;
    }
}

TEST_F(Lists, TheCountSwitchesEngineNodes) {
    FloatParameterSource first(plugin.environment(), 0), third(plugin.environment(), 0);
    // Nodes are matched to sets by position, and a null entry marks a set without one.
    taps.addComponentArray({&first, nullptr, &third});
    // Goes up and down again, so the third node has to be switched off as well as on.
    for (const int count : {2, 3, 1}) {
        taps.numActive().setTypedValue(count);
        plugin.render(1);
        EXPECT_TRUE(first.isActive());
        EXPECT_EQ(third.isActive(), count >= 3);
    }
}

TEST_F(Lists, TheCountPrecedesTheSetsAndEachSetIsAGroup) {
    ParameterCollection collection(plugin);
    taps.addParametersTo(collection);
    // The count and one Id for each of the four sets.
    ASSERT_EQ(collection.size(), 5);
    EXPECT_EQ(collection[0].getName(), "Num Active Taps");

    const int first = collection[0].getIndex();
    EXPECT_FALSE(taps.containsParameter(first - 1));
    EXPECT_TRUE(taps.containsParameter(first));
    EXPECT_TRUE(taps.containsParameter(first + 4));
    EXPECT_FALSE(taps.containsParameter(first + 5));
    // The notice for a whole edit carries -1, so the list has to recognise that index as
    // concerning it.
    EXPECT_TRUE(taps.containsParameter(-1));

    EXPECT_EQ(plugin.getGroupName(taps[2].id.getOwner().getGroup()), "Tap 3");
    // Asking for an existing name returns its group instead of adding another, so the group count
    // below is unaffected.
    EXPECT_EQ(plugin.addGroup("Tap 3"), taps[2].getGroup());
    EXPECT_EQ(plugin.getGroupCount(), 5);
}

} // namespace
} // namespace lumaris
