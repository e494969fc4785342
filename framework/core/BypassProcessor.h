#pragma once

#include "audio/graph/SampleRingBuffer.h"
#include "framework/core/HostBlock.h"

#include <array>
#include <vector>

namespace lumaris {

class GenericPlugin;

/// The plug-in is bypassed while either of these asks for it.
enum class BypassSource { host, parameter };

/// Runs the graph for one piece of a host block and writes the plug-in's output: the engine's signal, the dry input
/// delayed by the latency, or a 50 ms crossfade between them. The graph rests while the plug-in is fully bypassed, and
/// once the tail after a silent input has died away. Audio thread only, or while that is stopped.
class BypassProcessor {
public:
    explicit BypassProcessor(GenericPlugin& plugin);

    /// Leaving bypass restarts the engine, so that no stale sound is faded in.
    void setSource(BypassSource source, bool on) noexcept;
    /// Ends any fade at the start of the next piece.
    void reset();

    /// Processes `samples`, at most the environment's block size, from `offset` on. Returns whether the graph ran.
    bool process(const HostBlock& block, int offset, int samples) noexcept;

private:
    /// The share of the dry signal. Unlike a parameter ramp it ignores resets of the engine, one of which falls on the
    /// very start of every fade out of bypass.
    class Crossfade {
    public:
        void moveTo(float target, float sampleRateHz) noexcept;
        void finish() noexcept { remainingSamples_ = 0; }
        void advance(int samples) noexcept;

        bool restsAt(float gain) const noexcept { return remainingSamples_ == 0 && target_ == gain; }
        float gainAfter(int samples) const noexcept;

    private:
        float target_ = 0;
        float step_ = 0;
        int remainingSamples_ = 0;
    };

    bool isBypassed() const noexcept { return sources_[0] || sources_[1]; }
    void startFade() noexcept;
    void updateFade(int samples) noexcept;
    void updateLatencyBuffers();
    bool tailIsOver(bool inputIsSilent, int samples) noexcept;
    const float* inputSamples(const HostBlock& block, int channel, int offset) const noexcept;
    void writeOutput(int channel, const float* input, const float* wet, float* output, int samples) noexcept;

    GenericPlugin& plugin_;
    wave::Environment& environment_;
    std::array<bool, 2> sources_{};
    Crossfade dryGain_;
    bool resetPending_ = false;

    /// After leaving bypass, the fade waits until the engine's output has made its way through the latency.
    bool waiting_ = false;
    int waitSamples_ = 0;

    int bufferedLatency_ = 0;
    std::vector<SampleRingBuffer> dryDelays_;

    /// -1 while not counting.
    int tailSamples_ = -1;
};

} // namespace lumaris
