/*
 * Copies text and style under a lock, which merges the updates of the single properties, and
 * announces updates through an event.
 */
#include "gui/text/Text.h"

namespace lumaris::gui {

void Text::assign(const Text& other) {
    const Lock lock(*this);
    bold = other.bold;
    colour = other.colour;
    font = other.font;
    italic = other.italic;
    overflow = other.overflow;
    maxWidth = other.maxWidth;
    size = other.size;
    text = other.text;
    underline = other.underline;
}

void Text::update() {
    updateEvent.fire();
}

} // namespace lumaris::gui
