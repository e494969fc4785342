#pragma once

#include "window/sections/ParameterButton.h"

namespace lumaris {

/// A pad that shows two parameters as the position of a dot. A drag starts with the press, anywhere on the pad, and
/// moves the dot pixel for pixel.
class XYControllerButton final : public ParameterButton {
public:
    /// The dot shows only where the mask, which lies at the pad's top-left corner, lets it. Both must outlive the pad.
    XYControllerButton(GenericPluginInterface& window, const Style& style, const gui::Bitmap& dot,
                       const gui::Bitmap& mask);

    /// What the centre of the dot moves over, with the maxima at the right and the top.
    Property<gui::Rect> area{this, {}};

    /// The top-left corner of the dot's image.
    gui::Point dotPosition() const { return dotPosition_; }

    void drawState(gui::Canvas& canvas, gui::DrawState state) override;

private:
    int pixelsAlong(int slot, int length) const;

    void valuesChanged() override;
    void propertyChanged(const void* property) override;

    const gui::Bitmap& dot_;
    const gui::Bitmap& mask_;
    gui::Point dotPosition_;
};

} // namespace lumaris
