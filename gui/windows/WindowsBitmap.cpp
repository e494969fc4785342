#include "gui/windows/WindowsBitmap.h"

#include <new>

namespace lumaris::gui {

void WindowsBitmap::paintTo(HDC target, Point position) const {
    if (!section_)
        return;
    const MemoryContext source(target);
    source.select(section_.get());
    BitBlt(target, position.x, position.y, width(), height(), source.handle(), 0, 0, SRCCOPY);
}

Pixel* WindowsBitmap::allocPixels(int columns, int rows) {
    section_.reset();
    if (columns == 0)
        return nullptr;

    constexpr LONG pixelsPerMetre = 1000;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = columns;
    info.bmiHeader.biHeight = -rows; // Negative for rows that run from the top down.
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biXPelsPerMeter = pixelsPerMetre;
    info.bmiHeader.biYPelsPerMeter = pixelsPerMetre;

    void* bits = nullptr;
    section_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section_)
        throw std::bad_alloc();
    return static_cast<Pixel*>(bits);
}

} // namespace lumaris::gui
