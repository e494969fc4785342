#pragma once

#include "gui/overlays/DragManager.h"
#include "window/generic/GenericPluginInterface.h"

#include <vector>

namespace lumaris {

class AbstractParameterSetList;
class AbstractTargetParameterSetList;
class ModulationMatrixPlugin;

/// The window of a plug-in with a modulation matrix. It knows which controls stand for modulation targets, and makes
/// them the places where a source can be dropped. The derived window supplies the drag stage.
class ModulationMatrixPluginInterface : public GenericPluginInterface, private gui::DragManager::Listener {
public:
    enum class TargetChange {
        added,    ///< The control now stands for the target.
        moved,    ///< It has left the parameter for another, `control.parameterIndex`, and stands for a new target.
        replaced, ///< It stands for the target no longer, since the parameter is being bound again.
        removed,  ///< It stands for the target no longer, since it was unbound or is being deleted.
    };

    class TargetListener {
    public:
        virtual void targetChanged(int parameter, gui::ValueControl& control, int target, TargetChange change) = 0;

    protected:
        ~TargetListener() = default;
    };

    /// The set that a target belongs to. `list` is null for a target that is always there.
    struct TargetInstance {
        int instance = 0;
        const AbstractParameterSetList* list = nullptr;
    };

    ~ModulationMatrixPluginInterface() override;

    ModulationMatrixPlugin& modulationCore() const { return modulationCore_; }
    gui::DragManager& dragManager() { return dragManager_; }

    void bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control,
                     int target = noTarget) override;
    void unbindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control) override;
    /// The target that a control stands for, or -1.
    int targetOf(const gui::Control& control) const;

    const TargetInstance& targetInstance(int target) const { return targetInstances_[target]; }
    /// False for a target of a source or slot that has not been added.
    bool isTargetInUse(int target) const;

    /// The listener must live until the window shuts down; it hears nothing from then on.
    void addTargetListener(TargetListener& listener) { targetListeners_.push_back(&listener); }

protected:
    ModulationMatrixPluginInterface(std::unique_ptr<gui::UserInterface> ui, ModulationMatrixPlugin& core,
                                    InterfaceListener* host, std::string backgroundImageName);

    /// Records which of the list's sets each of its targets belongs to. The slots are known from the start.
    void addTargetInstances(const AbstractTargetParameterSetList& list);

private:
    struct TargetControl {
        gui::Weak<gui::ValueControl> control;
        int target = noTarget;
    };

    void releaseTarget(int parameter, TargetChange change);
    void notifyTargetListeners(int parameter, gui::ValueControl& control, int target, TargetChange change);

    ModulationMatrixPlugin& modulationCore_;
    std::vector<TargetControl> targetControls_; ///< By parameter.
    std::vector<TargetInstance> targetInstances_;
    std::vector<TargetListener*> targetListeners_;
    gui::DragManager dragManager_{*this};
};

} // namespace lumaris
