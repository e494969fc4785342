#pragma once

#include "delay/LumarisPlugin.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/Sandbox.h"

namespace lumaris::support {

struct StereoSignal {
    Signal left = steady(0.0f);
    Signal right = steady(0.0f);
};

struct StereoSamples {
    Samples left;
    Samples right;
};

/// A parameter's name and its value as one would type it.
using Setting = std::pair<std::string, std::string>;
using Settings = std::vector<Setting>;

/// The product's core at 48 kHz on a fresh machine, with every parameter at its default instead of the default preset.
class ProductRig {
public:
    static constexpr float sampleRateHz = 48000.0f;

    explicit ProductRig(const Settings& settings = {});

    AbstractPluginParameter& parameter(std::string_view name);
    /// Before the first render, or after restart, the values land at once; else they glide.
    void set(const Settings& settings);
    /// Appends a modulation slot between a source and a target, given by their names, and returns it.
    int connect(std::string_view sourceName, std::string_view targetName, float amount = 1.0f);
    /// For the first block of the next render.
    void sendMidi(int status, int data1, int data2, int sampleOffset = 0);
    /// Empties the engine and starts the signals from their beginning.
    void restart();

    /// Plays the next frames of the input through the core.
    StereoSamples render(int frames, int blockSize = 512);

    Sandbox sandbox;
    LumarisPlugin plugin;
    StereoSignal input;
    StereoSignal sideChain;
    float tempoBpm = 120.0f;
    /// How often the core has allocated while processing.
    int allocations = 0;

private:
    int position_ = 0;
};

} // namespace lumaris::support
