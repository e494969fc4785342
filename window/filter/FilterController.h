#pragma once

#include "gui/drawing/Bitmap.h"
#include "window/filter/FilterCurve.h"
#include "window/filter/FrequencyDisplay.h"

#include <optional>

namespace lumaris {

namespace gui {
class Text;
}

class AbstractPluginParameter;
class GenericPluginInterface;

/// The interactive filter graph: one outline per filter, with a handle at its cut-off and peak.
///
/// Dragging a handle edits the two; with Alt it takes the other filters along, with Ctrl+Alt the opposite way, and the
/// middle handle between them moves all. A Ctrl-click cycles the response and a Shift-click the slope. Edits go
/// straight to the host, one undo step a gesture. Without handle images it is a plain picture.
class FilterController final : public FrequencyDisplay {
public:
    /// The parameters of one filter.
    struct Parameters {
        const AbstractPluginParameter& frequency;
        const AbstractPluginParameter& peak;
        const AbstractPluginParameter& response;
        const AbstractPluginParameter& slope;
        const AbstractPluginParameter* enabled = nullptr; ///< If given, the filter is drawn faintly while it is off.
        const AbstractPluginParameter* pan = nullptr;     ///< If given, two ghosts show the channels' cut-offs.

        FilterSketch read() const;
    };

    struct HandleImages {
        gui::Bitmap normal;
        gui::Bitmap selected;
    };

    explicit FilterController(GenericPluginInterface& window);
    ~FilterController() override;

    Property<gui::Colour> lineColour{this, gui::colours::white};
    Property<gui::Colour> fillColour{this, {128, 128, 128, 128}};
    Property<gui::Colour> selectedFillColour{this, {128, 128, 128, 196}};
    Property<gui::Colour> hoveredFillColour{this, {128, 128, 128, 196}};
    Property<gui::Colour> leftGhostColour{this, {255, 255, 255, 65}};
    Property<gui::Colour> rightGhostColour{this, {255, 0, 0, 65}};
    Property<float> peakArea{this, 0.5f}; ///< The share of the height over which the peak ranges.
    /// A curve that the owner singles out, or -1. Its handle lies on top and has images of its own.
    Property<int> hoveredCurve{this, -1};
    int maximumCurveCount = 1;

    HandleImages handleImages;
    HandleImages hoveredHandleImages;
    HandleImages middleHandleImages;

    /// Does nothing once there are `maximumCurveCount` curves.
    void addCurve(const Parameters& parameters);
    /// Brings every curve that is not being dragged up to date.
    void updateFromParameters();
    /// Shows values that the parameters do not have yet.
    void showSketch(int curve, const FilterSketch& sketch);

    gui::PointF handleCentre(int curve) const;
    /// The mean of the handles' centres, where the middle handle sits.
    gui::PointF linkCentre() const;

private:
    struct Curve {
        Parameters parameters;
        FilterSketch sketch;
        std::unique_ptr<gui::Text> label;
        bool selected = false;
        gui::PointF dragStart; ///< The handle's centre at the press.
    };

    /// What the pointer would take hold of.
    struct Grip {
        int curve = -1;        ///< The curve whose own handle it is on.
        bool takesAll = false; ///< Every curve is selected.
        bool mirrored = false; ///< The other curves move the opposite way about the link centre.
    };

    struct Drag {
        Grip grip;
        gui::Point pressPoint;
        gui::PointF linkCentre;
    };

    void propertyChanged(const void* property) override;
    void aboutToBeDeleted() override;
    void draw(gui::Canvas& canvas) override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseLeave() override;

    FilterCurve::Frame frame() const;
    gui::PointF centreOf(const Curve& curve) const;
    bool hasMiddleHandle() const { return curves_.size() > 1; }
    bool isSingledOut(const Curve& curve) const { return &curve - curves_.data() == hoveredCurve; }
    /// The curves' indices, starting with the one whose handle lies on top.
    std::vector<int> stackingOrder() const;
    Grip gripAt(gui::Point point, gui::Modifiers modifiers) const;
    void select(const Grip& grip);

    void beginEdit(const AbstractPluginParameter& parameter);
    void cycle(const AbstractPluginParameter& parameter, int firstOption);
    void beginDrag(const Grip& grip, gui::Point point);
    void continueDrag(gui::Point point);
    void moveHandle(Curve& curve, gui::PointF centre);
    void endGesture();

    void drawOutline(gui::Canvas& canvas, const Curve& curve) const;
    void drawHandle(gui::Canvas& canvas, const Curve& curve) const;

    GenericPluginInterface& window_;
    std::vector<Curve> curves_;
    std::optional<Drag> drag_;
    std::vector<int> openEdits_; ///< The parameters for which the host has had a begin but no end yet.
};

} // namespace lumaris
