/*
 * Looks at what opening and closing windows does to their surroundings: the host must hear of no
 * edits, a failed opening must leave no listener, other windows and plugin instances must stay as
 * they are, and memory must return to its earlier level. Most tests take a snapshot, open, use or
 * close windows, and compare. Whatever changes parameters on purpose, such as addOneOfEachSource,
 * therefore has to run before the snapshot.
 */
#include "base/platform/Module.h"
#include "tests/support/native/NativePlatform.h"
#include "tests/support/window/WindowTest.h"

// From AddressSanitizer, which every native build of these tests has.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace lumaris {
namespace {

using WindowOpening = support::WindowTest;

// Sets each of these counts to one and gives the first slot a source, so that the window has
// something of every kind to show.
void addOneOfEachSource(LumarisParameters& parameters) {
    for (AbstractParameterSetList* list : std::initializer_list<AbstractParameterSetList*>{
             &parameters.xyControllers, &parameters.xlfos, &parameters.envelopeGenerators,
             &parameters.envelopeFollowers, &parameters.midiSources, &parameters.slots})
        list->numActive().setValue(1);
    parameters.slots[0].source.setValue(1);
}

// Settles before rendering and copies the pixels, so the picture stays comparable after the screen
// is drawn again.
std::vector<gui::Colour> pixelsOf(support::Editor& editor) {
    editor.ui().settle();
    const gui::Bitmap& screen = editor.ui().render();
    std::vector<gui::Colour> pixels;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            pixels.push_back(screen.getPixel({x, y}));
    return pixels;
}

TEST_F(WindowOpening, SendsNothingAndLeavesTheSoundAlone) {
    addOneOfEachSource(parameters);
    const std::vector<float> before = plugin.captureState().values;
    reopen();
    ui().settle();
    ui().render();
    close();
    EXPECT_EQ(host.takeEdits(), "");
    EXPECT_EQ(plugin.captureState().values, before);
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(WindowOpening, EveryImageThatItAsksForDecodesAndNoOtherIsEmbedded) {
    addOneOfEachSource(parameters);
    ui().settle();
    // Both views are opened so that images used only there count as asked for.
    window().midiLearn = true;
    window().showAbout();
    EXPECT_EQ(support::imagesNeverAskedFor(), std::vector<std::string>{});
}

TEST_F(WindowOpening, AMissingOrBrokenImageThrowsAndLeavesNothingBehind) {
    addOneOfEachSource(parameters);
    close();
    for (const char* image : {"Background", "LightOn", "IconUndo", "SlotWarning", "DisplayPeak", "DelayDimmer",
                              "IconResize", "HelpHintBackground", "XLFOPiano", "EGLabels"}) {
        const ByteSpan original = openResource(image);
        // A copy of its own, since the bytes are needed again after the resource has been
        // overridden.
        const Bytes intact(original.begin(), original.end());
        // No value stands for a missing image, and eight zero bytes for a broken one.
        for (const std::optional<Bytes>& damaged : {std::optional<Bytes>(), std::optional(Bytes(8, 0))}) {
            support::overrideResource(image, damaged);
            EXPECT_THROW(open(), std::runtime_error) << image;
            // The plugin must not keep pointing at a window whose construction was abandoned.
            EXPECT_EQ(plugin.listener(), nullptr);
        }
        // Restored before the next round, so that only one image is damaged at a time.
        support::overrideResource(image, intact);
    }
    open();
}

TEST_F(WindowOpening, ClosingAnOlderViewLeavesTheNewerOneFollowing) {
    support::Editor newer(plugin);
    // The older window goes while the newer one is registered, and must not take that registration
    // with it.
    close();
    parameters.inputLevel.setValue(36);
    newer.ui().settle();
    EXPECT_EQ(newer.controlOf(parameters.inputLevel).getNormalizedValue(), 1);
}

TEST_F(WindowOpening, TwoInstancesDoNotDisturbEachOther) {
    addOneOfEachSource(parameters);
    const std::vector<float> values = plugin.captureState().values;
    const std::vector<gui::Colour> picture = pixelsOf(*this);
    {
        // The other plugin and its editor end with this block, so the checks after it also cover
        // their destruction.
        LumarisPlugin otherPlugin;
        support::Editor other(otherPlugin);
        other.ui().dragBy(other.controlOf(otherPlugin.parameters.inputLevel), {0, -40});
        other.ui().click(other.button(HeaderButton::compare));
        other.choose(other.withHint("The Resize button"), {"Wide"});
        other.ui().click(other.button(HeaderButton::midiLearn));
        other.ui().settle();
        EXPECT_EQ(otherPlugin.undoHistory().undoCount(), 2);

        // Comparing inside EXPECT_TRUE keeps a failure from printing the pixels.
        EXPECT_TRUE(pixelsOf(*this) == picture);
        EXPECT_EQ(plugin.getEditorWidth(), 640);
    }
    EXPECT_EQ(plugin.captureState().values, values);
    EXPECT_EQ(host.takeEdits(), "");

    // This instance still works, and its history holds nothing but this one drag.
    ui().dragBy(controlOf(parameters.inputLevel), {0, -40});
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(WindowOpening, AHundredOpeningsHoldNoMoreMemoryThanOne) {
    addOneOfEachSource(parameters);
    // Nothing is edited, since every undo state would hold memory until the history is full.
    const auto useAndClose = [this] {
        reopen();
        window().midiLearn = true;
        // The button is still held when the window closes, so an unfinished gesture is part of
        // what must be cleaned up.
        ui().press(controlOf(parameters.inputLevel));
        ui().settle();
        close();
    };
    // A first round before measuring lets allocations that are made once and kept happen outside
    // the comparison. The host's record of edits is emptied before both measurements, as it would
    // hold memory itself.
    useAndClose();
    host.takeEdits();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int round = 0; round < 100; ++round)
        useAndClose();
    host.takeEdits();
    EXPECT_EQ(__sanitizer_get_current_allocated_bytes(), before);
    EXPECT_EQ(plugin.listener(), nullptr);
    open();
}

} // namespace
} // namespace lumaris
