#pragma once

#include "base/NotifyEvent.h"
#include "base/UpdatedObject.h"
#include "gui/Component.h"
#include "gui/controls/Mouse.h"
#include "gui/drawing/Colour.h"
#include "gui/drawing/Geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumaris::gui {

class Canvas;
class PopupMenu;

/// What happened to a control, as told to its parent and its listeners.
enum class ChildChange { added, removed, parent, visibility, bounds, opacity, opaqueness };

/// What a drag stage tells the controls registered with its `DragManager`.
enum class DragNotice {
    entered, ///< The pointer came onto this target.
    left,    ///< The pointer went off this target.
    rested,  ///< The pointer has stayed on this target for 400 ms.
    started, ///< A drag began; sent to every target.
    ended,   ///< The drag is over; sent to every target.
};

/// The look in which a control draws itself: as usual, or once more above the veil of an overlay.
enum class DrawState { normal, cutOut, currentTarget };

/// A node of the control tree: a rectangle that paints itself, takes mouse input and owns its children.
///
/// Children are painted first to last and hit last to first. Points are in the control's own coordinates unless a name
/// says otherwise; `bounds` is in the parent's.
///
/// A control is deleted in two phases, so that nobody ever hears from a half-destroyed object. First, deepest control
/// first and while the whole subtree still exists, each gets `aboutToBeDeleted`, its linked components are told and the
/// `Weak`s to it clear. Only then do the destructors run. A handler may delete any control, its sender included.
///
/// GUI thread only.
class Control : public Component, public UpdatedObject {
public:
    static constexpr int defaultHitThreshold = 240;

    explicit Control(UserInterface& ui) : Component(ui) {}
    ~Control() override;

    Property<Rect> bounds{this, {}};
    Property<bool> visible{this, true};
    Property<bool> enabled{this, true};     ///< A disabled control is skipped by hit tests; nothing else changes.
    Property<int> opacity{this, fullAlpha}; ///< 0..255; applies to the children too.
    Property<bool> opaque{this, false};     ///< It paints every pixel of its bounds, so its parent need not.
    Property<std::string> hint{this, {}};   ///< Help text shown while the pointer rests on it.
    int hitThreshold = defaultHitThreshold; ///< A pixel takes the pointer when its alpha, as shown, is above this.
    bool draggable = false;                 ///< A press starts moving the control with the pointer.
    bool doubleClickEnabled = true;         ///< Otherwise the second press of a double click is an ordinary one.

    NotifyEvent clickEvent;
    NotifyEvent doubleClickEvent;
    NotifyEvent mouseDownEvent;
    NotifyEvent mouseUpEvent;
    NotifyEvent mouseEnterEvent;
    NotifyEvent mouseLeaveEvent;

    Control* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Control& child(int index) const { return *children_[static_cast<std::size_t>(index)]; }
    /// -1 when `control` is not a child.
    int indexOf(const Control& control) const;

    /// Constructs a new topmost child.
    template <std::derived_from<Control> T, typename... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes over a control as the child at `index`, or as the topmost for -1.
    template <std::derived_from<Control> T>
    T& addChild(std::unique_ptr<T> control, int index = -1) {
        T& added = *control;
        adopt(std::move(control), index);
        return added;
    }

    /// Hands this control, which must have a parent, to another as its topmost child. Does nothing for its own parent.
    void moveTo(Control& newParent);
    /// Takes this control out of its parent and gives up its ownership; null when it has no parent.
    std::unique_ptr<Control> detach();
    /// Deletes this control, which must have a parent, with its subtree.
    void destroy();
    void deleteChildren();
    void bringToFront(Control& control);
    void sendToBack(Control& control);

    int width() const { return bounds.get().width(); }
    int height() const { return bounds.get().height(); }
    int left() const { return bounds.get().left; }
    int top() const { return bounds.get().top; }
    int right() const { return bounds.get().right; }
    int bottom() const { return bounds.get().bottom; }
    Point position() const { return bounds.get().topLeft(); }
    /// (0, 0, width, height).
    Rect localRect() const { return bounds.get().movedTo({}); }
    /// The part of `localRect` that the control appears to fill, at which menus and overlays aim.
    virtual Rect getLocalRect() const { return localRect(); }

    void setRect(int newLeft, int newTop, int newWidth, int newHeight);
    void setPosition(Point newPosition);
    void setPosition(int newLeft, int newTop) { setPosition({newLeft, newTop}); }
    void setLeft(int newLeft) { setPosition(newLeft, top()); }
    void setTop(int newTop) { setPosition(left(), newTop); }
    void setSize(int newWidth, int newHeight) { setRect(left(), top(), newWidth, newHeight); }
    void setWidth(int newWidth) { setSize(newWidth, height()); }
    void setHeight(int newHeight) { setSize(width(), newHeight); }

    /// The control's top-left corner in root coordinates.
    Point offsetInRoot() const;
    Point getCenterInRoot() const { return offsetInRoot() + localRect().centre(); }
    /// Whether the control lies within the bounds of `sibling`, and has the same parent.
    bool isNestedIn(const Control& sibling) const;
    /// Whether any of the control gets past the visibility and the bounds of all its ancestors.
    bool isShown() const { return isAreaShown(localRect()); }
    bool isPointShown(Point point) const { return isAreaShown(Rect::fromSize(point.x, point.y, 1, 1)); }

    /// Whether the control takes the pointer at that point.
    bool containsPoint(Point point) const;
    /// The topmost child that takes the pointer at that point, or null.
    Control* childAt(Point point) const;
    /// The alpha of the control's own pixel, for hit tests.
    virtual int alphaAt(Point /*point*/) const { return fullAlpha; }

    /// Marks an area, or all of the control, for repainting.
    void invalidate(Rect rect);
    void invalidate() { invalidate(localRect()); }
    /// Composites the control and its subtree.
    void paint(Canvas& canvas);
    /// Draws the control alone, without its children.
    virtual void drawState(Canvas& canvas, DrawState /*state*/) { draw(canvas); }

    /// Makes `listener` hear of this control's changes through its `childChanged`, and links the two.
    void addListener(Control& listener);

    /// Routes input from this control down to the one under the pointer.
    void dispatchMouseDown(MouseButton button, Point point, Modifiers modifiers);
    void dispatchMouseMove(Point point, Modifiers modifiers);
    void dispatchMouseUp(MouseButton button, Point point, Modifiers modifiers);
    bool dispatchMouseWheel(Point point, Modifiers modifiers, WheelTurn turn);

    /// Whether the pointer is on this control or on one of its descendants.
    bool isHovered() const { return hoverChild_ != nullptr; }
    /// Continues the hover path to a child, ends it at this control (`this`) or takes it off this control (null).
    void setHovered(Control* next);

    /// Shows a menu under the control and returns once it has closed, by when the control may have been deleted.
    void showPopupMenu(PopupMenu& menu);

    virtual void click();
    /// Plays a record to this control as the left button's move, press and release, with the point in its coordinates.
    virtual void handlePointerRecord(const PointerRecord& record, Point point);
    /// `point` is in root coordinates and means something only for `entered` and `left`.
    virtual void dragTargetEvent(DragNotice /*notice*/, Point /*point*/) {}

protected:
    void propertyChanged(const void* property) override;
    void update() override;

    virtual void draw(Canvas& /*canvas*/) {}
    /// The size changed.
    virtual void layout() {}
    /// A child, or a control listened to, changed. `control` is null after `deleteChildren`.
    virtual void childChanged(Control* /*control*/, ChildChange /*change*/) {}
    /// The first phase of deletion: the last moment at which the control is whole.
    virtual void aboutToBeDeleted() {}

    virtual void mouseDown(MouseButton button, Point point, Modifiers modifiers);
    virtual void mouseMove(Point point, Modifiers modifiers);
    virtual void mouseUp(MouseButton button, Point point, Modifiers modifiers);
    virtual void doubleClick(MouseButton button, Point point, Modifiers modifiers);
    virtual void mouseEnter();
    virtual void mouseLeave();
    /// Both answer whether they used the turn; `wheelScroll` is asked only when `wheelStep` did not.
    virtual bool wheelStep(Point /*point*/, Modifiers /*modifiers*/, float /*step*/, bool /*vertical*/) {
        return false;
    }
    virtual bool wheelScroll(Point /*point*/, Modifiers /*modifiers*/, float /*pixels*/, bool /*vertical*/) {
        return false;
    }

    /// A left press landed on `child`, or on this control itself for null; passed up to the root, which takes the
    /// keyboard focus.
    virtual void setFocusChild(Control* child);
    /// Passes a dirty area, in this control's coordinates, on towards the window.
    virtual void invalidateInParent(Rect rect);

private:
    void adopt(std::unique_ptr<Control> control, int index);
    std::unique_ptr<Control> takeChild(Control& control);
    void retire();
    void retireChildren();
    void disconnect();
    void dropChildren();

    void boundsChanged();
    void repaintRegardless();
    void notifyChanged(ChildChange change);
    void notifyListeners(ChildChange change);

    bool isDrawn() const { return visible && opacity > 0; }
    bool isAreaShown(Rect area) const;
    Rect uncoveredPart(Rect clip) const;
    Control* routeTo(Point point) const;
    void dragTo(Point point);
    void showHint(const std::string& text) const;

    Control* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;
    std::vector<Weak<Control>> listeners_;
    Control* hoverChild_ = nullptr; ///< The next control on the hover path; this one where the path ends.
    Rect placedBounds_;             ///< `bounds` as of the last change that was processed; `dirty_` is relative to it.
    Rect dirty_;
    Point grabPoint_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool retiring_ = false;
};

} // namespace lumaris::gui
