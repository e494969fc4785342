/*
 * Lets code that runs inside a process call add a point to the host's output changes, and refuses
 * on other threads.
 */
#include "hosts/vst3/ProcessorStatus.h"

#include "hosts/vst3/PseudoParameters.h"

namespace lumaris {

ProcessorStatus::InProcess::InProcess(ProcessorStatus& status, vst3::IParameterChanges* outputChanges)
    : status_(status) {
    status_.outputChanges_ = outputChanges;
    status_.threadInProcess_ = std::this_thread::get_id();
}

ProcessorStatus::InProcess::~InProcess() {
    status_.threadInProcess_ = std::thread::id();
}

bool ProcessorStatus::requestParamChangeNotification() {
    // The thread is compared first because outputChanges_ is not atomic: only the thread that set
    // it goes on to read it.
    if (threadInProcess_.load() != std::this_thread::get_id() || !outputChanges_)
        return false;

    // Hosts pass on only a value that differs from the last.
    constexpr double counterRange = 65536;
    std::int32_t index = 0;
    vst3::IParamValueQueue* const queue = outputChanges_->addParameterData(&pseudo::paramChange, &index);
    // The 16-bit counter gives 1/65536 first and wraps to 0 after 65535/65536, so the value stays
    // below 1.
    return queue && queue->addPoint(0, ++changeCounter_ / counterRange, &index) == vst3::Result::ok;
}

} // namespace lumaris
