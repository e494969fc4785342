/*
 * Presents the core to a VST 2.4 host through one Effect record. The host calls function pointers
 * in that record, which find the adapter through pluginObject and pass the call on; requests go to
 * dispatch and from there, if they want text or a record filled, to answerQuery. MIDI arrives
 * ahead of its block and waits in pendingMidi_ until process hands it over with the piece it falls
 * into. Parameter values pass through parameterMap_ in both directions, and changes in the core
 * reach the host through the methods at the end.
 */
#include "hosts/vst2/Vst2PluginAdapter.h"

#include "base/VersionInfo.h"
#include "hosts/HostBoundary.h"

#include <cstring>

namespace lumaris {

using vst2::Effect;
using vst2::Opcode;

namespace {

/// The nominal 8 bytes would make our names indistinguishable; this much is what hosts commonly allow for.
constexpr std::size_t parameterTextSize = 32;
constexpr std::size_t registryKeyPathSize = 64;
/// Some hosts keep no more of a program's name, and hand that back as if it were a new one.
constexpr int programNameComparedLength = 8;
/// More messages than this in one block go to the core at once, and so to the first piece of a block cut in pieces.
constexpr std::size_t mostPendingMidi = 4096;

constexpr std::int32_t vendorCode = vst2::fourCharacterCode('K', 'o', 'r', 'v');
// Values of `index` in a vendor-specific call, so their order matters to whoever sends them.
enum VendorQuery { registryKeyPathQuery, vendorValueQuery };

} // namespace

Effect* Vst2PluginAdapter::create(vst2::HostCallback host, std::string_view libraryPath,
                                  EditorWindow::Opener openWindow) noexcept {
    // The version is asked with a null record, since no instance exists yet. A host that answers 0
    // gets no plug-in.
    if (!host || Vst2Host(host, nullptr).version() == 0)
        return nullptr;
    // A constructor that throws turns into a null answer. Otherwise nothing here keeps the object:
    // it lives until the host sends Opcode::close.
    return shielded(nullptr,
                    [&] { return &(new Vst2PluginAdapter(host, parseVariantTags(libraryPath), openWindow))->effect_; });
}

// The flags are sized by parameterMap_, which therefore has to be constructed before them.
Vst2PluginAdapter::Vst2PluginAdapter(vst2::HostCallback host, Variant variant, EditorWindow::Opener openWindow)
    : host_(host, &effect_), variant_(variant), setSinceBeginSetProgram_(parameterMap_.count()),
      editor_(*this, openWindow) {
    // processEvents stops adding at this size, so its push_back does not have to allocate.
    pendingMidi_.reserve(mostPendingMidi);
    // Comes before describeEffect, which counts the side chain's inputs.
    core_.setSideChainEnabled(variant.sideChain);
    describeEffect();
    connectEffect();
    // Comes last, so that the core cannot call into a half-built adapter.
    core_.setAdapter(this);
}

Vst2PluginAdapter::~Vst2PluginAdapter() {
    // The window must close while the core and this listener still exist. Then the core lets go of
    // the adapter, so that no notification reaches a destroyed object.
    editor_.close();
    core_.setAdapter(nullptr);
}

Vst2PluginAdapter& Vst2PluginAdapter::of(Effect* effect) {
    return *static_cast<Vst2PluginAdapter*>(effect->pluginObject);
}

void Vst2PluginAdapter::describeEffect() {
    const int channels = core_.channelCount();
    effect_.magic = vst2::effectMagic;
    effect_.uniqueId = variant_.chooseUniqueId(core_.getPluginId());
    effect_.version = 1;
    effect_.programCount = 1;
    effect_.parameterCount = parameterMap_.count();
    // A stereo effect with a side chain has 2 + 2 = 4 inputs, and an instrument without one has
    // none.
    effect_.inputCount = (core_.isEffect() ? channels : 0) + (core_.usesSideChain() ? channels : 0);
    effect_.outputCount = channels;
    effect_.flags =
        Effect::canReplace | (core_.hasEditor() ? Effect::hasEditor : 0) | (core_.isEffect() ? 0 : Effect::isSynth);
    effect_.latencySamples = core_.latency();
    effect_.ioRatio = 1;
}

// Lambdas without captures convert to the plain function pointers of the record. An exception must
// not unwind into the host, so the dispatcher and setParameter are shielded, while process is
// noexcept itself.
void Vst2PluginAdapter::connectEffect() {
    effect_.pluginObject = this;
    effect_.dispatcher = [](Effect* effect, Opcode opcode, int index, std::intptr_t value, void* data, float option) {
        return shielded(0, [&] { return of(effect).dispatch(opcode, index, value, data, option); });
    };
    effect_.processReplacing = [](Effect* effect, float** inputs, float** outputs, int frames) {
        of(effect).process(inputs, outputs, frames, Output::replaced);
    };
    effect_.processAccumulating = [](Effect* effect, float** inputs, float** outputs, int frames) {
        of(effect).process(inputs, outputs, frames, Output::accumulated);
    };
    // Gives the host a function to find, though the flags announce no processing in double
    // precision.
    effect_.processDoubleReplacing = [](Effect*, double**, double**, int) {};
    effect_.setParameter = [](Effect* effect, int index, float normalized) {
        shielded([&] { of(effect).setParameter(index, normalized); });
    };
    effect_.getParameter = [](Effect* effect, int index) { return of(effect).parameterMap_.getValue(index); };
}

std::intptr_t Vst2PluginAdapter::dispatch(Opcode opcode, int index, std::intptr_t value, void* data, float option) {
    switch (opcode) {
    // The record is a member of the adapter and dies with it, so nothing may touch a member or the
    // Effect after this.
    case Opcode::close: delete this; return 1;
    case Opcode::setSampleRate: core_.environment().setSampleRate(option); return 0;
    // Sizes the spare memory; process cuts longer blocks where it is needed.
    case Opcode::setBlockSize: buffers_.reserve(value); return 0;
    case Opcode::mainsChanged:
        if (value != 0)
            resume();
        return 0;
    case Opcode::startProcess: core_.reset(); return 0;
    case Opcode::processEvents: processEvents(static_cast<const vst2::EventList*>(data)); return 1;
    case Opcode::beginSetProgram: beginSetProgram(); return 0;
    case Opcode::endSetProgram: endSetProgram(); return 0;
    case Opcode::setProgramName:
        if (data)
            core_.setPresetName(static_cast<const char*>(data), programNameComparedLength);
        return 0;
    case Opcode::openEditor: return editor_.open(data);
    case Opcode::closeEditor: editor_.close(); return 0;
    case Opcode::vendorSpecific: return vendorSpecific(index, value, data, option);
    case Opcode::setTotalSamplesToProcess: return value;
    case Opcode::canBeAutomated: return canParameterBeAutomated(index);
    case Opcode::getCategory: return static_cast<std::intptr_t>(getPlugCategory());
    case Opcode::getVendorVersion: return vendorVersion();
    case Opcode::getInterfaceVersion: return vst2::interfaceVersion;
    case Opcode::identify: return vst2::identifyAnswer;
    case Opcode::getCurrentMidiProgram: return -1;
    // The queries write through `data`, so null is turned away here. Opcodes without a case, such
    // as getProgram, also end up with 0, which is the index of the one program.
    default: return data ? answerQuery(opcode, index, data) : 0;
    }
}

/// The opcodes that come with a text or a record of the host's, and change nothing else.
std::intptr_t Vst2PluginAdapter::answerQuery(Opcode opcode, int index, void* data) {
    const auto text = static_cast<char*>(data);
    switch (opcode) {
    case Opcode::getParameterName: copyText(parameterMap_.getName(index), text, parameterTextSize); return 0;
    case Opcode::getParameterDisplay: copyText(parameterMap_.getDisplayText(index), text, parameterTextSize); return 0;
    case Opcode::getParameterLabel: *text = '\0'; return 0;
    case Opcode::getProgramName: copyText(core_.currentPreset().name(), text, vst2::programNameSize); return 0;
    case Opcode::getProgramNameIndexed:
        if (index == 0)
            copyText(core_.currentPreset().name(), text, vst2::programNameSize);
        return index == 0;
    case Opcode::getEffectName: copyText(makeEffectName(), text, vst2::effectNameSize); return 1;
    case Opcode::getProductString: copyText(makeEffectName(), text, vst2::productStringSize); return 1;
    case Opcode::getVendorString: copyText(VersionInfo::getVendorName(), text, vst2::vendorStringSize); return 1;
    case Opcode::getInputProperties: return getInputProperties(index, *static_cast<vst2::PinProperties*>(data));
    case Opcode::getOutputProperties: return getOutputProperties(index, *static_cast<vst2::PinProperties*>(data));
    // The host gets the address of the editor's own record and reads it after the call.
    case Opcode::getEditorRect: *static_cast<vst2::EditorRect**>(data) = &editor_.getRect(); return 1;
    case Opcode::canDo:
        return static_cast<std::intptr_t>(isText(text, "receiveVstMidiEvent") ? vst2::Ability::yes : vst2::Ability::no);
    default: return 0;
    }
}

void Vst2PluginAdapter::resume() {
    core_.reset();
    host_.wantMidi();
}

void Vst2PluginAdapter::process(float** inputs, float** outputs, int frames, Output output) noexcept {
    // Tempo and position are taken together or not at all, and once for the whole block, not for
    // each piece.
    if (const auto* time = host_.timeInfo(vst2::TimeInfo::tempoValid | vst2::TimeInfo::positionValid))
        core_.updateTransport(static_cast<float>(time->tempo), static_cast<float>(time->positionBeats));
    else
        core_.updateTransport(Transport::defaultTempoBpm, 0);

    // Cleared first, so that no pointer from an earlier block survives where this one supplies
    // none.
    buffers_.inputs = {};
    buffers_.outputs = {};
    // The side chain's channels follow the main ones: in stereo, 2 pointers without it and 4 with
    // it.
    if (inputs)
        std::copy_n(inputs, core_.channelCount() * (core_.usesSideChain() ? 2 : 1), buffers_.inputs.begin());
    if (outputs)
        std::copy_n(outputs, core_.channelCount(), buffers_.outputs.begin());

    const bool accumulating = output == Output::accumulated;
    int start = 0;
    // Runs once even for an empty block, so that waiting MIDI still reaches the core. With 1024
    // spare frames, accumulating 2500 frames takes pieces of 1024, 1024 and 452.
    do {
        const int piece = std::clamp(frames - start, 0, buffers_.longestPiece(accumulating));
        // Shielded on its own, so that a failure while queueing MIDI does not keep the piece's
        // audio from running.
        shielded([&] { queueMidiUpTo(start, start + piece, start + piece >= frames); });
        if (accumulating)
            buffers_.accumulate(core_, start, piece);
        else
            buffers_.replace(core_, start, piece);
        start += piece;
    } while (start < frames);
}

void Vst2PluginAdapter::processEvents(const vst2::EventList* list) {
    if (!list || list->count <= 0)
        return;
    for (const vst2::MidiEvent* event : std::span(list->events, list->count)) {
        // Other event types share just the leading fields, so `bytes` may be read only after this
        // test.
        if (!event || event->type != vst2::EventType::midi)
            continue;
        const MidiEvent message{event->bytes[0], event->bytes[1], event->bytes[2], event->offsetFrames};
        if (pendingMidi_.size() < mostPendingMidi)
            pendingMidi_.push_back(message);
        else
            core_.queueMidiEvent(message);
    }
}

// Passes on the messages before `end`, with offsets counted from the piece, and moves the others
// to the front in their order. In the piece from 1024 to 2048, a message at 1500 goes out with
// offset 476. The block's last piece sets `all`, so that an offset beyond the block does not
// linger into the next one.
void Vst2PluginAdapter::queueMidiUpTo(int start, int end, bool all) {
    std::size_t kept = 0;
    for (MidiEvent& message : pendingMidi_) {
        if (all || message.sampleOffset < end) {
            message.sampleOffset = std::max(message.sampleOffset - start, 0);
            core_.queueMidiEvent(message);
        } else {
            // `kept` cannot overtake the reading position, so no unread message is overwritten.
            pendingMidi_[kept++] = message;
        }
    }
    pendingMidi_.resize(kept);
}

void Vst2PluginAdapter::setParameter(int index, float normalized) {
    // The map would ignore a wrong index by itself, but the flags below would be written out of
    // bounds.
    if (!parameterMap_.contains(index))
        return;
    parameterMap_.setValue(index, normalized);
    setSinceBeginSetProgram_[index] = true;
}

bool Vst2PluginAdapter::canParameterBeAutomated(int index) const {
    return parameterMap_.isAutomatable(index);
}

// Updates the carrying link and those after it, because a later link that kept its old value would
// still decide in plainValueOf. With a chain of 3 and 14 and a value carried by 3, the host hears
// of both. An unknown core index gives an empty list, and nothing is sent.
void Vst2PluginAdapter::automate(int coreIndex, float plain) {
    for (const int index : parameterMap_.linkedFrom(parameterMap_.findHostParameter(coreIndex, plain))) {
        const float normalized = parameterMap_.toNormalized(index, plain);
        // Comes before the host is told, so that a host asking back during the call reads the new
        // value.
        setParameter(index, normalized);
        host_.automate(index, normalized);
    }
}

void Vst2PluginAdapter::beginSetProgram() {
    std::fill(setSinceBeginSetProgram_.begin(), setSinceBeginSetProgram_.end(), false);
    settingProgram_ = true;
}

// A program saved by an earlier version lacks the newer parameters. A bracket without any values merely selects the
// one program there is.
void Vst2PluginAdapter::endSetProgram() {
    // The exchange makes an end without a beginning do nothing, and lets one bracket count once.
    if (!settingProgram_.exchange(false) || std::ranges::none_of(setSinceBeginSetProgram_, std::identity()))
        return;
    for (int index = 0; index < parameterMap_.count(); ++index)
        if (!setSinceBeginSetProgram_[index])
            parameterMap_.setValue(index, parameterMap_.getDefaultValue(index));
}

std::string Vst2PluginAdapter::makeEffectName() const {
    return core_.versionInfo().getFullNameWithMajor() + variant_.nameSuffix();
}

// Version 2.3.1 gives 2000 + 300 + 10 = 2310. The digits stay apart as long as minor and patch are
// below 10.
int Vst2PluginAdapter::vendorVersion() const {
    const VersionNumber& version = core_.versionInfo().getVersion();
    return version.major * 1000 + version.minor * 100 + version.patch * 10;
}

vst2::Category Vst2PluginAdapter::getPlugCategory() const {
    using enum GenericPlugin::Category;
    switch (core_.getCategory()) {
    case filter:
    case distortion: return vst2::Category::effect;
    case delay: return vst2::Category::roomEffect;
    case dynamics: return vst2::Category::mastering;
    case analyser: return vst2::Category::analysis;
    default: return core_.isEffect() ? vst2::Category::unknown : vst2::Category::synth;
    }
}

bool Vst2PluginAdapter::getInputProperties(int index, vst2::PinProperties& pin) const {
    if (index < 0 || index >= effect_.inputCount)
        return false;
    // For a stereo effect with a side chain, pins 0 and 1 are the main input and pins 2 and 3 the
    // side chain.
    describePin(index < core_.channelCount() ? " Input" : " Side Chain", pin);
    return true;
}

bool Vst2PluginAdapter::getOutputProperties(int index, vst2::PinProperties& pin) const {
    if (index < 0 || index >= effect_.outputCount)
        return false;
    describePin(" Out", pin);
    return true;
}

void Vst2PluginAdapter::describePin(std::string_view role, vst2::PinProperties& pin) const {
    using Pin = vst2::PinProperties;
    const bool stereo = core_.channelCount() == 2;
    // Clears the declared 80 bytes and no more, which also leaves the short label empty.
    pin = {};
    copyText(std::string(stereo ? "Stereo" : "Mono").append(role), pin.label);
    pin.flags = Pin::isActive | (stereo ? Pin::isStereo : 0);
    pin.arrangement = stereo ? Pin::Arrangement::stereo : Pin::Arrangement::mono;
}

bool Vst2PluginAdapter::vendorSpecific(int index, std::intptr_t vendor, void* data, float option) const {
    if (vendor != vendorCode || !data)
        return false;
    if (index == registryKeyPathQuery) {
        copyText(core_.versionInfo().getRegistryKeyPath(), static_cast<char*>(data), registryKeyPathSize);
        return true;
    }
    if (index == vendorValueQuery) {
        const float answer = core_.getVendorValue(option);
        // Copies bytes, so `data` need not be aligned for a float.
        std::memcpy(data, &answer, sizeof answer);
        return true;
    }
    return false;
}

void Vst2PluginAdapter::latencyChanged() {
    // The record must hold the new latency before the host is told to look at it again.
    effect_.latencySamples = core_.latency();
    host_.ioChanged();
}

void Vst2PluginAdapter::parameterChanged(int index) {
    // An index of -1 stands for all parameters: the stored values are read afresh and no
    // automation is sent. A single change goes to the host as automation.
    if (index == -1)
        parameterMap_.refreshAll();
    else
        automate(index, core_.getParameter(index).getValue());
}

// A program change raises this on the audio thread, where hosts do not expect it.
void Vst2PluginAdapter::updateDisplay() {
    if (core_.isCreatorThread())
        host_.updateDisplay();
}

} // namespace lumaris
