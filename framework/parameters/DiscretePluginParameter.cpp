/*
 * Implements a parameter that is stored as a whole step. Hosts' positions are rounded to steps,
 * while plain values are clamped and truncated. With a table of choices, a step is an offset into
 * the table, counted from the first step; without one, step and choice are the same number.
 * Sub-ranges divide the steps into consecutive stretches, each with its own 0..1 scale.
 */
#include "framework/parameters/DiscretePluginParameter.h"

#include "base/Text.h"

#include <algorithm>

namespace lumaris {

float DiscretePluginParameter::StepRange::normalize(int step) const {
    return static_cast<float>(step - first) / static_cast<float>(last - first);
}

int DiscretePluginParameter::StepRange::nearestStep(float normalized) const {
    const double steps = last - first;
    // Adding half a step before the cast truncates makes this round to the nearest. With steps 0
    // to 4, position 0.4 gives 1.6 + 0.5 = 2.1, so step 2. If there is only one step the result is
    // NaN, which fails the comparison below and returns first.
    const double rounded = (normalized + 0.5 / steps) * steps;
    return rounded > 0 ? first + static_cast<int>(std::min(rounded, steps)) : first;
}

DiscretePluginParameter::DiscretePluginParameter(GenericParameterOwner& owner, std::string name)
    : AbstractPluginParameter(owner, Kind::indexed, std::move(name)) {}

void DiscretePluginParameter::setStepRange(int minimum, int maximum, int defaultChoice) {
    // With a table, setChoices has already fixed the range, and only the default is taken from
    // here. For choices 1, 2, 4, 8 from step 0, a default choice of 4 becomes step 2.
    if (choices_.empty())
        range_ = {minimum, maximum};
    defaultStep_ = stepOf(defaultChoice);
    step_ = defaultStep_;
    ownOptionTexts_.clear();
    optionTexts_ = &ownOptionTexts_;
}

void DiscretePluginParameter::setChoices(std::vector<int> choices, int firstStep) {
    choices_ = std::move(choices);
    range_ = {firstStep, firstStep + static_cast<int>(choices_.size()) - 1};
    defaultStep_ = firstStep;
    step_ = firstStep;
}

void DiscretePluginParameter::setOptionTexts(std::string_view commaSeparated) {
    ownOptionTexts_ = splitCommaSeparated(commaSeparated);
    optionTexts_ = &ownOptionTexts_;
}

int DiscretePluginParameter::choiceAt(int step) const {
    return choices_.empty() ? step : choices_[step - range_.first];
}

int DiscretePluginParameter::stepOf(int choice) const {
    if (choices_.empty())
        return choice;
    const auto found = std::ranges::find(choices_, choice);
    return range_.first + (found != choices_.end() ? static_cast<int>(found - choices_.begin()) : 0);
}

std::optional<float> DiscretePluginParameter::store(float value) {
    const int step = static_cast<int>(value);
    // The exchange stores and compares in one operation, so with several threads writing, each
    // compares against the very value it replaced.
    if (step_.exchange(step, std::memory_order_relaxed) == step)
        return std::nullopt;
    return static_cast<float>(step);
}

float DiscretePluginParameter::normalize(float value) const {
    return range_.normalize(toStep(value));
}

float DiscretePluginParameter::denormalize(float normalized) const {
    return static_cast<float>(range_.nearestStep(normalized));
}

DiscretePluginParameter::StepRange DiscretePluginParameter::stepsOf(int subRange) const {
    StepRange steps = range_;
    // Each earlier sub-range moves the start to its own end. With steps 0 to 10, sub-range 1
    // ending at 4 and sub-range 2 at 7, sub-range 2 covers 4 to 7, and 3 covers 7 to 10.
    for (const auto [id, end] : subRanges_) {
        if (id >= subRange)
            return {steps.first, end};
        steps.first = end;
    }
    return steps;
}

float DiscretePluginParameter::normalizeInRange(float value, int subRange) const {
    const StepRange steps = stepsOf(subRange);
    const int step = toStep(value);
    // A step outside the sub-range gives 0, also one above its end, so the host parameters of the
    // other sub-ranges rest at 0.
    return step > steps.first && step <= steps.last ? steps.normalize(step) : 0;
}

std::optional<float> DiscretePluginParameter::denormalizeInRange(float normalized, int subRange) const {
    const StepRange steps = stepsOf(subRange);
    const int step = steps.nearestStep(normalized);
    // Neighbouring sub-ranges meet in a step, which belongs to the earlier one.
    const bool hasEarlierSubRange = !subRanges_.empty() && subRanges_.front().id < subRange;
    // Position 0 of a later sub-range therefore sets nothing, and the value stays with the earlier
    // one.
    if (hasEarlierSubRange && step == steps.first)
        return std::nullopt;
    return static_cast<float>(step);
}

int DiscretePluginParameter::getSubRangeEnd(int subRange) const {
    const auto found = std::ranges::find(subRanges_, subRange, &SubRange::id);
    return found != subRanges_.end() ? found->end : -1;
}

std::string DiscretePluginParameter::formatValue(float value) const {
    const int step = toStep(value);
    if (isNumeric())
        return std::to_string(choiceAt(step));
    // If there are fewer texts than steps, the last text serves for the remaining steps.
    const int lastText = static_cast<int>(optionTexts_->size()) - 1;
    return (*optionTexts_)[std::min(step - range_.first, lastText)];
}

std::optional<float> DiscretePluginParameter::parseText(std::string_view text) const {
    // Texts are tried before numbers, so an option text that is itself a number selects its own
    // position in the list.
    if (const auto option = std::ranges::find(*optionTexts_, text); option != optionTexts_->end())
        return static_cast<float>(range_.first + (option - optionTexts_->begin()));

    if (int step = 0; parseInt(text, step) && step >= range_.first && step <= range_.last)
        return static_cast<float>(step);
    return std::nullopt;
}

} // namespace lumaris
