#pragma once

#include "gui/drawing/BitmapFiler.h"

namespace lumaris::gui {

/// Decodes 8-bit truecolour PNG files, with or without alpha and not interlaced. Checksums are not verified.
class PNGFiler final : public BitmapFiler {
public:
    explicit PNGFiler(Bitmap& target) : target_(target) {}

    /// Multiplies the gamma exponent of every image decoded from now on that states a gamma. Initially 1.
    static void setGammaFactor(float factor);

    void read(ByteSpan file) override;

private:
    Bitmap& target_;
};

/// Recognises PNG files by their signature.
class PNGFilerFactory final : public BitmapFilerFactory {
public:
    std::unique_ptr<BitmapFiler> create(Bitmap& target, ByteSpan file) const override;
};

} // namespace lumaris::gui
