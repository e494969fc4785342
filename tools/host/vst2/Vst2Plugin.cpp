/*
 * Drives a plug-in through the function pointers of its VST 2.4 effect and answers the calls that
 * it makes back to the host. `process` cuts a block at its parameter changes; for each piece, the
 * time information is prepared first, then the MIDI events are sent and then the audio is
 * rendered. Calls from the plug-in arrive at a static function, which finds the instance through
 * `hostObject`. `start` has to come before `process`, since the sample rate it stores turns frames
 * into time.
 */
#include "tools/host/vst2/Vst2Plugin.h"

#include <algorithm>
#include <stdexcept>

namespace lumaris::host {

using vst2::HostOpcode;
using vst2::Opcode;

namespace {

constexpr std::size_t parameterTextSize = 32;

} // namespace

Vst2Plugin::Vst2Plugin(vst2::Entry entry) : entry_(entry), effect_(entry(hostCallback)) {
    // Throwing here keeps the destructor from running, so no close is sent to an effect that is
    // null or of another kind.
    if (!effect_ || effect_->magic != vst2::effectMagic)
        throw std::runtime_error("the library gave no VST 2.4 plug-in");
    // This comes before the open call, so that what the plug-in asks while opening reaches
    // `answer`.
    effect_->hostObject = this;
    dispatch(Opcode::open);
}

Vst2Plugin::~Vst2Plugin() {
    dispatch(Opcode::close);
}

std::intptr_t Vst2Plugin::dispatch(Opcode opcode, int index, std::intptr_t value, void* data, float option) {
    return effect_->dispatcher(effect_, opcode, index, value, data, option);
}

std::string Vst2Plugin::askText(Opcode opcode, std::size_t sizeLimit, int index, std::intptr_t value) {
    // The buffer is larger than the limit and filled with the guard, so that an overrun lands in
    // memory of our own and shows. With a limit of 32, the terminator must be among the first 32
    // bytes, which leaves 31 for the text, and everything after them must still be the guard.
    constexpr char guard = '\x7F';
    std::string buffer(sizeLimit + 256, guard);
    // If the plug-in writes nothing, the text is empty rather than an overrun.
    buffer[0] = '\0';
    dispatch(opcode, index, value, buffer.data());
    if (buffer.find('\0') >= sizeLimit || buffer.find_first_not_of(guard, sizeLimit) != std::string::npos)
        throw std::runtime_error("the plug-in overran a text buffer");
    return buffer.substr(0, buffer.find('\0'));
}

std::string Vst2Plugin::parameterName(int parameter) {
    return askText(Opcode::getParameterName, parameterTextSize, parameter);
}

float Vst2Plugin::value(int parameter) {
    return effect_->getParameter(effect_, parameter);
}

void Vst2Plugin::setValue(int parameter, float normalized) {
    effect_->setParameter(effect_, parameter, normalized);
}

std::string Vst2Plugin::textOf(int parameter, float normalized) {
    // The interface shows the text of the current value only. Any other value is set in a second
    // instance, so that asking for a text never changes the parameters of this one. The twin is
    // created when first needed and then kept.
    if (normalized == value(parameter))
        return askText(Opcode::getParameterDisplay, parameterTextSize, parameter);
    if (!twin_)
        twin_ = std::make_unique<Vst2Plugin>(entry_);
    twin_->setValue(parameter, normalized);
    return twin_->askText(Opcode::getParameterDisplay, parameterTextSize, parameter);
}

void Vst2Plugin::start(double sampleRate, int maximumFrames) {
    sampleRate_ = sampleRate;
    // The rate and the block size are set while the plug-in is still switched off. `stop` undoes
    // the last two steps in reverse order.
    dispatch(Opcode::setSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    dispatch(Opcode::setBlockSize, 0, maximumFrames);
    dispatch(Opcode::mainsChanged, 0, 1);
    dispatch(Opcode::startProcess);
}

void Vst2Plugin::stop() {
    dispatch(Opcode::stopProcess);
    dispatch(Opcode::mainsChanged, 0, 0);
}

void Vst2Plugin::process(const Block& block) {
    int start = 0;
    // The changes must be sorted by frame. In a block of 512 with changes at 0, 100 and 100, the
    // first is set before anything is rendered, then come frames 0 to 99, both other changes, and
    // frames 100 to 511.
    for (const Automation& change : block.automation) {
        if (change.frame > start) {
            processPiece(block, start, change.frame);
            start = change.frame;
        }
        setValue(change.parameter, change.normalized);
    }
    processPiece(block, start, block.frames);
}

void Vst2Plugin::processPiece(const Block& block, int start, int end) {
    // `getTime` answers from this member while the piece is processed. Without a transport it
    // stays empty and the plug-in gets a null pointer.
    time_.reset();
    if (const auto& transport = block.transport) {
        time_.emplace();
        time_->sampleRate = sampleRate_;
        time_->tempo = transport->tempo;
        // The transport holds for the start of the block, so a later piece needs its own position:
        // at 48000 Hz, a piece from frame 480 lies 0.01 seconds further on.
        time_->positionBeats = transport->after(start / sampleRate_).positionBeats;
        time_->flags = timeFlags | (transport->playing ? vst2::TimeInfo::playing : 0);
    }
    // The events belong to the next `processReplacing` call, so they have to be sent before it.
    sendMidi(block, start, end);

    // A missing side-chain stays null instead of becoming a null pointer plus an offset.
    const auto from = [start](float* samples) { return samples ? samples + start : nullptr; };
    float* inputs[] = {from(block.input[0]), from(block.input[1]), from(block.sideChain[0]), from(block.sideChain[1])};
    float* outputs[] = {from(block.output[0]), from(block.output[1])};
    effect_->processReplacing(effect_, inputs, outputs, end - start);
}

void Vst2Plugin::sendMidi(const Block& block, int start, int end) {
    midiEvents_.clear();
    // A message on the border of two pieces goes to the later one. The piece that reaches the end
    // of the block also takes messages at or beyond that end, so even a block of no frames
    // delivers its MIDI.
    for (const MidiMessage& message : block.midi)
        if (message.frame >= start && (message.frame < end || end == block.frames)) {
            vst2::MidiEvent& event = midiEvents_.emplace_back();
            event.type = vst2::EventType::midi;
            event.byteSize = sizeof event;
            // Offsets count from the piece: frame 300 becomes 200 in a piece that starts at 100.
            event.offsetFrames = message.frame - start;
            std::ranges::copy(message.bytes, event.bytes);
        }
    if (!midiEvents_.empty())
        sendEvents(midiEvents_);
}

// The list holds the addresses of the events, not copies, so they must stay in place until the
// audio has been processed. `sendMidi` therefore fills its member vector completely before it
// calls this.
void Vst2Plugin::sendEvents(std::span<vst2::MidiEvent> events) {
    eventList_ = {std::ssize(events), 0};
    for (vst2::MidiEvent& event : events)
        eventList_.push_back(reinterpret_cast<std::intptr_t>(&event));
    // A short list is padded with zeros to the full size of the declared structure.
    eventList_.resize(std::max(eventList_.size(), sizeof(vst2::EventList) / sizeof(std::intptr_t)));
    dispatch(Opcode::processEvents, 0, 0, eventList_.data());
}

void Vst2Plugin::idle() {
    dispatch(Opcode::editorIdle);
}

Size Vst2Plugin::editorSize() {
    vst2::EditorRect* rect = nullptr;
    if (!dispatch(Opcode::getEditorRect, 0, 0, static_cast<void*>(&rect)) || !rect)
        throw std::runtime_error("the plug-in has no editor");
    return {rect->right - rect->left, rect->bottom - rect->top};
}

bool Vst2Plugin::openEditor(void* parentWindow) {
    return dispatch(Opcode::openEditor, 0, 0, parentWindow) != 0;
}

void Vst2Plugin::closeEditor() {
    dispatch(Opcode::closeEditor);
}

std::intptr_t Vst2Plugin::hostCallback(vst2::Effect* effect, HostOpcode opcode, std::int32_t index, std::intptr_t value,
                                       void* data, float option) {
    // The plug-in may ask for the version while its entry function still runs, before there is an
    // effect to look up.
    if (opcode == HostOpcode::version)
        return vst2::interfaceVersion;
    if (!effect || !effect->hostObject)
        return 0;
    return static_cast<Vst2Plugin*>(effect->hostObject)->answer(opcode, index, value, data, option);
}

std::intptr_t Vst2Plugin::answer(HostOpcode opcode, int index, std::intptr_t value, const void* data, float option) {
    switch (opcode) {
    case HostOpcode::beginEdit: record({Edit::Kind::begin, index}); return 1;
    case HostOpcode::automate: record({Edit::Kind::perform, index, option}); return 0;
    case HostOpcode::endEdit: record({Edit::Kind::end, index}); return 1;
    case HostOpcode::updateDisplay: record({Edit::Kind::allChanged}); return 1;
    // The pointer leads into `time_` and is good until the next piece replaces it.
    case HostOpcode::getTime: return time_ ? reinterpret_cast<std::intptr_t>(&*time_) : 0;
    case HostOpcode::canDo:
        if (std::string_view(static_cast<const char*>(data)) != "sizeWindow")
            return 0;
        // In VST 2.4, 1 means yes, -1 means no and 0 means that the host does not know.
        return resizeWindow ? 1 : -1;
    case HostOpcode::sizeWindow:
        if (!resizeWindow)
            return 0;
        // The width arrives as the index and the height as the value.
        resizeWindow({index, static_cast<int>(value)});
        return 1;
    default: return 0;
    }
}

} // namespace lumaris::host
