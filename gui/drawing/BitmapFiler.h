#pragma once

#include "base/Bytes.h"

#include <memory>
#include <stdexcept>

namespace lumaris::gui {

class Bitmap;

/// Thrown for every image that cannot be decoded.
class EBitmap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes one image file into the bitmap it was created for.
class BitmapFiler {
public:
    virtual ~BitmapFiler() = default;

    /// Throws `EBitmap`, which may leave the bitmap sized but only partly filled.
    virtual void read(ByteSpan file) = 0;
};

/// Recognises one image file format.
class BitmapFilerFactory {
public:
    virtual ~BitmapFilerFactory() = default;

    /// A decoder when the file starts like one of this format, else none.
    virtual std::unique_ptr<BitmapFiler> create(Bitmap& target, ByteSpan file) const = 0;
};

/// The decoder for an image file. Throws `EBitmap` when none fits.
std::unique_ptr<BitmapFiler> createBitmapFiler(Bitmap& target, ByteSpan file);

} // namespace lumaris::gui
