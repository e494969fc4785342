#pragma once

#include "gui/Timer.h"
#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"

#include <memory>

namespace lumaris::gui {

/// A lamp.
class Light : public Control {
public:
    /// The look shared by many lights, which it must outlive.
    struct Style {
        Bitmap offImage;
        Bitmap onImage;
    };

    static constexpr int flashMs = 250;

    Light(UserInterface& ui, const Style& style);

    Property<bool> on{this, false};

    /// Lights the lamp until `flashMs` from now.
    void flash();

protected:
    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;

private:
    const Style& style_;
    std::unique_ptr<Timer> timer_;
};

} // namespace lumaris::gui
