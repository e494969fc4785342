#pragma once

namespace lumaris::gui {

class Bitmap;

/// Overwrites `target` with `source` turned clockwise about the centres of both, sampled bilinearly.
void renderRotated(Bitmap& target, const Bitmap& source, double angleRadians);

} // namespace lumaris::gui
