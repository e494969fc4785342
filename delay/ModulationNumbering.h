/*
 * Lays out the sources and targets of the modulation matrix as two gapless ranges of numbers,
 * computed at compile time. Each block starts where the one before it ends, so a number follows
 * from the counts and an index that starts at 0. The kinds group sources and targets that are
 * treated alike, for instance in range and default depth. The limits hold bounds for the target
 * kinds, in one place for all who need them.
 */
#pragma once

#include <string>

// What the numbers of the modulation matrix mean. Presets store the numbers of sources and targets, so none of them
// may ever change.

namespace lumaris {

class ModulationMatrix;

// Each count also fixes where the later blocks start. A seventh oscillator, for instance, would
// move envelopeGenerator(0) from 14 to 15, and the sources after it as well.
inline constexpr int delayCount = 2;
inline constexpr int filterCount = 2;
inline constexpr int xyControllerCount = 4;
inline constexpr int xlfoCount = 6;
inline constexpr int envelopeGeneratorCount = 6;
inline constexpr int envelopeFollowerCount = 4;
inline constexpr int midiSourceCount = 10;
inline constexpr int modulationSlotCount = 24;

// clang-format off

namespace source {

inline constexpr int perXyController = 2;

constexpr int xyHorizontal(int xy)            { return perXyController * xy; }
constexpr int xyVertical(int xy)              { return xyHorizontal(xy) + 1; }
// Starts right after the controllers' eight axes, at 8. The blocks that follow start at 14, 20 and
// 24.
constexpr int xlfo(int index)                 { return xyHorizontal(xyControllerCount) + index; }
constexpr int envelopeGenerator(int index)    { return xlfo(xlfoCount) + index; }
constexpr int envelopeFollower(int index)     { return envelopeGenerator(envelopeGeneratorCount) + index; }
constexpr int midi(int index)                 { return envelopeFollower(envelopeFollowerCount) + index; }

inline constexpr int count = midi(midiSourceCount);

} // namespace source

namespace target {

// These must equal the number of functions in each block below, or neighbouring blocks would
// overlap or leave gaps. With 5 per delay, delayPan(1) is 9 and filterFreq(0) is 10.
inline constexpr int perDelay = 5;
inline constexpr int perFilter = 3;
inline constexpr int perXlfo = 3;
inline constexpr int perEnvelopeGenerator = 6;
inline constexpr int perEnvelopeFollower = 2;

constexpr int delayTime(int delay)            { return perDelay * delay; }
constexpr int delayOffset(int delay)          { return delayTime(delay) + 1; }
constexpr int delayFeedback(int delay)        { return delayTime(delay) + 2; }
constexpr int delayCrossFeedback(int delay)   { return delayTime(delay) + 3; }
constexpr int delayPan(int delay)             { return delayTime(delay) + 4; }

constexpr int filterFreq(int filter)          { return delayTime(delayCount) + perFilter * filter; }
constexpr int filterPan(int filter)           { return filterFreq(filter) + 1; }
constexpr int filterPeak(int filter)          { return filterFreq(filter) + 2; }

constexpr int xlfoFreq(int xlfo)              { return filterFreq(filterCount) + perXlfo * xlfo; }
constexpr int xlfoGlide(int xlfo)             { return xlfoFreq(xlfo) + 1; }
constexpr int xlfoPhaseOffset(int xlfo)       { return xlfoFreq(xlfo) + 2; }

// Two delays, two filters and six oscillators take 10 + 6 + 18 numbers, so the first envelope
// starts at 34.
constexpr int egHold(int eg)                  { return xlfoFreq(xlfoCount) + perEnvelopeGenerator * eg; }
constexpr int egDelay(int eg)                 { return egHold(eg) + 1; }
constexpr int egAttack(int eg)                { return egHold(eg) + 2; }
constexpr int egDecay(int eg)                 { return egHold(eg) + 3; }
constexpr int egSustain(int eg)               { return egHold(eg) + 4; }
constexpr int egRelease(int eg)               { return egHold(eg) + 5; }

constexpr int efAttack(int ef)                { return egHold(envelopeGeneratorCount) + perEnvelopeFollower * ef; }
constexpr int efRelease(int ef)               { return efAttack(ef) + 1; }

// This is 78, as the envelope generators end at 69 and the followers take 70 to 77.
inline constexpr int inputLevel = efAttack(envelopeFollowerCount);
inline constexpr int dryLevel = inputLevel + 1;
inline constexpr int dryPan = inputLevel + 2;
inline constexpr int wetLevel = inputLevel + 3;
inline constexpr int wetPan = inputLevel + 4;

constexpr int slotLevel(int slot)             { return wetPan + 1 + slot; }

inline constexpr int count = slotLevel(modulationSlotCount);

} // namespace target

// clang-format on

static_assert(source::count == 34 && target::slotLevel(0) == 83 && target::count == 107);

namespace sourceKind {
// snappedXlfo has no source numbers of its own; an oscillator changes to it while its snap
// parameter is on.
enum : int { xy, xlfo, envelopeGenerator, envelopeFollower, midi, snappedXlfo };
}

namespace targetKind {
enum : int {
    unitRange,
    delayTime,
    delayOffset,
    crossFeedback,
    filterFreq,
    filterPan,
    xlfoFreq,
    xlfoGlide,
    xlfoPhaseOffset,
    egHold,
    egDelay,
    egAttack,
    egDecay,
    egRelease,
    efAttack,
    efRelease,
    pan,
    inputLevel,
    // Stays last, so that it equals the number of kinds.
    count
};
}

/// The ranges that a target kind and its parameters have in common, in the units the engine uses.
namespace limits {

struct Range {
    float minimum;
    float maximum;
};

inline constexpr Range delayTimeMs{5.0f, 5000.0f};
// As powers of 2 these are about 4.8 Hz and 75.6 kHz. A step of 1 is one octave.
inline constexpr Range cutoffLog2Hz{2.2666f, 16.2064f};
inline constexpr Range filterPanOctaves{-3.5f, 3.5f};
inline constexpr Range xlfoRateHz{0.02f, 500.0f};
inline constexpr float longestHoldSeconds = 19.0f;
inline constexpr float longestAttackSeconds = 3.0f;
/// Of an envelope's delay, decay and release.
inline constexpr float longestStageSeconds = 5.0f;
inline constexpr Range followerAttackSeconds{0.001f, 1.0f};
inline constexpr Range followerReleaseSeconds{0.05f, 5.0f};

} // namespace limits

/// Separated by commas, in the order of their numbers.
std::string sourceNames();
std::string targetNames();

/// Gives every target of a new matrix its kind and every slot its amount target.
void setUpTargets(ModulationMatrix& matrix);

} // namespace lumaris
