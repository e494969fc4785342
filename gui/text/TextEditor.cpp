/*
 * Runs an edit box through opening, taking its text and closing. With auto-closing on, a plain
 * control laid over the root turns a click outside the box into a commit followed by a hide.
 * Commit handlers may delete the editor, so code that goes on after a commit checks a weak
 * reference first.
 */
#include "gui/text/TextEditor.h"

#include "gui/UserInterface.h"
#include "gui/text/Text.h"

namespace lumaris::gui {

TextEditor::TextEditor(UserInterface& ui) : Component(ui), text_(ui.createText()) {}

TextEditor::~TextEditor() {
    removeClickCatcher();
}

void TextEditor::show() {
    if (isOpen_)
        return;
    if (autoClose) {
        Control& root = ui().getRootControl();
        clickCatcher_ = &root.add<Control>(ui());
        clickCatcher_->bounds = root.localRect();
        clickCatcher_->clickEvent.add([this] { outsideClicked(); });
    }
    isOpen_ = true;
    open();
}

void TextEditor::hide() {
    if (!isOpen_)
        return;
    close();
    removeClickCatcher();
    // Cleared before the event fires, so that a handler can show the editor again at once.
    isOpen_ = false;
    if (!ui().isDestroying())
        closedEvent.fire();
}

void TextEditor::commit() {
    commitText();
    committed = true;
    commitEvent.fire();
}

void TextEditor::enterPressed() {
    if (text_->overflow == Text::Overflow::wrap)
        return;
    const Weak self(this);
    commit();
    if (!self || !autoClose)
        return;
    if (committed)
        ui().postDeferredCall(*this);
    else
        selectAll();
}

void TextEditor::escapePressed() {
    if (autoClose)
        hide();
}

void TextEditor::outsideClicked() {
    const Weak self(this);
    commit();
    if (self)
        hide();
}

void TextEditor::removeClickCatcher() {
    if (clickCatcher_)
        clickCatcher_->destroy();
}

} // namespace lumaris::gui
