#pragma once

#include "hosts/EditorWindow.h"
#include "hosts/vst3/abi/Object.h"
#include "hosts/vst3/abi/Ref.h"
#include "window/generic/InterfaceListener.h"

namespace lumaris {

class Vst3PluginController;
struct Vst3PluginUnit;

/// The view that a VST 3 host places in its window: opens and closes the plug-in window there, and passes that window's
/// edits and wishes on to the host. It keeps its controller alive. GUI thread only.
class Vst3PluginEditor final : public vst3::Object<vst3::IPlugView>, private InterfaceListener {
public:
    using Result = vst3::Result;

    Vst3PluginEditor(Vst3PluginController& controller, EditorWindow::Opener openWindow);

    Result isPlatformTypeSupported(const char* type) override;
    Result attached(void* parent, const char* type) override;
    Result removed() override;
    Result setFrame(vst3::IPlugFrame* frame) override;
    Result getSize(vst3::ViewRect* rect) override;
    Result onSize(vst3::ViewRect* rect) override;

    Result canResize() override { return Result::no; }
    Result checkSizeConstraint(vst3::ViewRect*) override { return Result::no; }
    Result onWheel(float) override { return Result::no; }
    Result onKeyDown(char16_t, std::int16_t, std::int16_t) override { return Result::no; }
    Result onKeyUp(char16_t, std::int16_t, std::int16_t) override { return Result::no; }
    Result onFocus(vst3::Flag) override { return Result::no; }

    /// Rebuilds an open window on the unit that the controller now uses.
    void refreshInterface();

private:
    ~Vst3PluginEditor() override;

    vst3::ViewRect wantedRect() const;

    void beginEdit(int index) override;
    void performEdit(int index, float value) override;
    void endEdit(int index) override;
    bool hostRequest(int) override { return false; }
    bool requestResize(int width, int height) override;

    const vst3::Ref<Vst3PluginController> controller_;
    const EditorWindow::Opener openWindow_;
    vst3::Ref<vst3::IPlugFrame> frame_;
    vst3::ViewRect rect_ = wantedRect();
    void* parent_ = nullptr;
    /// What the open window shows; the controller may have moved on to another.
    std::shared_ptr<Vst3PluginUnit> shownUnit_;
    std::unique_ptr<EditorWindow> window_;
};

} // namespace lumaris
