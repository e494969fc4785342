#include "base/files/Files.h"
#include "framework/setup/PluginGlobals.h"
#include "tests/support/native/NativePlatform.h"
#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

using HelpTopics = support::WindowTest;

// With no help file registered, the menu opens the guide that the first run unpacked, and that page is all there is to
// it: a link to a picture beside it would show nothing once the page has been copied elsewhere.
TEST_F(HelpTopics, OpenTheGuideThatTheFirstRunUnpacked) {
    choose(button(HeaderButton::help), {"Help Topics"});
    ui().settle();
    ASSERT_EQ(support::shellOpenedTargets().size(), 1u);
    const std::string& page = support::shellOpenedTargets().front();
    EXPECT_EQ(page, plugin.globals().versionInfo().getDataFolder() + "Guide.html");

    const auto bytes = readFile(page, std::size_t{1} << 26);
    ASSERT_TRUE(bytes) << page;
    const std::string html(bytes->begin(), bytes->end());
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(html.ends_with("</html>\n")) << "cut short";
    // The window's hints send the reader to this section.
    EXPECT_NE(html.find("<h2>Presets</h2>"), std::string::npos);

    int pictures = 0;
    for (const std::string attribute : {" src=\"", " href=\""})
        for (auto at = html.find(attribute); at != std::string::npos; at = html.find(attribute, at + 1)) {
            const auto start = at + attribute.size();
            const std::string target = html.substr(start, html.find('"', start) - start);
            EXPECT_TRUE(target.starts_with("data:image/png;base64,") || target.starts_with("https://"))
                << target.substr(0, 40);
            pictures += target.starts_with("data:image/");
        }
    EXPECT_GE(pictures, 4);
}

} // namespace
} // namespace lumaris
