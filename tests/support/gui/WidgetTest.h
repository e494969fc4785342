#pragma once

#include "gui/widgets/values/ValueControl.h"
#include "tests/support/gui/ProbeTest.h"

#include <string>

namespace lumaris::support {

/// A window to put widgets in, with a log of their gestures. The styles of a derived fixture outlive the widgets.
class WidgetTest : public ProbeTest {
protected:
    static constexpr gui::Colour red{255, 0, 0, 255};
    static constexpr gui::Colour green{0, 255, 0, 255};
    static constexpr gui::Colour blue{0, 0, 255, 255};
    static constexpr gui::Colour backdrop{192, 192, 192, 255};

    void TearDown() override { ui.shutDown(); }

    /// Makes `image` that size, transparent but for `area`.
    static void paint(gui::Bitmap& image, gui::Point size, gui::Rect area, gui::Colour colour) {
        image.setSize(size.x, size.y);
        image.clear();
        image.fillRect(area, colour);
    }

    static void paint(gui::Bitmap& image, gui::Point size, gui::Colour colour) {
        paint(image, size, {0, 0, size.x, size.y}, colour);
    }

    /// Logs a gesture as "a begin, a=12, a end".
    template <typename Control>
    Control& logged(Control& control, const std::string& name = "a") {
        control.editBeginEvent.add([this, name] { log.add(name + " begin"); });
        control.valueChangedEvent.add([this, name, &control] { log.add(name + "=" + std::to_string(control.value)); });
        control.editEndEvent.add([this, name] { log.add(name + " end"); });
        return control;
    }
};

} // namespace lumaris::support
