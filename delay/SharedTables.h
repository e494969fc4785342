#pragma once

#include "audio/filters/MultiDesignFilter.h"
#include "audio/sources/EnvelopeGenerator.h"

namespace lumaris {

/// The tables that give the product its sound. They are built once and then only read, by all instances.
struct SharedTables {
    SharedTables();

    /// In the order of `characteristics`.
    MultiDesignFilter::Style filterStyles;
    EnvelopeGenerator::CurveTable envelopeCurves;
};

} // namespace lumaris
