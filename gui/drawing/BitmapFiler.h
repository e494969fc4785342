#pragma once

#include <iosfwd>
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
    virtual void read(std::istream& stream) = 0;
};

/// Recognises one image file format.
class BitmapFilerFactory {
public:
    virtual ~BitmapFilerFactory() = default;

    /// A decoder when the stream starts like a file of this format, else none. The caller rewinds the stream.
    virtual std::unique_ptr<BitmapFiler> create(Bitmap& target, std::istream& stream) const = 0;
};

/// The decoder for the image at the stream's position, where it leaves the stream. Throws `EBitmap` when none fits.
std::unique_ptr<BitmapFiler> createBitmapFiler(Bitmap& target, std::istream& stream);

} // namespace lumaris::gui
