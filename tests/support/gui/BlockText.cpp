/*
 * Lays text out in cells of fixed size and paints the whole extent in one colour. Size queries and
 * drawing share measure, so they agree.
 */
#include "tests/support/gui/BlockText.h"

namespace lumaris::support {

gui::Point BlockText::measure() const {
    const bool wraps = maxWidth > 0 && overflow == Overflow::wrap;
    int lines = 1;
    int x = 0;
    int width = 0;
    for (const char byte : text.get()) {
        // UTF-8 continuation bytes are skipped, so a character of several bytes takes one cell.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (continuesCharacter)
            continue;
        // With a maximum width of 12, two cells take 10 pixels and the third would reach 15, so it
        // starts a new line.
        if (byte == '\n' || (wraps && x + characterWidth > maxWidth)) {
            ++lines;
            x = 0;
        }
        if (byte != '\n')
            x += characterWidth;
        width = std::max(width, x);
    }
    return {maxWidth > 0 ? std::min(width, maxWidth.get()) : width, lines * lineHeight};
}

const gui::Bitmap& BlockText::getBitmap() {
    const gui::Point extent = measure();
    bitmap_.setSize(extent.x, extent.y);
    bitmap_.clear();
    bitmap_.fillRect(bitmap_.bounds(), colour);
    return bitmap_;
}

} // namespace lumaris::support
