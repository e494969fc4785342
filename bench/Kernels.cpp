/*
 * Times single audio nodes, each in a small graph of its own, against the race's yardstick. A rig
 * connects a node to host inputs, and `runnerOf` turns the rig into a runner that feeds it the
 * first channel and leaves the output untouched. `timeKernels` enters every runner while it fills
 * its table, runs the race once and then looks the results up by runner number.
 */
#include "bench/Kernels.h"

#include "audio/DelayLine.h"
#include "audio/filters/BiQuadFilter.h"
#include "audio/filters/StateVariableFilter.h"
#include "audio/graph/Input.h"
#include "audio/levels/SignalSmoother.h"
#include "bench/Race.h"
#include "bench/Table.h"

#include <memory>

namespace lumaris::bench {
namespace {

// A host block of 512 frames takes 512 / 128 = 4 cycles. The size has to divide the block, or the
// last cycle would pull beyond it.
constexpr int engineBlockSamples = 128;

/// A graph with one input, and a control that is the same throughout but does not say so.
struct Rig {
    // The base is constructed first, so the rate is set before a derived rig creates its node.
    Rig() { environment.setSampleRate(sampleRateHz); }

    // Fills the buffer once, and each `run` hands it over again, so the node receives samples
    // although the value never changes.
    wave::Producer& movingControl(float value) {
        controlSamples.assign(blockFrames, value);
        return control;
    }

    void run(wave::Producer& node, const float* samples) {
        input.setHostSamples({samples, blockFrames});
        // With a steady control the buffer is empty, but then nothing is connected to this input.
        control.setHostSamples(controlSamples);
        for (int done = 0; done < blockFrames; done += engineBlockSamples) {
            environment.beginCycle();
            node.pullOutput(engineBlockSamples);
            environment.endCycle(engineBlockSamples);
        }
    }

    wave::Environment environment{engineBlockSamples};
    wave::Input input{environment};
    wave::Input control{environment};
    std::vector<float> controlSamples;
};

// Both set the parameter to the same target. `moving` also connects a signal of that value, so the
// two differ in the work they cause and not in the setting.
enum class Control { steady, moving };

struct DelayRig : Rig {
    DelayRig(DelayLine::ReadType style, Control time) {
        constexpr float delayMs = 300.0f;
        node.setInput(&input);
        node.readStyle = style;
        node.delayTimeMs.ramp().setTarget(delayMs);
        node.delayTimeMs.connect(time == Control::moving ? &movingControl(delayMs) : nullptr);
    }

    DelayLine node{environment};
};

struct SmootherRig : Rig {
    SmootherRig() { node.setInput(&input); }

    // Declared before the node, which is built from it and so is destroyed first.
    SignalSmoother::Bank bank{environment};
    SignalSmoother node{bank, 5.0f, SignalSmoother::Input::rectified};
};

template <typename Unit>
struct FilterRig : Rig {
    FilterRig(GenericFilter::Slope slope, Control cutoff) {
        // 2 to the power of 11 is 2048 Hz.
        constexpr float cutoffLog2Hz = 11.0f;
        node.setInput(&input);
        node.setPrivateUnit(unit);
        node.slope = slope;
        node.peak.ramp().setTarget(0.5f);
        node.frequencyLog2Hz.ramp().setTarget(cutoffLog2Hz);
        node.frequencyLog2Hz.connect(cutoff == Control::moving ? &movingControl(cutoffLog2Hz) : nullptr);
    }

    Unit unit{environment};
    GenericFilter node{environment};
};

template <typename SomeRig, typename... Settings>
Runner runnerOf(Settings... settings) {
    // A `std::function` must be copyable, but a copied rig would hold a node connected to the
    // inputs of the old one. Copies of the runner share one rig instead.
    return [rig = std::make_shared<SomeRig>(settings...)](Stereo input, Stereo) { rig->run(rig->node, input[0]); };
}

} // namespace

void timeKernels() {
    using enum Control;
    using enum DelayLine::ReadType;
    using enum GenericFilter::Slope;

    Race race;
    // Each row keeps the number that `enter` returned, since the yardstick already holds number 0.
    const std::pair<const char*, int> rows[] = {
        {"one delay line, steady", race.enter(runnerOf<DelayRig>(Tape, steady))},
        {"one delay line, Tape, moving", race.enter(runnerOf<DelayRig>(Tape, moving))},
        {"one delay line, Stretch, moving", race.enter(runnerOf<DelayRig>(Stretch, moving))},
        {"level smoothers, four lanes", race.enter(runnerOf<SmootherRig>())},
        {"state-variable filter, four lanes, slope 12",
         race.enter(runnerOf<FilterRig<StateVariableFilter>>(db12, steady))},
        {"state-variable filter, four lanes, slope 48",
         race.enter(runnerOf<FilterRig<StateVariableFilter>>(db48, steady))},
        {"the same, moving", race.enter(runnerOf<FilterRig<StateVariableFilter>>(db48, moving))},
        {"one biquad, slope 12", race.enter(runnerOf<FilterRig<BiQuadFilter>>(db12, steady))},
        {"one biquad, slope 48", race.enter(runnerOf<FilterRig<BiQuadFilter>>(db48, steady))},
    };
    race.run();

    printHeading("Kernels");
    for (const auto& [name, runner] : rows)
        printRow(name, race.yardsticks(runner), "yardsticks");
}

} // namespace lumaris::bench
