/*
 * Hands decoded channel events to the registered listeners in the order they were added, and lets
 * controllers drive parameters on the way. The base class learns and looks up bindings in the
 * controller map and calls setParameter(), which does nothing there; the default receiver
 * overrides it to reach the plug-in. That receiver also plays notes into the plug-in before the
 * listeners hear of them, and answers program changes by loading presets.
 */
#include "framework/midi/ChannelEventReceiver.h"

#include "base/MidiListener.h"
#include "framework/core/GenericPlugin.h"
#include "framework/midi/MidiControllerMap.h"
#include "framework/presets/PresetManager.h"

#include <tuple>

namespace lumaris {
namespace {

constexpr int modWheelController = 1;

} // namespace

void AbstractChannelEventReceiver::noteOn(int note, float velocity) {
    for (MidiListener* listener : listeners_)
        listener->noteOn(note, velocity);
}

void AbstractChannelEventReceiver::noteOff(int note, float velocity) {
    for (MidiListener* listener : listeners_)
        listener->noteOff(note, velocity);
}

void AbstractChannelEventReceiver::polyPressure(int note, float value) {
    for (MidiListener* listener : listeners_)
        listener->polyPressure(note, value);
}

void AbstractChannelEventReceiver::channelPressure(float value) {
    for (MidiListener* listener : listeners_)
        listener->channelPressure(value);
}

void AbstractChannelEventReceiver::pitchBend(float value) {
    for (MidiListener* listener : listeners_)
        listener->pitchBend(value);
}

void AbstractChannelEventReceiver::controlChange(int number, int rawValue, float value) {
    // The atomic is loaded once, so the index that was tested is the one assigned, even if another
    // thread ends learning in between.
    if (const int learning = learnParameter_; learning >= 0)
        controllerMap_.assign(number, learning);
    // Looked up after learning, so the movement that makes a binding already moves the parameter.
    if (const int bound = controllerMap_.parameterOf(number); bound >= 0)
        setParameter(bound, value);

    for (MidiListener* listener : listeners_) {
        listener->controlChange(number, rawValue, value);
        // Listeners get this controller twice, first as a plain controller and then as the mod
        // wheel.
        if (number == modWheelController)
            listener->modWheel(value);
    }
}

DefaultChannelEventReceiver::DefaultChannelEventReceiver(GenericPlugin& plugin)
    : AbstractChannelEventReceiver(plugin.midiControllerMap()), plugin_(plugin) {}

void DefaultChannelEventReceiver::noteOn(int note, float velocity) {
    plugin_.noteOn(note, velocity);
    AbstractChannelEventReceiver::noteOn(note, velocity);
}

void DefaultChannelEventReceiver::noteOff(int note, float velocity) {
    plugin_.noteOff(note, velocity);
    AbstractChannelEventReceiver::noteOff(note, velocity);
}

// A bank and program that yield no preset leave the current sound alone.
void DefaultChannelEventReceiver::programChange(int bank, int program) {
    // There is nobody to tell of a file that does not load; the sound just stays.
    if (const auto preset = plugin_.getPresetManager().getPresetByProgram(bank, program))
        std::ignore = plugin_.loadPreset(*preset);
}

void DefaultChannelEventReceiver::setParameter(int index, float normalized) {
    plugin_.setParameterFromMidi(index, normalized);
}

} // namespace lumaris
