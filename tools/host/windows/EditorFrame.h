#pragma once

#include "tools/host/Picture.h"
#include "tools/host/Plugin.h"

#include <functional>

#include <windows.h>

namespace lumaris::host {

/// The host's window around a plug-in's editor, which is open for the frame's lifetime. As in most hosts, the editor
/// sits in a panel inside a captioned window. Failures throw `std::runtime_error`.
class EditorFrame {
public:
    enum class Resizing { byHost, refused };

    explicit EditorFrame(Plugin& plugin, Resizing resizing = Resizing::byHost);
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;
    ~EditorFrame();

    Plugin& plugin() const { return plugin_; }
    /// The window that the plug-in made.
    HWND editor() const { return GetWindow(panel_, GW_CHILD); }
    Size clientSize() const;
    /// What the frame shows, once pending repaints are done.
    Picture screenshot() const;

    /// Runs the message loop until the user closes the frame.
    void runUntilClosed();

    /// Called about a hundred times a second while messages are dispatched, from inside menus and dialogs too.
    std::vector<std::function<void()>> onTick;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void resize(Size size);

    Plugin& plugin_;
    HWND frame_;
    HWND panel_;
    bool closeRequested_ = false;
};

} // namespace lumaris::host
