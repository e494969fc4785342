#pragma once

#include "window/modulation/sources/SourceInterface.h"

#include <string_view>

namespace lumaris {

/// What the product's source panels share: a header row with the first drag button, a numbered title, a menu of section
/// presets and the remove button.
class LumarisSourceInterface : public SourceInterface {
public:
    void setIndex(int index) override;

protected:
    struct Icons {
        std::string_view off;
        std::string_view on;
    };

    static constexpr Icons inputIcons{"IconInputOff.png", "IconInputOn.png"};
    static constexpr Icons sideChainIcons{"IconSideChainOff.png", "IconSideChainOn.png"};
    static constexpr Icons midiIcons{"IconMidiOff.png", "IconMidiOn.png"};

    /// `titleWord` must be a literal.
    LumarisSourceInterface(SourceController& controller, SourceId id, std::string_view titleWord);

    gui::Label& title() const { return title_; }
    bool usesSideChain() const;

    /// Adds the button for the presets of a `componentKind`. Call it last, so that nothing covers it.
    void addPresetButton(int kind);
    /// Small square buttons that show only an icon.
    gui::Button& addIconButton(int x, int y, Icons icons);
    gui::ToggleButton& addIconToggle(int x, int y, Icons icons);

    /// Where the header row ends.
    virtual int getHeaderWidth() const { return width(); }
    void layout() override;

private:
    std::string_view titleWord_;
    gui::Label& title_;
    gui::Button* presetButton_ = nullptr;
    int presetKind_ = -1;
};

} // namespace lumaris
