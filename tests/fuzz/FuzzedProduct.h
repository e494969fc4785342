#pragma once

#include "delay/LumarisPlugin.h"

namespace lumaris::support {

/// The product's core with a sound that uses every kind of source, to which it returns for each input.
class FuzzedProduct {
public:
    FuzzedProduct();

    void restart();
    /// After a load: a refused input has changed nothing, and an accepted one has left a sound that plays.
    void checkLoad(bool accepted);
    /// Requires every value to lie within its range, and a few echoes to come out finite.
    void checkSound();

    LumarisPlugin plugin;

private:
    GenericPlugin::State start_;
    /// A parameter ignores a change below rounding, so these can differ from those of start_ by that much.
    std::vector<float> valuesAtRestart_;
};

} // namespace lumaris::support
