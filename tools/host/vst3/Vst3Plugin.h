#pragma once

#include "hosts/vst3/abi/Ref.h"
#include "tools/host/Plugin.h"
#include "tools/host/vst3/BlockEvents.h"

#include <map>

namespace lumaris::host {

/// An initialised processor and its controller, not yet connected.
struct Vst3Halves {
    explicit Vst3Halves(vst3::IPluginFactory& factory);

    void connect() const;
    void disconnect() const;

    vst3::Ref<vst3::IComponent> component;
    vst3::Ref<vst3::IAudioProcessor> processor;
    vst3::Ref<vst3::IEditController> controller;
};

std::string saveState(vst3::IComponent& component);
vst3::Result restoreState(vst3::IComponent& component, const std::string& state);

/// An instance behind the VST 3 interface. Parameters are numbered by their place in the controller's list. Edits
/// reach the processor with the next block, and the processor's changes reach the controller with the next `idle`.
class Vst3Plugin final : public Plugin {
public:
    explicit Vst3Plugin(vst3::GetFactory getFactory);
    ~Vst3Plugin() override;

    int parameterCount() override { return static_cast<int>(ids_.size()); }
    std::string parameterName(int parameter) override;
    float value(int parameter) override;
    void setValue(int parameter, float normalized) override;
    std::string textOf(int parameter, float normalized) override;

    void start(double sampleRate, int maximumFrames) override;
    void stop() override;
    void process(const Block& block) override;
    void idle() override;

    Size editorSize() override;
    bool openEditor(void* parentWindow) override;
    void closeEditor() override;

    vst3::IComponent& component() const { return *halves_.component; }
    vst3::IAudioProcessor& processor() const { return *halves_.processor; }
    vst3::IEditController& controller() const { return *halves_.controller; }

    std::string state() const;
    bool setState(const std::string& state) const;

    /// Whether blocks come with a list for the processor's own parameter changes.
    bool offersOutputChanges = true;

private:
    class Callbacks;
    using Values = std::map<vst3::ParameterId, double>;

    vst3::IPlugView& view();
    void collectChanges(const Block& block);
    void addMidi(const MidiMessage& message);
    void addController(const MidiMessage& message, int controllerNumber, double normalized);
    void sendToProcessor(vst3::ParameterId id, double normalized);

    vst3::Ref<vst3::IPluginFactory> factory_;
    Vst3Halves halves_;
    vst3::Ref<Callbacks> callbacks_;
    vst3::Ref<vst3::IPlugView> view_;
    std::vector<vst3::ParameterId> ids_;
    std::map<int, vst3::ParameterId> idOfController_;
    double sampleRate_ = 44100;
    bool started_ = false;

    ParameterChanges inputChanges_;
    ParameterChanges outputChanges_;
    EventList notes_;

    std::mutex exchangeMutex_;
    Values forProcessor_;
    Values forController_;
};

} // namespace lumaris::host
