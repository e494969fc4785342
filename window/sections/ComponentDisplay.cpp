/*
 * Arranges sections and their fold-out panels in one scrolling bar. addComponent() appends a
 * section and, if given, a panel of width 0; page numbers follow the order of those calls, from 0.
 * toggleComponent() opens or closes a page, and each new layout of the bar centres it again.
 * Parameter changes go to the buttons and to the open panels.
 */
#include "window/sections/ComponentDisplay.h"

#include "window/generic/GenericPluginInterface.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr int linesPerLabel = 3;

/// The frame of one section. It keeps showing the part of the background that it was created over, wherever opened
/// panels push it.
class SectionContainer final : public gui::Control {
public:
    SectionContainer(const ComponentDisplay& display, int sourceX, int sectionWidth)
        : Control(display.ui()), display_(display), sourceX_(sourceX) {
        setRect(sourceX, 0, sectionWidth, display.height());
    }

private:
    // Asks the display for the background at each drawing, so setBackground() needs only a
    // repaint.
    void draw(gui::Canvas& canvas) override { canvas.drawBitmap(display_.background(), localRect(), {sourceX_, 0}); }

    const ComponentDisplay& display_;
    int sourceX_;
};

} // namespace

ComponentDisplay::ComponentDisplay(GenericPluginInterface& window)
    : ScrollStrip(window.ui(), window.styles().button(ButtonStyle::scrollLeft),
                  window.styles().button(ButtonStyle::scrollRight)),
      window_(window), background_(&window.styles().image(SharedImage::displayBackground)),
      bar_(area().add<gui::ControlBar>(ui())) {
    animator = &window.animator();
    bar_.animator = &window.animator();
    bar_.autoSize = true;
    bar_.layoutEvent.add([this] { centreBar(); });
    setSize(background_->width(), background_->height());

    for (gui::MultiLabel*& each : labels_) {
        each = &window.root().add<gui::MultiLabel>(ui(), linesPerLabel);
        styleValueLabel(*each);
    }
}

// The bar's present width becomes the section's place in the background, so sections have to be
// added while the panels are closed. After one section 200 wide, the next starts at 200.
ControlFactory ComponentDisplay::addComponent(int sectionWidth, std::unique_ptr<SectionInterface> newPanel) {
    auto& section = bar_.add<SectionContainer>(*this, bar_.width(), sectionWidth);
    Page& page = pages_.emplace_back();
    if (newPanel) {
        page.panelWidth = newPanel->width();
        newPanel->setWidth(0);
        page.panel = &bar_.addChild(std::move(newPanel));
    }
    // The offset lets callers give positions in the coordinates of the display's parent: with the
    // display at (0, 60) and the section at (200, 0), (210, 70) becomes (10, 10).
    return {window_, section, -position() - section.position()};
}

void ComponentDisplay::toggleComponent(int page) {
    Page& toggled = pages_[page];
    if (toggled.shown)
        close(toggled);
    else if (toggled.panel)
        open(toggled);
}

void ComponentDisplay::open(Page& page) {
    for (Page& other : pages_)
        if (exclusive && other.shown)
            close(other);
    page.shown = true;
    // A closed panel gets no parameter changes, so it catches up on all of them before it unfolds.
    page.panel->parameterChanged(-1);
    bar_.expandChild(*page.panel, page.panelWidth, &area());
}

// The panel needs no null check: only open() marks a page as shown, and toggleComponent() calls
// that only for pages with a panel.
void ComponentDisplay::close(Page& page) {
    page.shown = false;
    bar_.collapseChild(*page.panel);
}

void ComponentDisplay::addButton(gui::Control& button, std::function<void(int)> onParameterChanged) {
    buttons_.push_back({&button, std::move(onParameterChanged)});
}

void ComponentDisplay::setBackground(SharedImage image) {
    const gui::Bitmap* wanted = &window_.styles().image(image);
    if (std::exchange(background_, wanted) != wanted)
        bar_.invalidate();
}

void ComponentDisplay::parameterChanged(int index) {
    for (const ButtonEntry& entry : buttons_)
        if (entry.button)
            entry.onParameterChanged(index);
    for (const Page& page : pages_)
        if (page.shown)
            page.panel->parameterChanged(index);
}

void ComponentDisplay::addMidiLearnCutOuts(gui::Overlay& overlay) const {
    for (const Page& page : pages_)
        if (page.panel && page.panel->closeButton())
            overlay.addCutOut(*page.panel->closeButton());
    for (const ButtonEntry& entry : buttons_)
        if (entry.button)
            overlay.addCutOut(*entry.button);
    overlay.addCutOut(leftButton());
    overlay.addCutOut(rightButton());
}

void ComponentDisplay::layout() {
    ScrollStrip::layout();
    bar_.setHeight(height());
    centreBar();
}

void ComponentDisplay::centreBar() {
    // A bar 600 wide in a display 900 wide starts at 150. A bar 1200 wide starts at 0, less the
    // current scroll shift, so centring keeps the scroll position.
    bar_.setLeft(std::max((width() - bar_.width()) / 2, 0) - area().appliedShift());
}

} // namespace lumaris
