#pragma once

namespace lumaris {

/// How a plug-in window reaches its host; implemented by the editor of each plug-in format. Indices are those of the
/// core's parameters. GUI thread only. It must outlive the window, which may end a gesture while it is being destroyed.
class InterfaceListener {
public:
    static constexpr int optionsRequest = 1;

    /// For each parameter these two alternate. A typed value or a wheel step is performed without them.
    virtual void beginEdit(int index) = 0;
    virtual void endEdit(int index) = 0;
    /// `value` is the plain value. The window leaves it to the host to hand it to the core, now or with a later block.
    virtual void performEdit(int index, float value) = 0;

    /// Both answer whether the host obliged.
    virtual bool hostRequest(int code) = 0;
    virtual bool requestResize(int width, int height) = 0;

protected:
    ~InterfaceListener() = default;
};

} // namespace lumaris
