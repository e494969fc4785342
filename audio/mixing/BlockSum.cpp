/*
 * Accumulates weighted blocks while doing as little work per sample as the gain allows. The
 * pointer sum_ tells add() where the running sum is: null before the first term, then either a
 * borrowed input or the output buffer.
 */
#include "audio/mixing/BlockSum.h"

#include "audio/maths/Float4.h"

namespace lumaris {

template <typename Term, typename... Samples>
void BlockSum::accumulate(Term term, const Samples*... inputs) noexcept {
    // The first term overwrites whatever the output held, so the buffer needs no clearing. Later
    // terms read sum_ and write the output, which may be the same memory.
    if (sum_ == nullptr)
        mapBlock(output_.data(), samples_, term, inputs...);
    else
        mapBlock(
            output_.data(), samples_, [term](Float4 sum, auto... x) { return sum + term(x...); }, sum_, inputs...);
    sum_ = output_.data();
}

void BlockSum::add(wave::Block signal, wave::Block gain) noexcept {
    // Adding A at gain 1 and then B at 0.5 first borrows A's samples, then writes A + 0.5 * B to
    // the output, leaving A unchanged. A borrowed block must stay valid for as long as the result
    // is read.
    if (!gain.constant)
        accumulate([](Float4 x, Float4 factor) { return x * factor; }, signal.samples, gain.samples);
    else if (!gain.holds(1.0f))
        accumulate([factor = Float4(gain[0])](Float4 x) { return x * factor; }, signal.samples);
    else if (sum_ != nullptr)
        accumulate([](Float4 x) { return x; }, signal.samples);
    else
        sum_ = signal.samples;
}

} // namespace lumaris
