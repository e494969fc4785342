/*
 * Sets up a plug-in whose modulation slots are fed by many kinds of source, and judges it after
 * each fuzzed input. The constructor builds the sound, captures it in start_ and calls restart(),
 * which brings that sound back and notes the values as the plug-in then reports them. A caller
 * loads its input and passes the outcome to checkLoad(), which either plays the new sound and
 * restarts, or compares the plug-in with what restart() noted.
 */
#include "tests/fuzz/FuzzedProduct.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/audio/Signals.h"

namespace lumaris::support {
namespace {

/// So low that the shortest echo comes back within a few blocks.
constexpr float sampleRateHz = 8000;
// At 8000 Hz a block of 200 samples lasts 25 ms.
constexpr int frames = 200;

} // namespace

FuzzedProduct::FuzzedProduct() {
    LumarisParameters& parameters = plugin.parameters;
    parameters.delays[0].time.setValue(0);
    parameters.delays[0].feedback.setValue(0.5f);
    parameters.xlfos[0].midiTrigger.setTypedValue(true);
    parameters.envelopeGenerators[0].triggering.setTypedValue(Triggering::midi);

    auto& slots = plugin.slotController();
    slots.connect(slots.findFreeSlot(), source::xlfo(0), target::filterFreq(0));
    slots.connect(slots.findFreeSlot(), source::envelopeGenerator(0), target::delayTime(0));
    slots.connect(slots.findFreeSlot(), source::envelopeFollower(0), target::slotLevel(0));
    // Source i takes input i and curve i and drives the i-th target from delayOffset(0), so source
    // 2 has input 2, curve 2 and target delayOffset(0) + 2. The end is inclusive, so Controller
    // gets a source too.
    for (int i = 0; i <= static_cast<int>(MidiModSource::MidiInput::Controller); ++i) {
        parameters.midiSources[i].input.setValue(static_cast<float>(i));
        parameters.midiSources[i].responseCurve.setValue(static_cast<float>(i));
        slots.connect(slots.findFreeSlot(), source::midi(i), target::delayOffset(0) + i);
    }

    plugin.environment().setSampleRate(sampleRateHz);
    start_ = plugin.captureState();
    // The setup above must not count as an edit, because checkLoad() takes a set flag as a sign
    // that a refused input touched the preset.
    start_.preset.modified = false;
    restart();
}

void FuzzedProduct::restart() {
    plugin.restoreState(start_);
    // Read back after the restore, not copied from start_, because checkLoad() compares for exact
    // equality.
    valuesAtRestart_ = plugin.captureState().values;
    plugin.reset();
}

void FuzzedProduct::checkLoad(bool accepted) {
    if (accepted) {
        checkSound();
        restart();
        return;
    }
    const GenericPlugin::State now = plugin.captureState();
    require(now.values == valuesAtRestart_, "a refused input leaves the values alone");
    require(now.preset.path == start_.preset.path && !now.preset.modified, "a refused input leaves the preset alone");
    // The values are known to be unchanged here, so there is no need to restore the state as after
    // an accepted input.
    plugin.reset();
}

void FuzzedProduct::checkSound() {
    static const Samples input = sampled(noise(), frames);
    Samples left(frames);
    Samples right(frames);
    // One noise buffer, made on the first call, serves as all four input channels.
    const float* const inputs[] = {input.data(), input.data(), input.data(), input.data()};
    float* const outputs[] = {left.data(), right.data()};
    plugin.updateTransport(120, 0);
    plugin.process({.inputs = inputs, .outputs = outputs, .samples = frames});
    require(allFinite(left) && allFinite(right), "the output is finite");

    for (int index = 0; index < plugin.getParameterCount(); ++index) {
        const AbstractPluginParameter& parameter = plugin.getParameter(index);
        const float value = parameter.getValue();
        // A NaN fails both comparisons, so this refuses it as well.
        require(value >= parameter.getMinimum() && value <= parameter.getMaximum(), "every value is in its range");
    }
}

} // namespace lumaris::support
