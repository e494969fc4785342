#pragma once

#include "window/sections/ParameterButton.h"

#include <optional>
#include <vector>

namespace lumaris {

namespace gui {
class ToggleButton;
}

class ComponentDisplay;

/// Stands for one component in a `ComponentDisplay`, and shows a miniature of it that is greyed out while it is off.
/// Under the pointer it offers an on/off toggle, and labels with the parameters that a drag would edit. A plain click
/// opens or closes its page. GUI thread only.
class ComponentButton : public ParameterButton {
public:
    ComponentButton(ComponentDisplay& display, int page);

    /// The miniature looks different under the pointer, and is drawn again when that comes or goes.
    bool hoverPreview = false;

    ComponentDisplay& display() const { return display_; }
    int page() const { return page_; }

    /// The parameter that switches the component on when it is not 0. A reset leaves it alone.
    void setSwitchParameter(const AbstractPluginParameter& parameter);
    /// A parameter without a slot, which the miniature shows and a reset includes.
    void addFurtherParameter(const AbstractPluginParameter& parameter) { furtherParameters_.push_back(&parameter); }

    void parameterChanged(int index) override;
    void drawState(gui::Canvas& canvas, gui::DrawState state) override;

protected:
    /// Draws the miniature on a cleared canvas of the button's size. The result is kept until a parameter changes.
    virtual void drawPreview(gui::Canvas& /*canvas*/, gui::DrawState /*state*/) {}

    void valuesChanged() override;
    void clickAction(gui::MouseButton button, gui::Modifiers modifiers) override;
    void resetToDefaults() override;

    void layout() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    bool wheelStep(gui::Point point, gui::Modifiers modifiers, float step, bool vertical) override;

private:
    enum class PreviewLook { plain, hovered };

    void addToggle();
    bool isSwitchedOff() const;
    void refreshPreview(gui::DrawState state);
    void updateLabels();
    void hideLabels();
    void fillLabel(int slot);
    std::string nameOf(int slot) const;

    ComponentDisplay& display_;
    int page_;
    const AbstractPluginParameter* switchParameter_ = nullptr;
    gui::ToggleButton* toggle_ = nullptr;
    std::vector<const AbstractPluginParameter*> furtherParameters_;
    gui::Bitmap preview_;
    std::optional<PreviewLook> previewLook_; ///< What `preview_` shows; nothing while it is stale.
};

} // namespace lumaris
