/*
 * Mixes its inputs through one gain ramp per route, where the selected route heads for 1 and the
 * others for 0. A property change sets new ramp targets, and produce() advances the ramps and sums
 * what is audible.
 */
#include "audio/mixing/Router.h"

#include "audio/mixing/BlockSum.h"

namespace lumaris {

Router::Router(wave::Environment& environment, std::initializer_list<wave::Producer*> inputs) : Source(environment) {
    routes_.reserve(inputs.size());
    // The list is still empty when the first route is built, so that route alone starts at 1. The
    // input pointers are later used without a null check.
    for (wave::Producer* input : inputs)
        routes_.push_back({input, ParameterRamp(environment, routes_.empty() ? 1.0f : 0.0f)});
}

// Either property retargets all the ramps. A selection that matches no index fades everything out.
void Router::propertyChanged(const void*) {
    for (int index = 0; Route & route : routes_)
        route.gain.setTarget(index++ == selection.get() ? 1.0f : 0.0f, rampTimeMs.get());
}

wave::Block Router::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly)
        return output.block();

    BlockSum total(output, samples);
    // The ramp advances even at gain 0, before the decision to pull the input.
    for (Route& route : routes_)
        if (const wave::Block gain = route.gain.advanceAndRender(samples); !gain.holds(0.0f))
            total.add(route.input->pullOutput(samples), gain);
    return total.resultOr(environment().silence());
}

} // namespace lumaris
