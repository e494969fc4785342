#pragma once

#include <memory>

namespace lumaris {

class AbstractMidiLearnController;
class LumarisInterface;

/// The product's MIDI-learn overlay. It has ghosts for the filter link and for the XY pads, and leaves the controls
/// working with which the user opens pages and scrolls to other sources.
std::unique_ptr<AbstractMidiLearnController> createLumarisMidiLearn(LumarisInterface& window);

} // namespace lumaris
