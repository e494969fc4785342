/*
 * Follows the host's song position, or runs on from the tempo and the samples counted in the block
 * before. update() opens a block and relies on the length that advance() gathered for the previous
 * one, so it must come ahead of the new block's advance() calls.
 */
#include "framework/core/Transport.h"

#include <cfloat>
#include <cmath>

namespace lumaris {
namespace {

constexpr double wrapBeats = 256;
constexpr float secondsPerMinute = 60;

float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

void Transport::update(float tempoBpm, float hostPositionBeats, float sampleRateHz) noexcept {
    tempoBpm_ = finiteOr(tempoBpm, defaultTempoBpm);
    const float hostPosition = finiteOr(hostPositionBeats, 0);

    if (std::abs(hostPosition - lastHostPositionBeats_) > FLT_EPSILON)
        positionBeats_ = hostPosition;
    else
        runOn(sampleRateHz);

    lastHostPositionBeats_ = hostPosition;
    blockStarted_ = false;
}

void Transport::runOn(float sampleRateHz) noexcept {
    // At 120 BPM and 48000 Hz, 480 samples make 480 * 120 / (48000 * 60) = 0.02 beats.
    const float elapsedBeats = static_cast<float>(blockSamples_) * tempoBpm_ / (sampleRateHz * secondsPerMinute);
    positionBeats_ = std::fmod(positionBeats_ + finiteOr(elapsedBeats, 0), wrapBeats);
}

void Transport::advance(int samples) noexcept {
    // The first piece after update() replaces the previous block's count; later pieces add to it.
    blockSamples_ = blockStarted_ ? blockSamples_ + samples : samples;
    blockStarted_ = true;
}

void Transport::reset() noexcept {
    positionBeats_ = 0;
    blockSamples_ = 0;
}

} // namespace lumaris
