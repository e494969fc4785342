#pragma once

#include "framework/core/PluginObservers.h"
#include "framework/parameters/GenericParameterOwner.h"

#include <atomic>

namespace lumaris {

/// Tells the host adapter and the editor what has happened in the core, holding parameter notices back while an update
/// bracket is open. Safe on any thread, and never blocks except to replace an observer.
class ChangeNotifier {
public:
    /// These return once no call into the previous observer is running, so it can then be destroyed.
    void setAdapter(PluginAdapter* adapter);
    void setListener(PluginListener* listener);
    PluginAdapter* adapter() const { return adapter_.observer; }
    PluginListener* listener() const { return listener_.observer; }

    void beginUpdate() { ++updateCount_; }
    void endUpdate();
    bool isUpdating() const { return updateCount_ > 0; }

    void parameterChanged(int index, ChangeSource source);
    void presetChanged();
    void midiReceived();
    void latencyChanged();

private:
    template <typename Observer>
    struct Connection {
        std::atomic<Observer*> observer = nullptr;
        std::atomic<int> runningCalls = 0;

        void replace(Observer* replacement);
        void call(const auto& operation);
    };

    bool deferUntilUpdateEnds();
    void sendParameterNotice(int index, ChangeSource source);
    void notifyListener(PluginListener::Notice notice, int argument = 0);

    Connection<PluginAdapter> adapter_;
    Connection<PluginListener> listener_;
    std::atomic<int> updateCount_ = 0;
    std::atomic<bool> updatePending_ = false;
};

} // namespace lumaris
