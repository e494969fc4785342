#pragma once

#include "framework/parameters/AbstractPluginParameter.h"

namespace lumaris {

/// A parameter that moves in whole steps, 0..1 with default 0 until set up otherwise. It is shown as one of its option
/// texts, or as a number if it has none. IndexedPluginParameter gives the steps a type.
///
/// The plain value is the step's index. The choice that a step stands for is that same number, unless a value table
/// says otherwise.
class DiscretePluginParameter : public AbstractPluginParameter {
public:
    /// One text per step from the minimum on, separated by commas. Set-up only, after setRange.
    void setOptionTexts(std::string_view commaSeparated);
    /// For long lists that several parameters have in common; `texts` must outlive this parameter.
    void shareOptionTexts(const std::vector<std::string>& texts) { optionTexts_ = &texts; }
    const std::vector<std::string>& getOptionTexts() const { return *optionTexts_; }

    /// Ends a sub-range at step `end`. Set-up only, in ascending order of `subRange`.
    void addSubRange(int subRange, int end) { subRanges_.push_back({subRange, end}); }

    float getMinimum() const final { return static_cast<float>(range_.first); }
    float getMaximum() const final { return static_cast<float>(range_.last); }
    float getDefaultValue() const final { return static_cast<float>(defaultStep_); }
    float getValue() const final { return static_cast<float>(getStep()); }
    int getStep() const { return step_.load(std::memory_order_relaxed); }

    /// Truncates to a step, whereas denormalize rounds to the nearest one.
    float normalize(float value) const final;
    float denormalize(float normalized) const final;
    float normalizeInRange(float value, int subRange) const final;
    std::optional<float> denormalizeInRange(float normalized, int subRange) const final;
    int getSubRangeEnd(int subRange) const final;

    bool isNumeric() const final { return optionTexts_->empty(); }
    std::string formatValue(float value) const final;
    /// An option text, matched exactly, or else the number of a step.
    std::optional<float> parseText(std::string_view text) const final;

protected:
    DiscretePluginParameter(GenericParameterOwner& owner, std::string name);

    void setStepRange(int minimum, int maximum, int defaultChoice);
    void setChoices(std::vector<int> choices, int firstStep);

    int toStep(float value) const { return static_cast<int>(clampToRange(value)); }
    int choiceAt(int step) const;
    /// The first step if no step stands for that choice.
    int stepOf(int choice) const;

private:
    struct StepRange {
        int first;
        int last;

        float normalize(int step) const;
        int nearestStep(float normalized) const;
    };

    struct SubRange {
        int id;
        int end;
    };

    std::optional<float> store(float value) final;
    StepRange stepsOf(int subRange) const;

    StepRange range_{0, 1};
    int defaultStep_ = 0;
    std::atomic<int> step_ = 0;
    std::vector<int> choices_;
    std::vector<std::string> ownOptionTexts_;
    const std::vector<std::string>* optionTexts_ = &ownOptionTexts_;
    std::vector<SubRange> subRanges_;
};

} // namespace lumaris
