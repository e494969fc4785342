/*
 * Deletes widgets, or the whole editor around them, from inside their own events and checks that a
 * gesture that has begun still gets its end and that nothing else follows. run() builds a fresh
 * editor, lets a handler on one event do the killing, and then plays a fixed series of inputs. The
 * log belongs to the fixture and not to the editor, so it can be read after both are gone. A
 * second test does the same to a select button while its menu is open.
 */
#include "gui/widgets/buttons/IntValueButton.h"
#include "gui/widgets/buttons/LevelButton.h"
#include "gui/widgets/buttons/SelectButton.h"
#include "gui/widgets/buttons/ToggleButton.h"
#include "gui/widgets/values/Knob.h"
#include "gui/widgets/values/Switch.h"
#include "tests/support/gui/WidgetTest.h"

#include <functional>

namespace lumaris::gui {
namespace {

using support::WindowlessInterface;

/// A whole editor: its user interface and the animator that its widgets fade with.
struct Editor {
    Editor() {
        animator.rate = 100;
        animator.running = true;
    }
    // Closing the window here, before the members go, lets the widgets leave while the animator
    // they point to still exists.
    ~Editor() { ui->shutDown(); }

    // Must stay before the animator, which is built on it and therefore has to be destroyed first.
    std::unique_ptr<WindowlessInterface> ui = std::make_unique<WindowlessInterface>(300, 200);
    Animator animator{*ui};
};

/// Every widget that takes gestures, put through a press, drags, a release, the wheel and a double click, while one of
/// its own events deletes it or the whole editor. Whatever has begun must end, and nothing may follow the deletion.
class MidGestureDeath : public support::WidgetTest {
protected:
    using Make = std::function<ValueControl&(UserInterface&)>;
    enum class Victim { widget, editor };

    MidGestureDeath() {
        const Point size{40, 40};
        paint(buttonStyle.normal, size, colours::black);
        paint(buttonStyle.hover, size, red);
        paint(buttonStyle.pressed, size, blue);
        buttonStyle.width = size.x;
        buttonStyle.height = size.y;
        paint(knobStyle.pointer, size, {18, 2, 23, 10}, colours::black);
        for (Bitmap* image : {&knobStyle.hoverPointer, &knobStyle.activePointer, &knobStyle.draggedPointer})
            image->copyFrom(knobStyle.pointer);
        paint(knobStyle.background, size, colours::white);
        paint(switchStyle.background, {40, 20}, colours::black);
        paint(switchStyle.handle, {20, 20}, red);
    }

    Button::Style buttonStyle;
    Knob::Style knobStyle;
    Switch::Style switchStyle;

    // The lambdas are made before the constructor's body paints the styles. That works because
    // they reach the styles through this, and only when called.
    const std::vector<std::pair<std::string, Make>> widgets{
        {"button", [this](UserInterface& on) -> ValueControl& { return add<Button>(on, buttonStyle); }},
        {"toggle", [this](UserInterface& on) -> ValueControl& { return add<ToggleButton>(on, buttonStyle); }},
        {"level", [this](UserInterface& on) -> ValueControl& { return add<LevelButton>(on, buttonStyle); }},
        {"number", [this](UserInterface& on) -> ValueControl& { return add<IntValueButton>(on, buttonStyle); }},
        {"knob", [this](UserInterface& on) -> ValueControl& { return add<Knob>(on, knobStyle); }},
        {"switch", [this](UserInterface& on) -> ValueControl& { return add<Switch>(on, switchStyle, 3); }},
        {"slider", [this](UserInterface& on) -> ValueControl& { return add<Switch>(on, switchStyle, 40); }},
    };

    template <typename Kind, typename Style>
    static Kind& add(UserInterface& on, const Style& style, int maximum = 100) {
        auto& added = on.getRootControl().add<Kind>(on, style);
        added.setPosition(100, 80);
        // The range comes before the value, which is held within it. Starting in the middle leaves
        // room for drags both ways; with a maximum of 3 that is 1.
        added.maximum = maximum;
        added.value = maximum / 2;
        return added;
    }

    /// Answers the log of the gesture, with "killed" where the deletion happened.
    std::string run(const Make& make, NotifyEvent ValueControl::*event, Victim victim) {
        auto editor = std::make_unique<Editor>();
        ValueControl& widget = make(*editor->ui);
        widget.animator = &editor->animator;
        // The logging goes in before the killing handler, so that "a begin" is on record before
        // "killed".
        logged(widget);
        (widget.*event).add([&, weak = Weak(&widget)] {
            log.add("killed");
            // reset() empties the pointer before it deletes the editor, so an event raised during
            // the deletion finds it null and can do no second deletion.
            if (victim == Victim::editor)
                editor.reset();
            else if (weak)
                weak->destroy();
        });

        const Weak ui(editor->ui.get());
        // Kept as a plain point, because the widget may be gone when later steps need it.
        const Point centre = widget.getCenterInRoot();
        // Asked before each step, since a step would otherwise reach into a deleted editor. If
        // only the widget has died, the steps go on over its empty place, where nothing more may
        // be logged.
        const auto still = [&] { return ui && editor; };
        for (const auto& step : std::initializer_list<std::function<void()>>{
                 [&] { ui->press(centre); },
                 [&] {
                     // Both axes change in each move, so that widgets dragged either way get a new
                     // value. The point lies 10 pixels outside a 40 pixel wide widget.
                     ui->moveTo(centre + Point{30, -30});
                 },
                 [&] { ui->advance(100); },
                 [&] {
                     // Now down and to the left. The release below happens here, outside the
                     // widget, so a button gets its click only from the later steps.
                     ui->moveTo(centre + Point{-20, 40});
                 },
                 [&] { ui->release(); },
                 [&] { ui->wheel(centre, 2); },
                 [&] { ui->advance(1000); },
                 [&] { ui->doubleClick(centre, Modifiers::ctrl); },
                 [&] { ui->click(centre, Modifiers::ctrl); },
                 [&] { ui->click(centre, {}, MouseButton::right); },
             })
            if (still())
                step();
        return log.take();
    }
};

TEST_F(MidGestureDeath, EveryWidgetEndsWhatItBeganAndFallsSilent) {
    using Event = NotifyEvent ValueControl::*;
    const std::pair<const char*, Event> moments[] = {{"begin", &ValueControl::editBeginEvent},
                                                     {"change", &ValueControl::valueChangedEvent},
                                                     {"click", &ValueControl::clickEvent},
                                                     {"end", &ValueControl::editEndEvent}};
    for (const auto& [name, make] : widgets) {
        for (const auto& [moment, event] : moments) {
            // Seven widgets, four moments and two victims make 56 runs, each with its own editor.
            for (const Victim victim : {Victim::widget, Victim::editor}) {
                const std::string gesture = run(make, event, victim);
                // Set after the run, so that a failure message can carry the whole log.
                SCOPED_TRACE(name + " killed at " + moment + (victim == Victim::editor ? " with its editor" : "") +
                             ": " + gesture);
                const auto killed = gesture.find("killed");
                if (name == "button" && event == &ValueControl::valueChangedEvent) {
                    // Its handler never ran, so nothing was killed and there is no more to check.
                    EXPECT_EQ(killed, std::string::npos) << "a plain button has no value to change";
                    continue;
                }
                ASSERT_NE(killed, std::string::npos);
                const std::string before = gesture.substr(0, killed);
                const std::string after = gesture.substr(killed);
                const auto count = [&](const std::string& text, const std::string& word) {
                    std::size_t found = 0;
                    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
                        ++found;
                    return found;
                };
                // The end is owed only if a gesture was open. Killed at begin, "a begin, killed, a
                // end" has one begin and no end before the kill; killed at end, both are already
                // there and "killed" must be the last word.
                EXPECT_EQ(after, count(before, "begin") > count(before, "end") ? "killed, a end" : "killed");
            }
        }
    }
}

TEST_F(MidGestureDeath, ASelectButtonMayDieUnderItsMenu) {
    for (const Victim victim : {Victim::widget, Victim::editor}) {
        for (const bool chooses : {false, true}) {
            auto editor = std::make_unique<Editor>();
            // A maximum of 1 gives the two items the values 0 and 1 and starts at 1 / 2 = 0, the
            // first.
            auto& select = add<SelectButton>(*editor->ui, buttonStyle, 1);
            select.addItem("one");
            select.addItem("two");
            select.animator = &editor->animator;
            logged(select);
            const Weak weak(&select);
            const Weak ui(editor->ui.get());
            // Here the menu still answers "two" although the button has died meanwhile, and the
            // choice must be dropped.
            if (chooses)
                ui->chooseFromNextMenu({"two"});
            // Runs while the menu is open, so the deletion happens inside the click below, with
            // the press still being handled.
            ui->duringNextModal = [&] {
                log.add("killed");
                if (victim == Victim::editor)
                    editor.reset();
                else
                    weak->destroy();
            };

            ui->click(select);
            // The same log is expected both ways: a value change after "killed" would mean that
            // the dead button had taken the choice.
            EXPECT_EQ(log.take(), "a begin, killed, a end") << (chooses ? "choosing" : "dismissing");
            EXPECT_FALSE(weak);
        }
    }
}

} // namespace
} // namespace lumaris::gui
