/*
 * Drives a VST 3 plug-in as a host does: it makes the processor and controller from the factory,
 * joins them and carries values between them. Edits gather in forProcessor_ until process turns
 * them, together with automation and MIDI, into the block's input changes and notes. Automation
 * and the processor's own changes gather in forController_ until idle hands them to the
 * controller. exchangeMutex_ guards both maps, which process shares with idle and the edits.
 * Blocks need a start before them, and the editor's view exists from its first use until
 * closeEditor.
 */
#include "tools/host/vst3/Vst3Plugin.h"

#include "tools/host/vst3/HostApplication.h"
#include "tools/host/vst3/MemoryStream.h"

#include <stdexcept>

namespace lumaris::host {

using namespace vst3;

namespace {

enum MidiStatus { noteOff = 0x80, noteOn = 0x90, controlChange = 0xB0, channelPressure = 0xD0, pitchBend = 0xE0 };

void require(bool success, const char* action) {
    if (!success)
        throw std::runtime_error(std::string("the VST 3 plug-in failed to ") + action);
}

// Takes the first class of the processor category and tries no later one if that cannot be made.
// Without such a class the Ref is empty.
Ref<IComponent> createComponent(IPluginFactory& factory) {
    for (int index = 0; index < factory.countClasses(); ++index)
        if (ClassInfo info{}; factory.getClassInfo(index, &info) == Result::ok && info.category == processorCategory)
            return createInstance<IComponent>(factory, info.classId);
    return {};
}

Ref<IPluginFactory> openFactory(GetFactory getFactory) {
    auto factory = Ref<IPluginFactory>::adopt(getFactory());
    // Checked here because the constructor's initialiser list dereferences the factory straight
    // afterwards.
    require(static_cast<bool>(factory), "give its factory");
    return factory;
}

std::string narrow(std::u16string_view text) {
    // Each UTF-16 unit is cut to one char, so only plain ASCII text is sure to come through
    // unchanged.
    return {text.begin(), text.end()};
}

Size sizeOf(const ViewRect& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

/// The middle of a 7-bit step, which comes back as the same step when a plug-in truncates it.
float fromSevenBits(int value) {
    // Step 64 becomes 64.5 / 127 = 0.508, and 0.508 * 127 truncates to 64 again. Step 127 would
    // give 1.004, hence the limit.
    return std::min((static_cast<float>(value) + 0.5f) / 127, 1.0f);
}

} // namespace

Vst3Halves::Vst3Halves(IPluginFactory& factory)
    : component(createComponent(factory)), processor(query<IAudioProcessor>(component.get())) {
    const auto application = makeRef<HostApplication>();
    // The test of processor comes first, so that initialize is not reached without one.
    require(processor && component->initialize(application.get()) == Result::ok, "make its processor");

    Id controllerClass{};
    component->getControllerClassId(&controllerClass);
    controller = createInstance<IEditController>(factory, controllerClass);
    require(controller && controller->initialize(application.get()) == Result::ok, "make its controller");
}

// Each half is told of the other, since a connection carries messages one way only.
void Vst3Halves::connect() const {
    const auto first = query<IConnectionPoint>(component.get());
    const auto second = query<IConnectionPoint>(controller.get());
    require(first && second && first->connect(second.get()) == Result::ok && second->connect(first.get()) == Result::ok,
            "connect its halves");
}

// Needs an earlier successful connect, which proved that both halves have a connection point;
// nothing is tested here.
void Vst3Halves::disconnect() const {
    const auto first = query<IConnectionPoint>(component.get());
    const auto second = query<IConnectionPoint>(controller.get());
    first->disconnect(second.get());
    second->disconnect(first.get());
}

std::string saveState(IComponent& component) {
    MemoryStream stream;
    require(component.getState(&stream) == Result::ok, "save its state");
    return stream.bytes;
}

Result restoreState(IComponent& component, const std::string& state) {
    // The stream works on its own copy and starts at position 0, so the caller's string stays as
    // it is.
    MemoryStream stream(state);
    return component.setState(&stream);
}

/// What the controller and its view call in the host.
class Vst3Plugin::Callbacks final : public Object<IComponentHandler, IPlugFrame> {
public:
    explicit Callbacks(Vst3Plugin& plugin) : plugin_(plugin) {}

    Result beginEdit(ParameterId id) override { return report(Edit::Kind::begin, id); }
    Result endEdit(ParameterId id) override { return report(Edit::Kind::end, id); }

    Result performEdit(ParameterId id, double normalized) override {
        // An edit made in the editor goes to the processor as well as into the record, because the
        // two halves share no values themselves.
        plugin_.sendToProcessor(id, normalized);
        return report(Edit::Kind::perform, id, normalized);
    }

    Result restartComponent(Restart reason) override {
        if (reason == Restart::parameterValuesChanged)
            plugin_.record({Edit::Kind::allChanged});
        return Result::ok;
    }

    Result resizeView(IPlugView* view, ViewRect* rect) override {
        // No resizeWindow means that the window does not follow, so the view is refused and keeps
        // its size.
        if (!plugin_.resizeWindow)
            return Result::no;
        // Like some real hosts, this one sees nothing to do when the view already reports the new size.
        if (ViewRect present{}; view->getSize(&present) == Result::ok && sizeOf(present) == sizeOf(*rect))
            return Result::ok;
        // The window changes first, so that the view lays itself out in space that already exists.
        plugin_.resizeWindow(sizeOf(*rect));
        return view->onSize(rect);
    }

private:
    // Records the parameter's place in ids_ instead of its id: with ids 7, 12 and 30, an edit of
    // 12 is reported as parameter 1.
    Result report(Edit::Kind kind, ParameterId id, double normalized = 0) {
        const auto& ids = plugin_.ids_;
        plugin_.record(
            {kind, static_cast<int>(std::ranges::find(ids, id) - ids.begin()), static_cast<float>(normalized)});
        return Result::ok;
    }

    Vst3Plugin& plugin_;
};

// The members are made in the order of their declaration, so the factory is there before the
// halves and is released after them.
Vst3Plugin::Vst3Plugin(GetFactory getFactory)
    : factory_(openFactory(getFactory)), halves_(*factory_), callbacks_(makeRef<Callbacks>(*this)) {
    halves_.connect();
    // The controller starts from the processor's actual state, so both agree before the first
    // edit.
    MemoryStream initialState(state());
    controller().setComponentState(&initialState);
    // Set after the state is handed over, so the controller has no handler to call while it takes
    // that state in.
    controller().setComponentHandler(callbacks_.get());

    for (int index = 0; index < controller().getParameterCount(); ++index) {
        ParameterInfo info{};
        require(controller().getParameterInfo(index, &info) == Result::ok, "describe a parameter");
        ids_.push_back(info.id);
    }
    // The mapping is optional; without it idOfController_ stays empty and controller messages have
    // no effect. Only bus 0 and channel 0 are asked, and the answer serves all channels. The upper
    // limit is included because pitch bend is looked up under a number of its own.
    if (const auto mapping = query<IMidiMapping>(&controller()))
        for (std::int16_t number = 0; number <= pitchBendController; ++number)
            if (ParameterId id = 0; mapping->getMidiControllerAssignment(0, 0, number, &id) == Result::ok)
                idOfController_[number] = id;

    // Buses of a VST 3 plug-in are inactive until the host activates them, and this has to come
    // before setActive in start.
    for (const Media media : {Media::audio, Media::event})
        for (const Direction direction : {Direction::input, Direction::output})
            for (int bus = 0; bus < component().getBusCount(media, direction); ++bus)
                component().activateBus(media, direction, bus, true);
}

// Takes things down in the reverse order of their making. The view has to go before its controller
// terminates, processing has to end before the component does, and the halves must let go of each
// other while both still work.
Vst3Plugin::~Vst3Plugin() {
    closeEditor();
    stop();
    halves_.disconnect();
    controller().terminate();
    component().terminate();
}

std::string Vst3Plugin::parameterName(int parameter) {
    ParameterInfo info{};
    controller().getParameterInfo(parameter, &info);
    return narrow(info.title);
}

float Vst3Plugin::value(int parameter) {
    return static_cast<float>(controller().getParamNormalized(ids_.at(parameter)));
}

void Vst3Plugin::setValue(int parameter, float normalized) {
    // The host's own change is not reported back through the handler, so the controller and the
    // processor are both told here. The checked access comes first, so a bad number throws before
    // anything changes.
    controller().setParamNormalized(ids_.at(parameter), normalized);
    sendToProcessor(ids_[parameter], normalized);
}

std::string Vst3Plugin::textOf(int parameter, float normalized) {
    Text shown{};
    // Only formats the given value; the parameter keeps its own.
    controller().getParamStringByValue(ids_.at(parameter), normalized, shown);
    return narrow(shown);
}

std::string Vst3Plugin::state() const {
    return saveState(component());
}

bool Vst3Plugin::setState(const std::string& state) const {
    // The processor decides: if it refuses the state, the controller is left alone and the two
    // still match.
    if (restoreState(component(), state) != Result::ok)
        return false;
    // A second stream, because the processor has read the first and the controller must begin at
    // position 0.
    MemoryStream stream(state);
    controller().setComponentState(&stream);
    return true;
}

void Vst3Plugin::start(double sampleRate, int maximumFrames) {
    const Arrangement stereo[] = {Arrangement::stereo, Arrangement::stereo};
    const ProcessSetup setup{ProcessMode::realtime, SampleSize::float32, maximumFrames, sampleRate};
    // The order matters: arrangements and setup are only allowed while the component is inactive,
    // and setProcessing only once it is active. The chain ends at the first step that fails.
    require(processor().setBusArrangements(stereo, 2, stereo, 1) == Result::ok &&
                processor().setupProcessing(&setup) == Result::ok && component().setActive(true) == Result::ok &&
                processor().setProcessing(true) == Result::ok,
            "start");
    sampleRate_ = sampleRate;
    // Set last, so that stop acts, and sendToProcessor queues, only after a start that succeeded.
    started_ = true;
}

void Vst3Plugin::stop() {
    // Clearing the flag while reading it makes a second stop do nothing, as when the destructor
    // follows an explicit stop.
    if (std::exchange(started_, false)) {
        processor().setProcessing(false);
        component().setActive(false);
    }
}

void Vst3Plugin::process(const Block& block) {
    collectChanges(block);

    StereoPointers input = block.input;
    StereoPointers sideChain = block.sideChain;
    StereoPointers output = block.output;
    // The main input, the side chain and the single output must match the arrangements set in
    // start, and the bus counts in `data` as well.
    AudioBusBuffers inputs[] = {{2, 0, input.data()}, {2, 0, sideChain.data()}};
    AudioBusBuffers outputs[] = {{2, 0, output.data()}};

    ProcessContext context{};
    if (block.transport) {
        // The flags tell the processor which fields hold values. A stopped transport still has a
        // valid tempo and position but lacks the playing flag.
        context.state = ProcessContext::tempoValid | ProcessContext::positionValid |
                        (block.transport->playing ? +ProcessContext::playing : 0);
        context.sampleRate = sampleRate_;
        context.tempo = block.transport->tempo;
        context.positionBeats = block.transport->positionBeats;
    }

    ProcessData data{.mode = ProcessMode::realtime,
                     .sampleSize = SampleSize::float32,
                     .frames = block.frames,
                     .inputBusCount = 2,
                     .outputBusCount = 1,
                     .inputs = inputs,
                     .outputs = outputs,
                     .inputChanges = &inputChanges_,
                     .outputChanges = offersOutputChanges ? &outputChanges_ : nullptr,
                     .inputEvents = &notes_,
                     .outputEvents = nullptr,
                     .context = block.transport ? &context : nullptr};
    // No lock is held during this call. An edit made meanwhile goes through sendToProcessor, which
    // takes the same mutex and would wait for the whole block, or forever on the same thread.
    require(processor().process(&data) == Result::ok, "process a block");

    const std::lock_guard lock(exchangeMutex_);
    // The numbers were checked by `at` in collectChanges. Several points of one parameter leave
    // the last in the list, since the controller shows a single value.
    for (const Automation& change : block.automation)
        forController_[ids_[change.parameter]] = change.normalized;
    // Comes after the automation, so the processor's own value wins for the same parameter. If the
    // processor was offered no list, the queues are still empty from collectChanges.
    for (const ValueQueue& queue : outputChanges_.queues)
        if (!queue.points.empty())
            forController_[queue.parameter] = queue.points.back().normalized;
}

void Vst3Plugin::collectChanges(const Block& block) {
    inputChanges_.queues.clear();
    outputChanges_.queues.clear();
    notes_.events.clear();

    const std::lock_guard lock(exchangeMutex_);
    // The map keeps the latest edit of each parameter: 0.2 and then 0.7 before a block become one
    // point of 0.7 at frame 0. The exchange empties it, so an edit is sent once.
    for (const auto& [id, normalized] : std::exchange(forProcessor_, {}))
        inputChanges_.add(id, 0, normalized);
    for (const Automation& change : block.automation)
        inputChanges_.add(ids_.at(change.parameter), change.frame, change.normalized);
    for (const MidiMessage& message : block.midi)
        addMidi(message);
}

void Vst3Plugin::addMidi(const MidiMessage& message) {
    const auto [status, first, second] = message.bytes;
    // The low half of the status is the channel and the high half the kind: 0x93 is a note-on for
    // channel 3.
    const auto channel = static_cast<std::int16_t>(status & 0x0F);
    switch (status & 0xF0) {
    case noteOn: return notes_.addNoteOn(message.frame, channel, first, fromSevenBits(second));
    case noteOff: return notes_.addNoteOff(message.frame, channel, first, fromSevenBits(second));
    case controlChange: return addController(message, first, second / 127.0);
    case channelPressure: return addController(message, aftertouchController, first / 127.0);
    // Two 7-bit halves make 14 bits, the low one first. The centre, 0 and 64, gives 8192.5 / 16383
    // = 0.50003, which truncates back to 8192.
    case pitchBend: return addController(message, pitchBendController, (second * 128 + first + 0.5) / 16383);
    default: return;
    }
}

void Vst3Plugin::addController(const MidiMessage& message, int controllerNumber, double normalized) {
    // Controllers that the plug-in did not map are dropped. The limit is for the top of the pitch
    // bend, where the half step goes beyond 1.
    if (const auto mapped = idOfController_.find(controllerNumber); mapped != idOfController_.end())
        inputChanges_.add(mapped->second, message.frame, std::min(normalized, 1.0));
}

void Vst3Plugin::sendToProcessor(ParameterId id, double normalized) {
    const std::lock_guard lock(exchangeMutex_);
    // While stopped there is no block to collect the value, so it is dropped and not kept for a
    // later start.
    if (started_)
        forProcessor_[id] = normalized;
}

void Vst3Plugin::idle() {
    std::unique_lock lock(exchangeMutex_);
    const Values values = std::exchange(forController_, {});
    // Unlocked before the controller is called, since a controller that answers with an edit would
    // lock the mutex again on this thread.
    lock.unlock();
    for (const auto& [id, normalized] : values)
        controller().setParamNormalized(id, normalized);
}

IPlugView& Vst3Plugin::view() {
    // Made on first use, so editorSize can ask for the size before openEditor attaches the same
    // view.
    if (!view_)
        view_ = Ref<IPlugView>::adopt(controller().createView(editorViewName));
    require(view_ && view_->isPlatformTypeSupported(windowsPlatformType) == Result::ok, "make its editor");
    return *view_;
}

Size Vst3Plugin::editorSize() {
    ViewRect rect{};
    view().getSize(&rect);
    return sizeOf(rect);
}

bool Vst3Plugin::openEditor(void* parentWindow) {
    // The frame is set before attaching, so that the view can already reach its host while it
    // opens.
    view().setFrame(callbacks_.get());
    return view().attached(parentWindow, windowsPlatformType) == Result::ok;
}

void Vst3Plugin::closeEditor() {
    // view_ is emptied first, so a second call does nothing and a later opening makes a new view.
    // The old one is released at the end of this block, after it has let go of the frame.
    if (const auto closing = std::exchange(view_, {})) {
        closing->removed();
        closing->setFrame(nullptr);
    }
}

} // namespace lumaris::host
