/*
 * Connects a window's controls with the plug-in core and an optional host. A user's edit arrives
 * in controlEdited, spreads along the parameter's edit chain and goes on to hostEdits_ and the
 * core. Notices from the core travel the other way through the user interface's event queue to
 * event, which updates controls and header. The same queue carries work the window puts off for
 * itself, such as deleting a dialog. shutDown cuts these connections and also runs from the
 * destructor.
 */
#include "window/generic/GenericPluginInterface.h"

#include "base/platform/Shell.h"
#include "gui/drawing/PNGFiler.h"
#include "window/generic/CoreConnection.h"

namespace lumaris {
namespace {

constexpr float imageGammaFactor = 1.13f;
constexpr int animationTicksPerSecond = 15;

constexpr char cannotResizeText[] =
    "Your host cannot dynamically resize the plug-in interface. To apply the new interface size, simply close the "
    "plug-in interface and then re-open it.";

} // namespace

GenericPluginInterface::GenericPluginInterface(std::unique_ptr<gui::UserInterface> ui, GenericPlugin& core,
                                               InterfaceListener* host, std::string backgroundImageName)
    : ui_(std::move(ui)), core_(core), host_(host), backgroundImageName_(std::move(backgroundImageName)),
      editChain_(core.getParameterCount()) {
    // This is a static setting of the image loader, so it precedes the background and the styles.
    gui::PNGFiler::setGammaFactor(imageGammaFactor);
    ui_->setBackground(backgroundImageName_);
    styles_ = std::make_unique<Styles>();
    animator_.rate = animationTicksPerSecond;
    animator_.running = true;
    createComponentPresetHandlers();

    core_.undoHistory().pushInitialState();
    core_.compareStates().initialize();
    ui_->addListener(*this);
    // Comes last, because the core may raise notices from another thread as soon as it has a
    // listener, and by then the window must be ready to handle them.
    connection_ = std::make_unique<CoreConnection>(core_, *ui_);
}

GenericPluginInterface::~GenericPluginInterface() {
    shutDown();
}

void GenericPluginInterface::createComponentPresetHandlers() {
    componentPresets_.resize(static_cast<std::size_t>(core_.componentKindCount()));
    for (int kind = 0; kind < core_.componentKindCount(); ++kind)
        for (ParameterCollection& collection : core_.componentCollections(kind))
            componentPresets_[kind].emplace_back(*this, collection, core_.getPresetManager(kind),
                                                 core_.getComponentPresetVersion(kind));
}

void GenericPluginInterface::initialize() {
    parameterChanged(-1);
    hints_.showWelcomeHintIfDue();
}

// The order matters: weak handles to the window expire first, then the core is disconnected so
// that it posts nothing into a user interface that is closing. Edits still open are ended and the
// learning parameter is cleared, because the host and the core can outlive the window.
void GenericPluginInterface::shutDown() {
    expire();
    connection_.reset();
    ui_->shutDown();
    ui_->removeListener(*this);
    hostEdits_.endAllEdits();
    core_.eventReceiver().setMidiLearnParameter(-1);
}

// Binding the same pair again takes nothing over, so edits are not forwarded twice. The modulation
// target is not used here.
void GenericPluginInterface::bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control, int) {
    if (takeOverParameter(parameter, control))
        bindings_.forwardEdits(parameter);
}

// The control follows the parameter, but its edits are not forwarded.
void GenericPluginInterface::bindDisplayOnly(const AbstractPluginParameter& parameter, gui::ValueControl& control) {
    takeOverParameter(parameter, control);
}

// Keeps parameters and controls paired one to one. The control first gives up its former
// parameter, then the parameter its former control, and only then is the new pair added. Returns
// false if the two were already paired.
bool GenericPluginInterface::takeOverParameter(const AbstractPluginParameter& parameter, gui::ValueControl& control) {
    if (controlOf(parameter.getIndex()) == &control)
        return false;
    if (control.parameterIndex >= 0)
        unbindControl(core_.getParameter(control.parameterIndex), control);
    if (gui::ValueControl* predecessor = controlOf(parameter.getIndex()))
        unbindControl(parameter, *predecessor);
    bindings_.add(parameter, control);
    requestOverlayRefresh();
    return true;
}

void GenericPluginInterface::unbindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control) {
    const int index = parameter.getIndex();
    // The parameter may meanwhile belong to another control, whose binding must stay.
    if (controlOf(index) == &control)
        bindings_.remove(index);
    // If the parameter heads a chain, this dissolves the whole chain, and the links have to be
    // made again after a new binding.
    editChain_.remove(index);
    requestOverlayRefresh();
}

// Edits of the control's parameter then reach this one too, but not the reverse. Each new link
// goes directly behind the control's parameter: linking 8 and then 9 to a control bound to 5 gives
// 5, 9, 8. An unbound control is ignored.
void GenericPluginInterface::linkParameter(const AbstractPluginParameter& parameter, const gui::ValueControl& control) {
    if (control.parameterIndex >= 0)
        editChain_.insertAfter(control.parameterIndex, parameter.getIndex());
}

// Both parameters must have a bound control, since the results of the lookup are dereferenced
// unchecked.
void GenericPluginInterface::linkControls(const AbstractPluginParameter& a, const AbstractPluginParameter& b) const {
    gui::ValueControl::link(*controlOf(a.getIndex()), *controlOf(b.getIndex()));
}

// Descends to the innermost control, converting the point to each child's coordinates: (50, 60) in
// a parent is (10, 20) in a child at (40, 40). Gives -1 where that control holds no value or is
// unbound.
int GenericPluginInterface::parameterAt(gui::Point point) const {
    const gui::Control* deepest = &root();
    while (const gui::Control* child = deepest->childAt(point)) {
        point -= child->position();
        deepest = child;
    }
    const auto* control = dynamic_cast<const gui::ValueControl*>(deepest);
    return control ? control->parameterIndex : -1;
}

void GenericPluginInterface::controlEdited(const gui::ValueControl& control, const AbstractPluginParameter& parameter,
                                           gui::EditKind kind) {
    const int index = parameter.getIndex();
    // The beginning and end of an edit carry no value. The end reaches the whole chain before the
    // undo state is pushed, and nothing is pushed if hostEdits_ reports no edit.
    if (kind != gui::EditKind::change) {
        editParameterChain(kind, index);
        if (kind == gui::EditKind::end && hostEdits_.isEdited())
            commitEdit();
        return;
    }

    // Every member of the chain receives this value as it is, without rescaling to its own range.
    const float value = parameter.denormalize(control.getNormalizedValue());
    core_.currentPreset().setModified();
    editParameterChain(kind, index, value);
    valueDisplay_.showParameterValueOf(index, value);
    // While learning is on, the parameter edited last is the one to be learned.
    if (midiLearn)
        core_.eventReceiver().setMidiLearnParameter(index);
}

void GenericPluginInterface::editParameter(gui::EditKind kind, int index, float value) {
    switch (kind) {
    case gui::EditKind::begin: hostEdits_.beginEdit(index); break;
    case gui::EditKind::change:
        // With a host, the core gets the value here, before hostEdits_; without one, only
        // hostEdits_ receives it.
        if (host_)
            core_.onParameterChange(index, value, ChangeSource::plugin);
        hostEdits_.performEdit(index, value);
        break;
    case gui::EditKind::end: hostEdits_.endEdit(index); break;
    }
}

void GenericPluginInterface::editParameterChain(gui::EditKind kind, int index, float value) {
    for (const int member : editChain_.membersFrom(index))
        editParameter(kind, member, value);
}

void GenericPluginInterface::commitEdit() {
    hostEdits_.pushUndoState();
    core_.compareStates().markChanged();
    headerButtons_.updateHeaderButtons();
}

// Deletion waits for the event queue, because the call may come from a handler of the dialog
// itself, which must return first.
void GenericPluginInterface::closeDialog(gui::Control& dialog) {
    closedDialog_ = &dialog;
    ui_->postEvent(deleteDialog, 0);
}

void GenericPluginInterface::openInShell(std::string target) {
    shellTargets_.push_back(std::move(target));
    ui_->postEvent(openTargets, 0);
}

bool GenericPluginInterface::resizeInterface() {
    const gui::Point size{core_.getEditorWidth(), core_.getEditorHeight()};
    if (size == root().localRect().size())
        return false;

    // The host may destroy this window while handling the request, so no member may be touched
    // afterwards until the weak handle has been checked.
    const gui::Weak self(this);
    const bool hostResized = host_ && host_->requestResize(size.x, size.y);
    if (!self)
        return false;
    if (!hostResized) {
        hints_.showMessage(cannotResizeText);
        return false;
    }
    root().setSize(size.x, size.y);
    // Set again so that the background suits the new size.
    ui_->setBackground(backgroundImageName_);
    return true;
}

void GenericPluginInterface::event(int code, int value) {
    switch (code) {
    case GenericPlugin::NotifyParameterChanged: parameterChanged(value); break;
    case GenericPlugin::NotifyPresetChanged: presetChanged(); break;
    case GenericPlugin::NotifyMidiReceived: midiReceived(); break;
    case openTargets:
        // The list is emptied before anything is opened, so a target added meanwhile waits for its
        // own event. If several were queued, the first event opens them all and the later ones
        // find nothing.
        for (const std::string& target : std::exchange(shellTargets_, {}))
            shellOpen(target);
        break;
    case deleteDialog:
        if (closedDialog_)
            closedDialog_->destroy();
        hints_.showWelcomeHintIfDue();
        break;
    case refreshOverlay:
        // Cleared before the refresh, so that a binding changed during it can ask for another.
        overlayRefreshPending_ = false;
        if (midiLearnOverlay_)
            midiLearnOverlay_->refresh();
        break;
    default: break;
    }
}

void GenericPluginInterface::parameterChanged(int index) {
    hostEdits_.parameterChanged(index);
    bindings_.updateControl(index);
    headerButtons_.updatePresetDisplay();
}

void GenericPluginInterface::presetChanged() {
    headerButtons_.updatePresetDisplay();
}

void GenericPluginInterface::midiReceived() {
    if (midiLearnOverlay_)
        midiLearnOverlay_->midiReceived();
}

// Merges requests: binding twenty controls in a row posts a single event. Without an overlay the
// flag is left untouched, since no event would come to clear it.
void GenericPluginInterface::requestOverlayRefresh() {
    if (midiLearnOverlay_ && !std::exchange(overlayRefreshPending_, true))
        ui_->postEvent(refreshOverlay, 0);
}

void GenericPluginInterface::propertyChanged(const void*) {
    if (gui::Button* button = headerButtons_.button(HeaderButton::midiLearn))
        button->on = midiLearn;
    if (midiLearn)
        beginMidiLearn();
    else
        endMidiLearn();
}

void GenericPluginInterface::beginMidiLearn() {
    std::unique_ptr<AbstractMidiLearnController> overlay = createMidiLearnOverlay();
    if (!overlay)
        return;
    // Leaves openings for these buttons, so that they stay within reach while the overlay covers
    // the window.
    for (const HeaderButton role : {HeaderButton::midiLearn, HeaderButton::midiMenu})
        if (gui::Button* button = headerButtons_.button(role))
            overlay->addCutOut(*button);
    // The root owns the overlay from here on; the member only points to it.
    midiLearnOverlay_ = &root().addChild(std::move(overlay));
    midiLearnOverlay_->show();
}

void GenericPluginInterface::endMidiLearn() {
    core_.eventReceiver().setMidiLearnParameter(-1);
    // The pointer is cleared at once, so that refreshes and MIDI notices no longer reach an
    // overlay that is fading out.
    if (AbstractMidiLearnController* overlay = std::exchange(midiLearnOverlay_, nullptr)) {
        // A click while it fades would start learning again.
        overlay->enabled = false;
        overlay->hide();
    }
}

} // namespace lumaris
