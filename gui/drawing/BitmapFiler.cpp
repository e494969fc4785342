#include "gui/drawing/BitmapFiler.h"

#include "gui/drawing/PNGFiler.h"

namespace lumaris::gui {
namespace {

const PNGFilerFactory pngFilerFactory;

/// The known formats, in the order in which they are tried.
const BitmapFilerFactory* const factories[] = {&pngFilerFactory};

} // namespace

std::unique_ptr<BitmapFiler> createBitmapFiler(Bitmap& target, ByteSpan file) {
    for (const BitmapFilerFactory* factory : factories)
        if (auto filer = factory->create(target, file))
            return filer;
    throw EBitmap("Unknown file format");
}

} // namespace lumaris::gui
