#pragma once

#include "base/LockFreeQueue.h"
#include "base/platform/AsyncEventQueue.h"
#include "framework/core/PluginObservers.h"
#include "hosts/EditorWindow.h"
#include "hosts/vst3/Vst3Half.h"

#include <mutex>
#include <thread>
#include <vector>

namespace lumaris {

class Vst3PluginEditor;
struct Vst3PluginUnit;

/// The half of the VST 3 plug-in that shows the host its parameters and its editor, and reports the core's changes as
/// edits. It works on its processor's unit; a host that asks about parameters before connecting the two makes it build
/// one of its own for the meantime.
///
/// The core reports on any thread, but the host is only ever called on the thread that created the controller.
class Vst3PluginController final : public Vst3Half<vst3::IEditController, vst3::IMidiMapping, vst3::IUnitInfo>,
                                   private PluginAdapter {
public:
    using ParameterId = vst3::ParameterId;

    explicit Vst3PluginController(EditorWindow::Opener openWindow);

    Result terminate() override;
    Result disconnect(vst3::IConnectionPoint* other) override;
    Result notify(vst3::IMessage* message) override;
    Result setComponentHandler(vst3::IComponentHandler* handler) override;
    vst3::IPlugView* createView(const char* name) override;

    /// The processor keeps the whole state.
    Result setComponentState(vst3::IBStream*) override;
    Result setState(vst3::IBStream*) override { return Result::notImplemented; }
    Result getState(vst3::IBStream*) override { return Result::notImplemented; }

    std::int32_t getParameterCount() override;
    Result getParameterInfo(std::int32_t index, vst3::ParameterInfo* info) override;
    double getParamNormalized(ParameterId id) override;
    Result setParamNormalized(ParameterId id, double normalized) override;
    Result getParamStringByValue(ParameterId id, double normalized, char16_t* text) override;
    Result getParamValueByString(ParameterId id, const char16_t* text, double* normalized) override;
    double normalizedParamToPlain(ParameterId id, double normalized) override;
    double plainParamToNormalized(ParameterId id, double plain) override;
    Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                       ParameterId* id) override;

    /// The host's "units" are the core's parameter groups. There are no program lists.
    std::int32_t getUnitCount() override;
    Result getUnitInfo(std::int32_t index, vst3::UnitInfo* info) override;
    Result getUnitByBus(vst3::Media, vst3::Direction, std::int32_t, std::int32_t, std::int32_t* unitId) override;
    std::int32_t getSelectedUnit() override { return vst3::rootUnitId; }
    Result selectUnit(std::int32_t) override { return Result::notImplemented; }
    std::int32_t getProgramListCount() override { return 0; }
    Result getProgramListInfo(std::int32_t, vst3::ProgramListInfo*) override { return Result::notImplemented; }
    Result getProgramName(std::int32_t, std::int32_t, char16_t*) override { return Result::notImplemented; }
    Result getProgramInfo(std::int32_t, std::int32_t, const char*, char16_t*) override {
        return Result::notImplemented;
    }
    Result hasProgramPitchNames(std::int32_t, std::int32_t) override { return Result::notImplemented; }
    Result getProgramPitchName(std::int32_t, std::int32_t, std::int16_t, char16_t*) override {
        return Result::notImplemented;
    }
    Result setUnitProgramData(std::int32_t, std::int32_t, vst3::IBStream*) override { return Result::notImplemented; }

    // For the views. Indices are the core's, and values are plain.

    const std::shared_ptr<Vst3PluginUnit>& unit();
    void beginEdit(int index);
    void editParameter(int index, float value);
    void endEdit(int index);
    void forgetView(const Vst3PluginEditor& view) { std::erase(views_, &view); }

private:
    enum AsyncEvent { unitReplaced, changesQueued };
    /// Indices of core parameters that changed on another thread, until the controller's own thread reports them.
    using LockFreeIndexQueue = LockFreeQueue<int>;

    static constexpr int initialChangeNodes = 1024;

    ~Vst3PluginController() override;

    bool useUnit(std::shared_ptr<Vst3PluginUnit> replacement, bool belongsToProcessor);
    void leaveUnit();
    void attachProcessor(std::shared_ptr<Vst3PluginUnit> processorUnit);
    void finishAttaching();
    bool hasProcessor() const;
    bool isProcessing() const;
    bool isOwnThread() const { return std::this_thread::get_id() == ownThread_; }

    /// Null if there is no such parameter.
    std::atomic<double>* findValue(ParameterId id);
    void setHostValue(int hostIndex, double normalized);
    /// Until the host brings a core parameter's value to the running processor, a saved state holds it.
    void awaitFromHost(int index, float plain);
    bool readValuesFromCore();
    void refreshParameter(int index);
    void reportEdit(int index, float value);
    void reportQueuedChanges();
    void onAsyncEvent();

    void latencyChanged() override;
    void parameterChanged(int index) override;
    void updateDisplay() override {}

    const EditorWindow::Opener openWindow_;
    const std::thread::id ownThread_ = std::this_thread::get_id();
    const std::unique_ptr<AsyncEventQueue> asyncQueue_ = AsyncEventQueue::create();
    vst3::Ref<vst3::IComponentHandler> handler_;
    std::vector<Vst3PluginEditor*> views_;

    std::shared_ptr<Vst3PluginUnit> unit_;
    bool attached_ = false;
    /// Units that wait to be released on the controller's own thread.
    std::vector<std::shared_ptr<Vst3PluginUnit>> previousUnits_;
    std::mutex previousUnitsMutex_;

    /// The values as the host knows them: the map's parameters, then the pseudo parameters.
    std::vector<std::atomic<double>> values_;
    LockFreeIndexQueue changeQueue_{initialChangeNodes};
    std::atomic<bool> changesPosted_ = false;
};

} // namespace lumaris
