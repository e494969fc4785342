/*
 * Computes both outputs of a node on the first pull of either.
 */
#include "audio/graph/MultiProducer.h"

namespace lumaris::wave {

MultiProducer::MultiProducer(Environment& environment)
    : Component(environment), buffers_{Buffer(environment.maximumBlockSize()), Buffer(environment.maximumBlockSize())},
      outputs_{Output(*this), Output(*this)} {}

Block MultiProducer::Output::produce(Buffer&, int samples, Mode mode) noexcept {
    const Blocks blocks = owner_.produce(owner_.buffers_, samples, mode);
    // Publishing both marks the sibling as produced too, so pulling it later in the cycle computes
    // nothing.
    for (std::size_t i = 0; i < outputCount; ++i)
        owner_.outputs_[i].publish(blocks[i]);
    return currentOutput();
}

} // namespace lumaris::wave
