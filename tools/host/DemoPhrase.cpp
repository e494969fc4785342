/*
 * Synthesizes a fixed four-second phrase by adding decaying harmonics for each entry of a note
 * table. Notes are mixed into the left channel, where they may overlap, and the finished result is
 * copied to the right.
 */
#include "tools/host/DemoPhrase.h"

#include <cmath>
#include <numbers>

namespace lumaris::host {
namespace {

struct Note {
    double startSeconds;
    int key;
    double level;
};

constexpr Note notes[] = {{0.0, 57, 0.22},  {0.0, 45, 0.16},  {0.25, 64, 0.15}, {0.5, 69, 0.18},
                          {0.875, 72, 0.2}, {2.0, 53, 0.22},  {2.0, 41, 0.16},  {2.25, 60, 0.15},
                          {2.5, 67, 0.18},  {2.875, 76, 0.2}, {3.125, 74, 0.12}};

constexpr int sampleRate = 48000;
constexpr int phraseSeconds = 4;
// A note lasts 0.75 seconds. The last one starts at 3.125 and ends at 3.875, inside the 4 seconds;
// a later start could write past the end.
constexpr int noteFrames = sampleRate * 3 / 4;

/// A string: the higher a harmonic, the weaker it is and the sooner it dies.
double pluck(double frequencyHz, double seconds) {
    constexpr int harmonics = 10;
    constexpr double attackSeconds = 0.002;
    constexpr double decayPerSecond = 9;
    constexpr double extraDecayPerHarmonic = 3;
    double sum = 0;
    // The first harmonic decays at 9 + 3 = 12 per second, the tenth at 39.
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic)
        sum += std::sin(2 * std::numbers::pi * harmonic * frequencyHz * seconds) / harmonic *
               std::exp(-(decayPerSecond + extraDecayPerHarmonic * harmonic) * seconds);
    // Rises from 0, so a note starts without a click.
    return sum * (1 - std::exp(-seconds / attackSeconds));
}

} // namespace

Audio demoPhrase() {
    constexpr int concertA = 69;
    Audio audio = Audio::silence(phraseSeconds * sampleRate, sampleRate);
    for (const Note& note : notes) {
        // Twelve keys make an octave: key 57 gives 440 / 2 = 220 Hz.
        const double frequencyHz = 440 * std::exp2((note.key - concertA) / 12.0);
        const auto start = static_cast<int>(note.startSeconds * sampleRate);
        for (int frame = 0; frame < noteFrames; ++frame)
            audio.channels[0][start + frame] +=
                static_cast<float>(note.level * pluck(frequencyHz, static_cast<double>(frame) / sampleRate));
    }
    audio.channels[1] = audio.channels[0];
    return audio;
}

} // namespace lumaris::host
