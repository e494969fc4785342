#pragma once

#include <span>

namespace lumaris::support {

/// The integrated loudness of a stereo recording at 48 kHz, in LUFS: both channels K-weighted, their mean square taken
/// in blocks of 400 ms that overlap by three quarters, and only the blocks averaged that are louder than -70 LUFS and
/// no more than 10 LU below the average of those. So a pause does not lower the figure, as it would an RMS. Silence
/// gives -70.
double integratedLoudness(std::span<const float> left, std::span<const float> right);

} // namespace lumaris::support
