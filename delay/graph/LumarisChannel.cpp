/*
 * Connects the nodes of one channel in the constructor: input, then feedback loop, then output,
 * then the filter routing, and last the parameters. What needs the other channel is added later by
 * `connectTo`. Afterwards only the time, feedback and routing methods change connections; the
 * switches merely select among fixed inputs.
 */
#include "delay/graph/LumarisChannel.h"

#include "delay/ModulationNumbering.h"
#include "delay/graph/SharedNodes.h"
#include "delay/parameters/LumarisParameters.h"
#include "framework/core/GenericPlugin.h"

namespace lumaris {
namespace {

constexpr float levelSmoothingHz = 5.0f;

// These number the mixer inputs; the last name in each list is the count with which the mixer is
// built.
enum DelayInput { freshSignal, ownFeedback, crossFeedback, delayInputCount };
enum PanInput { ownLine, otherLine, panInputCount };
enum OutputShare { dry, wet, outputShareCount };

} // namespace

// The order of a router's inputs is what its selection refers to. The freeze switch, for example,
// has the fresh sum first and the delay line second, so that when frozen the line is fed with its
// own output and neither new input nor feedback enters.
LumarisChannel::LumarisChannel(GenericPlugin& plugin, LumarisParameters& parameters, SharedNodes& shared, int index)
    : PluginChannel(plugin), index_(index), shared_(shared),
      inputSwitch_(plugin.environment(), {&mainInput(), &shared.encoder.output(index)}),
      delayInputMixer_(plugin.environment(), delayInputCount),
      delayTime_(plugin.environment(), modulated(target::delayTime(index)), modulated(target::delayOffset(index))),
      delayLine_(plugin.environment()), freezeSwitch_(plugin.environment(), {&delayInputMixer_, &delayLine_}),
      feedbackFilters_(shared, parameters, index, delayLine_),
      delayLevel_(shared.levelSmoothers, levelSmoothingHz, SignalSmoother::Input::rectified),
      feedbackLevel_(shared.levelSmoothers, levelSmoothingHz, SignalSmoother::Input::rectified),
      feedbackGuard_(plugin.environment()), panMixer_(plugin.environment(), panInputCount),
      outputFilters_(shared, parameters, index, panMixer_), dryVolume_(plugin.environment()),
      dryWetMixer_(plugin.environment(), outputShareCount),
      outputSwitch_(plugin.environment(), {&dryWetMixer_, &shared.decoder.output(index)}),
      auditionSwitch_(plugin.environment(), {&outputSwitch_, &mainInput(), &sideChainInput()}) {
    connectInput();
    connectLoop();
    connectOutput();
    // Needed although both filter sections start out serial: this call also gives the guard, the
    // feedback level and the wet share their signals.
    setFilterRouting(FilterRouting::serial);
    bind(parameters);
}

// The encoder and both detectors take the plug-in's inputs directly, so the detectors hear left
// and right even in mid/side mode.
void LumarisChannel::connectInput() {
    shared_.encoder.connect(index_, mainInput());
    shared_.mainInputDetector.connect(index_, mainInput());
    shared_.sideChainDetector.connect(index_, sideChainInput());
    delayInputMixer_.connect(freshSignal, inputSwitch_, &modulated(target::inputLevel));
}

void LumarisChannel::connectLoop() {
    delayLine_.setInput(&freezeSwitch_);
    delayLevel_.setInput(&delayLine_);
    delayLevel_.registerForReset();
    feedbackLevel_.registerForReset();
    // The guard compares the level behind the feedback filters with that of the delay line before
    // them.
    feedbackGuard_.setLevels(feedbackLevel_, delayLevel_);
    delayInputMixer_.input(ownFeedback).signal = &feedbackGuard_;
    useTimeOf(*this);
    useFeedbackOf(*this);
}

void LumarisChannel::connectOutput() {
    // Line `index_` goes into channel `index_` here; its share in the other channel is connected
    // by the other channel's `connectTo`.
    panMixer_.connect(ownLine, delayLine_, &shared_.delayPans[index_].output(index_));
    dryVolume_.setInput(&inputSwitch_);
    dryWetMixer_.connect(dry, dryVolume_, &shared_.dryGains.output(index_));
    dryWetMixer_.input(wet).gain.connect(&shared_.wetGains.output(index_));
    // The decoder needs the finished mixes of both channels, and the output switch then picks this
    // channel's side of the result.
    shared_.decoder.connect(index_, dryWetMixer_);
    setOutput(&auditionSwitch_);
}

void LumarisChannel::bind(LumarisParameters& parameters) {
    parameters.delays[index_].sync.addTarget(delayTime_.sync);
    // Set at the guard, whose output feeds this line and the other one, so inverting concerns own
    // and cross feedback alike.
    parameters.delays[index_].feedbackInvert.addTarget(feedbackGuard_.gain);
    parameters.readStyle.addTarget(delayLine_.readStyle);
    parameters.freeze.addTarget(freezeSwitch_.selection);
    // One parameter moves both switches, so that a signal encoded to mid/side is also decoded
    // again.
    parameters.channelMode.addTarget(inputSwitch_.selection);
    parameters.channelMode.addTarget(outputSwitch_.selection);
    parameters.dryEnabled.addTarget(dryVolume_.volume.ramp());
    parameters.audition.addTarget(auditionSwitch_.selection);
}

void LumarisChannel::connectTo(LumarisChannel& other) noexcept {
    // Taken behind the other channel's guard, so cross feedback has already been filtered and held
    // in level.
    delayInputMixer_.input(crossFeedback).signal = &other.feedbackGuard_;
    panMixer_.connect(otherLine, other.delayLine_, &shared_.delayPans[other.index_].output(index_));
}

void LumarisChannel::useTimeOf(LumarisChannel& channel) noexcept {
    delayLine_.delayTimeMs.connect(&channel.delayTime_);
}

// Only the gains move to the other controls; the signals stay. Linked, the second channel uses
// `delayFeedback(0)` and `delayCrossFeedback(0)`.
void LumarisChannel::useFeedbackOf(const LumarisChannel& channel) noexcept {
    delayInputMixer_.input(ownFeedback).gain.connect(&modulated(target::delayFeedback(channel.index_)));
    delayInputMixer_.input(crossFeedback).gain.connect(&modulated(target::delayCrossFeedback(channel.index_)));
}

void LumarisChannel::setFilterRouting(FilterRouting routing) noexcept {
    // The section's output may be another node after this, so each reader has to be given it
    // again. The guard and the level that steers it must read the same one.
    feedbackFilters_.setRouting(routing);
    feedbackGuard_.setInput(&feedbackFilters_.output());
    feedbackLevel_.setInput(&feedbackFilters_.output());

    outputFilters_.setRouting(routing);
    dryWetMixer_.input(wet).signal = &outputFilters_.output();
}

wave::Producer& LumarisChannel::modulated(int targetIndex) const noexcept {
    return shared_.matrix.getTargetController(targetIndex);
}

} // namespace lumaris
