#pragma once

#include "window/generic/InterfaceListener.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumaris {
class GenericPlugin;
}

namespace lumaris::support {

/// A host that hands edits on to the core and notes them. It fails the test when begin and end edits do not alternate,
/// or when a value is no number.
class RecordingHost final : public InterfaceListener {
public:
    explicit RecordingHost(GenericPlugin& core) : core_(core) {}

    bool canResize = true;
    /// Values reach the core only with `deliver`, as they do with the next block under VST 3.
    bool deliversLate = false;

    /// The edits since the last call, such as "begin Dry Pan, set Dry Pan, end Dry Pan". A run of values for one
    /// parameter counts as one.
    std::string takeEdits();
    bool hasOpenGestures() const { return !openGestures_.empty(); }
    void deliver();

    void beginEdit(int index) override;
    void performEdit(int index, float value) override;
    void endEdit(int index) override;
    bool hostRequest(int) override { return false; }
    bool requestResize(int, int) override { return canResize; }

private:
    void note(const char* verb, int index);

    GenericPlugin& core_;
    std::vector<std::string> edits_;
    std::set<int> openGestures_;
    std::vector<std::pair<int, float>> undelivered_;
};

} // namespace lumaris::support
