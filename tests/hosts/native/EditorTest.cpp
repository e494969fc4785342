/*
 * Drives the plugin from two sides, as the host that loads it and as the editor window it opens,
 * and checks that edits, sizes and lifetimes agree on both. A fake window gives access to the
 * listener that receives editor gestures and to the core whose parameters they change. Tests on
 * HostEditor run for VST 2 and VST 3; those on Vst3Editor cover the split into controller and
 * processor. Before start() an edit reaches the core directly. Afterwards it normally travels with
 * the next processed block, which is why a single frame is played before the core is read.
 */
#include "tests/support/base/Allocations.h"
#include "tests/support/hosts/Product.h"
#include "tests/support/hosts/native/FakeEditorWindow.h"
#include "tests/support/native/NativePlatform.h"
#include "tools/host/vst3/Vst3Plugin.h"

namespace lumaris {
namespace {

using namespace support;
using host::Audio;
using host::Edit;
using host::Size;
using Edits = std::vector<Edit>;
using enum Edit::Kind;

// Its plain values reach up to 4, which the host sees as 0 to 1: plain 2 is reported as 2 / 4 =
// 0.5 and plain 4 as 1.
constexpr int delaySync = 2;
constexpr Size normalSize{640, 510};
constexpr Size wideSize{926, 510};
// Its address alone matters, as the native window handle.
int hostWindow;

// Opening again passes through here too; the last entry of the list is then the window that was
// already open.
FakeEditorWindow& openEditor(host::Plugin& plugin) {
    EXPECT_TRUE(plugin.openEditor(&hostWindow));
    return *FakeEditorWindow::open.back();
}

class HostEditor : public InBothFormats {
protected:
    std::unique_ptr<host::Plugin> plugin = create();
};
IN_BOTH_FORMATS(HostEditor);

TEST_P(HostEditor, GestureReachesHostAndCoreWhetherPlayingOrNot) {
    FakeEditorWindow& window = openEditor(*plugin);
    window.listener.beginEdit(delaySync);
    window.listener.performEdit(delaySync, 2);
    window.listener.endEdit(delaySync);
    Edits expected{{begin, delaySync}, {perform, delaySync, 0.5f}, {end, delaySync}};
    // A VST 2 host hears the old value once before the new one, so the list becomes begin, perform
    // 0, perform 0.5, end.
    if (GetParam() == Format::vst2)
        expected.insert(expected.begin() + 1, {perform, delaySync, 0});
    EXPECT_EQ(plugin->takeEdits(), expected);
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 2);

    plugin->start(48000, 512);
    window.listener.performEdit(delaySync, 4);
    EXPECT_EQ(plugin->value(delaySync), 1);
    play(*plugin, {.input = Audio::silence(1)});
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 4);
}

TEST_P(HostEditor, LearnedControllerIsReportedAsAnEdit) {
    openEditor(*plugin).core.eventReceiver().setMidiLearnParameter(delaySync);
    // Both messages carry the top controller value 127, which is 1 to the host, and together they
    // must yield a single edit.
    render(*plugin, {.input = Audio::silence(600), .midi = {{0, {0xB0, 20, 127}}, {1, {0xB0, 20, 127}}}});
    EXPECT_EQ(plugin->takeEdits(), (Edits{{perform, delaySync, 1}}));
    EXPECT_EQ(plugin->value(delaySync), 1);
}

TEST_P(HostEditor, OpensOnceAndIsClosedBeforeItsCoreGoes) {
    EXPECT_FALSE(plugin->openEditor(&FakeEditorWindow::brokenHostWindow));
    EXPECT_FALSE(plugin->openEditor(nullptr));
    const FakeEditorWindow& window = openEditor(*plugin);
    EXPECT_EQ(&openEditor(*plugin), &window);
    EXPECT_EQ(FakeEditorWindow::open.size(), 1u);
    // The editor is still open here, so destroying the plugin has to close it.
    plugin.reset();
    EXPECT_TRUE(FakeEditorWindow::open.empty());
}

TEST_P(HostEditor, ResizesThroughTheHostOrElseByItself) {
    FakeEditorWindow& window = openEditor(*plugin);
    const auto changeLayout = [&](InterfaceLayout layout, Size size) {
        window.core.setInterfaceLayout(layout);
        EXPECT_TRUE(window.listener.requestResize(size.width, size.height));
        EXPECT_EQ(plugin->editorSize(), size);
    };
    changeLayout(InterfaceLayout::normal, normalSize);
    // No resize callback is set yet, so the window sizes itself. Clearing its record lets the last
    // check prove that it stays untouched once the host does the resizing.
    EXPECT_EQ(std::exchange(window.resizedItself, {}), normalSize);

    Size hostSize;
    plugin->resizeWindow = [&](Size size) { hostSize = size; };
    changeLayout(InterfaceLayout::wide, wideSize);
    EXPECT_EQ(hostSize, wideSize);
    EXPECT_FALSE(window.resizedItself);
}

class Vst3Editor : public testing::Test {
protected:
    // Declared first because the plugin is built from its entry point and must be destroyed before
    // it.
    Product product;
    host::Vst3Plugin plugin{product.vst3Entry()};
};

TEST_F(Vst3Editor, EditReachesARunningCoreWithoutAHandler) {
    plugin.controller().setComponentHandler(nullptr);
    plugin.start(48000, 512);
    FakeEditorWindow& window = openEditor(plugin);
    window.listener.beginEdit(delaySync);
    window.listener.performEdit(delaySync, 4);
    // No block has been played: without a handler the edit goes straight to the core. In the next
    // test, which keeps the handler, the core still reads 0 at this point.
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 4);
    EXPECT_EQ(plugin.value(delaySync), 1);
}

TEST_F(Vst3Editor, EditOfARunningCoreIsSavedBeforeTheBlockThatBringsIt) {
    plugin.start(48000, 512);
    FakeEditorWindow& window = openEditor(plugin);
    window.listener.performEdit(delaySync, 4);
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 0);
    // The saved state already holds the edit that the core has yet to receive, so saving between
    // an edit and its block does not lose it.
    EXPECT_EQ(savedValue(plugin.state(), delaySync), 4);
    play(plugin, {.input = Audio::silence(1)});
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 4);
    EXPECT_EQ(savedValue(plugin.state(), delaySync), 4);
}

TEST_F(Vst3Editor, ViewOutlivesBothHalvesAndClosesWhenMerelyReleased) {
    vst3::Ref<vst3::IPlugView> view;
    {
        host::Vst3Plugin shortLived(product.vst3Entry());
        EXPECT_EQ(shortLived.controller().createView("other"), nullptr);
        view = vst3::Ref<vst3::IPlugView>::adopt(shortLived.controller().createView("editor"));
        EXPECT_EQ(view->isPlatformTypeSupported("NSView"), vst3::Result::notImplemented);
        view->attached(&hostWindow, "HWND");
    }
    // Controller and component are gone by now; the view alone keeps the window and its core
    // usable.
    FakeEditorWindow& window = *FakeEditorWindow::open.at(0);
    window.listener.performEdit(delaySync, 4);
    EXPECT_EQ(window.core.getParameter(delaySync).getValue(), 4);
    view = {};
    EXPECT_TRUE(FakeEditorWindow::open.empty());
}

TEST_F(Vst3Editor, OpenWindowMovesToTheCoreOfANewProcessor) {
    host::Vst3Halves other(*vst3::Ref<vst3::IPluginFactory>::adopt(product.vst3Entry()()));
    other.controller = vst3::Ref(&plugin.controller());
    // Moves the parameter off "Free", where the new processor has it. Otherwise the last two
    // checks would pass even if the window had kept its old core.
    plugin.set("Delay 1 Sync", "Note");
    openEditor(plugin);

    vst3::query<vst3::IConnectionPoint>(other.component.get())
        ->connect(vst3::query<vst3::IConnectionPoint>(&plugin.controller()).get());
    ASSERT_EQ(FakeEditorWindow::open.size(), 1u);
    EXPECT_EQ(FakeEditorWindow::open[0]->core.getParameter(delaySync).getValue(), 0);
    EXPECT_EQ(plugin.text("Delay 1 Sync"), "Free");
}

TEST_F(Vst3Editor, SplitBlockNeitherAllocatesNorLocks) {
    plugin.start(48000, 512);
    plugin.controller().setParamNormalized(delaySync, 1);
    host::ParameterChanges changes;
    host::EventList notes;
    // Sixty positions, 0 to 2950, give 120 changes and 60 notes. The remainder varies the
    // parameter: offset 700 addresses 700, offset 750 addresses 45. The lists are filled before
    // counting starts, so their own growth is not measured.
    for (int offset = 0; offset < 3000; offset += 50) {
        changes.add(offset % 705, offset, 0.7);
        changes.add(0x40000005, offset, 0.7);
        notes.addNoteOn(offset, 0, 60, 1);
    }
    // One call brings 3000 frames although start() announced 512, more than five times that length
    // (5 * 512 = 2560).
    vst3::ProcessData data{.frames = 3000, .inputChanges = &changes, .inputEvents = &notes};
    const int locksBefore = locksTakenByThisThread();
    EXPECT_EQ(allocationsDuring([&] { plugin.processor().process(&data); }), 0);
    EXPECT_EQ(locksTakenByThisThread(), locksBefore);
}

} // namespace
} // namespace lumaris
