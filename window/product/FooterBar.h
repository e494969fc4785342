#pragma once

#include "delay/LumarisSettings.h"
#include "gui/widgets/labels/Light.h"
#include "window/generic/ControlFactory.h"

namespace lumaris {

class LumarisInterface;

/// The row at the bottom of the window: MIDI learn, the channel mode, auto mute, the audition signal and the layout.
/// The root control owns its controls.
class FooterBar {
public:
    explicit FooterBar(LumarisInterface& window);

    void placeFooterControls(InterfaceLayout layout);
    /// Lets the colours of the captions follow their parameters.
    void updateCaptions();
    void flashMidiLight() { midiLight_.flash(); }

private:
    gui::Light& addMidiControls();
    gui::SelectButton& addChannelMode();
    gui::Label& addChannelModeLabel();
    gui::ToggleButton& addAutoMute();
    gui::SelectButton& addAudition();
    gui::SelectButton& addLayoutSelector();

    LumarisInterface& window_;
    const ControlFactory factory_;
    gui::Light& midiLight_ = addMidiControls();
    gui::SelectButton& channelMode_ = addChannelMode();
    gui::Label& channelModeLabel_ = addChannelModeLabel();
    gui::ToggleButton& autoMute_ = addAutoMute();
    gui::SelectButton& audition_ = addAudition();
    gui::SelectButton& layoutSelector_ = addLayoutSelector();
};

} // namespace lumaris
