/*
 * Registers the strip's two scroll buttons with the drag manager and paints one advice text over
 * the strip's centre. Every update of the text invalidates the strip, so a change made through
 * advice() is repainted like one made by showAdvice.
 */
#include "window/modulation/sources/ModulationScrollStrip.h"

#include "gui/UserInterface.h"

namespace lumaris {

void addScrollButtonsAsHoverTargets(gui::ScrollStrip& strip, gui::DragManager& dragManager) {
    for (gui::Control* button : {&strip.leftButton(), &strip.rightButton()})
        dragManager.addTarget(*button, gui::DragManager::Role::hoverOnly, gui::DragManager::Layer::top);
}

ModulationScrollStrip::ModulationScrollStrip(gui::UserInterface& ui, gui::DragManager& dragManager,
                                             const gui::Button::Style& leftStyle, const gui::Button::Style& rightStyle)
    : ScrollStrip(ui, leftStyle, rightStyle), advice_(ui.createText()) {
    addScrollButtonsAsHoverTargets(*this, dragManager);
    advice_->updateEvent.add([this] { invalidate(); });
}

void ModulationScrollStrip::showAdvice(const std::string& text, gui::Point offsetFromCentre) {
    adviceOffset_ = offsetFromCentre;
    advice_->text = text;
}

void ModulationScrollStrip::draw(gui::Canvas& canvas) {
    if (advice_->text->empty())
        return;
    // Half the text's size is taken off so that the offset moves the middle of the text: one of
    // 100 by 20 starts 50 left of the shifted centre and 10 above it.
    const gui::Point halfSize{advice_->getWidth() / 2, advice_->getHeight() / 2};
    canvas.drawText(*advice_, localRect().centre() + adviceOffset_ - halfSize);
}

} // namespace lumaris
