#pragma once

#include "gui/overlays/Overlay.h"

namespace lumaris {

/// The overlay that covers a window while MIDI learn is on, as far as the window needs to know it.
class AbstractMidiLearnController : public gui::Overlay {
public:
    using Overlay::Overlay;

    /// Controls were bound or unbound.
    virtual void refresh() = 0;
    /// The MIDI menu changed the controller map.
    virtual void controllerMapChanged() = 0;
    virtual void midiReceived() = 0;
};

} // namespace lumaris
