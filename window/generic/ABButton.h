#pragma once

#include "gui/widgets/buttons/Button.h"

namespace lumaris {

/// Reads "A/B", with the letter of the side of the comparison that is not playing dimmed.
class ABButton final : public gui::Button {
public:
    ABButton(gui::UserInterface& ui, const Style& style);

    Property<int> slot{this, 0}; ///< 0 for A, 1 for B.

private:
    void propertyChanged(const void* property) override;
    void drawText(gui::Canvas& canvas, gui::Point position) override;
    void setPart(gui::Text& part, const std::string& text, bool isActive) const;

    std::unique_ptr<gui::Text> leftPart_;
    std::unique_ptr<gui::Text> rightPart_;
};

} // namespace lumaris
