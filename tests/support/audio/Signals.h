#pragma once

#include "audio/graph/Producer.h"

#include <functional>
#include <span>
#include <vector>

namespace lumaris::support {

using Samples = std::vector<float>;
/// A signal as a function of the sample position.
using Signal = std::function<float(int)>;

Signal steady(float value);
Signal impulse(int position = 0, float height = 1.0f);
Signal sine(double frequencyHz, double sampleRateHz, float amplitude = 1.0f);
/// White, and the same for the same seed and position.
Signal noise(float amplitude = 1.0f, unsigned seed = 1);
/// The signal up to the position, then silence.
Signal until(int position, Signal signal);
Samples sampled(const Signal& signal, int count, int firstPosition = 0);

/// Plays a signal into a graph, in step with the environment's clock.
class SignalSource final : public wave::Source {
public:
    SignalSource(wave::Environment& environment, Signal played) : Source(environment), signal(std::move(played)) {}

    Signal signal;
    int producedBlocks = 0;

private:
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
};

/// Runs the graph and records one producer. Without a block size, in blocks as large as the environment takes.
Samples record(wave::Producer& producer, int count, int blockSize = 0);

std::span<const float> lastOf(std::span<const float> samples, int count);
int peakPosition(std::span<const float> samples);
float peakLevel(std::span<const float> samples);
double rmsLevel(std::span<const float> samples);
float largestDifference(std::span<const float> a, std::span<const float> b);
bool allFinite(std::span<const float> samples);
/// The amplitude of one frequency, of which the samples should hold a good many cycles.
double amplitudeAt(std::span<const float> samples, double frequencyHz, double sampleRateHz);
double decibels(double gain);

} // namespace lumaris::support
