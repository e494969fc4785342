/*
 * Notes gestures as text and hands their values to the core, at once or on deliver. Each callback
 * notes its edit first, so that a failure message can quote it.
 */
#include "tests/support/window/RecordingHost.h"

#include "framework/core/GenericPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris::support {

std::string RecordingHost::takeEdits() {
    std::string text;
    for (const std::string& edit : std::exchange(edits_, {}))
        text += (text.empty() ? "" : ", ") + edit;
    return text;
}

void RecordingHost::deliver() {
    // Emptied before the values go out, so an edit made in response does not change the list being
    // walked.
    for (const auto& [index, value] : std::exchange(undelivered_, {}))
        core_.getParameter(index).setValue(value, ChangeSource::host);
}

void RecordingHost::beginEdit(int index) {
    note("begin", index);
    EXPECT_TRUE(openGestures_.insert(index).second) << edits_.back() << " twice";
}

void RecordingHost::performEdit(int index, float value) {
    note("set", index);
    EXPECT_TRUE(std::isfinite(value)) << edits_.back();
    undelivered_.emplace_back(index, value);
    if (!deliversLate)
        deliver();
}

void RecordingHost::endEdit(int index) {
    note("end", index);
    EXPECT_EQ(openGestures_.erase(index), 1u) << edits_.back() << " without a begin";
}

void RecordingHost::note(const char* verb, int index) {
    const std::string edit = verb + (" " + core_.getParameter(index).getName());
    // A repeated begin would vanish here too, so the gesture checks rely on openGestures_ and not
    // on this text.
    if (edits_.empty() || edits_.back() != edit)
        edits_.push_back(edit);
}

} // namespace lumaris::support
