#pragma once

#include "gui/UserInterface.h"
#include "gui/animation/Animator.h"
#include "window/generic/EditChains.h"
#include "window/generic/HeaderButtons.h"
#include "window/generic/HelpHints.h"
#include "window/generic/HostEdits.h"
#include "window/generic/InterfaceListener.h"
#include "window/generic/ParameterBindings.h"
#include "window/generic/ValueDisplay.h"
#include "window/menus/ComponentPresetHandler.h"
#include "window/menus/HelpMenu.h"
#include "window/menus/MidiMenu.h"
#include "window/menus/PresetMenu.h"
#include "window/midilearn/AbstractMidiLearnController.h"
#include "window/style/Styles.h"

#include <deque>
#include <memory>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class CoreConnection;
class GenericPlugin;

/// What every plug-in window has in common. It stands between the core, whose parameters its controls show, the user
/// interface, which it owns, and the host, which every edit goes to and which hands it on to the core.
///
/// A derived window builds its controls and calls `initialize`. It calls `shutDown` before any of its own members die,
/// also when its constructor fails. The core must outlive the window.
///
/// GUI thread only: the core's notices arrive through the event queue. A host may close the editor while a menu or a
/// message is open, so whoever opens one keeps a `gui::Weak` to the window.
class GenericPluginInterface : public gui::Watched, public PropertyOwner, private gui::UserInterface::Listener {
public:
    using InterfaceListener = lumaris::InterfaceListener;

    static constexpr int noTarget = -1;

    virtual ~GenericPluginInterface();

    Property<bool> midiLearn{this, false};

    GenericPlugin& core() const { return core_; }
    /// Null if there is none.
    InterfaceListener* host() const { return host_; }
    gui::UserInterface& ui() const { return *ui_; }
    gui::Control& root() const { return ui_->getRootControl(); }
    gui::Animator& animator() { return animator_; }
    const Styles& styles() const { return *styles_; }

    // Controls and their parameters.

    /// Makes a control the one that shows and edits a parameter, in place of any other. A window with a modulation
    /// matrix also lets it stand for a modulation target. The binding ends by itself when the control dies.
    virtual void bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control,
                             int target = noTarget);
    /// As `bindControl`, for a control whose gestures its owner handles. Unbinding leaves a gesture running.
    void bindDisplayOnly(const AbstractPluginParameter& parameter, gui::ValueControl& control);
    virtual void unbindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control);
    /// Has the gestures of a bound control edit a further parameter.
    void linkParameter(const AbstractPluginParameter& parameter, const gui::ValueControl& control);
    /// Has the controls of two bound parameters move together while the link key is held.
    void linkControls(const AbstractPluginParameter& a, const AbstractPluginParameter& b) const;
    /// Null for none.
    gui::ValueControl* controlOf(int index) const { return bindings_.controlOf(index); }
    /// The parameter of the control at a point of the window, or -1.
    int parameterAt(gui::Point point) const;
    /// Shows the control's value while the pointer is on it, and takes a typed value after a double click.
    void attachValueDisplay(gui::ValueControl& control) { valueDisplay_.attach(control); }

    // Edits.

    /// Applies one step of a control's gesture to a parameter. The end takes an undo state if anything changed.
    void controlEdited(const gui::ValueControl& control, const AbstractPluginParameter& parameter, gui::EditKind kind);
    /// One step of a gesture on a parameter alone; `value` is the plain value of a change.
    void editParameter(gui::EditKind kind, int index, float value = 0);
    /// The same for the parameter and those that were linked to it.
    void editParameterChain(gui::EditKind kind, int index, float value = 0);
    /// Takes an undo state. It follows every change that is not made through a bound control.
    void commitEdit();
    HostEdits& hostEdits() { return hostEdits_; }

    // Menus and dialogs.

    PresetMenu& presetMenu() { return presetMenu_; }
    MidiMenu& midiMenu() { return midiMenu_; }
    HelpMenu& helpMenu() { return helpMenu_; }
    HeaderButtons& headerButtons() { return headerButtons_; }
    ComponentPresetHandler& componentPresets(int kind, int instance) { return componentPresets_[kind][instance]; }
    /// Null while MIDI learn is off.
    AbstractMidiLearnController* midiLearnOverlay() const { return midiLearnOverlay_; }

    virtual void showAbout() {}
    /// Has a dialog deleted once the click that closes it is over.
    void closeDialog(gui::Control& dialog);
    /// Has the shell open a file or a web address once the menu that asked for it has closed.
    void openInShell(std::string target);

protected:
    /// Throws `EResource` or `gui::EBitmap` if an image is missing or broken.
    GenericPluginInterface(std::unique_ptr<gui::UserInterface> ui, GenericPlugin& core, InterfaceListener* host,
                           std::string backgroundImageName);

    void initialize();
    /// Stops listening to the core, ends every gesture and deletes the controls.
    void shutDown();

    /// Asks the host for the size that the core wants, and answers whether the window has changed its size.
    bool resizeInterface();
    HelpHints& hints() { return hints_; }
    ValueDisplay& valueDisplay() { return valueDisplay_; }

    /// -1 stands for all parameters.
    virtual void parameterChanged(int index);
    virtual void presetChanged();
    virtual void midiReceived();
    /// Null if the window has no MIDI learn.
    virtual std::unique_ptr<AbstractMidiLearnController> createMidiLearnOverlay() { return nullptr; }

private:
    /// What the window queues for itself, beside the notices of the core.
    enum Request : int { openTargets = -1, deleteDialog = -3, refreshOverlay = -4 };

    void event(int code, int value) final;
    void hintChanged(const std::string& text) final { hints_.showHint(text); }
    void propertyChanged(const void* property) final;

    void createComponentPresetHandlers();
    bool takeOverParameter(const AbstractPluginParameter& parameter, gui::ValueControl& control);
    void requestOverlayRefresh();
    void beginMidiLearn();
    void endMidiLearn();

    const std::unique_ptr<gui::UserInterface> ui_;
    GenericPlugin& core_;
    InterfaceListener* const host_;
    const std::string backgroundImageName_;
    std::unique_ptr<const Styles> styles_;
    gui::Animator animator_{*ui_};

    HostEdits hostEdits_{core_, *ui_, host_};
    EditChains editChain_;
    ParameterBindings bindings_{*this};
    ValueDisplay valueDisplay_{*this};
    HelpHints hints_{*this};
    HeaderButtons headerButtons_{*this};

    PresetMenu presetMenu_{*this};
    MidiMenu midiMenu_{*this};
    HelpMenu helpMenu_{*this};
    std::vector<std::deque<ComponentPresetHandler>> componentPresets_;

    gui::Weak<AbstractMidiLearnController> midiLearnOverlay_;
    bool overlayRefreshPending_ = false;
    gui::Weak<gui::Control> closedDialog_;
    std::vector<std::string> shellTargets_;
    std::unique_ptr<CoreConnection> connection_;
};

} // namespace lumaris
