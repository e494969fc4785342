/*
 * Reads presets of versions 1 to 4 into today's parameters. `acceptVersion` lists, in the order of
 * the stored values, where each one goes: straight into a parameter, into a member for later, or
 * nowhere. `prepare` sets defaults for what a version lacks. `finish` then converts what today
 * means something else: time scales, LFOs, source and target numbers, and slot depths. Versions 1
 * and 2 need all of these, version 3 the times and some depths, version 4 only those depths.
 */
#include "delay/import/LumarisPresetLoader.h"

#include "base/ValueCurves.h"
#include "delay/parameters/LumarisParameters.h"
#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

#include <algorithm>

namespace lumaris {
namespace {

using MidiInput = MidiModSource::MidiInput;

constexpr int none = ModulationMatrix::none;

// clang-format off
// Today's numbers of the old sources and targets. The amounts of the old slots followed the targets listed here.
namespace version1 {
// Must be the number of slots a version 1 preset stores: it fixes how many values are read and
// which slots are tidied afterwards.
constexpr int slotCount = 21;
constexpr limits::Range timeMs{25, 2500};
constexpr MidiInput midiInputs[] = {MidiInput::PitchBend, MidiInput::ModWheel};
constexpr int sources[] = {source::xlfo(0), source::xlfo(1), source::midi(0), source::midi(1)};
// The place in the list is the old number, so the order must stay. `none` marks an old target that
// has no counterpart today.
constexpr int targets[] = {
    target::delayTime(0), target::delayOffset(0), target::delayTime(1), target::delayOffset(1),
    target::delayFeedback(0), none, target::delayCrossFeedback(0), none,
    target::filterFreq(0), target::filterPan(0), target::filterPeak(0),
    target::filterFreq(1), target::filterPan(1), target::filterPeak(1),
    target::xlfoFreq(0), target::xlfoFreq(1),
    target::inputLevel, target::dryLevel, target::dryPan, target::wetLevel, target::wetPan};
} // namespace version1

namespace version2 {
constexpr int slotCount = 24;
/// Version 3 kept this scale.
constexpr limits::Range timeMs{10, 5000};
constexpr MidiInput midiInputs[] = {
    MidiInput::PitchBend, MidiInput::ModWheel, MidiInput::Velocity, MidiInput::Aftertouch, MidiInput::KBTrack};
constexpr int sources[] = {
    source::xlfo(0), source::xlfo(1), source::envelopeGenerator(0),
    source::midi(0), source::midi(1), source::midi(2), source::midi(3), source::midi(4)};
constexpr int targets[] = {
    target::delayTime(0), target::delayOffset(0), target::delayFeedback(0), target::delayCrossFeedback(0),
    target::delayPan(0),
    target::delayTime(1), target::delayOffset(1), target::delayFeedback(1), target::delayCrossFeedback(1),
    target::delayPan(1),
    target::filterFreq(0), target::filterPan(0), target::filterPeak(0),
    target::filterFreq(1), target::filterPan(1), target::filterPeak(1),
    target::xlfoFreq(0), target::xlfoFreq(1),
    target::egAttack(0), target::egDecay(0), target::egSustain(0), target::egRelease(0),
    target::inputLevel, target::dryLevel, target::dryPan, target::wetLevel, target::wetPan};
} // namespace version2

/// Versions 1 and 2 gave MIDI sources other depths. Where several rows apply to a slot, their factors multiply.
constexpr struct {
    MidiInput input;
    // Velocity on `filterPan` gets 0.5 * 5 / 7, about 0.36, from two rows; on `unitRange` 0.5 * 2
    // leaves the depth unchanged.
    int targetKind;
    float factor;
} midiDepthCorrections[] = {
    {MidiInput::Velocity,  /*every kind*/ none,   0.5f},
    {MidiInput::Velocity,  targetKind::unitRange, 2},
    {MidiInput::Velocity,  targetKind::xlfoFreq,  2},
    {MidiInput::Velocity,  targetKind::filterPan, 5.0f / 7},
    {MidiInput::PitchBend, targetKind::pan,       0.5f},
    {MidiInput::PitchBend, targetKind::filterPan, 10.0f / 7},
    {MidiInput::PitchBend, targetKind::egAttack,  0.5f},
    {MidiInput::PitchBend, targetKind::egDecay,   0.5f},
    {MidiInput::PitchBend, targetKind::egRelease, 0.5f},
    {MidiInput::KBTrack,   targetKind::unitRange, 1.5126051f},
    {MidiInput::KBTrack,   targetKind::pan,       5.042017f / 2},
    {MidiInput::KBTrack,   targetKind::xlfoFreq,  60.5042f / 25},
    {MidiInput::KBTrack,   targetKind::filterPan, 5.0f / 7},
    {MidiInput::KBTrack,   targetKind::egAttack,  3.025210f / 1.5f},
    {MidiInput::KBTrack,   targetKind::egDecay,   5.042017f / 2.5f},
    {MidiInput::KBTrack,   targetKind::egRelease, 5.042017f / 2.5f},
    {MidiInput::ModWheel,  targetKind::filterPan, 10.0f / 7},
};
// clang-format on

// Versions 3 and 4 gave these two kinds of slot other depths.
constexpr float followerToFeedbackFactor = 0.5f;
constexpr float snappedXlfoToCutoffFactor = 4.2f;

} // namespace

// Balance only ever takes away from one side. With amount 0.8 and balance 0.5 the first delay gets
// 0.8 * (1 - 0.5) = 0.4 and the second the full 0.8; at balance -1 the first has 0.8 and the
// second 0.
float LumarisPresetLoader::SharedAmount::shareOf(int delay) const {
    return amount * (delay == 0 ? 1 - std::max(balance, 0.0f) : 1 + std::min(balance, 0.0f));
}

LumarisPresetLoader::LumarisPresetLoader(ModulationMatrixPlugin& plugin, LumarisParameters& parameters)
    : ModulationPresetLoader(plugin, plugin.getPluginId()), parameters_(parameters) {}

std::string LumarisPresetLoader::getTag(int version) const {
    if (version == 1)
        return "KDel";
    return version == 2 ? "KLum" : ModulationPresetLoader::getTag(version);
}

bool LumarisPresetLoader::acceptVersion(int version) {
    // The mapping methods only append, so entries of an earlier preset would otherwise come first
    // and shift every value.
    clearMapping();
    switch (version) {
    case 1: mapVersion1(); return true;
    case 2: mapVersion2(); return true;
    // Version 3 had no freeze, which therefore keeps its default.
    case 3: mapTodaysOrderWithout(&parameters_.freeze); return true;
    case 4: mapTodaysOrderWithout(nullptr); return true;
    default: return false;
    }
}

// The calls follow the order of the stored values; moving one sends the values after it to wrong
// parameters.
void LumarisPresetLoader::mapVersion1() {
    LumarisParameters& p = parameters_;
    for (DelayParameterSet& delay : p.delays)
        addParameters({&delay.time, &delay.offset, &delay.sync});
    addParameters({&p.delayLink, &p.readStyle, &p.filterRouting});
    // One amount and one balance served both delays, so they are kept aside until
    // `convertVersion1` can divide them.
    for (SharedAmount* shared : {&feedback_, &crossFeedback_}) {
        addCapture(shared->amount);
        addCapture(shared->balance);
    }
    addLevels();
    addFilters();
    for (OldLfo& lfo : lfos_)
        addLfo(lfo);
    addParameter(p.receiveMidi);
    addSlots(version1::slotCount);
}

void LumarisPresetLoader::mapVersion2() {
    LumarisParameters& p = parameters_;
    for (DelayParameterSet& delay : p.delays)
        addParameters({&delay.time, &delay.offset, &delay.sync, &delay.feedback, &delay.crossFeedback, &delay.pan});
    addParameters({&p.feedbackLink, &p.delayLink, &p.readStyle});
    addFilters();
    addParameter(p.filterRouting);
    addLevels();
    for (OldLfo& lfo : lfos_) {
        addLfo(lfo);
        // Each LFO stored one more value that is not needed. It still has to be counted, or the
        // rest would shift by one.
        addUnusedValue();
    }
    EGParameterSet& eg = p.envelopeGenerators[0];
    addParameters({&eg.threshold, &eg.triggering, &eg.attack, &eg.decay, &eg.sustain, &eg.release});
    addParameter(p.receiveMidi);
    addSlots(version2::slotCount);
    // Version 1 stored none of these four, so there they stay at their defaults.
    addParameters({&p.delays[0].feedbackInvert, &p.delays[1].feedbackInvert, &p.autoMute, &p.dryEnabled});
}

// The parameter is recognised by its address. If it were number 10, the stored value 10 would go
// to parameter 11, and so on. With null nothing is left out.
void LumarisPresetLoader::mapTodaysOrderWithout(const AbstractPluginParameter* missing) {
    for (int index = 0; index < owner().getParameterCount(); ++index)
        if (AbstractPluginParameter& parameter = owner().getParameter(index); &parameter != missing)
            addParameter(parameter);
}

void LumarisPresetLoader::addParameters(std::initializer_list<AbstractPluginParameter*> parameters) {
    for (AbstractPluginParameter* parameter : parameters)
        addParameter(*parameter);
}

void LumarisPresetLoader::addSet(const PluginParameterSet& set) {
    // Relies on the parameters of a set being numbered one after another from its first.
    addParameterRange(set.getParameter(0), set.getParameterCount());
}

void LumarisPresetLoader::addFilters() {
    for (const FilterParameterSet& filter : parameters_.filters)
        addSet(filter);
}

void LumarisPresetLoader::addLevels() {
    LumarisParameters& p = parameters_;
    addParameters({&p.inputLevel, &p.dryLevel, &p.dryPan, &p.wetLevel, &p.wetPan});
}

void LumarisPresetLoader::addSlots(int count) {
    for (int slot = 0; slot < count; ++slot)
        addSet(parameters_.slots[slot]);
}

void LumarisPresetLoader::addLfo(OldLfo& lfo) {
    for (float* value :
         {&lfo.frequency, &lfo.waveform, &lfo.balance, &lfo.syncDivision, &lfo.syncMode, &lfo.midiTrigger})
        addCapture(*value);
}

// Has to come before the values are read, which it would otherwise overwrite. Slots beyond an old
// version's count are emptied of earlier settings this way too.
void LumarisPresetLoader::prepare(int /*version*/) {
    for (int index = 0; index < owner().getParameterCount(); ++index)
        owner().getParameter(index).resetToDefault();
}

void LumarisPresetLoader::finish(int version) {
    if (version == 1) {
        convertVersion1();
    } else if (version == 2) {
        convertVersion2();
    } else {
        // Version 3 still stored times on version 2's scale, but its sources and targets already
        // have today's numbers.
        if (version == 3)
            convertTimes(version2::timeMs);
        correctFollowerAndSnapDepths();
    }
}

void LumarisPresetLoader::convertVersion1() {
    for (int index = 0; index < delayCount; ++index) {
        DelayParameterSet& delay = parameters_.delays[index];
        delay.feedback.setValue(feedback_.shareOf(index));
        delay.crossFeedback.setValue(crossFeedback_.shareOf(index));
        // Each line was tied to its own side.
        delay.pan.setValue(index == 0 ? -1 : 1);
    }
    convertTimes(version1::timeMs);

    convertLfos();
    // Comes before the depth correction, which looks up each source's input to find its factors.
    setMidiSources(version1::midiInputs);
    remapSources(version1::sources);
    remapTargets(std::ssize(version1::targets), version1::targets);
    // Needs today's numbers in the slots, so it follows both remappings.
    dropUnusedSources(version1::slotCount);
    // Before the depth correction, so that the new twins are scaled like the slots they were
    // copied from.
    splitFeedbackSlots();
    correctMidiDepths();
}

void LumarisPresetLoader::convertVersion2() {
    convertTimes(version2::timeMs);

    convertLfos();
    // Version 2 had a single envelope. It must count as active before the unused sources are
    // dropped.
    parameters_.envelopeGenerators.numActive().setTypedValue(1);
    // There was no side chain, so MIDI was the second option.
    if (auto& triggering = parameters_.envelopeGenerators[0].triggering; triggering.getStep() == 1)
        triggering.setTypedValue(Triggering::midi);
    setMidiSources(version2::midiInputs);
    remapSources(version2::sources);
    remapTargets(std::ssize(version2::targets), version2::targets);
    dropUnusedSources(version2::slotCount);
    // Feedback was already separate for each line in version 2, so no slots need splitting first.
    correctMidiDepths();
}

// Must run just once per preset, since it reads the old control position and replaces it with
// today's. Where the curve yields a share of 0.5, version 1 means 25 + 2475 * 0.5 = 1262.5 ms and
// version 2 means 10 + 4990 * 0.5 = 2505 ms. That time is then turned into the position that shows
// it today.
void LumarisPresetLoader::convertTimes(limits::Range oldRangeMs) {
    for (DelayParameterSet& delay : parameters_.delays) {
        const float share = signedTableCurve(delay.time.getValue());
        const float timeMs = oldRangeMs.minimum + (oldRangeMs.maximum - oldRangeMs.minimum) * share;
        delay.time.setValue(delay.time.fromDisplayValue(timeMs));
    }
}

// Works from the captured values, because the old LFO settings do not fit today's parameters one
// to one.
void LumarisPresetLoader::convertLfos() {
    parameters_.xlfos.numActive().setTypedValue(static_cast<int>(lfos_.size()));
    for (int index = 0; index < std::ssize(lfos_); ++index)
        lfos_[index].convertTo(parameters_.xlfos[index]);
}

void LumarisPresetLoader::setMidiSources(std::span<const MidiInput> inputs) {
    parameters_.midiSources.numActive().setTypedValue(static_cast<int>(inputs.size()));
    for (int index = 0; index < std::ssize(inputs); ++index)
        parameters_.midiSources[index].input.setTypedValue(inputs[index]);
}

// The old versions always had all their sources and slots; today only those in use are shown.
void LumarisPresetLoader::dropUnusedSources(int oldSlotCount) {
    // Covers exactly the slots that the old preset filled.
    compactAndSortSlots(oldSlotCount);
    removeUnusedSources(parameters_.xlfos);
    removeUnusedSources(parameters_.envelopeGenerators);
    removeUnusedSources(parameters_.midiSources);
}

// A slot that moved a shared feedback control now needs a twin for the second line, as far as there are free slots.
void LumarisPresetLoader::splitFeedbackSlots() {
    // Counted before any twin is added, so the loop does not visit the twins.
    const int originalCount = parameters_.slots.activeCount();
    for (int slot = 0; slot < originalCount; ++slot) {
        const int aim = slots().getTarget(slot);
        // After remapping, the shared controls carry the numbers of the first delay.
        if (aim != target::delayFeedback(0) && aim != target::delayCrossFeedback(0))
            continue;
        // Without a free slot there is no twin, and only the first line stays modulated.
        if (const int twin = duplicateSlot(slot, 1); twin != none)
            slots().setTarget(twin, aim + target::perDelay);
    }
    // Twins were added out of order, so sorting is needed, but only if there are any.
    if (parameters_.slots.activeCount() > originalCount)
        slots().sortSlots(parameters_.slots.activeCount());
}

// Goes by the input that each active MIDI source has now, not by its old number, as dropping
// sources may have moved them. Two sources with the same input are both corrected.
void LumarisPresetLoader::correctMidiDepths() {
    for (const auto& [input, kind, factor] : midiDepthCorrections)
        for (int index = 0; index < parameters_.midiSources.activeCount(); ++index)
            if (parameters_.midiSources[index].input.getTypedValue() == input)
                scaleSlotsOfSourceKind(kind, source::midi(index), factor);
}

// For versions 3 and 4. A follower's depth on feedback is halved, say from 0.8 to 0.4, while cross
// feedback is left alone.
void LumarisPresetLoader::correctFollowerAndSnapDepths() {
    for (int delay = 0; delay < delayCount; ++delay)
        scaleSlotsOfTargetFromKind(target::delayFeedback(delay), sourceKind::envelopeFollower,
                                   followerToFeedbackFactor);

    for (int index = 0; index < xlfoCount; ++index)
        if (parameters_.xlfos[index].snap.getTypedValue())
            for (int filter = 0; filter < filterCount; ++filter)
                scaleSlotsOfTargetFromSource(target::filterFreq(filter), source::xlfo(index),
                                             snappedXlfoToCutoffFactor);
}

} // namespace lumaris
