#pragma once

#include "gui/widgets/values/RolloverValueControl.h"
#include "gui/widgets/values/ValueDragMapper.h"

#include <string_view>

namespace lumaris::gui {

/// A handle on a track, upright unless it is wider than high. With a `maximum` of 20 or more it is a slider, which
/// takes the wheel and has its minimum at the left or the bottom. Otherwise it is a switch, which a click moves and
/// which has its minimum at the left or the top.
class Switch : public RolloverValueControl {
public:
    /// The look shared by many switches, which it must outlive.
    struct Style {
        /// The background and the highlight may have empty names.
        void loadImages(std::string_view backgroundName, std::string_view highlightName, std::string_view handleName,
                        std::string_view hoverHandleName);

        bool handleOnly = false; ///< The track lets the pointer through.

        Bitmap background;
        Bitmap highlight; ///< Takes the place of the background while the switch is hovered.
        Bitmap handle;
        Bitmap hoverHandle;
    };

    Switch(UserInterface& ui, const Style& style);

    /// Makes the track one step of the background image longer for each position beyond two.
    Property<bool> autoSize{this, true};

    /// The handle's top-left corner.
    Point handlePosition() const { return handlePosition_; }
    virtual bool isOnHandle(Point point) const { return handleRect(handlePosition_).contains(point); }

    Rect getLocalRect() const override;
    int alphaAt(Point point) const override;

protected:
    /// Decides whether the linked group moves along with a drag.
    virtual void updateLinking(Modifiers modifiers);

    /// The area of a handle at that position, stretched across the track.
    Rect handleRect(Point position) const;
    void drawBackground(Canvas& canvas);
    void drawHandle(Canvas& canvas, Point position, const Bitmap& normal, const Bitmap& hover);

    void controlPropertyChanged(const void* property) override;
    void layout() override;
    void draw(Canvas& canvas) override;

    void mouseEnter() override;
    void mouseLeave() override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;
    bool wheelStep(Point point, Modifiers modifiers, float step, bool vertical) override;

private:
    enum class Gesture { none, click, handleDrag, trackDrag };

    bool isDragging() const {
        return isEditing() && (gesture_ == Gesture::handleDrag || gesture_ == Gesture::trackDrag);
    }
    bool isSlider() const;
    bool isVertical() const { return width() <= height(); }
    bool isMinimumAtBottom() const { return isVertical() && isSlider(); }
    int along(Point point) const { return isVertical() ? point.y : point.x; }
    int handleLength() const { return along(style_.handle.bounds().size()); }
    int travel() const { return along(localRect().size()) - handleLength(); }

    void updateHandle();
    void moveHandleTo(int offset);
    void autoSizeToImages();

    const Style& style_;
    Rollover highlight_{*this};
    ValueDragMapper mapper_;
    Point handlePosition_;
    Gesture gesture_ = Gesture::none;
    Point lastPoint_;
    int dragPosition_ = 0; ///< The value under the pointer, which may lie beyond the ends of the track.
};

} // namespace lumaris::gui
