#pragma once

#include "audio/graph/Input.h"

namespace lumaris {

class GenericPlugin;

/// One audio channel's connection between the host and the graph. A product derives from it, reads the two inputs and
/// names the node to be heard. It registers with the plug-in, which must not process once it is gone.
class PluginChannel {
public:
    explicit PluginChannel(GenericPlugin& plugin);
    virtual ~PluginChannel() = default;

    wave::Input& mainInput() { return mainInput_; }
    /// Carries the main signal while the host provides no side chain.
    wave::Input& sideChainInput() { return sideChainInput_; }

    /// A channel without an output is silent.
    wave::Producer* output() const { return output_; }
    void setOutput(wave::Producer* output) { output_ = output; }

    /// Called on the audio thread after a parameter's value has reached the engine.
    virtual void parameterApplied(int /*index*/) {}

private:
    wave::Input mainInput_;
    wave::Input sideChainInput_;
    wave::Producer* output_ = nullptr;
};

} // namespace lumaris
