#pragma once

#include "hosts/EditorWindow.h"

namespace lumaris {

/// The `EditorWindow::Opener` of the shipped libraries, for which the host's window is an HWND.
std::unique_ptr<EditorWindow> openWindowsEditor(void* hostWindow, LumarisPlugin& core, InterfaceListener& listener);

} // namespace lumaris
