/*
 * Fills the tables in the constructor: two splines become the rising and falling envelope curves,
 * then each listed file is added as a filter style, in list order.
 */
#include "delay/SharedTables.h"

#include "audio/maths/Spline.h"
#include "delay/parameters/Options.h"

namespace lumaris {
namespace {

constexpr struct {
    std::string_view file;
    float factor;
} styleFiles[] = {
    {"Unara.fil", 1.8f},     {"Gentle.fil", 1.0f}, {"Raw.fil", 1.0f},      {"Tube.fil", 1.0f},  {"Metal.fil", 1.0f},
    {"EasyGoing.fil", 1.0f}, {"Smooth.fil", 1.0f}, {"Monopoly.fil", 1.4f}, {"Cheap.fil", 1.0f}, {"Extreme.fil", 1.0f},
};
// The ten files take the numbers 0 to 9, which leaves `clean`, at 10, without one.
static_assert(std::size(styleFiles) == characteristics::clean);

Spline risingCurve() {
    return {0.0, {0.2, 0.0}, {0.4, 0.75}, 1.0};
}

Spline fallingCurve() {
    return {1.0, {0.19, 0.55}, {0.42, 0.0}, 0.0};
}

} // namespace

SharedTables::SharedTables() : envelopeCurves(risingCurve(), fallingCurve()) {
    for (const auto& [file, factor] : styleFiles)
        filterStyles.addStyle(file, factor);
}

} // namespace lumaris
