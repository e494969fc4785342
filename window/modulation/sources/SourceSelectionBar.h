#pragma once

#include "gui/widgets/buttons/Button.h"

#include <memory>
#include <vector>

namespace lumaris {

namespace gui {
class Label;
class Shape;
} // namespace gui

class SourceButton;
class SourceController;
class SourceSelector;

/// A small map of the row of sources: a button for each container, a selector over the part that is in view, and the
/// Add Source button behind them.
class SourceSelectionBar final : public gui::Control {
public:
    explicit SourceSelectionBar(SourceController& controller);

    // Changes to these show at the next `refresh`.
    gui::Alignment alignment = gui::Alignment::centre; ///< Of the map, while the row fits the strip.
    int addButtonGap = 0;
    int selectorOverhang = 0; ///< Beyond the part in view, on each side.
    gui::Colour shadeColour;  ///< Over the map on both sides of the selector.
    gui::Button::Style sourceButtonStyle;

    SourceController& controller() const { return controller_; }
    /// From left to right.
    const std::vector<SourceButton*>& sourceButtons() const { return sourceButtons_; }
    SourceSelector& selector() const { return selector_; }
    gui::Button* addButton() const { return addButton_; }
    gui::Label& addCaption() const { return addCaption_; }

    void setAddButton(std::unique_ptr<gui::Button> button);
    /// The bar takes the height of the normal image.
    void setSelectorImages(std::string_view normalFileName, std::string_view activeFileName);

    /// Brings the map in line with the row and its scroll position.
    void refresh();
    /// Clicks the source button at a point of the bar, if there is one.
    void clickAt(gui::Point point);
    /// Scrolls the row by what a distance on the map stands for.
    void scrollBy(int mapPixels);
    void click() override;

private:
    /// Where the row is drawn on the bar, and how much smaller.
    struct Map {
        int left = 0;
        int length = 0;
        int rowWidth = 1;

        constexpr int scaled(int rowPixels) const { return rowPixels * length / rowWidth; }
    };

    Map measureMap(bool hasCaption) const;
    void placeAddButton(bool hasCaption);
    void matchButtonCount(int count);
    void placeSourceButtons();
    void placeSelector();
    int centredTop(int itemHeight) const { return (height() - itemHeight) / 2; }

    SourceController& controller_;
    gui::Button::Style selectorStyle_;
    gui::Shape& leftShade_;
    gui::Shape& rightShade_;
    gui::Label& addCaption_;
    SourceSelector& selector_;
    gui::Button* addButton_ = nullptr;
    std::vector<SourceButton*> sourceButtons_;
    Map map_;
};

} // namespace lumaris
