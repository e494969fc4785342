#include "tools/host/Preset.h"

#include "tools/host/Files.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"

namespace lumaris::host {

void loadPreset(Vst3Plugin& plugin, std::string_view presetFile) {
    constexpr std::string_view presetHeader("KLms\5\0\0\0", 8);
    if (!presetFile.starts_with(presetHeader))
        throw std::runtime_error("this is not a Lumaris preset of the current version");

    // The first version of the state is the shorter one: a name, then count and values just as a preset has them.
    std::string state = "Korv";
    append<std::int32_t>(state, 1);
    append<std::int32_t>(state, 0);
    state += presetFile.substr(presetHeader.size());
    if (!plugin.setState(state))
        throw std::runtime_error("the preset is damaged");
}

void loadPreset(Vst2Plugin& plugin, std::string_view presetFile, Vst3Plugin& translator) {
    loadPreset(translator, presetFile);
    plugin.dispatch(vst2::Opcode::beginSetProgram);
    for (int parameter = 0; parameter < plugin.parameterCount(); ++parameter)
        plugin.setValue(parameter, translator.value(parameter));
    plugin.dispatch(vst2::Opcode::endSetProgram);
}

} // namespace lumaris::host
