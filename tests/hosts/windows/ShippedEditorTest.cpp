/*
 * Opens the shipped plug-ins' editors inside bare host windows and checks their window handling:
 * how many child windows exist, what size they have and whether their window class is still
 * registered. The fixture runs its tests once for each plug-in format, with a fresh host window
 * each time. Editors are recognised by their class name alone, so the counting and the
 * registration check both rest on that one string. The last test leaves the fixture and drives a
 * VST 3 view directly, to reach lifetimes that the common plug-in interface hides.
 */
#include "base/platform/IntervalTimer.h"
#include "base/windows/Win32.h"
#include "tests/support/gui/windows/DesktopWindow.h"
#include "tests/support/hosts/windows/ShippedProduct.h"
#include "tools/host/vst3/Vst3Plugin.h"
#include "tools/host/windows/EditorFrame.h"
#include "tools/host/windows/Robot.h"

namespace lumaris {
namespace {

using namespace support;
using host::Size;

constexpr wchar_t editorClass[] = L"KV_UIWindow";
constexpr Size normalSize{640, 510};
constexpr Size wideSize{926, 510};

/// A host's window with nothing in it but what a plug-in puts there.
struct HostWindow {
    operator HWND() const { return handle.get(); }

    UniqueHandle<HWND, DestroyWindow> handle{
        CreateWindowW(L"STATIC", L"Host", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 600, nullptr, nullptr, nullptr, nullptr)};
};

int editorsIn(HWND parent) {
    int count = 0;
    // Each call goes on behind the child found before. Null starts at the first child, and a null
    // result ends the count.
    for (HWND child = nullptr; (child = FindWindowExW(parent, child, editorClass, nullptr));)
        ++count;
    return count;
}

Size outerSize(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

/// Lets the editors' timers run for a while.
void wait(std::uint32_t milliseconds) {
    const IntervalTimer waited;
    // Timer messages come through the message queue, so the wait has to pump it; a plain sleep
    // would hold the timers up.
    pumpUntil([&] { return waited.elapsedMs() >= milliseconds; });
}

class ShippedEditor : public InBothFormats {
protected:
    /// Whether the library that a plug-in of this format comes from has its editor's window class registered.
    bool classIsRegistered() {
        const void* entry = GetParam() == Format::vst2
                                ? reinterpret_cast<const void*>(product.vst2Entry("Lumaris (SC).dll"))
                                : reinterpret_cast<const void*>(product.vst3Entry());
        HMODULE library = nullptr;
        // Finds the module by an address inside it, whatever its file is called. The reference
        // count stays unchanged, so nothing has to be freed and the query does not keep the
        // library loaded.
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(entry), &library);
        WNDCLASSEXW description{.cbSize = sizeof description};
        // Classes are looked up per module, so a class of the same name registered by another
        // library does not count.
        return GetClassInfoExW(library, editorClass, &description) != 0;
    }

    const HostWindow host;
};
IN_BOTH_FORMATS(ShippedEditor);

TEST_P(ShippedEditor, OpensOnceAndLeavesNothingBehindWhenClosed) {
    const auto plugin = create();
    EXPECT_FALSE(plugin->openEditor(reinterpret_cast<void*>(0x5678))) << "a window that does not exist";
    plugin->closeEditor();
    EXPECT_FALSE(classIsRegistered());

    const auto openAndClose = [&] {
        EXPECT_TRUE(plugin->openEditor(host));
        const HWND editor = FindWindowExW(host, nullptr, editorClass, nullptr);
        EXPECT_EQ(outerSize(editor), normalSize);
        // Opening an open editor again succeeds but must keep the same window, not add a second.
        EXPECT_TRUE(plugin->openEditor(host));
        EXPECT_EQ(FindWindowExW(host, nullptr, editorClass, nullptr), editor);
        EXPECT_EQ(editorsIn(host), 1);
        pumpMessages();
        plugin->closeEditor();
        EXPECT_EQ(editorsIn(host), 0);
        EXPECT_FALSE(classIsRegistered());
    };
    // One round before the first footprint, so that what is allocated once on first use does not
    // count as a leak. After that the hundred rounds must come out exactly even.
    openAndClose();
    const Footprint before = Footprint::now();
    for (int round = 0; round < 100; ++round)
        openAndClose();
    const Footprint after = Footprint::now();
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_EQ(after.gdiObjects, before.gdiObjects);
    EXPECT_EQ(after.heapBlocks, before.heapBlocks);
}

TEST_P(ShippedEditor, TwoEditorsShareTheWindowClassAndCloseWithTheirInstances) {
    auto first = create();
    const auto second = create();
    ASSERT_TRUE(first->openEditor(host));
    ASSERT_TRUE(second->openEditor(host));
    EXPECT_EQ(editorsIn(host), 2);
    wait(200);

    // Destroys the instance while its editor is open. Its window must go, but the class has to
    // stay because the second editor's window still uses it.
    first.reset();
    EXPECT_EQ(editorsIn(host), 1);
    EXPECT_TRUE(classIsRegistered());
    wait(200);
    second->closeEditor();
    EXPECT_FALSE(classIsRegistered());
}

TEST_P(ShippedEditor, ResizesThroughTheHostOrElseTheHostsWindowsItself) {
    for (const auto resizing : {host::EditorFrame::Resizing::byHost, host::EditorFrame::Resizing::refused}) {
        const auto plugin = create();
        host::EditorFrame frame(*plugin, resizing);
        host::Robot robot(frame);
        // The size menu is opened near the bottom right corner: {628, 497} in the normal size and
        // {914, 497} in the wide one.
        robot.choose({normalSize.width - 12, normalSize.height - 13}, "Wide");
        EXPECT_EQ(frame.clientSize(), wideSize);
        EXPECT_EQ(outerSize(frame.editor()), wideSize);
        EXPECT_EQ(outerSize(GetParent(frame.editor())), wideSize);
        robot.choose({wideSize.width - 12, wideSize.height - 13}, "Normal");
        EXPECT_EQ(frame.clientSize(), normalSize);
    }
}

TEST(ShippedVst3Editor, ViewOutlivesBothHalvesOpensAgainAndClosesWhenMerelyReleased) {
    Product product;
    const HostWindow host;
    vst3::Ref<vst3::IPlugView> view;
    {
        // The plug-in lives only in this block while the view is declared outside it, so the view
        // goes on without the plug-in from the closing brace.
        host::Vst3Plugin plugin(product.vst3Entry());
        view = vst3::Ref<vst3::IPlugView>::adopt(plugin.controller().createView("editor"));
        ASSERT_EQ(view->attached(static_cast<HWND>(host), "HWND"), vst3::Result::ok);
        ASSERT_EQ(view->attached(static_cast<HWND>(host), "HWND"), vst3::Result::ok);
    }
    EXPECT_EQ(editorsIn(host), 1);
    wait(200);
    view->removed();
    EXPECT_EQ(editorsIn(host), 0);
    ASSERT_EQ(view->attached(static_cast<HWND>(host), "HWND"), vst3::Result::ok);
    EXPECT_EQ(editorsIn(host), 1);
    wait(200);
    // Drops the reference without calling removed() first, and the window has to close all the
    // same.
    view = {};
    EXPECT_EQ(editorsIn(host), 0);
}

} // namespace
} // namespace lumaris
