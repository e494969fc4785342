#pragma once

#include "audio/filters/FilterSettingTable.h"
#include "audio/filters/StateVariableFilter.h"

#include <string_view>

namespace lumaris {

/// A state-variable filter that takes its character from a style, which can be changed between blocks.
class DesignFilter final : public StateVariableFilter {
public:
    /// A filter characteristic: clip scale, cubic damping and resonance for every frequency and peak, and a drive.
    /// Once loaded it is only read, by any number of filters.
    class Style {
    public:
        /// Loads the embedded style file, or throws EResource if there is none. With an empty name the style is that of
        /// the plain state-variable filter.
        Style(std::string_view resourceName, float factor);

        /// False if the data is not a style file, which changes nothing, or is cut short.
        bool read(BinaryDataReader& reader);

        Character lookup(float frequencyLog2Hz, float peak) const noexcept;
        float clipShape() const noexcept { return clipShape_; }
        float factor() const noexcept { return factor_; }

    private:
        static constexpr int gridSize = 11;

        void buildDefaultTables();

        float factor_;
        float clipShape_ = 0.3f;
        float firstColumnLog2Hz_ = 2.2666f;
        float lastColumnLog2Hz_ = 16.2064f;
        FilterSettingTable clipScale_{gridSize};
        FilterSettingTable cubic_{gridSize};
        FilterSettingTable resonance_{gridSize};
    };

    /// The clipper stays the same whichever style is set. Table and styles must outlive the filter.
    DesignFilter(wave::Environment& environment, const ClipTable& clipTable, const Style& style)
        : StateVariableFilter(environment, clipTable), style_(&style) {}

    void setStyle(const Style& style) noexcept { style_ = &style; }

private:
    Character coefficients(float frequencyLog2Hz, float peak) const noexcept override {
        return style_->lookup(frequencyLog2Hz, peak);
    }
    float inputGain() const noexcept override { return style_->factor(); }

    const Style* style_;
};

} // namespace lumaris
