#pragma once

#include "gui/text/Text.h"
#include "gui/windows/WindowsBitmap.h"

namespace lumaris::gui {

/// The GDI font for the style of `text`, with grey antialiasing since coverage is read from one channel.
GdiObject<HFONT> createFont(const Text& text);

/// Text that GDI measures and renders, each no earlier than it is asked for.
class WindowsText final : public Text {
public:
    const Bitmap& getBitmap() override;
    int getWidth() override { return measuredSize().x; }
    int getHeight() override { return measuredSize().y; }

private:
    enum class State { stale, measured, rendered };

    void update() override;

    Point measuredSize();
    void render();
    UINT formatFlags() const;
    void drawInto(const MemoryContext& context, RECT& area, UINT extraFlags) const;

    WindowsBitmap bitmap_;
    Point size_;
    State state_ = State::stale;
};

} // namespace lumaris::gui
