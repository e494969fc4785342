#pragma once

#include "gui/widgets/values/ValueControl.h"

#include <string_view>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPluginInterface;
class PluginParameterSet;
class XLFOController;

/// The panel that slides out beside an oscillator's steps while some are selected. Its controls show the last selected
/// step and edit all of them. A subclass supplies the controls.
class StepInterface : public gui::Control {
public:
    /// In the order of a step's parameters.
    enum class Field { value, glide, glideFunction, random };
    enum class Command { hide, removeStep, addStep };

    StepInterface(XLFOController& controller, std::string_view backgroundImageName);

    /// The width when it is slid out.
    int fullWidth() const { return fullWidth_; }

    /// Has a button, which must live as long as this panel, carry out and explain a command.
    void setButton(gui::Control& button, Command command);

    /// Catches up with the selection and the parameters.
    virtual void refresh();
    /// Shows a value that is being dragged, ahead of its parameter.
    void showValue(float normalized);

protected:
    XLFOController& controller() const { return controller_; }
    /// `control` must be a child of this panel.
    void setControl(Field field, gui::ValueControl& control);

private:
    struct FieldControl {
        Field field;
        gui::ValueControl* control;
        /// What the running gesture began on, which it must also end on, even if the selection changes meanwhile.
        std::vector<const AbstractPluginParameter*> edited;
    };

    void setStep(const PluginParameterSet* step, bool snap);
    void unbindStep();
    void bindField(const FieldControl& entry);
    void unbindField(const FieldControl& entry);
    void applyStepEdit(FieldControl& entry, gui::EditKind kind);
    void run(Command command);

    XLFOController& controller_;
    int fullWidth_;
    std::vector<FieldControl> fields_;
    gui::Control* addButton_ = nullptr;
    gui::Control* removeButton_ = nullptr;
    const PluginParameterSet* shownStep_ = nullptr;
    bool showsSnap_ = false;
};

} // namespace lumaris
