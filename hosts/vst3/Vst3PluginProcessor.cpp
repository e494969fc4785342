/*
 * Runs the core for a host: it describes the buses, saves and restores the state, and turns a
 * block of samples into pieces that the core can take. The unit made in the constructor is shared
 * with the controller, which learns its address when the two are connected. `setupProcessing` sets
 * the sample rate and reserves the buffers that `process` later works with. A restored bypass is
 * only noted by `restoreState` and takes effect at the start of the next `process` call.
 */
#include "hosts/vst3/Vst3PluginProcessor.h"

#include "hosts/HostBoundary.h"
#include "hosts/vst3/ClassIds.h"
#include "hosts/vst3/Vst3PluginUnit.h"
#include "hosts/vst3/Vst3State.h"

namespace lumaris {

using namespace vst3;

namespace {

// VST 3 gives one bit to a channel. The low 32 are set, whatever number of channels the core has.
constexpr std::uint64_t allChannelsSilent = 0xFFFFFFFF;

Result okIfValid(bool valid) {
    return valid ? Result::ok : Result::invalidArgument;
}

} // namespace

Vst3PluginProcessor::Vst3PluginProcessor() : unit_(std::make_shared<Vst3PluginUnit>()) {
    unit_->processor.alive = true;
}

Vst3PluginProcessor::~Vst3PluginProcessor() {
    // Other owners may keep the unit after this object is gone, so the flags must tell them that
    // no processor serves it now.
    unit_->processor.processing = false;
    unit_->processor.alive = false;
}

Result Vst3PluginProcessor::initialize(FUnknown* context) {
    const Result result = Vst3Half::initialize(context);
    return shielded(Result::internalError, [&] {
        // Buses are built only after the base class has accepted the context; its refusal is
        // passed on unchanged.
        if (result == Result::ok)
            buses_.buildBuses(unit_->core);
        return result;
    });
}

Result Vst3PluginProcessor::terminate() {
    unit_->processor.processing = false;
    buses_.clear();
    return Vst3Half::terminate();
}

Result Vst3PluginProcessor::connect(IConnectionPoint* other) {
    const Result result = Vst3Half::connect(other);
    // Comes after the base class has taken the other end, since the message has to travel there.
    sendProcessorPointer();
    return result;
}

void Vst3PluginProcessor::sendProcessorPointer() {
    sendMessage([this](IMessage& message) { address_.writeTo(message); });
}

Result Vst3PluginProcessor::getControllerClassId(Id* classId) {
    if (classId)
        *classId = controllerClassId;
    return okIfValid(classId);
}

std::int32_t Vst3PluginProcessor::getBusCount(Media media, Direction direction) {
    return buses_.count(media, direction);
}

Result Vst3PluginProcessor::getBusInfo(Media media, Direction direction, std::int32_t index, BusInfo* info) {
    return shielded(Result::internalError,
                    [&] { return okIfValid(info && buses_.describe(media, direction, index, *info)); });
}

Result Vst3PluginProcessor::activateBus(Media media, Direction direction, std::int32_t index, Flag active) {
    return okIfValid(buses_.activate(media, direction, index, active != 0));
}

Result Vst3PluginProcessor::getBusArrangement(Direction direction, std::int32_t index, Arrangement* arrangement) {
    return okIfValid(arrangement && buses_.getArrangement(direction, index, *arrangement));
}

Result Vst3PluginProcessor::setBusArrangements(const Arrangement* inputs, std::int32_t inputCount,
                                               const Arrangement* outputs, std::int32_t outputCount) {
    // This only compares and stores nothing. The first output bus must match the core's channels,
    // and for an effect the first input bus too; further buses are not looked at. A two-channel
    // effect thus refuses a mono input even if the output is stereo.
    const Arrangement ours = Vst3Buses::arrangementOf(unit_->core.channelCount());
    const bool outputFits = outputs && outputCount > 0 && outputs[0] == ours;
    const bool inputFits = !unit_->core.isEffect() || (inputs && inputCount > 0 && inputs[0] == ours);
    return okIf(outputFits && inputFits);
}

Result Vst3PluginProcessor::getState(IBStream* stream) {
    if (!stream)
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] { return okIf(captureState().writeTo(*stream)); });
}

Result Vst3PluginProcessor::setState(IBStream* stream) {
    if (!stream)
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] {
        // The stream is decoded completely before anything is changed, so unreadable data leaves
        // the core as it was.
        const auto state = Vst3State::readFrom(*stream);
        if (state)
            restoreState(*state);
        return okIf(state.has_value());
    });
}

Vst3State Vst3PluginProcessor::captureState() const {
    const GenericPlugin& core = unit_->core;
    Vst3State state{.presetName = core.currentPreset().name(), .hostBypass = unit_->processor.hostBypass};
    for (int index = 0; index < core.getParameterCount(); ++index)
        state.values.push_back(core.getParameter(index).getValue());
    // A value that is still pending wins over the core's own: with 0.2 in the core and 0.7
    // pending, 0.7 is saved.
    unit_->pendingValues.forEach([&](int index, float plain) { state.values.at(index) = plain; });
    return state;
}

void Vst3PluginProcessor::restoreState(const Vst3State& state) {
    GenericPlugin& core = unit_->core;
    core.setPresetName(state.presetName);
    unit_->processor.hostBypass = static_cast<float>(clampNormalized(state.hostBypass));
    // Raised after the value is stored, so that `process` finds the new bypass when it sees the
    // flag.
    bypassWasRestored_ = true;
    // Values left pending from before the restore would otherwise replace the restored ones in the
    // next `captureState`.
    unit_->pendingValues.forgetAll();

    const ScopedUpdate update(core);
    for (int index = 0; index < core.getParameterCount(); ++index) {
        AbstractPluginParameter& parameter = core.getParameter(index);
        // Three saved values for a core with five parameters set indexes 0 to 2, and 3 and 4 get
        // their defaults, not what they held before. Surplus values are ignored.
        parameter.setValue(index < std::ssize(state.values) ? state.values[index] : parameter.getDefaultValue());
    }
    core.queueJumpMarker();
}

Result Vst3PluginProcessor::canProcessSampleSize(SampleSize size) {
    return okIf(size == SampleSize::float32);
}

Result Vst3PluginProcessor::setupProcessing(const ProcessSetup* setup) {
    if (!setup)
        return Result::invalidArgument;
    if (canProcessSampleSize(setup->sampleSize) != Result::ok)
        return Result::no;
    return shielded(Result::internalError, [&] {
        unit_->core.environment().setSampleRate(static_cast<float>(setup->sampleRate));
        buffers_.reserve(setup->maximumFrames);
        return Result::ok;
    });
}

Result Vst3PluginProcessor::setProcessing(Flag processing) {
    return shielded(Result::internalError, [&] {
        // Resets only on the change from stopped to running; a repeated start leaves the sounding
        // core alone.
        if (processing && !unit_->processor.processing)
            unit_->core.reset();
        unit_->processor.processing = processing != 0;
        return Result::ok;
    });
}

Result Vst3PluginProcessor::process(ProcessData* data) {
    // The sample size matters only when there are samples to read, so an empty block passes with
    // another size.
    if (!data || (data->frames > 0 && data->sampleSize != SampleSize::float32))
        return Result::invalidArgument;

    // Named so that it lives until the function returns; a temporary would end on this line.
    const ProcessorStatus::InProcess inProcess(unit_->processor, data->outputChanges);
    // Reads and clears the flag in one step, so a restore that comes just afterwards raises it
    // again for the next block.
    if (bypassWasRestored_.exchange(false))
        unit_->applyHostBypass(unit_->processor.hostBypass);
    // A call without samples only delivers changes, and often comes without the song position.
    if (data->frames > 0)
        updateTransport(data->context);
    buses_.gatherChannels(*data, buffers_);

    return shielded(Result::internalError, [&] {
        const bool outputIsSilent = processPieces(*data);
        if (data->outputs && data->outputBusCount > 0)
            data->outputs[0].silenceFlags = outputIsSilent ? allChannelsSilent : 0;
        return Result::ok;
    });
}

void Vst3PluginProcessor::updateTransport(const ProcessContext* context) noexcept {
    // The null test comes first, so a missing context counts as having no valid field: the tempo
    // falls back to the default and the position to 0.
    const auto has = [&](ProcessContext::State field) { return context && (context->state & field) != 0; };
    unit_->core.updateTransport(has(ProcessContext::tempoValid) ? static_cast<float>(context->tempo)
                                                                : Transport::defaultTempoBpm,
                                has(ProcessContext::positionValid) ? static_cast<float>(context->positionBeats) : 0);
}

/// Answers whether the output is known to be silent.
bool Vst3PluginProcessor::processPieces(const ProcessData& data) {
    const PendingHostValues::Block settling(unit_->pendingValues);
    feed_.beginBlock(data);
    bool graphRan = false;
    int start = 0;
    // The body runs once even for a block of 0 frames, so that its changes still reach the feed.
    // If `feedPiece` answers 64 and then 100 for a block of 100 frames, the core gets pieces of 64
    // and 36.
    do {
        const int end = feed_.feedPiece(start, buffers_.longestPiece());
        graphRan |= buffers_.replace(unit_->core, start, end - start);
        start = end;
    } while (start < data.frames);
    // One piece in which the graph ran is enough to withdraw the claim of silence, as is a null
    // output channel.
    return buffers_.inputIsSilent && !graphRan && std::ranges::count(buffers_.outputs, nullptr) == 0;
}

std::uint32_t Vst3PluginProcessor::getTailSamples() {
    const int tailSamples = unit_->core.getTailSize();
    // The core's marker for an endless tail must be translated before the cast, which would turn
    // it into an ordinary number of samples or a wrong one.
    return tailSamples == GenericPlugin::endlessTail ? infiniteTail : static_cast<std::uint32_t>(tailSamples);
}

std::uint32_t Vst3PluginProcessor::getLatencySamples() {
    return static_cast<std::uint32_t>(unit_->core.latency());
}

} // namespace lumaris
