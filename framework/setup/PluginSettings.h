#pragma once

#include "base/Property.h"

#include <functional>

namespace lumaris {

class SettingSerializer;

/// The user's preferences, shared by all instances. Once they have been loaded, every change is saved at once. A
/// product may derive from it, giving its own properties this object as their owner. Main thread only.
class PluginSettings : public PropertyOwner {
public:
    PluginSettings() = default;
    virtual ~PluginSettings() = default;

    PluginSettings(const PluginSettings&) = delete;
    PluginSettings& operator=(const PluginSettings&) = delete;

    /// Each step halves the block size of new instances.
    LimitedProperty<int> conserveMemory{this, {.minimum = 0, .maximum = 4}, 0};
    /// Stored and restored, but without effect.
    Property<bool> correctProductIds{this, true};
    Property<bool> savePresetItemEnabled{this, false};
    Property<bool> viewProgramNumbers{this, false};
    Property<bool> showInteractiveHelp{this, true};
    Property<bool> showWelcomeHint{this, false};
    Property<bool> showComponentDisplays{this, true};

    /// Reads or writes, as the serializer does. A value that is missing or mistyped leaves the setting as it is.
    virtual void serialize(SettingSerializer& serializer);

    void setSaveAction(std::function<void()> save) { save_ = std::move(save); }

private:
    void propertyChanged(const void* property) override;

    std::function<void()> save_;
};

} // namespace lumaris
