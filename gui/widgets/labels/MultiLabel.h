#pragma once

#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"
#include "gui/text/Alignment.h"
#include "gui/text/Text.h"
#include "gui/text/TextEditor.h"

#include <memory>
#include <vector>

namespace lumaris::gui {

/// A fixed number of lines of text, each with a style of its own, any of which can be edited in place. A label with a
/// background or a frame is decorated, and keeps its text a little away from its edges.
class MultiLabel : public Control {
public:
    MultiLabel(UserInterface& ui, int lineCount);

    Property<Alignment> horizontalAlignment{this, Alignment::left};
    Property<VerticalAlignment> verticalAlignment{this, VerticalAlignment::top};
    Property<bool> autoSize{this, true}; ///< The size follows the text.
    Property<int> leftPadding{this, 0};
    Property<int> rightPadding{this, 0};
    Property<int> lineSpacing{this, 0};
    Property<int> minimumWidth{this, 0}; ///< Of the text, without padding.

    Property<Colour> backgroundColour{this, colours::white.withAlpha(0)};
    Property<Colour> frameColour{this, colours::transparent};
    Property<int> frameWidth{this, 1};
    Bitmap backgroundImage; ///< When it has pixels, it is stretched over the label in place of colour and frame.

    NotifyEvent editStartEvent;
    NotifyEvent textEnteredEvent; ///< The text is in `editor()`; the line itself is left as it was.
    NotifyEvent editEndEvent;

    Text& line(int index = 0) const { return *lines_[static_cast<std::size_t>(index)]; }
    void setTextColour(Colour colour);

    /// The size that the lines need, with padding and decoration.
    virtual int getTextWidth() const;
    virtual int getTextHeight() const;
    virtual Point getLinePosition(int index) const;

    /// Opens an edit box over a line.
    void editText(int index);
    TextEditor& editor();

protected:
    virtual void editStarting() { editStartEvent.fire(); }
    virtual void textEntered() { textEnteredEvent.fire(); }
    virtual void editFinished() { editEndEvent.fire(); }

    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;

private:
    int lineCount() const { return static_cast<int>(lines_.size()); }
    bool isDecorated() const;
    int decorationInset() const;
    int heightOfLines(int count) const;
    Rect lineRect(int index) const;

    void fitToText();
    void setEditedLine(int index);
    void drawBackground(Canvas& canvas) const;

    std::vector<std::unique_ptr<Text>> lines_;
    std::unique_ptr<TextEditor> editor_;
    int editedLine_ = -1;
};

/// A label of one line, unless more are asked for.
class Label : public MultiLabel {
public:
    explicit Label(UserInterface& ui, int lineCount = 1) : MultiLabel(ui, lineCount) {}
};

/// A label of two lines: a caption and a value.
class CaptionLabel : public MultiLabel {
public:
    explicit CaptionLabel(UserInterface& ui) : MultiLabel(ui, 2) {}
};

} // namespace lumaris::gui
