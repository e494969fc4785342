#include "gui/windows/WindowsText.h"

#include "base/windows/Win32.h"

namespace lumaris::gui {

GdiObject<HFONT> createFont(const Text& text) {
    constexpr int pixelsPerInch = 96;
    constexpr int pointsPerInch = 72;
    const std::wstring face = text.font.get().empty() ? L"Tahoma" : toWide(text.font.get());

    LOGFONTW font{};
    font.lfHeight = -MulDiv(text.size, pixelsPerInch, pointsPerInch);
    font.lfWeight = text.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = text.italic;
    font.lfUnderline = text.underline;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return GdiObject<HFONT>(CreateFontIndirectW(&font));
}

const Bitmap& WindowsText::getBitmap() {
    if (state_ != State::rendered) {
        render();
        state_ = State::rendered;
    }
    return bitmap_;
}

void WindowsText::update() {
    state_ = State::stale;
    Text::update();
}

Point WindowsText::measuredSize() {
    if (state_ == State::stale) {
        RECT area{0, 0, maxWidth, 0};
        drawInto(MemoryContext(), area, DT_CALCRECT);
        size_ = {maxWidth > 0 ? std::min<int>(area.right, maxWidth) : area.right, area.bottom};
        state_ = State::measured;
    }
    return size_;
}

void WindowsText::render() {
    const auto [width, height] = measuredSize();
    bitmap_.setSize(width, height);
    if (!bitmap_.hasPixels())
        return;

    bitmap_.fillRect(bitmap_.bounds(), colours::white);
    const MemoryContext context;
    context.select(bitmap_.section());
    SetBkColor(context.handle(), RGB(255, 255, 255));
    SetTextColor(context.handle(), RGB(0, 0, 0));
    RECT area{0, 0, width, height};
    drawInto(context, area, 0);
    GdiFlush();
    bitmap_.colourFromCoverage(colour);
}

UINT WindowsText::formatFlags() const {
    if (maxWidth <= 0 || overflow == Overflow::clip)
        return DT_NOPREFIX;
    return DT_NOPREFIX | (overflow == Overflow::ellipsis ? DT_END_ELLIPSIS : DT_WORDBREAK);
}

void WindowsText::drawInto(const MemoryContext& context, RECT& area, UINT extraFlags) const {
    const auto textFont = createFont(*this);
    const HGDIOBJ previousFont = SelectObject(context.handle(), textFont.get());
    DrawTextW(context.handle(), toWide(text.get()).c_str(), -1, &area, formatFlags() | extraFlags);
    context.select(previousFont);
}

} // namespace lumaris::gui
