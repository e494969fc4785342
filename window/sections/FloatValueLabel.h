#pragma once

#include "base/platform/IntervalTimer.h"
#include "gui/Timer.h"
#include "gui/widgets/labels/MultiLabel.h"
#include "window/style/StyleNames.h"

#include <optional>

namespace lumaris {

class AbstractPluginParameter;
class GenericPluginInterface;

/// Shows a parameter as a number and edits it. Dragging up or down changes it in fixed steps. A quick click arms tap
/// mode, in which the next press sets it to the milliseconds between the two. Each edit is one undo step.
class FloatValueLabel final : public gui::Label {
public:
    FloatValueLabel(GenericPluginInterface& window, const AbstractPluginParameter& parameter);

    Property<int> precision{this, 1};     ///< The number of decimals.
    Property<bool> plusSign{this, false}; ///< Puts a "+" before values that are not negative.
    float coarseStep = 1;                 ///< In display units, for every two pixels of a drag.
    float fineStep = 0.1f;                ///< The same with Shift.
    /// Shown in tap mode. A label without one has no tap mode, and takes a typed value after a double click instead.
    std::optional<SharedImage> tapImage = SharedImage::tapDisplay;

    /// Brings the text up to date. For its owner to call when the parameter has changed.
    void refresh();

private:
    struct Drag {
        float value;
        int lastY;
        bool edited = false;
    };

    void propertyChanged(const void* property) override;
    void draw(gui::Canvas& canvas) override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void textEntered() override;

    std::string shownText() const;
    bool isInTapMode() const { return tapTimer_->running; }
    void setTapMode(bool on);
    void tap();
    void dragTo(int y, float step);
    void endDrag();

    GenericPluginInterface& window_;
    const AbstractPluginParameter& parameter_;
    std::optional<Drag> drag_;
    bool typingRequested_ = false;
    IntervalTimer sinceFirstPress_;
    std::unique_ptr<gui::Timer> tapTimer_; ///< Runs for as long as tap mode lasts.
};

} // namespace lumaris
