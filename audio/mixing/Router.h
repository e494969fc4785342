#pragma once

#include "audio/ramps/ParameterRamp.h"
#include "base/Property.h"

#include <initializer_list>

namespace lumaris {

/// Plays one of several signals and crossfades linearly when the selection changes. Only routes that can be heard are
/// pulled. The first route is selected to begin with.
class Router final : public wave::Source, private PropertyOwner {
public:
    Router(wave::Environment& environment, std::initializer_list<wave::Producer*> inputs);

    Property<int> selection{this, 0};
    Property<float> rampTimeMs{this, 20.0f};

private:
    struct Route {
        wave::Producer* input;
        ParameterRamp gain;
    };

    void propertyChanged(const void* property) override;
    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    std::vector<Route> routes_;
};

} // namespace lumaris
