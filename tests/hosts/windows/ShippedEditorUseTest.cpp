#include "delay/LumarisPlugin.h"
#include "framework/setup/PluginGlobals.h"
#include "tests/support/hosts/windows/ShippedProduct.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/windows/Robot.h"

#include <algorithm>
#include <cstdlib>

// The editor of each shipped library in a real window, worked through window messages while audio plays. The points
// are those of the Normal layout.

namespace lumaris {
namespace {

using namespace support;
using host::Point;

constexpr Point undoButton{322, 19};
constexpr Point redoButton{346, 19};
constexpr Point compareButton{376, 19};
constexpr Point copyButton{404, 19};
constexpr Point inputLevelKnob{28, 162};
constexpr Point dryLevelKnob{598, 98};
constexpr Point leftTimeDisplay{195, 52};

/// An open editor on a playing instance.
class Session {
public:
    explicit Session(host::Plugin& plugin)
        : plugin_(plugin), player_(plugin, {.input = stereo(noise(), noise(), 24000)}), frame_(plugin) {
        frame_.onTick.emplace_back([this] { player_.catchUp(); });
        robot_.emplace(frame_);
    }

    ~Session() {
        robot_.reset();
        frame_.onTick.clear();
    }

    host::Robot& robot() { return *robot_; }
    host::EditorFrame& frame() { return frame_; }
    host::LoopPlayer& player() { return player_; }

    /// What the host heard since the last call, as "begin Input Level, perform Input Level, end Input Level", with
    /// repeated performs of one parameter in a row told once.
    std::string takeEdits() {
        constexpr std::string_view kindNames[] = {"begin", "perform", "end", "all changed"};
        std::string told, last;
        for (const host::Edit& edit : plugin_.takeEdits()) {
            std::string line(kindNames[static_cast<int>(edit.kind)]);
            if (edit.kind != host::Edit::Kind::allChanged)
                line += " " + plugin_.parameterName(edit.parameter);
            if (line != last || edit.kind != host::Edit::Kind::perform)
                told += (told.empty() ? "" : ", ") + line;
            last = line;
        }
        return told;
    }

    /// What the editor shows now in a square around a point.
    host::Picture pixelsAround(Point centre, int radius) const {
        return frame_.screenshot().part(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1);
    }

private:
    host::Plugin& plugin_;
    host::LoopPlayer player_;
    host::EditorFrame frame_;
    std::optional<host::Robot> robot_;
};

class ShippedEditor : public InBothFormats {
protected:
    /// Hints would cover the header and the dry and wet section, and the welcome hint would take the first click.
    ShippedEditor() {
        LumarisPlugin core;
        core.settings().showWelcomeHint = false;
        core.settings().showInteractiveHelp = false;
        core.globals().saveSettings();
    }
};
IN_BOTH_FORMATS(ShippedEditor);

TEST_P(ShippedEditor, KnobsTypedValuesAndTapsReachTheHostAndUndoOneStepEach) {
    const auto plugin = create();
    Session session(*plugin);
    host::Robot& robot = session.robot();
    const std::string silent = plugin->text("Input Level");

    robot.drag(inputLevelKnob, {inputLevelKnob.x, inputLevelKnob.y - 40});
    EXPECT_EQ(session.takeEdits(), "begin Input Level, perform Input Level, end Input Level");
    const std::string turned = plugin->text("Input Level");
    EXPECT_NE(turned, silent);

    const std::string loud = plugin->text("Dry Level");
    robot.doubleClick(dryLevelKnob);
    session.takeEdits();
    robot.type("-6");
    robot.pressKey(VK_RETURN);
    EXPECT_EQ(session.takeEdits(), "perform Dry Level");
    const std::string typed = plugin->text("Dry Level");
    EXPECT_EQ(typed.substr(0, 3), "-6.");

    // Taps are presses; the first arms tap mode, the second sets the time that has passed since.
    const std::string untapped = plugin->text("Delay 1 Time");
    robot.click(leftTimeDisplay);
    robot.wait(300);
    session.takeEdits();
    robot.press(leftTimeDisplay);
    robot.release();
    EXPECT_EQ(session.takeEdits(), "perform Delay 1 Time");
    const std::string tapped = plugin->text("Delay 1 Time");
    const double tappedMs = std::atof(tapped.c_str());
    EXPECT_GT(tappedMs, 430) << "the second tap came at least that long after the first";
    EXPECT_LT(tappedMs, 5000) << "tap mode ends after five seconds";

    const auto undoAndRedo = [&](std::string_view name, const std::string& before, const std::string& edited) {
        robot.click(undoButton);
        EXPECT_EQ(plugin->text(name), before) << name;
        robot.click(redoButton);
        EXPECT_EQ(plugin->text(name), edited) << name;
        robot.click(undoButton);
        EXPECT_EQ(plugin->text(name), before) << name;
    };
    undoAndRedo("Delay 1 Time", untapped, tapped);
    undoAndRedo("Dry Level", loud, typed);
    undoAndRedo("Input Level", silent, turned);
}

TEST_P(ShippedEditor, ComparingCopyingAndAutomationShowInTheControls) {
    const auto plugin = create();
    Session session(*plugin);
    host::Robot& robot = session.robot();
    const std::string level = plugin->text("Input Level");

    robot.drag(inputLevelKnob, {inputLevelKnob.x, inputLevelKnob.y - 40});
    const std::string turned = plugin->text("Input Level");
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), level);
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), turned);
    robot.click(copyButton);
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), turned);
    session.takeEdits();

    const host::Picture knob = session.pixelsAround(dryLevelKnob, 20);
    plugin->set("Dry Level", "-30 dB");
    robot.wait(200);
    EXPECT_NE(session.pixelsAround(dryLevelKnob, 20), knob);
    const host::Picture turnedDown = session.pixelsAround(dryLevelKnob, 20);
    plugin->set("Dry Level", "-10 dB");
    robot.wait(200);
    EXPECT_NE(session.pixelsAround(dryLevelKnob, 20), turnedDown);
    EXPECT_EQ(session.takeEdits(), "") << "automation is not sent back";
}

} // namespace
} // namespace lumaris
