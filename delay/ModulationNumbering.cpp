/*
 * Describes the modulation matrix of this product in tables and turns them into settings and
 * names. setUpTargets first gives each target kind its range and depths, then gives the targets
 * their kinds, and last ties each slot to the target that stands for its amount. sourceNames and
 * targetNames list the same numbers as text. Tables and names both lean on the numbering in the
 * header, so a change there has to be followed here.
 */
#include "delay/ModulationNumbering.h"

#include "audio/modulation/ModulationTarget.h"
#include "audio/sources/EnvelopeGenerator.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {
namespace {

constexpr float shortestStage = EnvelopeGenerator::shortestStageSeconds;
constexpr float longestStage = limits::longestStageSeconds;
/// From -36 to +36 dB.
constexpr limits::Range inputGain{0.015848932f, 63.095734f};

// The range becomes the kind's minimum and maximum, depth its default, and followerDepth the depth
// for envelope followers. Delay time, for example, has a default depth of 4995, the whole span
// from 5 to 5000 ms, but 2000 for a follower. Each row names its kind, so the order of rows is
// free.
constexpr struct {
    int kind;
    limits::Range range;
    float depth;
    float followerDepth;
} kinds[] = {
    {targetKind::unitRange, {0.0f, 1.0f}, 1.0f, 2.0f},
    {targetKind::delayTime, limits::delayTimeMs, 4995.0f, 2000.0f},
    {targetKind::delayOffset, {-0.5f, 2.0f}, 1.0f, 2.0f},
    {targetKind::crossFeedback, {0.0f, 2.0f}, 2.0f, 4.0f},
    {targetKind::filterFreq, limits::cutoffLog2Hz, 10.0f, 20.0f},
    {targetKind::filterPan, limits::filterPanOctaves, 7.0f, 14.0f},
    {targetKind::xlfoFreq, limits::xlfoRateHz, 25.0f, 50.0f},
    {targetKind::xlfoGlide, {-1.0f, 1.0f}, 2.0f, 4.0f},
    {targetKind::xlfoPhaseOffset, {-100.0f, 100.0f}, 6.25f, 12.5f},
    {targetKind::egHold, {0.0f, limits::longestHoldSeconds}, 9.5f, 19.0f},
    {targetKind::egDelay, {0.0f, longestStage}, 2.5f, 5.0f},
    {targetKind::egAttack, {shortestStage, limits::longestAttackSeconds}, 1.5f, 3.0f},
    {targetKind::egDecay, {shortestStage, longestStage}, 2.5f, 5.0f},
    {targetKind::egRelease, {shortestStage, longestStage}, 2.5f, 5.0f},
    {targetKind::efAttack, limits::followerAttackSeconds, 0.4995f, 0.999f},
    {targetKind::efRelease, limits::followerReleaseSeconds, 2.475f, 4.95f},
    {targetKind::pan, {-1.0f, 1.0f}, 2.0f, 4.0f},
    {targetKind::inputLevel, inputGain, inputGain.maximum - inputGain.minimum, inputGain.maximum - inputGain.minimum},
};
// A kind added to the enumeration without a row here stops the build.
static_assert(std::size(kinds) == targetKind::count);

// Depths for single pairs of target kind and source kind: an oscillator on the delay time gets 500
// ms where the default is 4995.
constexpr struct {
    int targetKind;
    int sourceKind;
    float depth;
} specialDepths[] = {
    {targetKind::delayTime, sourceKind::xlfo, 500.0f},
    {targetKind::delayTime, sourceKind::envelopeGenerator, 1000.0f},
    {targetKind::delayOffset, sourceKind::xlfo, 0.5f},
    {targetKind::filterFreq, sourceKind::xlfo, 4.2f},
    // One octave, so that the levels of a snapped oscillator are semitones.
    {targetKind::filterFreq, sourceKind::snappedXlfo, 1.0f},
};

// Gives a target that exists once the same signature as the numbering functions, so that it fits
// the function pointer in the table below.
template <int Target>
constexpr int only(int /*instance*/) {
    return Target;
}

// One row covers all instances of a target, and every target needs a row: the instance counts add
// up to 107, which is target::count. With two instances, delayPan stands for targets 4 and 9.
constexpr struct {
    int (*target)(int instance);
    int instances;
    int kind;
} kindsOfTargets[] = {
    {target::delayTime, delayCount, targetKind::delayTime},
    {target::delayOffset, delayCount, targetKind::delayOffset},
    {target::delayFeedback, delayCount, targetKind::unitRange},
    {target::delayCrossFeedback, delayCount, targetKind::crossFeedback},
    {target::delayPan, delayCount, targetKind::pan},
    {target::filterFreq, filterCount, targetKind::filterFreq},
    {target::filterPan, filterCount, targetKind::filterPan},
    {target::filterPeak, filterCount, targetKind::unitRange},
    {target::xlfoFreq, xlfoCount, targetKind::xlfoFreq},
    {target::xlfoGlide, xlfoCount, targetKind::xlfoGlide},
    {target::xlfoPhaseOffset, xlfoCount, targetKind::xlfoPhaseOffset},
    {target::egHold, envelopeGeneratorCount, targetKind::egHold},
    {target::egDelay, envelopeGeneratorCount, targetKind::egDelay},
    {target::egAttack, envelopeGeneratorCount, targetKind::egAttack},
    {target::egDecay, envelopeGeneratorCount, targetKind::egDecay},
    {target::egSustain, envelopeGeneratorCount, targetKind::unitRange},
    {target::egRelease, envelopeGeneratorCount, targetKind::egRelease},
    {target::efAttack, envelopeFollowerCount, targetKind::efAttack},
    {target::efRelease, envelopeFollowerCount, targetKind::efRelease},
    {only<target::inputLevel>, 1, targetKind::inputLevel},
    {only<target::dryLevel>, 1, targetKind::unitRange},
    {only<target::dryPan>, 1, targetKind::pan},
    {only<target::wetLevel>, 1, targetKind::unitRange},
    {only<target::wetPan>, 1, targetKind::pan},
    {target::slotLevel, modulationSlotCount, targetKind::unitRange},
};

void describeKinds(ModulationMatrix& matrix) {
    for (const auto& row : kinds) {
        auto& kind = matrix.targetKind(row.kind);
        kind.minimum = row.range.minimum;
        kind.maximum = row.range.maximum;
        kind.defaultDepth = row.depth;
        kind.addSourceKindDepth(sourceKind::envelopeFollower, row.followerDepth);
    }
    // No pair here names the envelope follower, so none collides with a depth added above.
    for (const auto& row : specialDepths)
        matrix.targetKind(row.targetKind).addSourceKindDepth(row.sourceKind, row.depth);
}

std::string joined(std::initializer_list<std::string> lists) {
    // A comma goes in front of a list only once there is text before it, so the result does not
    // start with one.
    std::string all;
    for (const std::string& list : lists)
        all += (all.empty() ? "" : ",") + list;
    return all;
}

} // namespace

std::string sourceNames() {
    // A name's place is its source number, so the blocks come in the order of namespace source,
    // and Hor precedes Ver because the horizontal axis has the lower number.
    return joined({
        makeIndexedNameList("XY", xyControllerCount, "Hor,Ver"),
        makeIndexedNameList("XLFO", xlfoCount),
        makeIndexedNameList("EG", envelopeGeneratorCount),
        makeIndexedNameList("EF", envelopeFollowerCount),
        makeIndexedNameList("MIDI", midiSourceCount),
    });
}

std::string targetNames() {
    // Within a block the suffixes follow the offsets of the target functions: Peak stands third
    // because filterPeak is filterFreq plus 2.
    return joined({
        makeIndexedNameList("Delay", delayCount, "Time,Offset,Feedback,Cross Feedback,Pan"),
        makeIndexedNameList("Filter", filterCount, "Freq,Pan,Peak"),
        makeIndexedNameList("XLFO", xlfoCount, "Freq,Glide,Phase Offset"),
        makeIndexedNameList("EG", envelopeGeneratorCount, "Hold,Delay,Attack,Decay,Sustain,Release"),
        makeIndexedNameList("EF", envelopeFollowerCount, "Attack,Release"),
        "Input Level,Dry Level,Dry Pan,Wet Level,Wet Pan",
        makeIndexedNameList("Slot", modulationSlotCount, "Level"),
    });
}

void setUpTargets(ModulationMatrix& matrix) {
    describeKinds(matrix);
    for (const auto& row : kindsOfTargets)
        for (int instance = 0; instance < row.instances; ++instance)
            matrix.setTargetKind(row.target(instance), row.kind);
    // A slot's amount is itself a target: slot 0 has number 83 and slot 23 has number 106.
    for (int slot = 0; slot < modulationSlotCount; ++slot)
        matrix.setAmountTarget(slot, target::slotLevel(slot));
}

} // namespace lumaris
