#pragma once

#include "base/LockFreeQueue.h"
#include "framework/core/BypassProcessor.h"
#include "framework/core/ChangeNotifier.h"
#include "framework/core/ParameterQueue.h"
#include "framework/core/PluginChannel.h"
#include "framework/core/Transport.h"
#include "framework/midi/MidiDecoder.h"
#include "framework/parameters/AbstractPluginParameter.h"
#include "framework/parameters/ParameterCollection.h"
#include "framework/state/CompareStates.h"
#include "framework/state/CurrentPreset.h"
#include "framework/state/UndoHistory.h"

#include <ctime>
#include <memory>
#include <span>
#include <thread>

namespace lumaris {

class AsyncEventQueue;
class MidiControllerMap;
class MidiVirtualPluginParameter;
class PluginGlobals;
class PluginSettings;
class PresetManager;
class VersionInfo;
struct Preset;

/// The host-independent core of a plug-in, from which a product derives. A host adapter drives it and listens as its
/// Adapter; the editor listens as its Listener.
///
/// A product's constructor creates its parameters, calls initInstance, builds its graph and channels, and ends with
/// applyAllParameters and loadDefaultPreset. Its destructor calls closeInstance. Instances are created and destroyed
/// one at a time, on the host's main thread.
///
/// Parameters may be set, and MIDI queued, on any thread; both reach the audio thread through lock-free queues.
class GenericPlugin : public GenericParameterOwner {
public:
    using Adapter = PluginAdapter;
    using Listener = PluginListener;
    using Channel = PluginChannel;
    using Settings = PluginSettings;
    using State = PluginState;
    using ParameterChange = lumaris::ParameterChange;
    using enum PluginListener::Notice;

    enum class Category { effect, instrument, filter, delay, dynamics, equaliser, distortion, analyser };
    enum class MidiState { enabled, disabled };

    static constexpr int endlessTail = -1;
    /// In place of a component kind: the presets of the whole plug-in.
    static constexpr int mainPresets = -1;

    ~GenericPlugin() override;

    // What the product is.

    /// Four characters; also the tag of its preset files.
    virtual std::string getPluginId() const = 0;
    virtual std::tm getReleaseDate() const { return {}; }
    virtual Category getCategory() const { return isEffect() ? Category::effect : Category::instrument; }
    virtual bool isEffect() const { return true; }
    virtual bool supportsMono() const { return false; }
    virtual bool hasSideChain() const { return false; }
    /// How many samples the engine goes on sounding after its input has fallen silent.
    virtual int getTailSize() const { return endlessTail; }
    /// The answer to the maker's own VST 2 query.
    virtual float getVendorValue(float /*argument*/) const { return 1; }

    virtual bool hasEditor() const { return false; }
    virtual int getEditorWidth() const { return 0; }
    virtual int getEditorHeight() const { return 0; }
    virtual int getMaximumEditorWidth() const { return getEditorWidth(); }
    virtual int getMaximumEditorHeight() const { return getEditorHeight(); }

    // Host and editor.

    /// These return once no call into the previous observer is running. Null disconnects.
    void setAdapter(Adapter* adapter) { notifier_.setAdapter(adapter); }
    void setListener(Listener* listener) { notifier_.setListener(listener); }
    Adapter* adapter() const { return notifier_.adapter(); }
    Listener* listener() const { return notifier_.listener(); }
    bool isCreatorThread() const { return std::this_thread::get_id() == creatorThread_; }

    // Parameters.

    void beginUpdate() final { notifier_.beginUpdate(); }
    void endUpdate() final { notifier_.endUpdate(); }
    AbstractPluginParameter& getParameter(int index) const final { return parameters_[index]; }
    int getParameterCount() const final { return parameters_.size(); }
    int getGroup() const final { return 0; }
    void parameterChanged(int index, float value, ChangeSource source) final;
    int addParameter(AbstractPluginParameter& parameter) final { return parameters_.addParameter(parameter); }
    int addGroup(std::string_view name) final;

    /// Group 0 is the unnamed one, for parameters outside any set.
    int getGroupCount() const { return static_cast<int>(groupNames_.size()); }
    const std::string& getGroupName(int group) const { return groupNames_[group]; }
    /// The parameter count of each earlier version of the product, oldest first.
    std::span<const int> layoutEnds() const { return layoutEnds_; }

    /// Called on the editing thread before a change is queued, and by the editor before it hands one to the host.
    virtual void onParameterChange(int /*index*/, float /*value*/, ChangeSource /*source*/) {}

    /// Makes the values set so far land without gliding. Call it last in the update bracket of a wholesale change.
    void queueJumpMarker() { parameterQueue_.pushJumpMarker(); }

    // Processing. These belong to the audio thread, or to any thread while that is stopped.

    wave::Environment& environment() const { return *environment_; }

    int channelCount() const { return channelCount_; }
    void setChannelCount(int count) { channelCount_ = count; }
    bool usesSideChain() const { return hasSideChain() && sideChainEnabled_; }
    void setSideChainEnabled(bool enabled) { sideChainEnabled_ = enabled; }
    int latency() const { return latencySamples_; }

    /// The host starts or resumes processing.
    virtual void reset();
    void setBypassSource(bool on, BypassSource source) noexcept { bypass_->setSource(source, on); }
    /// Once per host block, before the one or more calls of process that cover it.
    void updateTransport(float tempoBpm, float hostPositionBeats) noexcept;
    /// Returns whether the graph ran; if not, a silent input gave a silent output. Leaves denormals flushed to zero.
    bool process(const HostBlock& block) noexcept;

    // MIDI.

    MidiState midiState() const { return midiState_; }
    /// Null if the product has no switch for MIDI.
    AbstractPluginParameter* midiStateParameter() const { return midiStateParameter_; }
    /// For the next call of process. Events must come in order of time, and are dropped while MIDI is disabled.
    void queueMidiEvent(const MidiEvent& event);
    AbstractMusicEventReceiver& eventReceiver() const { return *eventReceiver_; }

    /// Audio thread. Velocities are 0..1.
    virtual void noteOn(int /*note*/, float /*velocity*/) {}
    virtual void noteOff(int /*note*/, float /*velocity*/) {}

    std::span<MidiVirtualPluginParameter* const> virtualParameters() const { return virtualParameters_; }
    /// Null unless `index` is that of a MIDI-only parameter.
    MidiVirtualPluginParameter* findVirtualParameter(int index) const;
    /// Takes an entry of the controller map, and ignores one that names no parameter.
    void setParameterFromMidi(int index, float normalized);

    // Presets and states.

    virtual std::string getDefaultPresetName() const { return isEffect() ? "Default Setting" : "Default Sound"; }
    virtual std::string getPresetExtension() const { return ".kvp"; }
    virtual int getComponentPresetVersion(int /*kind*/) const { return 1; }

    /// If one of these fails, nothing has changed.
    [[nodiscard]] bool loadPreset(const Preset& preset);
    [[nodiscard]] bool savePreset(const Preset& preset);
    [[nodiscard]] bool saveAsDefault();
    /// For a host that names the sound. A name that agrees with the current one in its first `length` bytes is ignored.
    void setPresetName(std::string_view name, int length = -1);

    CurrentPreset& currentPreset() { return currentPreset_; }
    const CurrentPreset& currentPreset() const { return currentPreset_; }
    State captureState() const;
    void restoreState(const State& state);
    UndoHistory& undoHistory() { return undoHistory_; }
    CompareStates& compareStates() { return compareStates_; }

    int componentKindCount() const { return static_cast<int>(componentCollections_.size()); }
    /// One collection for each instance of that kind of component.
    std::span<ParameterCollection> componentCollections(int kind) { return componentCollections_[kind]; }

    // What all instances share. The rest of it is reached through globals().

    PluginGlobals& globals() const { return *globals_; }
    Settings& settings() const;
    const VersionInfo& versionInfo() const;
    MidiControllerMap& midiControllerMap() const;
    PresetManager& getPresetManager(int kind = mainPresets) const;

protected:
    GenericPlugin();

    /// Creates the environment and, for the first instance, everything that instances share.
    void initInstance(std::string_view productName, int baseBlockSize);
    /// The last instance saves and releases what is shared. The environment outlives all members of the product.
    void closeInstance();

    /// For the first instance, in this order, before the settings are read.
    virtual std::unique_ptr<Settings> createSettings();
    virtual void setupGlobals(PluginGlobals& /*globals*/) {}
    /// For the last instance, to release what setupGlobals created.
    virtual void releaseGlobals() {}

    virtual std::unique_ptr<AbstractMusicEventReceiver> createEventReceiver();

    /// Gives a kind of component `count` empty collections for the product to fill.
    std::span<ParameterCollection> addComponentCollections(int kind, int count);
    /// Parameters that keep their values when a preset is loaded, but for the default preset of a new instance.
    ParameterCollection& nonPresetCollection() { return nonPresetParameters_; }
    void setMidiStateParameter(AbstractPluginParameter& parameter) { midiStateParameter_ = &parameter; }
    void setBypassParameter(AbstractPluginParameter& parameter) { bypassParameter_ = &parameter; }
    void addLayoutEnd(int parameterCount) { layoutEnds_.push_back(parameterCount); }
    /// Any thread; the adapter is told on the thread that created the core.
    void setLatency(int samples);

    /// Hands every current value to the engine, bypassing the queue.
    void applyAllParameters();
    void loadDefaultPreset();

    /// Sets the values from a file, or else changes nothing. A program change calls this on the audio thread.
    virtual bool loadPresetFile(const std::string& path);

    /// Audio thread, after a parameter's value has reached the engine. An override calls this one first.
    virtual void parameterApplied(int index);
    /// Audio thread, once per host block.
    virtual void transportChanged(float /*tempoBpm*/, float /*positionBeats*/) {}
    /// The sample rate has changed.
    virtual void environmentChanged() {}

private:
    friend BypassProcessor;
    friend PluginChannel;
    friend MidiVirtualPluginParameter;

    static constexpr int initialMidiNodes = 1024;

    void addChannel(Channel& channel) { channels_.push_back(&channel); }
    int addVirtualParameter(MidiVirtualPluginParameter& parameter);

    void applyParameter(int index, float value);
    void applyQueuedParameters();
    void setInputBuffers(const HostBlock& block) noexcept;
    bool processUpTo(const HostBlock& block, int& position, int end) noexcept;
    /// Pulls the output of each channel for this cycle. A channel without an output, or beyond the
    /// product's, gives silence.
    void getChannelOutputs(std::span<const float*> outputs, int samples) noexcept;

    bool loadPreset(const Preset& preset, ParameterCollection& keptParameters);
    void makeCurrent(const Preset& preset);
    std::string defaultPresetPath() const;

    const std::thread::id creatorThread_ = std::this_thread::get_id();
    PluginGlobals* globals_ = nullptr;
    ChangeNotifier notifier_;
    std::unique_ptr<AsyncEventQueue> latencyNotices_;

    ParameterCollection parameters_{*this};
    ParameterCollection nonPresetParameters_{*this};
    std::vector<std::vector<ParameterCollection>> componentCollections_;
    std::vector<std::string> groupNames_{""};
    std::vector<int> layoutEnds_;
    ParameterQueue parameterQueue_;

    std::unique_ptr<wave::Environment> environment_;
    std::vector<Channel*> channels_;
    int channelCount_ = HostBlock::maximumChannels;
    bool sideChainEnabled_ = true;
    std::atomic<int> latencySamples_ = 0;
    Transport transport_;
    std::unique_ptr<BypassProcessor> bypass_;
    AbstractPluginParameter* bypassParameter_ = nullptr;

    LockFreeQueue<MidiEvent> midiQueue_{initialMidiNodes};
    std::unique_ptr<AbstractMusicEventReceiver> eventReceiver_;
    std::unique_ptr<MidiDecoder> midiDecoder_;
    std::vector<MidiVirtualPluginParameter*> virtualParameters_;
    AbstractPluginParameter* midiStateParameter_ = nullptr;
    std::atomic<MidiState> midiState_ = MidiState::enabled;

    CurrentPreset currentPreset_;
    UndoHistory undoHistory_{*this};
    CompareStates compareStates_{*this};
};

} // namespace lumaris
