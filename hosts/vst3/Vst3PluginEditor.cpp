/*
 * Puts the plug-in window into the parent window that the host supplies, and carries calls between
 * the two. `attached` opens the window through the opener given at construction, on the core of
 * the controller's current unit, and `removed` drops it; reopening and destruction both go through
 * `removed`. Edits made in the window go to the controller, while a wished size goes to the host's
 * frame, if one is set.
 */
#include "hosts/vst3/Vst3PluginEditor.h"

#include "hosts/HostBoundary.h"
#include "hosts/vst3/Vst3PluginController.h"
#include "hosts/vst3/Vst3PluginUnit.h"

namespace lumaris {

using namespace vst3;

Vst3PluginEditor::Vst3PluginEditor(Vst3PluginController& controller, EditorWindow::Opener openWindow)
    : controller_(&controller), openWindow_(openWindow) {}

Vst3PluginEditor::~Vst3PluginEditor() {
    // Closes the window while this listener and the controller that it uses still exist.
    removed();
    controller_->forgetView(*this);
}

Result Vst3PluginEditor::isPlatformTypeSupported(const char* type) {
    return isText(type, windowsPlatformType) ? Result::ok : Result::notImplemented;
}

Result Vst3PluginEditor::attached(void* parent, const char*) {
    if (!parent)
        return Result::invalidArgument;
    // Attaching again to the same parent keeps the open window; another parent closes it first.
    if (window_ && parent == parent_)
        return Result::ok;

    removed();
    return shielded(Result::no, [&] {
        rect_ = wantedRect();
        // If the opener throws, `parent_` is still null, so `refreshInterface` will not try to
        // reopen.
        window_ = openWindow_(parent, controller_->unit()->core, *this);
        shownUnit_ = controller_->unit();
        parent_ = parent;
        return Result::ok;
    });
}

Result Vst3PluginEditor::removed() {
    // The window works on the core inside `shownUnit_`, so it must go before that reference, which
    // may be the last.
    window_.reset();
    shownUnit_.reset();
    parent_ = nullptr;
    return Result::ok;
}

void Vst3PluginEditor::refreshInterface() {
    // Copied first, because `removed` clears `parent_`.
    if (void* const parent = parent_) {
        removed();
        attached(parent, windowsPlatformType);
    }
}

Result Vst3PluginEditor::setFrame(IPlugFrame* frame) {
    frame_ = Ref(frame);
    return Result::ok;
}

Result Vst3PluginEditor::getSize(ViewRect* rect) {
    if (!rect)
        return Result::invalidArgument;
    *rect = rect_;
    return Result::ok;
}

Result Vst3PluginEditor::onSize(ViewRect* rect) {
    if (rect)
        rect_ = *rect;
    return Result::ok;
}

ViewRect Vst3PluginEditor::wantedRect() const {
    const GenericPlugin& core = controller_->unit()->core;
    return {0, 0, core.getEditorWidth(), core.getEditorHeight()};
}

void Vst3PluginEditor::beginEdit(int index) {
    controller_->beginEdit(index);
}

void Vst3PluginEditor::performEdit(int index, float value) {
    controller_->editParameter(index, value);
}

void Vst3PluginEditor::endEdit(int index) {
    controller_->endEdit(index);
}

// The old size stands while the host is asked: one that already reads the new size sees nothing to do.
bool Vst3PluginEditor::requestResize(int width, int height) {
    ViewRect requested = wantedRect();
    const bool hostResized = frame_ && frame_->resizeView(this, &requested) == Result::ok;
    rect_ = wantedRect();
    if (!hostResized && window_)
        window_->resizeParentWindows(width, height);
    return true;
}

} // namespace lumaris
