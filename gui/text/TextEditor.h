#pragma once

#include "base/NotifyEvent.h"
#include "gui/Component.h"
#include "gui/drawing/Colour.h"
#include "gui/drawing/Geometry.h"
#include "gui/text/Alignment.h"

#include <memory>

namespace lumaris::gui {

class Control;
class Text;

/// Opens one of the platform's edit boxes over the window and reports what was typed into it. Its user keeps it and
/// shows it again for each edit. Made by `UserInterface::createTextEditor`.
///
/// The platform's destructor must close an open box; no event fires then. A handler may delete the editor.
class TextEditor : public Component {
public:
    explicit TextEditor(UserInterface& ui);
    ~TextEditor() override;

    Alignment alignment = Alignment::left;
    Colour backgroundColour = colours::white;
    Rect bounds; ///< In root coordinates.
    /// Set before `commitEvent` fires. A handler that rejects the text clears it, and Enter then leaves the box open.
    bool committed = false;
    /// Whether Enter, Escape and a click outside the box close it.
    bool autoClose = true;

    NotifyEvent closedEvent;
    NotifyEvent commitEvent;

    /// What the box opens with, in which font; after a commit, what the user typed.
    Text& text() const { return *text_; }
    bool isOpen() const { return isOpen_; }

    void show();
    /// Closes the box without taking its text.
    void hide();
    /// Takes the text from the box and fires `commitEvent`.
    void commit();

    /// Keys that the platform's box passes on.
    void enterPressed();
    void escapePressed();

protected:
    /// Creates the box at `bounds`, gives it the keyboard focus and selects all of its text.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void selectAll() = 0;
    /// Copies what the box holds into `text()`.
    virtual void commitText() = 0;

private:
    void deferredCall() final { hide(); }
    void outsideClicked();
    void removeClickCatcher();

    std::unique_ptr<Text> text_;
    Weak<Control> clickCatcher_; ///< Covers the window while an auto-closing box is open.
    bool isOpen_ = false;
};

} // namespace lumaris::gui
