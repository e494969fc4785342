/*
 * Provides a minimal plug-in for testing the framework, a log of what it reports to host and
 * editor, and a builder for preset files. Parameters feed the engine, whose graph process runs;
 * the engine and the note handlers write to one trace, which shows how a block was divided around
 * the notes. NoticeLog attaches itself to a plug-in in both roles and gathers the notices until
 * they are taken.
 */
#include "tests/support/framework/TestPlugin.h"

#include "base/files/BinaryDataWriter.h"
#include "framework/setup/PluginGlobals.h"

#include <utility>

namespace lumaris::support {

// The source at the end of the left channel. It passes on the level's block instead of filling its
// own buffer, and traces the length asked of it. The right channel is wired to its own side-chain
// input.
class TestPlugin::Engine final : public wave::Source {
public:
    explicit Engine(TestPlugin& plugin)
        : Source(plugin.environment()), plugin_(plugin), level_(plugin.environment(), 0), left_(plugin),
          right_(plugin) {
        registerForReset();
        plugin.level.addTarget(level_);
        left_.setOutput(this);
        right_.setOutput(&right_.sideChainInput());
    }

    void reset() noexcept override { ++plugin_.engineResets; }

private:
    wave::Block produce(wave::Buffer&, int samples, wave::Mode) noexcept override {
        plugin_.record(std::to_string(samples));
        return level_.pullOutput(samples);
    }

    TestPlugin& plugin_;
    FloatParameterSource level_;
    Channel left_;
    Channel right_;
};

TestPlugin::TestPlugin() {
    level.setRange(0, 1, 0.25f);
    mode.setRange(0, 4, 2);
    mode.addTarget(engineMode);

    initInstance("Lumaris", 128);
    engine_ = std::make_unique<Engine>(*this);

    ParameterCollection& tone = addComponentCollections(toneKind, 1).front();
    tone.addParameter(mode);
    tone.addParameter(level);
    nonPresetCollection().addParameter(keptSwitch);
    setMidiStateParameter(receiveMidiSwitch);
    setBypassParameter(bypassSwitch);

    applyAllParameters();
    loadDefaultPreset();
}

TestPlugin::~TestPlugin() {
    // The engine and the parameters still exist here, as members are destroyed after this body has
    // run.
    closeInstance();
}

void TestPlugin::setupGlobals(PluginGlobals& globals) {
    globals.setPresetFileVersion(presetVersion);
    globals.addOlderVersionPresetFolder(1);
    globals.addComponentPresetManager("Tone", ".tone");
}

void TestPlugin::transportChanged(float tempo, float position) {
    tempoBpm = tempo;
    positionBeats = position;
}

void TestPlugin::noteOn(int note, float /*velocity*/) {
    record("on" + std::to_string(note));
}

void TestPlugin::noteOff(int note, float /*velocity*/) {
    record("off" + std::to_string(note));
}

void TestPlugin::record(const std::string& entry) {
    trace += (trace.empty() ? "" : " ") + entry;
}

std::vector<float> TestPlugin::render(int samples, float input) {
    std::vector<float> left(samples, input);
    // Twice the input makes the side chain distinguishable from the main signal in the right
    // output.
    const std::vector<float> sideChain(samples, 2 * input);
    rightOutput = left;
    const float* const inputs[] = {left.data(), rightOutput.data(), sideChain.data(), sideChain.data()};
    float* const outputs[] = {left.data(), rightOutput.data()};

    // The trace covers one render, so read it before the next.
    trace.clear();
    process({.inputs = inputs, .outputs = outputs, .samples = samples, .inputIsSilent = input == 0});
    return left;
}

void TestPlugin::receiveMidi(int status, int data1, int data2) {
    queueMidiEvent(
        {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2)});
    // A block of no samples gets the message handled without any audio. It also clears the trace
    // and leaves rightOutput empty.
    render(0);
}

// The plug-in must outlive the log, whose destructor detaches it from both roles again.
NoticeLog::NoticeLog(GenericPlugin& plugin) : plugin_(plugin) {
    plugin_.setAdapter(this);
    plugin_.setListener(this);
}

NoticeLog::~NoticeLog() {
    plugin_.setAdapter(nullptr);
    plugin_.setListener(nullptr);
}

std::string NoticeLog::take() {
    return std::exchange(notices_, {});
}

void NoticeLog::notify(int code, int argument) {
    if (code == NotifyParameterChanged)
        record("editor " + std::to_string(argument));
    else
        record(code == NotifyPresetChanged ? "editor preset" : "editor MIDI");
}

void NoticeLog::record(const std::string& notice) {
    notices_ += (notices_.empty() ? "" : ", ") + notice;
}

Bytes presetFile(std::string_view tag, int version, const std::vector<float>& values, std::optional<int> count) {
    BinaryDataWriter writer;
    writer.writeHeader(tag, version);
    // The count may contradict the values, for files that are cut short or too long: a count of 10
    // with three values promises seven that are not there.
    writer.writeInt(count.value_or(static_cast<int>(values.size())));
    for (const float value : values)
        writer.writeFloat(value);
    return writer.bytes();
}

} // namespace lumaris::support
