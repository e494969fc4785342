#pragma once

#include "framework/parameters/GenericParameterOwner.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris {

/// A value that hosts automate, presets store and the editor shows.
///
/// It has three faces: the plain value that is stored, the normalised 0..1 position of hosts and controls, and the
/// display value behind its text. Ranges, names and texts are set up once, before the plug-in is used; after that any
/// thread may read or set the value. A new value travels through the owner's queue to applyValue on the audio thread.
class AbstractPluginParameter {
public:
    enum class Kind { continuous, indexed };

    virtual ~AbstractPluginParameter() = default;

    AbstractPluginParameter(const AbstractPluginParameter&) = delete;
    AbstractPluginParameter& operator=(const AbstractPluginParameter&) = delete;

    /// The position among all of the plug-in's parameters, which is also the position in preset files.
    int getIndex() const { return index_; }
    Kind getKind() const { return kind_; }
    GenericParameterOwner& getOwner() const { return owner_; }

    /// The name that hosts see. It never changes.
    const std::string& getName() const { return name_; }

    /// The name that the editor shows: the selected display name, or the plain name while none is selected.
    const std::string& getDisplayName() const;
    /// Set-up only. The names are made in advance so that the audio thread can switch between them.
    void setDisplayNames(std::vector<std::string> names) { displayNames_ = std::move(names); }
    void selectDisplayName(int position) noexcept { selectedDisplayName_ = position; }

    const std::string& getHelpText() const { return helpText_; }
    void setHelpText(std::string_view text) { helpText_ = text; }

    bool isAutomatable() const { return automatable_; }
    void setAutomatable(bool automatable) { automatable_ = automatable; }

    virtual float getMinimum() const = 0;
    virtual float getMaximum() const = 0;
    virtual float getDefaultValue() const = 0;
    virtual float getValue() const = 0;
    float getNormalizedValue() const { return normalize(getValue()); }

    /// Clamps into the range (NaN becomes the minimum) and tells the owner if that changed anything.
    void setValue(float value, ChangeSource source = ChangeSource::plugin);
    void resetToDefault() { setValue(getDefaultValue()); }

    /// Hands a value to the engine. Audio thread only.
    virtual void applyValue(float /*value*/) {}

    virtual float normalize(float value) const = 0;
    virtual float denormalize(float normalized) const = 0;

    /// A range that has grown over the product's versions is split into sub-ranges, each with a host parameter of its
    /// own, so that old automation keeps its meaning. Without sub-ranges these equal normalize and denormalize.
    virtual float normalizeInRange(float value, int /*subRange*/) const { return normalize(value); }
    /// Nothing if the position stands for a value of an earlier sub-range.
    virtual std::optional<float> denormalizeInRange(float normalized, int /*subRange*/) const {
        return denormalize(normalized);
    }
    /// -1 if there is no such sub-range.
    virtual int getSubRangeEnd(int /*subRange*/) const { return -1; }

    virtual float toDisplayValue(float value) const { return value; }
    virtual float fromDisplayValue(float displayValue) const { return displayValue; }
    float displayMinimum() const;
    float displayMaximum() const;

    /// Whether the value is shown as a number rather than as one of a list of options.
    virtual bool isNumeric() const = 0;
    virtual std::string formatValue(float value) const = 0;
    std::string getValueText() const { return formatValue(getValue()); }
    /// The plain value, within the range, that a typed text stands for; nothing if the text cannot be read.
    virtual std::optional<float> parseText(std::string_view text) const = 0;

protected:
    /// Registers with the owner, so the order of construction fixes the indices.
    AbstractPluginParameter(GenericParameterOwner& owner, Kind kind, std::string name);

    /// Stores a value that lies within the range and returns it as stored, or nothing if it is no change.
    virtual std::optional<float> store(float value) = 0;

    /// NaN becomes the minimum.
    float clampToRange(float value) const;

private:
    GenericParameterOwner& owner_;
    const Kind kind_;
    const std::string name_;
    const int index_;
    std::vector<std::string> displayNames_;
    std::atomic<int> selectedDisplayName_ = -1;
    std::string helpText_;
    bool automatable_ = true;
};

} // namespace lumaris
