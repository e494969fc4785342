#pragma once

#include "audio/graph/Component.h"

#include <optional>

namespace lumaris::wave {

/// Why a producer is being run.
enum class Mode {
    render,      ///< Somebody needs the output.
    advanceOnly, ///< Nobody does: just let time pass. A pull in this mode produces nothing.
    endOfCycle,  ///< All pulls of the cycle are done; only AutoRun::first producers are run like this.
};

/// A node with an output. Nothing pushes samples: a reader pulls the producer, which pulls its own inputs and computes
/// its block at most once per cycle, however many readers it has. Audio thread only.
class Producer : public Component {
public:
    /// A producer that only ever hands on blocks stored elsewhere needs no buffer.
    enum class OutputBuffer { own, none };

    virtual ~Producer();

    /// The output for the current cycle. With Mode::advanceOnly, whatever was produced last.
    Block pullOutput(int samples, Mode mode = Mode::render) noexcept {
        if (mode != Mode::advanceOnly && !hasProduced())
            publish(produce(buffer_, samples, mode));
        return output_;
    }

    /// The block produced last; silence before the first.
    Block currentOutput() const noexcept { return output_; }
    bool hasProduced() const noexcept { return producedCycle_ == environment().cycle(); }

    /// Clears the running state.
    virtual void reset() noexcept {}

    /// An inactive producer is neither auto-run nor reset, but can still be pulled. Activating one that registered
    /// for reset resets it.
    void setActive(bool active) noexcept;
    bool isActive() const noexcept { return active_; }

    void setAutoRun(AutoRun order) noexcept;
    void setAutoRunFirst() noexcept { setAutoRun(AutoRun::first); }
    /// Has reset called whenever the environment is reset.
    void registerForReset() noexcept;

protected:
    explicit Producer(Environment& environment, OutputBuffer outputBuffer = OutputBuffer::own);

    /// Computes this cycle's output and returns it: the producer's own buffer (`output.block()`), or any other block
    /// that stays valid for the cycle, such as an input passed through.
    virtual Block produce(Buffer& output, int samples, Mode mode) noexcept = 0;

    /// Makes the block this cycle's output. For nodes that are computed together with others.
    void publish(Block block) noexcept {
        output_ = block;
        producedCycle_ = environment().cycle();
    }

private:
    friend class Environment;

    void runAtEndOfCycle(int samples) noexcept;
    void leaveLists() noexcept;

    Block output_;
    std::uint32_t producedCycle_ = 0;
    Buffer buffer_;
    std::optional<AutoRun> autoRun_;
    bool resets_ = false;
    bool active_ = true;
};

/// A producer without a main signal input: parameters, modulation sources, mixers.
class Source : public Producer {
protected:
    using Producer::Producer;
};

} // namespace lumaris::wave
