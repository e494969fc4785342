/*
 * Makes test signals, plays them into an audio graph, records the result and measures it. The
 * signals made here are functions of the sample position that keep no running state, so cutting a
 * recording into other blocks does not change them. SignalSource reads its start position from the
 * environment, and record runs that environment cycle by cycle. The measurements build on one
 * another: largestDifference ends in peakLevel, which relies on allFinite and peakPosition.
 */
#include "tests/support/audio/Signals.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace lumaris::support {
namespace {

constexpr double turn = 2.0 * std::numbers::pi;

} // namespace

Signal steady(float value) {
    return [=](int) { return value; };
}

Signal impulse(int position, float height) {
    return [=](int i) { return i == position ? height : 0.0f; };
}

Signal sine(double frequencyHz, double sampleRateHz, float amplitude) {
    return [=](int i) { return amplitude * static_cast<float>(std::sin(turn * frequencyHz * i / sampleRateHz)); };
}

Signal noise(float amplitude, unsigned seed) {
    return [=](int i) {
        // Seed and position fill separate halves of the 64 bits, so different pairs start from
        // different numbers.
        std::uint64_t bits = (std::uint64_t{seed} << 32 | static_cast<std::uint32_t>(i)) * 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 29) * 0xBF58476D1CE4E5B9;
        // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just below 2, so
        // 0 gives -amplitude, 2^23 gives 0, and +amplitude itself is not reached.
        return amplitude * (static_cast<float>(bits >> 40) / (1 << 23) - 1.0f);
    };
}

Signal until(int position, Signal signal) {
    return [position, signal = std::move(signal)](int i) { return i < position ? signal(i) : 0.0f; };
}

Samples sampled(const Signal& signal, int count, int firstPosition) {
    Samples samples(static_cast<std::size_t>(count));
    for (float& sample : samples)
        sample = signal(firstPosition++);
    return samples;
}

wave::Block SignalSource::produce(wave::Buffer& output, int samples, wave::Mode) noexcept {
    ++producedBlocks;
    const auto start = static_cast<int>(environment().samplePosition());
    for (int i = 0; i < samples; ++i)
        output[i] = signal(start + i);
    return output.block();
}

Samples record(wave::Producer& producer, int count, int blockSize) {
    wave::Environment& environment = producer.environment();
    Samples recording(static_cast<std::size_t>(count));
    for (int done = 0; done < count;) {
        // The last block is cut to what remains: 1000 samples in blocks of 512 run as 512 and 488.
        const int samples = std::min(blockSize > 0 ? blockSize : environment.maximumBlockSize(), count - done);
        environment.beginCycle();
        std::copy_n(producer.pullOutput(samples).samples, samples, recording.begin() + done);
        environment.endCycle(samples);
        done += samples;
    }
    return recording;
}

std::span<const float> lastOf(std::span<const float> samples, int count) {
    return samples.last(static_cast<std::size_t>(count));
}

int peakPosition(std::span<const float> samples) {
    const float* const first = samples.data();
    const auto quieter = [](float a, float b) { return std::abs(a) < std::abs(b); };
    return static_cast<int>(std::max_element(first, first + samples.size(), quieter) - first);
}

float peakLevel(std::span<const float> samples) {
    // A NaN compares false with everything, so the search for the peak could pass over it.
    // Infinity exceeds whatever finite limit a test sets.
    return allFinite(samples) ? std::abs(samples[peakPosition(samples)]) : std::numeric_limits<float>::infinity();
}

double rmsLevel(std::span<const float> samples) {
    double energy = 0.0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

float largestDifference(std::span<const float> a, std::span<const float> b) {
    if (a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    Samples differences(a.size());
    std::ranges::transform(a, b, differences.begin(), std::minus{});
    return peakLevel(differences);
}

bool allFinite(std::span<const float> samples) {
    return std::all_of(samples.data(), samples.data() + samples.size(), [](float x) { return std::isfinite(x); });
}

double amplitudeAt(std::span<const float> samples, double frequencyHz, double sampleRateHz) {
    const auto count = static_cast<double>(samples.size());
    std::complex<double> sum;
    for (double i = 0.0; const double sample : samples) {
        // The window averages 1 and so needs no correction. A sine of amplitude A adds up to about
        // A * count / 2, which the factor 2 / count below turns back into A.
        const double hannWindow = 1.0 - std::cos(turn * i / count);
        sum += hannWindow * sample * std::polar(1.0, turn * frequencyHz * i++ / sampleRateHz);
    }
    return 2.0 * std::abs(sum) / count;
}

double decibels(double gain) {
    return 20.0 * std::log10(gain);
}

} // namespace lumaris::support
