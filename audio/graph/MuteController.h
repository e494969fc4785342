#pragma once

namespace lumaris::wave {

/// A node that can tell when it has fallen silent.
class MuteController {
public:
    /// True while the output is silence and will stay so until something restarts it.
    virtual bool isSilent() const noexcept = 0;

protected:
    ~MuteController() = default;
};

} // namespace lumaris::wave
