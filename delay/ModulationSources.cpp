/*
 * Creates the nodes behind the modulation sources, ties them to their parameters and registers
 * them in the matrix. Each source gets a SourceWiring for its number, through which it announces
 * its node and kind and fetches the modulated values it depends on. Audio detectors feed the
 * followers and the envelopes' triggers, while notes act on oscillators and envelope gates. The
 * MIDI sources read a shared cache that listens to the plug-in's events. displayValue turns a
 * source number back into its node for the editor.
 */
#include "delay/ModulationSources.h"

#include "audio/levels/Trigger.h"
#include "audio/mixing/Router.h"
#include "audio/modulation/ModulationSource.h"
#include "audio/sources/EnvelopeFollower.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/LumarisParameters.h"
#include "framework/midi/MusicEventReceiver.h"

#include <functional>

namespace lumaris {
namespace {

// As a note number, 0 addresses all notes at once instead of one key.
constexpr int allNotes = 0;
constexpr float centreVelocity = 0.5f;

/// One source's place in the matrix.
class SourceWiring {
public:
    SourceWiring(ModulationMatrix& matrix, int index) : matrix_(matrix), index_(index) {}

    wave::Environment& environment() const noexcept { return matrix_.environment(); }

    void attach(wave::Producer& node, int kind) const noexcept {
        matrix_.setSourceProducer(index_, node);
        setKind(kind);
    }

    void setKind(int kind) const noexcept { matrix_.setSourceKind(index_, kind); }

    /// The modulated value of the parameter, which the source from now on depends on.
    wave::Producer* inputFrom(const ModulationTargetParameter& parameter) const {
        matrix_.source(index_).addDependency(parameter.target());
        return &matrix_.getTargetController(parameter.target());
    }

private:
    ModulationMatrix& matrix_;
    const int index_;
};

/// Has the list's count switch off the nodes of the sets beyond it.
template <typename Units, typename NodeOf>
void switchWithCount(AbstractParameterSetList& list, const Units& units, NodeOf nodeOf) {
    // Position i holds the node of set i, so the units must be in the order of the sets.
    // std::invoke accepts a pointer to a data member such as &Oscillator::xlfo, and also
    // std::identity for units that are nodes themselves.
    std::vector<wave::Producer*> nodes;
    for (const auto& unit : units)
        nodes.push_back(&std::invoke(nodeOf, *unit));
    list.addComponentArray(std::move(nodes));
}

float unipolar(float bipolar) noexcept {
    return (bipolar + 1.0f) / 2.0f;
}

} // namespace

/// A step oscillator with its rate control.
class ModulationSources::Oscillator final : private PropertyOwner {
public:
    // The frequency reaches the oscillator through rate_, while glide and phase offset are
    // connected straight from the matrix. rate_ takes xlfo when it is constructed, so xlfo has to
    // stay the earlier member.
    Oscillator(XLFOParameterSet& set, const SourceWiring& wiring)
        : xlfo(wiring.environment()), wiring_(wiring), rate_(xlfo, *wiring.inputFrom(set.frequency)) {
        wiring.attach(xlfo, sourceKind::xlfo);
        xlfo.rateHz.connect(&rate_);
        xlfo.glide.connect(wiring.inputFrom(set.glide));
        xlfo.phaseOffset.connect(wiring.inputFrom(set.phaseOffset));

        set.frequencyOffset.addTarget(rate_.multiplier.ramp());
        set.balance.addTarget(xlfo.balance);
        set.syncMode.addTarget(rate_.syncMode);
        set.midiTrigger.addTarget(midiTrigger_);
        // Snap goes to two places: here it changes the source kind, and in the loop below it
        // reaches each step.
        set.snap.addTarget(snap_);
        set.steps.numActive().addTarget(xlfo.stepCount);
        // All possible steps are wired, whatever the active number is, so raising it later needs
        // no new connections.
        for (int i = 0; i < XLFO::maximumSteps; ++i) {
            XLFO::Step& step = xlfo.steps[i];
            set.steps[i].value.addTarget(step.value);
            set.steps[i].glide.addTarget(step.glide);
            set.steps[i].glideFunction.addTarget(step.glideFunction);
            set.steps[i].random.addTarget(step.random);
            set.snap.addTarget(step.snap);
        }
    }

    void setTransport(float tempoBpm, float positionBeats) noexcept { rate_.setTransport(tempoBpm, positionBeats); }

    void noteOn() noexcept {
        if (midiTrigger_)
            xlfo.retrigger();
        else
            xlfo.alignWithSong();
    }

    XLFO xlfo;

private:
    // Only snap_ is constructed with this object as its owner, so a call here means that snap
    // changed. The kind matters for the depth: on a filter frequency it is 4.2 octaves for a plain
    // oscillator and 1 for a snapped one.
    void propertyChanged(const void* /*property*/) override {
        wiring_.setKind(snap_ ? sourceKind::snappedXlfo : sourceKind::xlfo);
    }

    const SourceWiring wiring_;
    XLFOFreqController rate_;
    Property<bool> midiTrigger_;
    Property<bool> snap_{this};
};

/// An envelope generator with the trigger that works its gate unless notes do.
class ModulationSources::Envelope final : private PropertyOwner {
public:
    // Audio runs from the detectors through inputSwitch_ and trigger_ to the generator. Both
    // detectors stay connected to the switch, so a change of triggering needs no rewiring.
    Envelope(EGParameterSet& set, const SourceWiring& wiring, Detectors detectors,
             const EnvelopeGenerator::CurveTable& curves)
        : generator(wiring.environment(), curves, EnvelopeGenerator::RunMode::render),
          inputSwitch_(wiring.environment(), {&detectors.mainInput, &detectors.sideChain}),
          trigger_(wiring.environment()) {
        trigger_.setInput(&inputSwitch_);
        generator.setTrigger(&trigger_);

        wiring.attach(generator, sourceKind::envelopeGenerator);
        generator.holdSeconds.connect(wiring.inputFrom(set.hold));
        generator.delaySeconds.connect(wiring.inputFrom(set.delay));
        generator.attackSeconds.connect(wiring.inputFrom(set.attack));
        generator.decaySeconds.connect(wiring.inputFrom(set.decay));
        generator.sustainLevel.connect(wiring.inputFrom(set.sustain));
        generator.releaseSeconds.connect(wiring.inputFrom(set.release));
        set.threshold.addTarget(trigger_.threshold);
        set.triggering.addTarget(triggering_);
    }

    bool followsNotes() const noexcept { return triggering_ == Triggering::midi; }

    EnvelopeGenerator generator;

private:
    void propertyChanged(const void* /*property*/) override {
        // In MIDI mode the trigger is off, so that it does not compete with the notes, and the
        // switch rests on the normal input.
        trigger_.enabled = !followsNotes();
        inputSwitch_.selection =
            triggering_ == Triggering::sideChain ? detectorInputs::sideChain : detectorInputs::normal;
        // A gate opened in the old mode might get no closing event in the new one, so it is closed
        // on each change.
        generator.gateOff();
    }

    Router inputSwitch_;
    Trigger trigger_;
    Property<Triggering> triggering_{this, Triggering::normalInput};
};

/// An envelope follower with its choice of input.
class ModulationSources::Follower {
public:
    Follower(EFParameterSet& set, const SourceWiring& wiring, Detectors detectors)
        : follower(wiring.environment()),
          inputSwitch_(wiring.environment(), {&detectors.mainInput, &detectors.sideChain}) {
        follower.setInput(&inputSwitch_);
        set.input.addTarget(inputSwitch_.selection);

        wiring.attach(follower, sourceKind::envelopeFollower);
        follower.attackSeconds.connect(wiring.inputFrom(set.attack));
        follower.releaseSeconds.connect(wiring.inputFrom(set.release));
    }

    EnvelopeFollower follower;

private:
    Router inputSwitch_;
};

ModulationSources::ModulationSources(GenericPlugin& plugin, LumarisParameters& parameters, ModulationMatrix& matrix,
                                     Detectors detectors, const EnvelopeGenerator::CurveTable& envelopeCurves)
    : parameters_(parameters) {
    addXyControllers(plugin.environment(), matrix);

    // Units are added in index order because displayValue reaches them by position.
    for (int i = 0; i < xlfoCount; ++i)
        oscillators_.push_back(
            std::make_unique<Oscillator>(parameters.xlfos[i], SourceWiring(matrix, source::xlfo(i))));
    switchWithCount(parameters.xlfos, oscillators_, &Oscillator::xlfo);

    for (int i = 0; i < envelopeGeneratorCount; ++i)
        envelopes_.push_back(std::make_unique<Envelope>(parameters.envelopeGenerators[i],
                                                        SourceWiring(matrix, source::envelopeGenerator(i)), detectors,
                                                        envelopeCurves));
    switchWithCount(parameters.envelopeGenerators, envelopes_, &Envelope::generator);

    for (int i = 0; i < envelopeFollowerCount; ++i)
        followers_.push_back(std::make_unique<Follower>(parameters.envelopeFollowers[i],
                                                        SourceWiring(matrix, source::envelopeFollower(i)), detectors));
    switchWithCount(parameters.envelopeFollowers, followers_, &Follower::follower);

    addMidiSources(plugin, matrix);
}

// Defaulted here, where the nested classes are complete, as destroying the unique_ptrs requires.
ModulationSources::~ModulationSources() = default;

void ModulationSources::addXyControllers(wave::Environment& environment, ModulationMatrix& matrix) {
    const auto addAxis = [&](FloatParamPluginParameter& parameter, int sourceIndex) {
        // A bipolar value that starts in the middle; displayValue maps the same range to 0 to 1.
        auto& value = *xyValues_.emplace_back(std::make_unique<FloatParameterSource>(environment, 0.0f, -1.0f, 1.0f));
        parameter.addTarget(value);
        SourceWiring(matrix, sourceIndex).attach(value, sourceKind::xy);
    };
    for (int i = 0; i < xyControllerCount; ++i) {
        addAxis(parameters_.xyControllers[i].horizontal, source::xyHorizontal(i));
        addAxis(parameters_.xyControllers[i].vertical, source::xyVertical(i));
    }
}

void ModulationSources::addMidiSources(GenericPlugin& plugin, ModulationMatrix& matrix) {
    for (int i = 0; i < midiSourceCount; ++i) {
        auto& node = *midiSources_.emplace_back(std::make_unique<MidiModSource>(plugin.environment(), midiCache_));
        MidiSourceParameterSet& set = parameters_.midiSources[i];
        set.input.addTarget(node.input);
        set.controllerNumber.addTarget(node.controllerNumber);
        set.responseCurve.addTarget(node.responseCurve);
        SourceWiring(matrix, source::midi(i)).attach(node, sourceKind::midi);
    }
    switchWithCount(parameters_.midiSources, midiSources_, std::identity());

    plugin.eventReceiver().addListener(midiCache_);
    // Gives the cache a middle note, so that there is one before the first key is played. It goes
    // to the cache alone, so heldNotes_ stays 0 and no gate opens.
    midiCache_.noteOn(MidiModSource::centreKey, centreVelocity);
}

void ModulationSources::setTransport(float tempoBpm, float positionBeats) noexcept {
    for (const auto& oscillator : oscillators_)
        oscillator->setTransport(tempoBpm, positionBeats);
}

void ModulationSources::noteOn(int note) noexcept {
    // Here 0 acts as a release and starts nothing.
    if (note == allNotes) {
        forgetHeldNotes();
        return;
    }
    ++heldNotes_;
    for (const auto& oscillator : oscillators_)
        oscillator->noteOn();
    for (const auto& envelope : envelopes_)
        if (envelope->followsNotes())
            envelope->generator.requestGateOn();
}

void ModulationSources::noteOff(int note) noexcept {
    // The order of the tests matters: with no note held the count is not decremented, so a stray
    // note-off cannot make it negative, and allNotes leaves it for forgetHeldNotes to clear. With
    // two notes held, the first release brings the count to 1 and the second to 0, which ends the
    // last note.
    const bool endsLastNote = heldNotes_ > 0 && (note == allNotes || --heldNotes_ == 0);
    if (endsLastNote)
        for (const auto& envelope : envelopes_)
            envelope->generator.gateOff();
    if (note == allNotes)
        forgetHeldNotes();
}

// LumarisPlugin::reset calls this too, so it must also work when no note is held.
void ModulationSources::forgetHeldNotes() noexcept {
    heldNotes_ = 0;
    for (const auto& envelope : envelopes_)
        if (envelope->followsNotes())
            envelope->generator.gateOff();
}

float ModulationSources::displayValue(int sourceIndex) const noexcept {
    // The blocks are tried from the highest number down, so the first difference that is not
    // negative gives the block and the index in it. Source 21 yields -3 against MIDI and 1 against
    // the followers, which means followers_[1].
    if (const int midi = sourceIndex - source::midi(0); midi >= 0)
        return midiSources_[midi]->getDisplayValue();
    if (const int follower = sourceIndex - source::envelopeFollower(0); follower >= 0)
        return followers_[follower]->follower.displayValue();
    if (const int envelope = sourceIndex - source::envelopeGenerator(0); envelope >= 0)
        return envelopes_[envelope]->generator.displayValue();
    if (const int oscillator = sourceIndex - source::xlfo(0); oscillator >= 0) {
        const XLFO::LatestOutput output = oscillators_[oscillator]->xlfo.latestOutput();
        // An audio-rate oscillator shows its maxStepValue, as a single sample of so fast a wave
        // says little about it.
        return unipolar(output.audioRate ? output.maxStepValue : output.firstSample);
    }

    // What is left is 0 to 7, two per controller: 5 / 2 gives controller 2, whose horizontal axis
    // is 4, so 5 is its vertical one.
    const int xy = sourceIndex / source::perXyController;
    const XYParameterSet& set = parameters_.xyControllers[xy];
    return unipolar((sourceIndex == source::xyHorizontal(xy) ? set.horizontal : set.vertical).getValue());
}

} // namespace lumaris
