#pragma once

#include "audio/ramps/FloatParameterSource.h"
#include "base/Bytes.h"
#include "framework/core/GenericPlugin.h"
#include "framework/parameters/EngineParameters.h"

#include <string>
#include <vector>

namespace lumaris::support {

/// The smallest product there can be. Its left channel puts out the level parameter, its right one the side chain.
class TestPlugin : public GenericPlugin {
public:
    static constexpr int presetVersion = 5;
    static constexpr int toneKind = 0;

    TestPlugin();
    ~TestPlugin() override;

    std::string getPluginId() const override { return "Test"; }
    bool isEffect() const override { return effect; }
    bool hasSideChain() const override { return true; }
    int getTailSize() const override { return tailSize; }
    void noteOn(int note, float velocity) override;
    void noteOff(int note, float velocity) override;

    using GenericPlugin::setLatency;

    /// Processes one block in place, the side chain being the input times two, and returns the left channel.
    std::vector<float> render(int samples, float input = 0);
    /// Queues a message and has it decoded.
    void receiveMidi(int status, int data1, int data2);

    FloatParamPluginParameter level{*this, "Level"};
    /// The one component is this and the level.
    PropPluginParameter<int> mode{*this, "Mode"};
    PropPluginParameter<bool> keptSwitch{*this, "Kept"};
    PropPluginParameter<MidiState> receiveMidiSwitch{*this, "Receive Midi"};
    PropPluginParameter<bool> bypassSwitch{*this, "Bypass"};

    bool effect = true;
    int tailSize = endlessTail;

    Property<int> engineMode;
    std::vector<float> rightOutput;
    float tempoBpm = 0;
    float positionBeats = 0;
    int engineResets = 0;
    /// The length of each piece that the graph ran for, and the notes between them: "50 on60 50".
    std::string trace;

private:
    class Engine;

    void setupGlobals(PluginGlobals& globals) override;
    void transportChanged(float tempo, float position) override;
    void record(const std::string& entry);

    std::unique_ptr<Engine> engine_;
};

/// Writes down all that a core tells its host and its editor, such as "host 3" and "editor preset".
class NoticeLog final : public GenericPlugin::Adapter, public GenericPlugin::Listener {
public:
    explicit NoticeLog(GenericPlugin& plugin);
    ~NoticeLog();

    /// The notices since the last call, separated by commas.
    std::string take();

private:
    void latencyChanged() override { record("host latency"); }
    void parameterChanged(int index) override { record("host " + std::to_string(index)); }
    void updateDisplay() override { record("host preset"); }
    void notify(int code, int argument) override;
    void record(const std::string& notice);

    GenericPlugin& plugin_;
    std::string notices_;
};

/// The bytes of a preset file. `count` is that of the values unless given.
Bytes presetFile(std::string_view tag, int version, const std::vector<float>& values, std::optional<int> count = {});

} // namespace lumaris::support
