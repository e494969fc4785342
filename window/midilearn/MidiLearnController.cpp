/*
 * Covers the window while the user picks a control and moves a MIDI controller to bind the two. A
 * click goes through itemAt to select, which tells the event receiver which parameter is to learn;
 * later notices about MIDI or the map look the binding up again and repaint. Items are indices
 * into targets_ or ghosts_, and a target shares its index with its cut-out. Painting also decides
 * whether the clear button shows and where it stands.
 */
#include "window/midilearn/MidiLearnController.h"

#include "framework/core/GenericPlugin.h"
#include "framework/midi/MidiControllerMap.h"
#include "framework/midi/MidiVirtualPluginParameter.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr gui::Point barPosition{3, 3};
constexpr gui::Rect barMargins{8, 8, 35, 10};

constexpr gui::Colour selectionColour{255, 0, 0, 100};
constexpr int selectionFrameWidth = 2;
constexpr int selectionFrameGap = 2;

std::string parameterName(const GenericPlugin& core, int index) {
    // Indices from getParameterCount up belong to virtual parameters; one that is not found there
    // either gives an empty name.
    if (index < core.getParameterCount())
        return core.getParameter(index).getName();
    const MidiVirtualPluginParameter* const parameter = core.findVirtualParameter(index);
    return parameter ? parameter->getName() : "";
}

} // namespace

// The label keeps a reference to the clear button, so the button has to be created before it. The
// targets are added here so that their cut-outs come ahead of those that a caller adds to the
// finished overlay.
MidiLearnController::MidiLearnController(GenericPluginInterface& window, ButtonStyle closeButtonStyle,
                                         ButtonStyle clearButtonStyle, std::string_view labelImageName,
                                         std::string_view barImageName)
    : AbstractMidiLearnController(window.ui()), window_(window),
      bar_(ControlFactory(window, *this).addImageLabel(barPosition.x, barPosition.y, barImageName)),
      closeButton_(ControlFactory(window, *this).addButton(0, 0, closeButtonStyle)),
      clearButton_(ControlFactory(window, *this).addButton(0, 0, clearButtonStyle)),
      label_(labelImageName, clearButton_) {
    animator = &window.animator();

    bar_.margins = barMargins;
    bar_.horizontalAlignment = gui::Alignment::centre;
    bar_.autoHeight = false;
    bar_.text().overflow = gui::Text::Overflow::clip;
    bar_.text().bold = true;
    updateBarText();

    closeButton_.caption().text = "Close";
    closeButton_.clickEvent.add([this] { window_.midiLearn = false; });
    placeCloseButton();

    clearButton_.visible = false;
    clearButton_.clickEvent.add([this] { clearAssignment(); });

    addTargets();
}

// From the last to the first, so that a knob comes after, and so above, the ring around it.
void MidiLearnController::addTargets() {
    for (int parameter = window_.core().getParameterCount() - 1; parameter >= 0; --parameter) {
        if (gui::ValueControl* const control = window_.controlOf(parameter)) {
            // Cut-out and target are added together to keep their indices equal; itemAt, alphaAt
            // and appearanceOf depend on that.
            addCutOut(*control);
            targets_.emplace_back(control);
            link(*control);
        }
    }
}

void MidiLearnController::addGhost(std::unique_ptr<ParameterGhostControl> ghost) {
    // Linking comes before the move, which leaves ghost empty.
    link(*ghost->control());
    ghosts_.push_back(std::move(ghost));
}

void MidiLearnController::refresh() {
    select(selection_);
}

void MidiLearnController::controllerMapChanged() {
    // The result is ignored because labels of unselected items may have changed as well.
    refreshAssignment();
    invalidate();
}

// The event receiver may just have bound the learning parameter, so the binding is read again.
// refreshAssignment stands first in the condition; after the test for ghosts it could be skipped,
// leaving selectedController_ out of date.
void MidiLearnController::midiReceived() {
    // Ghosts follow the values of their parameters, which MIDI may just have moved.
    if (refreshAssignment() || !ghosts_.empty())
        invalidate();
}

int MidiLearnController::alphaAt(gui::Point point) const {
    // With 40 targets, cut-outs from 40 on are controls that keep working and let the mouse
    // through, while 39 and the negative index for no cut-out stay opaque. std::ssize keeps the
    // comparison signed; against an unsigned size a negative index would count as huge.
    const bool isOnWorkingControl = getCutOutAt(point) >= std::ssize(targets_);
    return isOnWorkingControl ? 0 : gui::fullAlpha;
}

void MidiLearnController::propertyChanged(const void* property) {
    AbstractMidiLearnController::propertyChanged(property);
    if (property == &closeButtonOffset)
        placeCloseButton();
    else if (property == &idleText || property == &learnText)
        updateBarText();
}

void MidiLearnController::componentDeleted(gui::Component& component) {
    AbstractMidiLearnController::componentDeleted(component);
    // Deselecting also stops the event receiver from learning for a control that is going away.
    if (selection_ && controlOf(*selection_) == &component)
        select(std::nullopt);
    invalidate();
}

void MidiLearnController::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    AbstractMidiLearnController::mouseDown(button, point, modifiers);
    select(itemAt(point));
}

std::optional<MidiLearnController::Item> MidiLearnController::itemAt(gui::Point point) const {
    // Ghosts are tried first because they are painted over the controls and would otherwise lose
    // the click to a target beneath.
    for (int index = 0; index < std::ssize(ghosts_); ++index)
        if (ghosts_[index]->isHitAt(point))
            return Item{Item::Kind::ghost, index};
    if (const int index = getCutOutAt(point); index >= 0 && index < std::ssize(targets_))
        return Item{Item::Kind::target, index};
    return std::nullopt;
}

gui::Control* MidiLearnController::controlOf(Item item) const {
    return item.kind == Item::Kind::ghost ? ghosts_[item.index]->control() : targets_[item.index].get();
}

int MidiLearnController::parameterOf(Item item) const {
    // A target's control may have been deleted; the -1 then stands for no parameter in
    // controllerOf and select.
    if (!controlOf(item))
        return -1;
    return item.kind == Item::Kind::ghost ? ghosts_[item.index]->parameterIndex()
                                          : targets_[item.index]->parameterIndex;
}

int MidiLearnController::controllerOf(Item item) const {
    const int parameter = parameterOf(item);
    return parameter >= 0 ? window_.core().midiControllerMap().controllerOf(parameter) : -1;
}

std::optional<MidiLearnController::Appearance> MidiLearnController::appearanceOf(Item item) const {
    if (item.kind == Item::Kind::ghost) {
        if (const ParameterGhostControl& ghost = *ghosts_[item.index]; ghost.isVisible())
            return Appearance{ghost.bounds(), ghost.bounds().centre()};
    } else if (const gui::Control* const target = controlOf(item); target && target->isShown()) {
        return Appearance{target->getLocalRect().translated(target->offsetInRoot()), getCutOutCenter(item.index)};
    }
    return std::nullopt;
}

void MidiLearnController::select(std::optional<Item> item) {
    const int parameter = item ? parameterOf(*item) : -1;
    // An item without a parameter counts as no selection, and the event receiver is given -1.
    // selection_ must be set before the calls below, which read it.
    selection_ = parameter >= 0 ? item : std::nullopt;
    window_.core().eventReceiver().setMidiLearnParameter(parameter);
    refreshAssignment();
    updateBarText();
    invalidate();
}

bool MidiLearnController::refreshAssignment() {
    const int controller = selection_ ? controllerOf(*selection_) : -1;
    // Stores the new controller and tells whether it differs: going from 7 to 12 gives true, and
    // asking again gives false.
    return std::exchange(selectedController_, controller) != controller;
}

void MidiLearnController::clearAssignment() {
    if (!selection_)
        return;
    // Unbinds the parameter but leaves it selected, so another controller can be bound at once.
    window_.core().midiControllerMap().assign(-1, parameterOf(*selection_));
    controllerMapChanged();
}

void MidiLearnController::updateBarText() {
    const int parameter = selection_ ? parameterOf(*selection_) : -1;
    bar_.text().text = parameter >= 0 ? learnText.get() + parameterName(window_.core(), parameter) : idleText.get();
}

void MidiLearnController::placeCloseButton() {
    closeButton_.setPosition(bar_.width() - closeButtonOffset->x - closeButton_.width(), closeButtonOffset->y);
}

void MidiLearnController::draw(gui::Canvas& canvas) {
    AbstractMidiLearnController::draw(canvas);
    for (const auto& ghost : ghosts_)
        if (ghost->isVisible())
            canvas.drawBitmap(ghost->image(), ghost->bounds().topLeft());

    // Only a repaint tells that the selection has scrolled or been hidden, so the clear button follows it from here.
    clearButton_.visible = selection_ && drawSelection(canvas, *selection_);
    if (selection_)
        return;

    for (int index = 0; index < std::ssize(targets_); ++index)
        drawLabel(canvas, {Item::Kind::target, index});
    for (int index = 0; index < std::ssize(ghosts_); ++index)
        drawLabel(canvas, {Item::Kind::ghost, index});
}

void MidiLearnController::drawLabel(gui::Canvas& canvas, Item item) {
    // Unbound items get no label here, whereas drawSelection shows a dash for them.
    const int controller = controllerOf(item);
    if (const auto appearance = controller >= 0 ? appearanceOf(item) : std::nullopt)
        label_.draw(canvas, label_.place(appearance->anchor, /*withClearButton=*/false), controller);
}

bool MidiLearnController::drawSelection(gui::Canvas& canvas, Item item) {
    const auto appearance = appearanceOf(item);
    if (!appearance)
        return false;
    // Shrinking by -2 grows the rectangle by 2 on each side, so a control 40 wide gets a frame 44
    // wide.
    canvas.drawFrame(appearance->bounds.shrunk(-selectionFrameGap), selectionColour, selectionFrameWidth);

    const int controller = controllerOf(item);
    const bool canBeCleared = controller >= 0;
    // The flag is widened for the clear button when there is a binding to clear, the same
    // condition that makes draw show the button.
    const auto placement = label_.place(appearance->anchor, canBeCleared);
    label_.draw(canvas, placement, controller);
    clearButton_.setPosition(label_.clearButtonPosition(placement));
    return canBeCleared;
}

} // namespace lumaris
