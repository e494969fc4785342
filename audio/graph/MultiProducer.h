#pragma once

#include "audio/graph/Producer.h"

#include <array>

namespace lumaris::wave {

/// A node with two outputs. Each is a producer of its own, and the first pull of either in a cycle computes both.
class MultiProducer : public Component {
public:
    static constexpr std::size_t outputCount = 2;
    using Buffers = std::array<Buffer, outputCount>;
    using Blocks = std::array<Block, outputCount>;

    virtual ~MultiProducer() = default;

    Producer& output(int index) noexcept { return outputs_[static_cast<std::size_t>(index)]; }
    virtual void reset() noexcept {}

protected:
    explicit MultiProducer(Environment& environment);

    /// Computes both outputs and returns them, each as Producer::produce does.
    virtual Blocks produce(Buffers& outputs, int samples, Mode mode) noexcept = 0;

private:
    class Output final : public Producer {
    public:
        explicit Output(MultiProducer& owner) : Producer(owner.environment(), OutputBuffer::none), owner_(owner) {}
        void reset() noexcept override { owner_.reset(); }

    private:
        Block produce(Buffer&, int samples, Mode mode) noexcept override;

        MultiProducer& owner_;
    };

    Buffers buffers_;
    std::array<Output, outputCount> outputs_;
};

} // namespace lumaris::wave
