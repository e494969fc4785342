/*
 * Drives the whole plug-in as a host would: it sets parameters by name, queues MIDI and processes
 * audio in blocks with a running transport. The constructor brings the parameters to a known state
 * and ends in restart, after which render moves on through the input signals from call to call.
 * The position it keeps feeds both the signals and the transport, so the two stay in step.
 */
#include "tests/support/delay/ProductRig.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "tests/support/base/Allocations.h"

#include <stdexcept>

namespace lumaris::support {

ProductRig::ProductRig(const Settings& settings) {
    for (int index = 0; index < plugin.getParameterCount(); ++index)
        plugin.getParameter(index).resetToDefault();
    plugin.environment().setSampleRate(sampleRateHz);
    set(settings);
    // This comes after the settings, so that the first render starts with their values in place
    // instead of gliding to them.
    restart();
}

AbstractPluginParameter& ProductRig::parameter(std::string_view name) {
    for (int index = 0; index < plugin.getParameterCount(); ++index)
        if (plugin.getParameter(index).getName() == name)
            return plugin.getParameter(index);
    throw std::invalid_argument("No parameter is called " + std::string(name));
}

void ProductRig::set(const Settings& settings) {
    for (const auto& [name, text] : settings)
        parameter(name).setValue(parameter(name).parseText(text).value());
}

int ProductRig::connect(std::string_view sourceName, std::string_view targetName, float amount) {
    const int slot = plugin.slotController().findFreeSlot();
    ModulationSlotParameterSet& settings = plugin.parameters.slots[slot];
    settings.source.setValue(settings.source.parseText(sourceName).value());
    settings.target.setValue(settings.target.parseText(targetName).value());
    plugin.slotController().setAmount(slot, amount);
    return slot;
}

void ProductRig::sendMidi(int status, int data1, int data2, int sampleOffset) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    plugin.queueMidiEvent({byte(status), byte(data1), byte(data2), sampleOffset});
}

void ProductRig::restart() {
    plugin.reset();
    position_ = 0;
}

StereoSamples ProductRig::render(int frames, int blockSize) {
    // The input is copied into the buffers that also take the output, so the core processes in
    // place and the result is returned from there.
    StereoSamples audio{sampled(input.left, frames, position_), sampled(input.right, frames, position_)};
    const StereoSamples key{sampled(sideChain.left, frames, position_), sampled(sideChain.right, frames, position_)};
    // The buffers are filled before the count starts, so it covers the transport updates and the
    // processing but not the rig's own vectors.
    allocations += allocationsDuring([&] {
        for (int done = 0; done < frames; done += blockSize) {
            const float* const inputs[] = {&audio.left[done], &audio.right[done], &key.left[done], &key.right[done]};
            float* const outputs[] = {&audio.left[done], &audio.right[done]};
            // Samples become seconds, then beats: at 120 BPM, position 24000 is 0.5 s and so beat
            // 1.
            plugin.updateTransport(tempoBpm, static_cast<float>(position_ + done) / sampleRateHz * tempoBpm / 60.0f);
            plugin.process({.inputs = inputs, .outputs = outputs, .samples = std::min(blockSize, frames - done)});
        }
    });
    position_ += frames;
    return audio;
}

} // namespace lumaris::support
