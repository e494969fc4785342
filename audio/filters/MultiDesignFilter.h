#pragma once

#include "audio/filters/DesignFilter.h"

#include <memory>

namespace lumaris {

/// A filter node with a choice of characteristics: first the styles of a design filter that it shares with up to three
/// other nodes, then any units of its own that were added. A style is set on the shared filter, so the nodes that share
/// it switch together.
class MultiDesignFilter final : public GenericFilter, private PropertyOwner {
public:
    /// The styles to choose from. It is filled once and then only read, by the filters of all plug-in instances.
    class Style {
    public:
        void addStyle(std::string_view resourceName, float factor);

        int size() const noexcept { return static_cast<int>(styles_.size()); }
        const DesignFilter::Style& operator[](int index) const noexcept {
            return styles_[static_cast<std::size_t>(index)];
        }
        /// The clipper of the first style, which all of them use.
        const StateVariableFilter::ClipTable& clipTable() const noexcept { return *clipTable_; }

    private:
        std::vector<DesignFilter::Style> styles_;
        std::unique_ptr<StateVariableFilter::ClipTable> clipTable_;
    };

    /// The design filter that nodes share. It needs at least one style, and outlives the nodes.
    struct ParallelUnit {
        ParallelUnit(wave::Environment& environment, const Style& styleList)
            : styles(styleList), filter(environment, styles.clipTable(), styles[0]) {}

        const Style& styles;
        DesignFilter filter;
    };

    explicit MultiDesignFilter(ParallelUnit& sharedUnit);

    /// An index that stands for no characteristic is ignored.
    Property<int> styleIndex{this, 0};
    /// Lets the styles oscillate by themselves only as far as the analyser finds a signal.
    Property<bool> muteSelfOscillation{nullptr, false};

    /// Adds a characteristic behind those there are.
    void addUnit(std::unique_ptr<FilterUnit> unit) { ownUnits_.push_back(std::move(unit)); }
    void setAnalyzer(wave::Producer& signalPresence) noexcept { analyzer_ = &signalPresence; }

private:
    void propertyChanged(const void* property) override;
    wave::Block pullSelfOscillation(int samples) noexcept override;

    ParallelUnit& sharedUnit_;
    std::vector<std::unique_ptr<FilterUnit>> ownUnits_;
    wave::Producer* analyzer_ = nullptr;
};

} // namespace lumaris
