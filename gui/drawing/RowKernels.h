#pragma once

#include "gui/drawing/Pixel.h"

#include <span>

// The compositing loops behind every blit and fill, four pixels at a time. Each source is at least as long as the
// destination, and levels run from 0 to 255.

namespace lumaris::gui {

/// Composites `source` onto `destination`.
void blendRowOver(std::span<Pixel> destination, std::span<const Pixel> source);

/// Composites `source`, faded to `alpha`, onto `destination`.
void blendRowAlpha(std::span<Pixel> destination, std::span<const Pixel> source, int alpha);

/// Composites `source`, faded to `alpha` times the alpha of `mask`, onto `destination`.
void blendRowMasked(std::span<Pixel> destination, std::span<const Pixel> source, std::span<const Pixel> mask,
                    int alpha);

/// Overwrites `destination` with a cross-fade from `a` (amount 0) to `b` (255).
void mixRows(std::span<Pixel> destination, std::span<const Pixel> a, std::span<const Pixel> b, int amount);

/// Composites one pixel value onto all of `destination`.
void fillRow(std::span<Pixel> destination, Pixel pixel);

} // namespace lumaris::gui
