/*
 * Carries parameter changes, MIDI, presets and saved states into the audio engine. A changed
 * parameter is queued for the audio thread, which empties the queue in process or reset and hands
 * each value to its parameter, the channels and the bypass. Each host block is cut at its MIDI
 * events and at the environment's block size, and the pieces run through the bypass processor.
 * Preset loads and state restores set their values inside one update bracket, during which process
 * leaves the queue alone. Instances share one set of globals, created by the first and saved by
 * the last.
 */
#include "framework/core/GenericPlugin.h"

#include "base/platform/AsyncEventQueue.h"
#include "framework/midi/MidiVirtualPluginParameter.h"
#include "framework/presets/CustomPresetLoader.h"
#include "framework/setup/PluginGlobals.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <tuple>
#include <xmmintrin.h>

namespace lumaris {
namespace {

constexpr int minimumBlockSize = 32;

/// Denormals flushed to zero on the way in and out, rounding to nearest, all exceptions masked.
constexpr unsigned audioFloatControl = 0x9FC0;

std::unique_ptr<PluginGlobals> sharedGlobals;
int instanceCount = 0;

} // namespace

GenericPlugin::GenericPlugin() : latencyNotices_(AsyncEventQueue::create()) {
    latencyNotices_->event.add([this] { notifier_.latencyChanged(); });
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

GenericPlugin::~GenericPlugin() {
    // Still open only if the product's constructor has thrown.
    closeInstance();
}

void GenericPlugin::initInstance(std::string_view productName, int baseBlockSize) {
    if (instanceCount == 0) {
        const VersionInfo product(std::string(productName), getReleaseDate());
        auto created = std::make_unique<PluginGlobals>(product, getPresetExtension(), createSettings());
        setupGlobals(*created);
        created->loadGlobals();
        sharedGlobals = std::move(created);
    }
    // Raised only once the globals have loaded: if that throws, the count stays 0 and globals_
    // null, so closeInstance has nothing to undo.
    ++instanceCount;
    globals_ = sharedGlobals.get();

    // Each step of conserveMemory halves the block: a base of 256 with a setting of 2 gives 64,
    // and with 4 the resulting 16 is raised to 32. The limit on the next line keeps a base below
    // 32 as it is.
    const int blockSize = std::max(baseBlockSize >> settings().conserveMemory.get(), minimumBlockSize);
    environment_ = std::make_unique<wave::Environment>(std::min(blockSize, baseBlockSize));
    environment_->sampleRateChanged.add([this] { environmentChanged(); });
    bypass_ = std::make_unique<BypassProcessor>(*this);

    eventReceiver_ = createEventReceiver();
    midiDecoder_ = std::make_unique<MidiDecoder>(*eventReceiver_);
    componentCollections_.resize(globals_->componentKindCount());
}

// The product's destructor calls this first, while releaseGlobals still reaches the product's
// override. The base destructor calls it again, and the cleared pointer makes that second call do
// nothing.
void GenericPlugin::closeInstance() {
    if (!globals_)
        return;
    if (--instanceCount == 0) {
        releaseGlobals();
        sharedGlobals->save();
        sharedGlobals.reset();
    }
    globals_ = nullptr;
}

std::unique_ptr<PluginSettings> GenericPlugin::createSettings() {
    return std::make_unique<PluginSettings>();
}

std::unique_ptr<AbstractMusicEventReceiver> GenericPlugin::createEventReceiver() {
    return std::make_unique<DefaultEventReceiver>(*this);
}

std::span<ParameterCollection> GenericPlugin::addComponentCollections(int kind, int count) {
    componentCollections_[kind] = std::vector(count, ParameterCollection(*this));
    return componentCollections_[kind];
}

PluginSettings& GenericPlugin::settings() const {
    return globals_->settings();
}

const VersionInfo& GenericPlugin::versionInfo() const {
    return globals_->versionInfo();
}

MidiControllerMap& GenericPlugin::midiControllerMap() const {
    return globals_->midiControllerMap();
}

PresetManager& GenericPlugin::getPresetManager(int kind) const {
    return kind == mainPresets ? globals_->presetManager() : globals_->componentPresetManager(kind);
}

int GenericPlugin::addGroup(std::string_view name) {
    const auto group = static_cast<int>(std::ranges::find(groupNames_, name) - groupNames_.begin());
    if (group == getGroupCount())
        groupNames_.emplace_back(name);
    return group;
}

void GenericPlugin::parameterChanged(int index, float value, ChangeSource source) {
    onParameterChange(index, value, source);
    parameterQueue_.push(index, value);
    currentPreset_.setModified();
    notifier_.parameterChanged(index, source);
}

void GenericPlugin::applyParameter(int index, float value) {
    getParameter(index).applyValue(value);
    parameterApplied(index);
}

void GenericPlugin::applyAllParameters() {
    for (int index = 0; index < getParameterCount(); ++index)
        applyParameter(index, getParameter(index).getValue());
}

void GenericPlugin::applyQueuedParameters() {
    for (ParameterChange change; parameterQueue_.pop(change);) {
        // Changes ahead of the marker have been applied by now, so settling ends their ramps. A
        // change queued behind it can still glide.
        if (change.index == ParameterChange::jumpMarker)
            environment_->settleRamps();
        else
            applyParameter(change.index, change.value);
    }

    // After an overflow the queue is incomplete, so each parameter is applied from its own current
    // value. A jump marker may have been lost too, hence the settling.
    if (parameterQueue_.takeOverflow()) {
        applyAllParameters();
        environment_->settleRamps();
    }
}

void GenericPlugin::parameterApplied(int index) {
    for (Channel* channel : channels_)
        channel->parameterApplied(index);

    const AbstractPluginParameter& parameter = getParameter(index);
    if (&parameter == midiStateParameter_)
        midiState_ = static_cast<MidiState>(parameter.getValue());
    // The value is truncated: 0.9 leaves bypass off, 1 turns it on.
    if (&parameter == bypassParameter_)
        setBypassSource(static_cast<int>(parameter.getValue()) != 0, BypassSource::parameter);
}

void GenericPlugin::setLatency(int samples) {
    // The exchange returns the old value, so an unchanged latency posts nothing. Going through the
    // event queue lets any thread call this while the adapter is told on the creating thread.
    if (latencySamples_.exchange(samples) != samples)
        latencyNotices_->post(0, 0);
}

void GenericPlugin::reset() {
    environment_->reset();
    bypass_->reset();
    transport_.reset();
    applyQueuedParameters();
}

void GenericPlugin::updateTransport(float tempoBpm, float hostPositionBeats) noexcept {
    transport_.update(tempoBpm, hostPositionBeats, environment_->sampleRate());
    transportChanged(transport_.tempoBpm(), transport_.positionBeats());
}

bool GenericPlugin::process(const HostBlock& block) noexcept {
    // The control register belongs to the thread, and the host may call from another one or have
    // altered it, so it is set for each block.
    _mm_setcsr(audioFloatControl);
    transport_.advance(block.samples);
    // A half-finished wholesale change waits for the next block.
    if (!notifier_.isUpdating())
        applyQueuedParameters();
    setInputBuffers(block);

    bool graphRan = false;
    bool midiSeen = false;
    int position = 0;
    // With pieces of at most 64, a block of 512 with an event at 100 runs as 64 and 36, then the
    // event, then six of 64 and one of 28. An event beyond the block is clamped to its end; one
    // before the position reached is received without rendering.
    for (MidiEvent event; midiQueue_.pop(event); midiSeen = true) {
        graphRan |= processUpTo(block, position, std::min(event.sampleOffset, block.samples));
        midiDecoder_->receive(event);
    }
    graphRan |= processUpTo(block, position, block.samples);

    if (midiSeen)
        notifier_.midiReceived();
    return graphRan;
}

bool GenericPlugin::processUpTo(const HostBlock& block, int& position, int end) noexcept {
    bool graphRan = false;
    while (position < end) {
        const int samples = std::min(end - position, environment_->maximumBlockSize());
        graphRan |= bypass_->process(block, position, samples);
        position += samples;
    }
    return graphRan;
}

void GenericPlugin::setInputBuffers(const HostBlock& block) noexcept {
    if (!isEffect())
        return;
    // Side chain inputs follow the main ones: 2 and 3 in stereo, 1 in mono. With the side chain
    // switched off, the main input takes its place. Channels beyond the channel count get empty
    // spans, which are silent.
    for (int i = 0; i < std::ssize(channels_); ++i) {
        const bool isConnected = i < channelCount_;
        const auto main = isConnected ? block.input(i) : std::span<const float>();
        channels_[i]->mainInput().setHostSamples(main);
        if (hasSideChain())
            channels_[i]->sideChainInput().setHostSamples(
                isConnected && sideChainEnabled_ ? block.input(channelCount_ + i) : main);
    }
}

void GenericPlugin::getChannelOutputs(std::span<const float*> outputs, int samples) noexcept {
    for (int channel = 0; channel < std::ssize(outputs); ++channel) {
        wave::Producer* const output = channel < std::ssize(channels_) ? channels_[channel]->output() : nullptr;
        outputs[channel] = (output ? output->pullOutput(samples) : environment_->silence()).samples;
    }
}

void GenericPlugin::queueMidiEvent(const MidiEvent& event) {
    // Tested on the way in only: events queued before MIDI was disabled are still delivered. The
    // state itself changes when the audio thread applies the parameter.
    if (midiState_ == MidiState::enabled)
        midiQueue_.push(event);
}

int GenericPlugin::addVirtualParameter(MidiVirtualPluginParameter& parameter) {
    virtualParameters_.push_back(&parameter);
    return MidiVirtualPluginParameter::firstIndex + static_cast<int>(virtualParameters_.size()) - 1;
}

MidiVirtualPluginParameter* GenericPlugin::findVirtualParameter(int index) const {
    const auto found = std::ranges::find(virtualParameters_, index, &MidiVirtualPluginParameter::getIndex);
    return found != virtualParameters_.end() ? *found : nullptr;
}

void GenericPlugin::setParameterFromMidi(int index, float normalized) {
    if (index >= 0 && index < getParameterCount())
        getParameter(index).setValue(getParameter(index).denormalize(normalized));
    else if (auto* const parameter = findVirtualParameter(index))
        parameter->set(normalized);
    else
        return;
    currentPreset_.setModified();
}

bool GenericPlugin::loadPresetFile(const std::string& path) {
    return CustomPresetLoader(*this, getPluginId(), globals_->presetFileVersion()).loadFile(path);
}

bool GenericPlugin::loadPreset(const Preset& preset) {
    return loadPreset(preset, nonPresetParameters_);
}

bool GenericPlugin::loadPreset(const Preset& preset, ParameterCollection& keptParameters) {
    {
        // The bracket spans both the load and the restoring of the kept values, so process does
        // not start on a half-loaded set and observers get one parameter notice for the lot.
        const ScopedUpdate update(*this);
        const std::vector<float> keptValues = keptParameters.getValues();
        if (!loadPresetFile(preset.path))
            return false;
        keptParameters.setValues(keptValues);
        queueJumpMarker();
    }
    // Must follow the value changes, since parameterChanged marks the preset modified and this
    // clears the mark.
    makeCurrent(preset);
    return true;
}

void GenericPlugin::loadDefaultPreset() {
    // The user's own default lies in the root, which comes last in the list.
    auto preset = getPresetManager().findByPath(defaultPresetPath());
    if (!preset)
        preset = getPresetManager().findByName(getDefaultPresetName());

    ParameterCollection nothingKept(*this);
    if (preset)
        std::ignore = loadPreset(*preset, nothingKept);
}

bool GenericPlugin::savePreset(const Preset& preset) {
    if (!parameters_.save(preset.path, globals_->presetFileVersion()))
        return false;
    getPresetManager().rescan();
    makeCurrent(preset);
    return true;
}

bool GenericPlugin::saveAsDefault() {
    return savePreset(Preset(defaultPresetPath()));
}

std::string GenericPlugin::defaultPresetPath() const {
    return getPresetManager().rootPath() + getDefaultPresetName() + getPresetExtension();
}

void GenericPlugin::makeCurrent(const Preset& preset) {
    currentPreset_.set({.name = preset.name, .path = preset.path, .modified = false});
    notifier_.presetChanged();
}

void GenericPlugin::setPresetName(std::string_view name, int length) {
    // A negative length compares whole names. With a length of 8, "Warm Pad Long" agrees with a
    // current "Warm Pad" and is ignored; a length of 0 ignores every name.
    const std::size_t compared = length < 0 ? std::string::npos : length;
    if (name.substr(0, compared) == currentPreset_.name().substr(0, compared))
        return;
    const auto preset = getPresetManager().findByName(name);
    // Loads no values: only the name and path change, and the path is empty if no preset has that
    // name.
    currentPreset_.rename(std::string(name), preset ? preset->path : "");
}

PluginState GenericPlugin::captureState() const {
    return {.description = {},
            .preset = currentPreset_.record(),
            .compareSlot = compareStates_.currentSlot(),
            .values = parameters_.getValues()};
}

void GenericPlugin::restoreState(const State& state) {
    {
        const ScopedUpdate update(*this);
        parameters_.setValues(state.values);
        queueJumpMarker();
    }
    // Compared before the record is overwritten. The record goes in after the values because
    // parameterChanged sets the modified mark, and this puts back the stored one.
    const bool isAnotherPreset = state.preset.path != currentPreset_.path();
    currentPreset_.set(state.preset);
    if (isAnotherPreset)
        notifier_.presetChanged();
}

} // namespace lumaris
