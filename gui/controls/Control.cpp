/*
 * Implements the control tree: ownership and deletion, change notices, repainting and mouse
 * routing. Dirty areas gather in a control and climb to its parent through update, while painting
 * goes down, with origin and clip shifted into each child's coordinates. Mouse events also go
 * down, to the topmost child that takes the point, unless the control holds the capture. Because
 * handlers may delete the control that calls them, several methods keep a Weak to themselves and
 * test it before they touch a member again.
 */
#include "gui/controls/Control.h"

#include "gui/UserInterface.h"
#include "gui/drawing/Canvas.h"
#include "gui/text/Menu.h"

#include <algorithm>

namespace lumaris::gui {

namespace {

/// What is left of `area` when `cover` takes a whole side off it; all of `area` when it covers anything less regular.
Rect withoutCoveredSide(Rect area, Rect cover) {
    // With an area of x 0..100, y 0..50 and a cover of x 60..200, y -10..80, the covered part is x
    // 60..100 at full height, so the area shrinks to x 0..60. A strip through the middle touches
    // neither side and changes nothing, since the rest would not be one rectangle.
    const Rect covered = intersect(cover, area);
    if (covered.isEmpty())
        return area;

    if (covered.height() == area.height()) {
        if (covered.left == area.left)
            area.left = covered.right;
        else if (covered.right == area.right)
            area.right = covered.left;
    } else if (covered.width() == area.width()) {
        if (covered.top == area.top)
            area.top = covered.bottom;
        else if (covered.bottom == area.bottom)
            area.bottom = covered.top;
    }
    return area;
}

} // namespace

Control::~Control() {
    // A control that was never part of the tree gets here without having retired.
    retiring_ = true;
    // The destructor does not call aboutToBeDeleted, because the overrides of derived classes are
    // already gone by now.
    retireChildren();
    disconnect();
    dropChildren();
}

int Control::indexOf(const Control& control) const {
    const auto found = std::ranges::find(children_, &control, &std::unique_ptr<Control>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Control::adopt(std::unique_ptr<Control> control, int index) {
    Control& added = *control;
    // An index that is negative or beyond the count appends, which makes the control topmost.
    children_.insert(index < 0 || index > childCount() ? children_.end() : children_.begin() + index,
                     std::move(control));
    added.parent_ = this;
    invalidate(added.bounds);
    // A subtree that arrives with the pointer on it brings its own hover path, so the path of this
    // control must lead to it.
    if (added.isHovered())
        hoverChild_ = &added;
    childChanged(&added, ChildChange::added);
    added.notifyListeners(ChildChange::parent);
}

std::unique_ptr<Control> Control::detach() {
    return parent_ ? parent_->takeChild(*this) : nullptr;
}

std::unique_ptr<Control> Control::takeChild(Control& control) {
    // The control must be a child: indexOf would give -1 for another and the iterator would be
    // invalid. detach guarantees this by asking the control's own parent.
    const auto place = children_.begin() + indexOf(control);
    std::unique_ptr<Control> taken = std::move(*place);
    children_.erase(place);
    control.parent_ = nullptr;
    // The path now ends here instead of becoming null, so this control still counts as hovered and
    // gets its mouseLeave later.
    if (hoverChild_ == &control)
        hoverChild_ = this;
    if (!retiring_) {
        invalidate(control.bounds);
        childChanged(&control, ChildChange::removed);
    }
    return taken;
}

void Control::moveTo(Control& newParent) {
    if (parent_ && parent_ != &newParent)
        newParent.adopt(detach(), -1);
}

void Control::destroy() {
    // Makes a second destroy from a handler such as aboutToBeDeleted do nothing.
    if (retiring_)
        return;
    // The parent hears of the removal before the subtree retires. The local pointer keeps the
    // object whole during retire and runs the destructor when the block ends.
    if (const std::unique_ptr<Control> self = detach())
        self->retire();
}

void Control::deleteChildren() {
    retireChildren();
    dropChildren();
    if (!retiring_) {
        invalidate();
        childChanged(nullptr, ChildChange::removed);
    }
}

void Control::retire() {
    // The first phase runs once, however many paths lead to it.
    if (std::exchange(retiring_, true))
        return;
    retireChildren();
    aboutToBeDeleted();
    // Disconnecting comes last, so that a Weak to this control still holds while aboutToBeDeleted
    // runs.
    disconnect();
}

void Control::disconnect() {
    // The user interface must not keep sending input to a control that is going away.
    if (ui().mouseCapture() == this)
        ui().setMouseCapture(nullptr);
    unlinkAll();
    expire();
}

void Control::retireChildren() {
    // Whoever hears of one child's end may delete its siblings.
    std::vector<Weak<Control>> remaining;
    for (int i = childCount() - 1; i >= 0; --i)
        remaining.emplace_back(&child(i));
    for (const auto& each : remaining)
        if (each)
            each->retire();
}

void Control::dropChildren() {
    if (hoverChild_)
        hoverChild_ = this;
    // Each round takes the last child afresh, since handlers may change the list. Children that
    // have already retired return from retire at once; one added by a handler in the meantime goes
    // through its first phase here.
    while (!children_.empty()) {
        const std::unique_ptr<Control> last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
        last->retire();
    }
}

void Control::bringToFront(Control& control) {
    if (const int index = indexOf(control); index >= 0) {
        // With children A B C D and index 1 the order becomes A C D B; the others keep their
        // relative order.
        std::rotate(children_.begin() + index, children_.begin() + index + 1, children_.end());
        control.invalidate();
    }
}

void Control::sendToBack(Control& control) {
    if (const int index = indexOf(control); index >= 0) {
        // With children A B C D and index 2 the order becomes C A B D.
        std::rotate(children_.begin(), children_.begin() + index, children_.begin() + index + 1);
        control.invalidate();
    }
}

void Control::setRect(int newLeft, int newTop, int newWidth, int newHeight) {
    bounds = Rect::fromSize(newLeft, newTop, newWidth, newHeight);
}

void Control::setPosition(Point newPosition) {
    bounds = bounds.get().movedTo(newPosition);
}

Point Control::offsetInRoot() const {
    // The root counts as (0, 0) whatever its own bounds say. A control at (5, 5) in a parent at
    // (10, 20) under the root gives (15, 25).
    return parent_ ? parent_->offsetInRoot() + position() : Point{};
}

bool Control::isNestedIn(const Control& sibling) const {
    return parent_ == sibling.parent_ && left() >= sibling.left() && top() >= sibling.top() &&
           right() <= sibling.right() && bottom() <= sibling.bottom();
}

bool Control::isAreaShown(Rect area) const {
    // The area is cut to this control, then moved into the parent's coordinates and cut again, up
    // to the root. Siblings that lie on top are not considered.
    const Rect inside = intersect(area, localRect());
    return isDrawn() && !inside.isEmpty() && (!parent_ || parent_->isAreaShown(inside.translated(position())));
}

bool Control::containsPoint(Point point) const {
    // Both sides are scaled by fullAlpha to avoid a division. With the default alphaAt and
    // threshold of 240, an opacity of 241 takes the pointer and 240 does not.
    return visible && enabled && localRect().contains(point) && alphaAt(point) * opacity > hitThreshold * fullAlpha;
}

Control* Control::childAt(Point point) const {
    for (int i = childCount() - 1; i >= 0; --i)
        if (child(i).containsPoint(point - child(i).position()))
            return &child(i);
    return nullptr;
}

void Control::propertyChanged(const void* property) {
    if (property == &bounds) {
        boundsChanged();
    } else if (property == &opacity) {
        // The new opacity may be 0, at which invalidate would do nothing although the old pixels
        // still have to go. A hidden control has none to replace.
        if (visible)
            repaintRegardless();
        notifyChanged(ChildChange::opacity);
    } else if (property == &visible) {
        if (opacity > 0)
            repaintRegardless();
        notifyChanged(ChildChange::visibility);
    } else if (property == &opaque) {
        notifyChanged(ChildChange::opaqueness);
    }
}

void Control::boundsChanged() {
    {
        const Lock lock(*this);
        const Rect old = std::exchange(placedBounds_, bounds.get());
        if (isDrawn())
            dirty_ = unite(dirty_, old.movedTo({}));
        // Rebases the dirty area from the old corner to the new one. When a control 20 wide moves
        // from x 10 to 15, its old area 0..20 becomes -5..15; invalidate then adds 0..20, and the
        // resulting -5..20 is 10..35 in the parent, covering both places.
        dirty_ = dirty_.translated(old.topLeft() - position());
        invalidate();
        if (old.size() != placedBounds_.size())
            layout();
    }
    notifyChanged(ChildChange::bounds);
}

/// For a control that has just vanished, which `invalidate` would ignore.
void Control::repaintRegardless() {
    dirty_ = unite(dirty_, localRect());
    requestUpdate();
}

void Control::addListener(Control& listener) {
    // Entries whose listener has died read as null and are swept out here, so the list does not
    // grow with dead ones.
    std::erase(listeners_, nullptr);
    if (std::ranges::find(listeners_, &listener, &Weak<Control>::get) == listeners_.end())
        listeners_.emplace_back(&listener);
    link(listener);
}

void Control::notifyChanged(ChildChange change) {
    const Weak self(this);
    // The parent hears first and may delete this control, hence the test before the listeners are
    // told. A retiring parent is told nothing.
    if (parent_ && !parent_->retiring_)
        parent_->childChanged(this, change);
    if (self)
        notifyListeners(change);
}

void Control::notifyListeners(ChildChange change) {
    const Weak self(this);
    // An index survives a listener that adds others and makes the vector reallocate. The Weak is
    // tested before the size, because the list dies with the control.
    for (std::size_t i = 0; self && i < listeners_.size(); ++i)
        if (Control* listener = listeners_[i])
            listener->childChanged(this, change);
}

void Control::invalidate(Rect rect) {
    if (!isDrawn())
        return;
    dirty_ = unite(dirty_, intersect(rect, localRect()));
    requestUpdate();
}

void Control::update() {
    // The area is cleared before it is passed on, so the same area is not reported twice.
    if (const Rect area = std::exchange(dirty_, {}); !area.isEmpty())
        invalidateInParent(area);
}

void Control::invalidateInParent(Rect rect) {
    if (parent_ && !parent_->retiring_)
        parent_->invalidate(rect.translated(placedBounds_.topLeft()));
}

void Control::paint(Canvas& canvas) {
    const Rect clip = intersect(canvas.clip, localRect());
    if (clip.isEmpty())
        return;
    const Canvas::SavedState saved(canvas);
    // Opacities multiply down the tree: 128 inside 128 gives 128 * 128 / 255 = 64. The loop below
    // sets origin and clip anew for each child but not alpha, so a child's paint must leave alpha
    // as it found it.
    canvas.alpha = opacity * canvas.alpha / fullAlpha;

    canvas.clip = uncoveredPart(clip);
    if (!canvas.clip.isEmpty())
        draw(canvas);

    const Point origin = canvas.origin;
    for (const auto& each : children_) {
        if (!each->isDrawn())
            continue;
        canvas.origin = origin + each->position();
        // Children get the full clip, not the reduced one used for this control's own drawing.
        canvas.clip = clip.translated(-each->position());
        each->paint(canvas);
    }
}

Rect Control::uncoveredPart(Rect clip) const {
    // The cuts build on each other in child order. From 100 by 100, a bar over y 0..20 leaves y
    // 20..100, and a panel at x 0..30, y 20..100 then spans the remaining height and leaves x
    // 30..100. In the opposite order only the bar is cut off, which costs some drawing but loses
    // no pixels.
    for (const auto& each : children_)
        if (each->opaque && each->visible && each->opacity == fullAlpha)
            clip = withoutCoveredSide(clip, each->bounds);
    return clip;
}

/// The child that input at this point goes on to; none while this control holds the capture.
Control* Control::routeTo(Point point) const {
    return ui().mouseCapture() == this ? nullptr : childAt(point);
}

void Control::dispatchMouseDown(MouseButton button, Point point, Modifiers modifiers) {
    if (Control* target = routeTo(point)) {
        target->dispatchMouseDown(button, point - target->position(), modifiers);
        return;
    }
    const Weak self(this);
    if (button == MouseButton::left)
        setFocusChild(nullptr);
    if (!self)
        return;
    ui().setMouseCapture(this, UserInterface::captureFor(button));
    showHint({});
    // Comes last, as the handler may delete this control and nothing here touches it afterwards.
    mouseDown(button, point, modifiers);
}

void Control::dispatchMouseMove(Point point, Modifiers modifiers) {
    const Weak self(this);
    Control* const under = routeTo(point);
    const Weak target(under);
    // Leave and enter handlers run in here and may delete the child or this control. If the child
    // is gone, the move is dropped and not given to this control instead.
    setHovered(under ? under : this);
    if (target)
        target->dispatchMouseMove(point - target->position(), modifiers);
    else if (self && !under)
        mouseMove(point, modifiers);
}

void Control::dispatchMouseUp(MouseButton button, Point point, Modifiers modifiers) {
    if (Control* target = routeTo(point)) {
        target->dispatchMouseUp(button, point - target->position(), modifiers);
        return;
    }
    // Released before mouseUp, so that a capture taken by the handler stays in force.
    if (ui().mouseCapture() == this)
        ui().setMouseCapture(nullptr);
    mouseUp(button, point, modifiers);
}

bool Control::dispatchMouseWheel(Point point, Modifiers modifiers, WheelTurn turn) {
    const Weak self(this);
    Control* target = routeTo(point);
    // A turn that the child and its descendants leave unused comes back up and is offered to this
    // control.
    if (target && target->dispatchMouseWheel(point - target->position(), modifiers, turn))
        return true;
    if (!wheelStep(point, modifiers, turn.step, turn.vertical) &&
        !wheelScroll(point, modifiers, turn.pixels, turn.vertical))
        return false;

    if (self) {
        // Holding on keeps the wheel on this control while whatever it scrolls moves under the pointer.
        if (!ui().mouseCapture() && isHovered())
            ui().setMouseCapture(this, UserInterface::Capture::wheel);
        showHint({});
    }
    return true;
}

void Control::setHovered(Control* next) {
    if (next == hoverChild_)
        return;
    const Weak self(this);
    // The new path is in place before any handler runs. Going from child A to child B unwinds A's
    // path, deepest control first, while this control gets neither a leave nor an enter because it
    // stays hovered.
    Control* const previous = std::exchange(hoverChild_, next);
    if (previous && previous != this)
        previous->setHovered(nullptr);
    if (!self)
        return;

    const bool hasHint = !hint.get().empty();
    if (!next) {
        if (hasHint)
            showHint({});
        mouseLeave();
    } else if (!previous) {
        mouseEnter();
        if (self && hasHint)
            showHint(hint);
    }
}

void Control::showHint(const std::string& text) const {
    if (ui().hintsEnabled)
        ui().setHint(text);
}

void Control::setFocusChild(Control* /*child*/) {
    if (parent_)
        parent_->setFocusChild(this);
}

void Control::showPopupMenu(PopupMenu& menu) {
    menu.show(getLocalRect().translated(offsetInRoot()));
}

void Control::handlePointerRecord(const PointerRecord& record, Point point) {
    if (record.handled)
        return;
    Modifiers modifiers = Modifiers::leftButton;
    if (record.firstCount > 1)
        modifiers = modifiers.with(Modifiers::ctrl);
    if (record.secondCount > 1)
        modifiers = modifiers.with(Modifiers::shift);

    const Weak self(this);
    // Calls the mouse methods directly, past routing, hover and capture. The move comes first so
    // that a drag reaches the record's point before the release ends it.
    mouseMove(point, modifiers);
    if (!self)
        return;
    switch (record.kind) {
    case PointerRecord::Kind::press: mouseDown(MouseButton::left, point, modifiers); break;
    case PointerRecord::Kind::move: break;
    case PointerRecord::Kind::release:
    case PointerRecord::Kind::alternateRelease:
        mouseUp(MouseButton::left, point, modifiers.without(Modifiers::leftButton));
        break;
    }
}

void Control::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    if (draggable) {
        dragging_ = true;
        grabPoint_ = point;
    }
    const Weak self(this);
    // A double click leaves pressed_ unset, so the release that follows fires no second click.
    if (modifiers.has(Modifiers::doubleClick) && doubleClickEnabled)
        doubleClick(button, point, modifiers);
    else
        pressed_ = true;
    if (self)
        mouseDownEvent.fire();
}

void Control::mouseMove(Point point, Modifiers) {
    if (dragging_ && parent_)
        dragTo(point);
}

void Control::dragTo(Point point) {
    const Point inParent = position() + point;
    // Keeps the grabbed point inside the parent, though the rest may hang over. Grabbed at (5, 5)
    // with the pointer at (130, 15) in a parent of 100 by 100, the point is held to (100, 15) and
    // the control goes to (95, 10). The inner max keeps the limits of clamp in order for a
    // negative size.
    const Point grabbed{std::clamp(inParent.x, 0, std::max(parent_->width(), 0)),
                        std::clamp(inParent.y, 0, std::max(parent_->height(), 0))};
    setPosition(grabbed - grabPoint_);
}

void Control::mouseUp(MouseButton, Point point, Modifiers) {
    dragging_ = false;
    const bool wasPressed = std::exchange(pressed_, false);
    const Weak self(this);
    mouseUpEvent.fire();
    // A click needs both the press and the release on the control, and the mouse-up handlers may
    // have deleted or hidden it by now.
    if (self && wasPressed && containsPoint(point))
        click();
}

void Control::click() {
    clickEvent.fire();
}

void Control::doubleClick(MouseButton, Point, Modifiers) {
    doubleClickEvent.fire();
}

void Control::mouseEnter() {
    mouseEnterEvent.fire();
}

void Control::mouseLeave() {
    mouseLeaveEvent.fire();
}

} // namespace lumaris::gui
