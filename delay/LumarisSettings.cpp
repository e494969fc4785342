/*
 * Passes the interface layout through the serializer as an integer, of which any value above 0 is
 * taken as wide and the rest as normal.
 */
#include "delay/LumarisSettings.h"

#include "base/settings/SettingSerializer.h"

namespace lumaris {

void LumarisSettings::serialize(SettingSerializer& serializer) {
    PluginSettings::serialize(serializer);
    const int layout = static_cast<int>(interfaceLayout.get());
    const bool wide = serializer.intValue("InterfaceLayout", layout, layout) > 0;
    interfaceLayout = wide ? InterfaceLayout::wide : InterfaceLayout::normal;
}

} // namespace lumaris
