#pragma once

#include "window/modulation/ModulationMatrixPluginInterface.h"
#include "window/modulation/targets/ModulationIndicator.h"

#include <vector>

namespace lumaris {

class AbstractSlotController;

/// Gives every control that is bound to a modulation target an indicator, for as long as it is, and keeps all
/// indicators up to date with the slots. It must outlive the window's controls. GUI thread only.
class ModulationIndicatorManager final : private ModulationMatrixPluginInterface::TargetListener {
public:
    /// While one lives, controls that become targets get no indicator of their own.
    class [[nodiscard]] Suppression {
    public:
        explicit Suppression(ModulationIndicatorManager& manager) : manager_(manager) { ++manager_.suppressions_; }
        ~Suppression() { --manager_.suppressions_; }
        Suppression(const Suppression&) = delete;
        Suppression& operator=(const Suppression&) = delete;

    private:
        ModulationIndicatorManager& manager_;
    };

    explicit ModulationIndicatorManager(AbstractSlotController& slotController);

    // What new indicators start with.
    gui::Button::Style style;
    gui::Alignment horizontalAlignment = gui::Alignment::right;
    gui::VerticalAlignment verticalAlignment = gui::VerticalAlignment::top;
    gui::Point offset;

    AbstractSlotController& slotController() const { return slotController_; }

    /// An indicator for a control that stands for several targets. The control need not have a parent yet.
    ModulationIndicator& createIndicator(gui::Control& control, IndexRange targets);
    /// The indicator made for the control of a parameter; null if it has none of its own.
    ModulationIndicator* indicatorOf(int parameterIndex) const { return byParameter_[parameterIndex]; }
    /// Whether an active slot is aimed at any of the targets.
    bool isModulated(IndexRange targets) const;

private:
    using TargetChange = ModulationMatrixPluginInterface::TargetChange;

    void targetChanged(int parameterIndex, gui::ValueControl& control, int target, TargetChange change) override;
    void targetAdded(gui::ValueControl& control, int target);
    bool tryMerge(const gui::Control& control, int target);
    void slotsRefreshed();

    AbstractSlotController& slotController_;
    NotifyEvent::Subscription refreshSubscription_;
    std::vector<gui::Weak<ModulationIndicator>> indicators_;
    std::vector<gui::Weak<ModulationIndicator>> byParameter_;
    gui::Weak<ModulationIndicator> lastMade_;
    std::vector<int> modulatedTargets_;
    int suppressions_ = 0;
};

} // namespace lumaris
