#pragma once

#include "gui/widgets/values/RolloverValueControl.h"
#include "gui/widgets/values/ValueDragMapper.h"

#include <string_view>

namespace lumaris::gui {

/// A rotary control. It is dragged up and down like a fader, or turned around its centre when the press lands on its
/// pointer. A knob without a background is a ring, and a click on it sets the value.
///
/// Directions are fractions of a full turn, 0..1, clockwise from straight up.
class Knob : public RolloverValueControl {
public:
    /// The look shared by many knobs, which it must outlive.
    struct Style {
        /// The two backgrounds may have empty names. A `radius` of 0 is then fitted to the background.
        void loadImages(std::string_view backgroundName, std::string_view pointerName,
                        std::string_view hoverBackgroundName, std::string_view hoverPointerName,
                        std::string_view activePointerName, std::string_view draggedPointerName);

        float hitMargin = 30; ///< Degrees beyond each end of the range, and around the pointer, that still count.
        int radius = 0;       ///< Of the ring in which the pointer can be grabbed.
        int innerRadius = 2;
        int inset = 0; ///< Of `getLocalRect`.

        Bitmap background;
        Bitmap hoverBackground;
        Bitmap pointer; ///< Points straight up, and gives the knob its size.
        Bitmap hoverPointer;
        Bitmap activePointer; ///< While the mouse is on the pointer itself.
        Bitmap draggedPointer;
    };

    Knob(UserInterface& ui, const Style& style);

    Property<bool> accelerated{this, true};
    Property<bool> highlighted{this, false}; ///< Shows the hover pointer wherever the mouse is.
    bool noJump = false;                     ///< Ignores a turn that would jump by more than half the range.
    Property<int> angleRange{this, 300};     ///< The degrees from minimum to maximum, 1..360.
    Property<int> startAngle{this, 0};       ///< The direction of the middle of the range in degrees, -359..359.
    Property<float> fineFactor{this, ValueDragMapper::defaultFineFactor};

    const Style& style() const { return style_; }

    /// The direction in which the pointer shows a value.
    float valueToAngle(int position) const;
    /// The direction of a point as seen from the centre.
    float angleAt(Point point) const;
    /// Edits the value. A direction in the gap between the ends counts as the nearer end.
    void setValueFromAngle(float direction);

    Rect getLocalRect() const override { return localRect().shrunk(style_.inset); }
    int alphaAt(Point point) const override;
    void drawState(Canvas& canvas, DrawState state) override;

protected:
    void controlPropertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;

    void mouseEnter() override;
    void mouseLeave() override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;
    bool wheelStep(Point point, Modifiers modifiers, float step, bool vertical) override;

private:
    enum class Hover { none, knob, pointer };
    enum class Gesture { none, click, drag, turn };

    bool isDragging() const { return isEditing() && (gesture_ == Gesture::drag || gesture_ == Gesture::turn); }
    bool isInSector(Point point, float direction, float halfWidthDegrees) const;
    void setHover(Hover hover);
    void setGesture(Gesture gesture);

    const Bitmap& pointerImage() const;
    bool isPointerStale() const;
    void repaintPointerIfStale();
    void drawPointer(Canvas& canvas);

    const Style& style_;
    ValueDragMapper mapper_;
    Hover hover_ = Hover::none;
    Gesture gesture_ = Gesture::none;
    int lastY_ = 0;
    float grabOffset_ = 0; ///< From the direction of the press to that of the pointer.

    Bitmap rotatedPointer_;
    const Bitmap* rotatedFrom_ = nullptr;
    float rotatedTo_ = 0;
};

} // namespace lumaris::gui
