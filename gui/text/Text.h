#pragma once

#include "base/NotifyEvent.h"
#include "base/Property.h"
#include "base/UpdatedObject.h"
#include "gui/drawing/Colour.h"

#include <string>

namespace lumaris::gui {

class Bitmap;

/// A piece of styled text. The platform renders it, when it is first needed after a change, into a bitmap of the text
/// colour whose alpha is the glyph coverage. Made by `UserInterface::createText`. GUI thread only.
class Text : public UpdatedObject, public PropertyOwner {
public:
    /// What becomes of a line that is longer than `maxWidth`.
    enum class Overflow { clip, ellipsis, wrap };

    virtual ~Text() = default;

    Property<bool> bold{this, false};
    Property<Colour> colour{this, colours::black};
    Property<std::string> font{this, {}}; ///< A face name; empty for Tahoma.
    Property<bool> italic{this, false};
    Property<Overflow> overflow{this, Overflow::clip};
    Property<int> maxWidth{this, 0};      ///< In pixels; 0 for no limit.
    Property<int> size{this, 8};          ///< In points, at 96 pixels an inch.
    Property<std::string> text{this, {}}; ///< Line breaks start new lines.
    Property<bool> underline{this, false};

    /// Fired after any property changed; once for all changes made under a lock.
    NotifyEvent updateEvent;

    /// Takes over the text and the style of `other`, with at most one update.
    void assign(const Text& other);

    /// The rendered text, exactly `getWidth` by `getHeight` pixels.
    virtual const Bitmap& getBitmap() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;

protected:
    /// An override marks its rendering as stale first.
    void update() override;

private:
    void propertyChanged(const void*) final { requestUpdate(); }
};

} // namespace lumaris::gui
