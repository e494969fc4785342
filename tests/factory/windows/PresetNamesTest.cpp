#include "framework/presets/PresetManager.h"
#include "gui/windows/UIWindow.h"
#include "gui/windows/WindowsInterface.h"
#include "gui/windows/WindowsText.h"
#include "tests/support/delay/ProductRig.h"
#include "window/product/LumarisInterface.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

/// The face that GDI gives for a text, which is a stand-in when the wanted one is not installed.
std::wstring faceOf(const gui::Text& text) {
    const gui::GdiObject<HFONT> font = gui::createFont(text);
    const HDC context = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, font.get());
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(context, LF_FACESIZE, face);
    SelectObject(context, previous);
    DeleteDC(context);
    return face;
}

// The header cuts a long name with an ellipsis, which would hide what ends it, such as "(endless)".
TEST(FactoryPresetNames, FitTheNormalHeader) {
    support::ProductRig rig;
    const UniqueHandle<HWND, DestroyWindow> host(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 640, 510, nullptr, nullptr, nullptr, nullptr));
    gui::UIWindow window(host.get(), {0, 0, 640, 510});
    LumarisInterface editor(std::make_unique<gui::WindowsInterface>(window.handle()), rig.plugin, nullptr);

    const gui::Button& field = *editor.headerButtons().button(HeaderButton::presetName);
    ASSERT_EQ(field.width(), 125) << "not the Normal layout";
    const std::unique_ptr<gui::Text> name = editor.ui().createText();
    name->assign(field.caption());
    name->maxWidth = 0;
    ASSERT_EQ(faceOf(*name), L"Tahoma") << "the prefix lacks the font";

    const auto& presets = rig.plugin.getPresetManager().tree()->list;
    ASSERT_GT(presets.size(), 90u);
    const int roomPixels = field.caption().maxWidth;
    for (const Preset& preset : presets) {
        name->text = preset.name;
        EXPECT_LE(name->getWidth(), roomPixels) << preset.name;
    }
}

} // namespace
} // namespace lumaris
