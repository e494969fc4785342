#pragma once

namespace lumaris {

/// How the core reports to its host adapter. Each call arrives on the thread that caused it, which after MIDI learn or
/// a program change is the audio thread.
class PluginAdapter {
public:
    /// Always on the thread that created the core.
    virtual void latencyChanged() = 0;
    /// A parameter was changed by something other than the host; -1 means that any of them may have been.
    virtual void parameterChanged(int index) = 0;
    /// Another preset has become the current one.
    virtual void updateDisplay() = 0;

protected:
    ~PluginAdapter() = default;
};

/// How the core reports to its editor. It is called on any thread, so it must do no more than queue the notice.
class PluginListener {
public:
    enum Notice : int {
        NotifyParameterChanged = -1025, ///< The argument is the parameter's index, or -1 for all.
        NotifyPresetChanged = -1026,
        NotifyMidiReceived = -1027,
    };

    virtual void notify(int code, int argument) = 0;

protected:
    ~PluginListener() = default;
};

} // namespace lumaris
