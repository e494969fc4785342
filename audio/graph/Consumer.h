#pragma once

#include "audio/graph/Producer.h"

namespace lumaris::wave {

/// The link from a node to the producer of its main input. It can be re-pointed between blocks.
class Consumer {
public:
    void setInput(Producer* producer) noexcept { input_ = producer; }

protected:
    Consumer() = default;
    ~Consumer() = default;

    /// The input's block; its samples are null while nothing is connected.
    Block pullInput(int samples, Mode mode = Mode::render) const noexcept {
        return input_ != nullptr ? input_->pullOutput(samples, mode) : Block{};
    }

private:
    Producer* input_ = nullptr;
};

/// The end of a path: a node that reads a signal and has no output.
class Output : public Component, public Consumer {
protected:
    using Component::Component;
};

} // namespace lumaris::wave
