#pragma once

#include "hosts/vst3/abi/Interfaces.h"

#include <atomic>
#include <thread>

namespace lumaris {

/// What a controller needs to know of its processor. It lives in the unit that they share, so either may die first.
/// Any thread.
class ProcessorStatus {
public:
    /// Marks the calling thread as being inside the processor's `process`.
    class InProcess {
    public:
        InProcess(ProcessorStatus& status, vst3::IParameterChanges* outputChanges);
        InProcess(const InProcess&) = delete;
        InProcess& operator=(const InProcess&) = delete;
        ~InProcess();

    private:
        ProcessorStatus& status_;
    };

    std::atomic<bool> alive = false;
    std::atomic<bool> processing = false;
    std::atomic<float> hostBypass = 0;

    /// Has the host send the controller a change of `pseudo::paramChange` after this block. That works only from
    /// inside `process`, and only if the host takes changes from the processor; otherwise the answer is false.
    bool requestParamChangeNotification();

private:
    std::atomic<std::thread::id> threadInProcess_;
    vst3::IParameterChanges* outputChanges_ = nullptr;
    std::uint16_t changeCounter_ = 0;
};

} // namespace lumaris
