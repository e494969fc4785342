#pragma once

#include "gui/Timer.h"

namespace lumaris::gui {

class WindowsControl;

/// A timer that runs as a window timer of the editor window.
class WindowsTimer final : public Timer {
public:
    explicit WindowsTimer(WindowsControl& root);
    ~WindowsTimer() override;

private:
    void apply() override;

    Weak<WindowsControl> root_;
    int id_;
};

} // namespace lumaris::gui
