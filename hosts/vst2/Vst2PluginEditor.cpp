/*
 * Builds the plug-in window when the host asks for it, keeps the size that the host reads, and
 * turns the window's edits into host automation. Edits arrive with a core index; the parameter
 * map's chain supplies the host indices to bracket, and the adapter sets the value. A resize goes
 * to the host first and falls back on the window's own parents.
 */
#include "hosts/vst2/Vst2PluginEditor.h"

#include "hosts/vst2/Vst2PluginAdapter.h"

namespace lumaris {

vst2::EditorRect& Vst2PluginEditor::getRect() {
    // While this window is closed, another instance's may change the layout that they all share.
    if (!window_)
        updateRect();
    return rect_;
}

bool Vst2PluginEditor::open(void* hostWindow) {
    if (!window_ && hostWindow) {
        updateRect();
        window_ = openWindow_(hostWindow, adapter_.core(), *this);
    }
    return window_ != nullptr;
}

void Vst2PluginEditor::beginEdit(int index) {
    for (const int hostIndex : adapter_.parameterMap().chain(index))
        adapter_.host().beginEdit(hostIndex);
    // Sent once the host has heard of the gesture on the whole chain, so that the current value
    // falls inside it.
    performEdit(index, adapter_.core().getParameter(index).getValue());
}

void Vst2PluginEditor::performEdit(int index, float value) {
    adapter_.automate(index, value);
}

void Vst2PluginEditor::endEdit(int index) {
    for (const int hostIndex : adapter_.parameterMap().chain(index))
        adapter_.host().endEdit(hostIndex);
}

bool Vst2PluginEditor::hostRequest(int code) {
    if (code != optionsRequest)
        return false;
    adapter_.host().vendorSpecific();
    return true;
}

bool Vst2PluginEditor::requestResize(int width, int height) {
    // Comes before the host is asked, because getRect returns the stored size unmeasured while a
    // window is open.
    updateRect();
    if (!askHostToResize(width, height) && window_)
        window_->resizeParentWindows(width, height);
    return true;
}

void Vst2PluginEditor::updateRect() {
    // Left and top stay zero, so right and bottom are the width and height.
    rect_.right = static_cast<std::int16_t>(adapter_.core().getEditorWidth());
    rect_.bottom = static_cast<std::int16_t>(adapter_.core().getEditorHeight());
}

// A host that says it can resize is believed, whatever it then answers.
bool Vst2PluginEditor::askHostToResize(int width, int height) const {
    const vst2::Ability ability = adapter_.host().canDo("sizeWindow");
    if (ability == vst2::Ability::no)
        return false;
    return adapter_.host().sizeWindow(width, height) || ability != vst2::Ability::unknown;
}

} // namespace lumaris
