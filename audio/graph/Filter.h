#pragma once

#include "audio/graph/Consumer.h"

namespace lumaris::wave {

/// A node with one main input and one output. The input must be connected before the first cycle.
class Filter : public Producer, public Consumer {
protected:
    /// Whether the input is computed even in a cycle in which the filter is only advanced.
    enum class InputPull { whenRendering, always };

    explicit Filter(Environment& environment, InputPull inputPull = InputPull::whenRendering)
        : Producer(environment), inputPull_(inputPull) {}

    /// Computes the output from the input, which was pulled already, and returns it as Producer::produce does.
    virtual Block process(Block input, Buffer& output, int samples, Mode mode) noexcept = 0;

private:
    Block produce(Buffer& output, int samples, Mode mode) noexcept final {
        const Block input = pullInput(samples, inputPull_ == InputPull::always ? Mode::render : mode);
        return process(input, output, samples, mode);
    }

    const InputPull inputPull_;
};

} // namespace lumaris::wave
