/*
 * Lays out rows of text on the dialog's picture, once, in the constructor. Nothing is refreshed
 * later.
 */
#include "window/dialogs/AboutDialog.h"

#include "base/Text.h"
#include "base/VersionInfo.h"
#include "framework/core/GenericPlugin.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

AboutDialog::AboutDialog(GenericPluginInterface& window, const Style& style) : GenericDialog(window, style) {
    constexpr int wordGap = 6;
    constexpr int asideOpacity = 160;

    // The labels let clicks through, so this one handler also serves clicks on the text.
    picture().clickEvent.add([this] { close(); });

    const VersionInfo& info = window.core().versionInfo();
    addLabel(0, 0, info.getFullNameWithMajor()).line().bold = true;
    const gui::Label& version = addLabel(0, 16, "version " + info.getVersion().toString());
    // Placed by the measured width of the version text: if that is 70 pixels wide, this starts at
    // 76.
    addLabel(version.width() + wordGap, 16, "(64-bit)").opacity = asideOpacity;
    addLabel(0, 42, VersionInfo::getEmailAddress());
    addLabel(0, 58, replaceAll(VersionInfo::getWebAddress(), "https://", ""));
    addLabel(0, 84, info.getReleaseDate());
    addLabel(0, 142, info.getLegalNotice());
    addLabel(0, 168, "VST Plugin Technology by Steinberg");
}

} // namespace lumaris
