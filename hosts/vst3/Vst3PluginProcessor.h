#pragma once

#include "hosts/HostBuffers.h"
#include "hosts/vst3/ProcessorAddress.h"
#include "hosts/vst3/Vst3Buses.h"
#include "hosts/vst3/Vst3EventFeed.h"
#include "hosts/vst3/Vst3Half.h"

namespace lumaris {

struct Vst3State;

/// The half of the VST 3 plug-in that makes the sound and keeps the state. It creates the unit, and tells the
/// controller where to find it when they are connected. `process` runs on the audio thread, and a state may be saved
/// or restored on the main thread meanwhile.
class Vst3PluginProcessor final : public Vst3Half<vst3::IComponent, vst3::IAudioProcessor> {
public:
    Vst3PluginProcessor();

    Result initialize(vst3::FUnknown* context) override;
    Result terminate() override;
    Result connect(vst3::IConnectionPoint* other) override;
    Result getControllerClassId(vst3::Id* classId) override;

    std::int32_t getBusCount(vst3::Media media, vst3::Direction direction) override;
    Result getBusInfo(vst3::Media media, vst3::Direction direction, std::int32_t index, vst3::BusInfo* info) override;
    Result activateBus(vst3::Media media, vst3::Direction direction, std::int32_t index, vst3::Flag active) override;
    Result getBusArrangement(vst3::Direction direction, std::int32_t index, vst3::Arrangement* arrangement) override;
    Result setBusArrangements(const vst3::Arrangement* inputs, std::int32_t inputCount,
                              const vst3::Arrangement* outputs, std::int32_t outputCount) override;
    Result setIoMode(std::int32_t) override { return Result::notImplemented; }
    Result getRoutingInfo(vst3::RoutingInfo*, vst3::RoutingInfo*) override { return Result::notImplemented; }

    Result getState(vst3::IBStream* stream) override;
    Result setState(vst3::IBStream* stream) override;

    Result canProcessSampleSize(vst3::SampleSize size) override;
    Result setupProcessing(const vst3::ProcessSetup* setup) override;
    Result setActive(vst3::Flag) override { return Result::ok; }
    Result setProcessing(vst3::Flag processing) override;
    Result process(vst3::ProcessData* data) override;
    std::uint32_t getLatencySamples() override;
    std::uint32_t getTailSamples() override;

private:
    ~Vst3PluginProcessor() override;

    /// Tells the connected controller where to find this processor's unit.
    void sendProcessorPointer();
    Vst3State captureState() const;
    void restoreState(const Vst3State& state);
    void updateTransport(const vst3::ProcessContext* context) noexcept;
    bool processPieces(const vst3::ProcessData& data);

    const std::shared_ptr<Vst3PluginUnit> unit_;
    const ProcessorAddress address_{this, unit_};
    Vst3Buses buses_;
    HostBuffers buffers_;
    Vst3EventFeed feed_{*unit_};
    std::atomic<bool> bypassWasRestored_ = false;
};

} // namespace lumaris
