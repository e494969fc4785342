#pragma once

#include "framework/setup/PluginSettings.h"

namespace lumaris {

enum class InterfaceLayout { normal, wide };

/// The user's preferences, with the one that only this product has.
class LumarisSettings final : public PluginSettings {
public:
    Property<InterfaceLayout> interfaceLayout{this, InterfaceLayout::normal};

    void serialize(SettingSerializer& serializer) override;
};

} // namespace lumaris
