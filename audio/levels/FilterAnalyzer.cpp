/*
 * A one-pole average is written to the output sample by sample, since each value needs the one
 * before, and is then turned into presence in place, four at a time. The average carries over
 * between blocks, except where the mode only advances.
 */
#include "audio/levels/FilterAnalyzer.h"

#include "audio/maths/Float4.h"

namespace lumaris {
namespace {

constexpr float averagingTimeMs = 20.0f;
constexpr float threshold = 0.005f;

} // namespace

wave::Block FilterAnalyzer::process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly)
        return output.block();

    // At 48 kHz each sample has a share of about 0.001. The cap keeps the retention from going
    // negative at rates below 50 Hz.
    const float share = std::min(1000.0f / (environment().sampleRate() * averagingTimeMs), 1.0f);
    const float retention = 1.0f - share;
    float level = level_;
    for (int i = 0; i < samples; ++i)
        output[i] = level = retention * level + share * input[i];
    level_ = level;

    const auto presence = [](Float4 average) {
        // An average of 0.0025 gives 0.5, and the two branches meet at 1.
        return select(average >= threshold, 1.0f, average * (1.0f / threshold));
    };
    mapBlock(output.data(), samples, presence, output.data());
    return output.block();
}

} // namespace lumaris
