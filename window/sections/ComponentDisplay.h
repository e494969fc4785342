#pragma once

#include "gui/layout/ControlBar.h"
#include "gui/layout/ScrollStrip.h"
#include "window/sections/SectionInterface.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace lumaris {

namespace gui {
class Overlay;
}

/// A scrolling row of sections, each drawn over its own part of one background. A section may have a panel, which its
/// component buttons open and close beside it; together they are a page. GUI thread only.
class ComponentDisplay : public gui::ScrollStrip {
public:
    /// It starts out at the size of its background.
    explicit ComponentDisplay(GenericPluginInterface& window);

    gui::Point togglePosition; ///< Of the on/off toggle in each component button.
    bool exclusive = true;     ///< Opening a page closes the others.

    GenericPluginInterface& window() const { return window_; }

    /// Appends a page, closed, and returns a factory for its section in which positions are those of the display's
    /// parent, as they are while all pages are closed and the row starts at the display's left edge.
    ControlFactory addComponent(int sectionWidth, std::unique_ptr<SectionInterface> panel = nullptr);
    /// Null if the page has none.
    SectionInterface* panel(int page) const { return pages_[page].panel; }
    bool isPageShown(int page) const { return pages_[page].shown; }
    /// Does nothing for a page without a panel.
    void toggleComponent(int page);

    /// Has a component button hear of parameter changes, and stay usable during MIDI learn, for as long as it lives.
    void addButton(gui::Control& button, std::function<void(int index)> onParameterChanged);
    /// The two popups of three lines that the component buttons share: 0 for the horizontal parameter, 1 for the
    /// vertical one. They are children of the root control.
    gui::MultiLabel& label(int index) const { return *labels_[index]; }

    void setBackground(SharedImage image);
    const gui::Bitmap& background() const { return *background_; }

    /// -1 stands for all parameters.
    void parameterChanged(int index);
    void addMidiLearnCutOuts(gui::Overlay& overlay) const;

protected:
    void layout() override;

private:
    struct Page {
        SectionInterface* panel = nullptr;
        int panelWidth = 0;
        bool shown = false;
    };

    struct ButtonEntry {
        gui::Weak<gui::Control> button;
        std::function<void(int index)> onParameterChanged;
    };

    void open(Page& page);
    void close(Page& page);
    void centreBar();

    GenericPluginInterface& window_;
    const gui::Bitmap* background_;
    gui::ControlBar& bar_;
    std::vector<Page> pages_;
    std::vector<ButtonEntry> buttons_;
    std::array<gui::MultiLabel*, 2> labels_{};
};

} // namespace lumaris
