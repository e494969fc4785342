#pragma once

#include "hosts/vst2/Abi.h"
#include "tools/host/Plugin.h"

#include <memory>

namespace lumaris::host {

/// An instance behind the VST 2.4 interface. That interface has no automation within a block, so blocks are split at
/// every change.
class Vst2Plugin final : public Plugin {
public:
    explicit Vst2Plugin(vst2::Entry entry);
    ~Vst2Plugin() override;

    int parameterCount() override { return effect_->parameterCount; }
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

    vst2::Effect& effect() { return *effect_; }
    std::intptr_t dispatch(vst2::Opcode opcode, int index = 0, std::intptr_t value = 0, void* data = nullptr,
                           float option = 0);
    /// The text that an opcode writes. Throws if it takes more than `sizeLimit` bytes with its terminator.
    std::string askText(vst2::Opcode opcode, std::size_t sizeLimit, int index = 0, std::intptr_t value = 0);
    void sendEvents(std::span<vst2::MidiEvent> events);

    /// The validity flags that the host gives with a transport.
    std::int32_t timeFlags = vst2::TimeInfo::tempoValid | vst2::TimeInfo::positionValid;

private:
    static std::intptr_t hostCallback(vst2::Effect* effect, vst2::HostOpcode opcode, std::int32_t index,
                                      std::intptr_t value, void* data, float option);
    std::intptr_t answer(vst2::HostOpcode opcode, int index, std::intptr_t value, const void* data, float option);
    void processPiece(const Block& block, int start, int end);
    void sendMidi(const Block& block, int start, int end);

    vst2::Entry entry_;
    vst2::Effect* effect_;
    std::unique_ptr<Vst2Plugin> twin_; ///< Shows the texts of values that this instance does not have.
    double sampleRate_ = 44100;
    std::optional<vst2::TimeInfo> time_;
    std::vector<vst2::MidiEvent> midiEvents_;
    std::vector<std::intptr_t> eventList_;
};

} // namespace lumaris::host
