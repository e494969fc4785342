#pragma once

#include "delay/LumarisPlugin.h"
#include "hosts/HostBuffers.h"
#include "hosts/HostParameterMap.h"
#include "hosts/vst2/Variant.h"
#include "hosts/vst2/Vst2Host.h"
#include "hosts/vst2/Vst2PluginEditor.h"

namespace lumaris {

/// One plug-in instance as a VST 2.4 host sees it: turns the host's calls into calls of the core, and the core's
/// reports into calls of the host. It has one program and no chunks, so what a host saves is the list of parameter
/// values. Processing and MIDI belong to the audio thread, and parameters may be set on any.
class Vst2PluginAdapter final : private GenericPlugin::Adapter {
public:
    /// What `VSTPluginMain` does. The new instance belongs to the host until it sends `Opcode::close`. Null if the
    /// host is too old or the instance cannot be made.
    static vst2::Effect* create(vst2::HostCallback host, std::string_view libraryPath,
                                EditorWindow::Opener openWindow) noexcept;

    LumarisPlugin& core() { return core_; }
    const HostParameterMap& parameterMap() const { return parameterMap_; }
    const Vst2Host& host() const { return host_; }

    /// Gives a core parameter a plain value through its host parameters, and has the host record that.
    void automate(int coreIndex, float plain);

private:
    enum class Output { replaced, accumulated };

    Vst2PluginAdapter(vst2::HostCallback host, Variant variant, EditorWindow::Opener openWindow);
    ~Vst2PluginAdapter();

    static Vst2PluginAdapter& of(vst2::Effect* effect);
    void describeEffect();
    void connectEffect();

    std::intptr_t dispatch(vst2::Opcode opcode, int index, std::intptr_t value, void* data, float option);
    std::intptr_t answerQuery(vst2::Opcode opcode, int index, void* data);

    void resume();
    void process(float** inputs, float** outputs, int frames, Output output) noexcept;
    void processEvents(const vst2::EventList* list);
    /// Hands the core the messages that fall before `end`, or all of them, counted from `start`.
    void queueMidiUpTo(int start, int end, bool all);

    void setParameter(int index, float normalized);
    bool canParameterBeAutomated(int index) const;
    void beginSetProgram();
    void endSetProgram();

    std::string makeEffectName() const;
    int vendorVersion() const;
    vst2::Category getPlugCategory() const;
    bool getInputProperties(int index, vst2::PinProperties& pin) const;
    bool getOutputProperties(int index, vst2::PinProperties& pin) const;
    void describePin(std::string_view role, vst2::PinProperties& pin) const;
    bool vendorSpecific(int index, std::intptr_t vendor, void* data, float option) const;

    void latencyChanged() override;
    void parameterChanged(int index) override;
    void updateDisplay() override;

    vst2::Effect effect_{};
    const Vst2Host host_;
    const Variant variant_;
    LumarisPlugin core_;
    HostParameterMap parameterMap_{core_};
    HostBuffers buffers_;
    /// The messages of the coming block. A block may be run in pieces, and each piece must get its own.
    std::vector<MidiEvent> pendingMidi_;
    std::atomic<bool> settingProgram_ = false;
    std::vector<std::atomic<bool>> setSinceBeginSetProgram_;
    Vst2PluginEditor editor_;
};

} // namespace lumaris
