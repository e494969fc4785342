/*
 * Performs weighted random actions on a window and its plugin, drawn from a generator that is
 * seeded with the test parameter. Each call of takeStep opens the window if needed, arms the
 * answers for menus and modals, and runs one action; after fifty of them
 * expectWindowToShowTheTruth brings everything to rest and compares controls, panels and pixels
 * with the parameters. Host actions run as steps of their own or in the middle of a modal and may
 * close the window, which is why code that goes on after such a point asks isOpen first.
 */
#include "base/files/Files.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/window/WindowTest.h"
#include "window/generic/Popups.h"
#include "window/modulation/sources/SourceDragButton.h"
#include "window/modulation/sources/SourceInterface.h"

#include <cstdlib>
#include <cstring>
#include <random>

// A user who does anything at any moment, in a host that does the same. The sanitizers and the recording host watch
// every step; now and then the window is left to settle and must then show the truth. For a longer run, set
// LUMARIS_RANDOM_SEEDS to the number of seeds.

namespace lumaris {
namespace {

using gui::Modifiers;
using gui::Point;

class RandomUse : public support::WindowTest, public testing::WithParamInterface<int> {
protected:
    // Saving draws from the generator as well, so the presets too depend on the seed. Reopening
    // then gives a window that is built with the preset files in place.
    RandomUse() {
        savePresets();
        reopen();
    }

    void takeStep() {
        // The numbers are relative weights. They add up to 103 here, so a step is a click in 18 of
        // 103 cases.
        static constexpr Action actions[] = {
            {18, &RandomUse::click},        {10, &RandomUse::drag},          {8, &RandomUse::press},
            {10, &RandomUse::move},         {6, &RandomUse::release},        {4, &RandomUse::turnWheel},
            {3, &RandomUse::typeValue},     {4, &RandomUse::dragSource},     {3, &RandomUse::addSource},
            {14, &RandomUse::actAsTheHost}, {16, &RandomUse::wait},          {4, &RandomUse::paint},
            {1, &RandomUse::loseTheMouse},  {2, &RandomUse::leaveMidiLearn},
        };
        if (!isOpen())
            open();
        // This is repeated before each step, because a newly opened window has neither of the two
        // hooks.
        prepareForModals();
        perform(actions);
    }

    void expectWindowToShowTheTruth() {
        if (!isOpen())
            open();
        // The hook goes first, so that no host action can slip in while the window comes to rest.
        // Then a button that is still held is let go, since an open gesture would fail the check
        // below.
        ui().duringNextModal = {};
        ui().cancelMouse();
        host.deliver();
        ui().settle();
        EXPECT_FALSE(host.hasOpenGestures());
        expectControlsAtTheirValues();
        expectAPanelForEachSource();
        expectNoStalePixels();
    }

private:
    struct Action {
        int weight;
        void (RandomUse::*run)();
    };

    // Gives 0 to limit - 1. The limit must be above zero, as a remainder by zero is undefined, so
    // anyOf needs at least one choice too. Unlike the standard distributions, the remainder gives
    // the same number with every library.
    int upTo(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    bool oneIn(int chances) { return upTo(chances) == 0; }
    auto anyOf(const auto& choices) { return choices[upTo(static_cast<int>(std::size(choices)))]; }

    // Puts each action into the list as often as its weight says and draws one entry. In the
    // host's table the weights add up to 29, so a block is played in 6 of 29 cases.
    void perform(std::span<const Action> actions) {
        std::vector<Action> lots;
        for (const Action& action : actions)
            lots.insert(lots.end(), static_cast<std::size_t>(action.weight), action);
        (this->*anyOf(lots).run)();
    }

    void savePresets() {
        createDirectories(plugin.getPresetManager().rootPath());
        for (const char* name : {"First", "Second", "Third", "Fourth"}) {
            // The changes pile up from one preset to the next, since nothing is reset in between.
            for (int change = 0; change < 10; ++change) {
                automateAnything();
                automateACount();
                automateASlot();
            }
            EXPECT_TRUE(plugin.savePreset(Preset(plugin.getPresetManager().rootPath() + name + ".kvp")));
        }

        PresetManager& oscillators = plugin.getPresetManager(componentKind::xlfo);
        EXPECT_TRUE(
            plugin.componentCollections(componentKind::xlfo)[0].save(oscillators.rootPath() + "Default.xlfo", 1));
        // The file was written directly and not through the manager, which therefore has to look
        // at its folder again.
        oscillators.rescan();
        PresetManager& envelopes = plugin.getPresetManager(componentKind::envelopeGenerator);
        // One kind of source gets a usable default preset and the other a file that holds none, so
        // that both cases occur.
        support::putFile(envelopes.rootPath() + "Default.eg", "corrupt");
        envelopes.rescan();
    }

    // The user.

    Modifiers anyKeys() {
        constexpr unsigned keys[] = {Modifiers::ctrl, Modifiers::shift, Modifiers::alt,
                                     Modifiers::ctrl | Modifiers::alt};
        return oneIn(3) ? anyOf(keys) : 0;
    }

    gui::MouseButton anyButton() { return oneIn(10) ? gui::MouseButton::right : gui::MouseButton::left; }
    // Each coordinate runs from -reach to reach - 1, so 80 gives -80 to 79.
    Point anyDistance(int reach) { return {upTo(2 * reach) - reach, upTo(2 * reach) - reach}; }

    /// Usually a point on a control of that class.
    template <typename T = gui::Control>
    Point anyPoint() {
        std::vector<T*> controls = all<T>();
        std::erase_if(controls, [](const T* control) { return !control->isShown(); });
        // With no such control shown, and otherwise one time in ten, the point lies anywhere in
        // the window. Else half of the points are the centre of a control, and the rest any pixel
        // within it.
        if (controls.empty() || oneIn(10))
            return {upTo(window().root().width()), upTo(window().root().height())};
        const gui::Rect area = boundsInRoot(*anyOf(controls));
        return oneIn(2) ? area.centre() : area.topLeft() + Point{upTo(area.width()), upTo(area.height())};
    }

    void click() { ui().click(anyPoint(), anyKeys(), anyButton()); }
    void drag() { ui().dragBy(anyPoint(), anyDistance(80), anyKeys()); }
    void press() { ui().press(anyPoint(), anyKeys(), anyButton()); }
    void move() { ui().moveTo(oneIn(3) ? anyPoint() : ui().pointer() + anyDistance(40), anyKeys()); }
    void release() { ui().release(anyKeys(), anyButton()); }
    void turnWheel() { ui().wheel(anyPoint(), upTo(7) - 3, anyKeys(), !oneIn(4)); }
    void addSource() { ui().click(withHint("The Add Source button")); }
    void loseTheMouse() { ui().cancelMouse(); }
    void leaveMidiLearn() { window().midiLearn = false; }
    void wait() { ui().advance(oneIn(5) ? upTo(1600) : upTo(120)); }
    void paint() { ui().render(); }

    // Takes two calls to enter a value: the first opens an editor with a double click, and a later
    // one types into it and confirms three times out of four.
    void typeValue() {
        // Among these are a number far out of range, values that are not finite, an empty text and
        // a byte that is not valid UTF-8.
        constexpr const char* texts[] = {"0", "0.5", "-1e30", "250 ms", "inf", "nan", "", "\xff"};
        if (!ui().editedText()) {
            ui().doubleClick(anyPoint<gui::ValueControl>());
            return;
        }
        ui().type(anyOf(texts));
        oneIn(4) ? ui().pressEscape() : ui().pressEnter();
    }

    // The window may be closed between any two parts of the drag, so each part asks first. One
    // time in three the button stays down, and the following steps happen during the drag.
    void dragSource() {
        ui().press(anyPoint<SourceDragButton>());
        if (isOpen())
            ui().advance(upTo(300));
        if (isOpen())
            ui().moveTo(anyPoint<gui::ValueControl>());
        if (isOpen() && !oneIn(3))
            ui().release();
    }

    // Goes down through submenus until it meets an item without children. An empty menu, a
    // disabled item or a separator gives null, which means that no item is picked.
    gui::MenuItem* anyItem(const gui::Menu& menu) {
        if (menu.getItemCount() == 0)
            return nullptr;
        gui::MenuItem& item = menu.getItem(upTo(menu.getItemCount()));
        if (!item.enabled || item.isSeparator())
            return nullptr;
        return item.getItemCount() > 0 ? anyItem(item) : &item;
    }

    void prepareForModals() {
        // An answer serves a single menu. The callback clears the pointer when it is used, so the
        // next step registers a new one; a newly opened window differs from the remembered one and
        // gets its own. Without the comparison, an answer would be registered again at each step.
        if (uiWithMenuAnswer_ != &ui()) {
            uiWithMenuAnswer_ = &ui();
            ui().answerNextMenu([this](const gui::Menu& menu) {
                uiWithMenuAnswer_ = nullptr;
                return anyItem(menu);
            });
        }
        // The host may act while a modal is open and may even close the editor, so waiting is
        // allowed only if the window is still there.
        ui().duringNextModal = [this] {
            if (oneIn(2))
                actAsTheHost();
            if (isOpen())
                wait();
        };
    }

    // The host.

    void actAsTheHost() {
        static constexpr Action actions[] = {
            {6, &RandomUse::automateAnything}, {6, &RandomUse::automateACount}, {6, &RandomUse::automateASlot},
            {3, &RandomUse::loadAPreset},      {6, &RandomUse::playABlock},     {1, &RandomUse::changeDelivery},
            {1, &RandomUse::closeTheEditor},
        };
        perform(actions);
    }

    std::vector<AbstractParameterSetList*> sourceLists() const {
        return {&parameters.xyControllers, &parameters.xlfos, &parameters.envelopeGenerators,
                &parameters.envelopeFollowers, &parameters.midiSources};
    }

    // Sets one of 1001 even fractions of the range, scaled by highest: with 0.4, a draw of 500
    // gives 0.2. The change is marked as coming from the host.
    void setAtRandom(AbstractPluginParameter& parameter, float highest = 1) {
        parameter.setValue(parameter.denormalize(highest * static_cast<float>(upTo(1001)) / 1000), ChangeSource::host);
    }

    void automateAnything() {
        // Counts down to zero inclusive, which makes 1 to 30 changes.
        for (int count = upTo(30); count >= 0; --count)
            setAtRandom(plugin.getParameter(upTo(plugin.getParameterCount())));
    }

    // One time in four this changes the number of steps of one of the first two sets. Otherwise it
    // changes how many sources of one kind are active, mostly within the lowest 40 percent of the
    // range.
    void automateACount() {
        if (oneIn(4))
            setAtRandom(parameters.xlfos[upTo(2)].steps.numActive());
        else
            setAtRandom(anyOf(sourceLists())->numActive(), oneIn(8) ? 1 : 0.4f);
    }

    void automateASlot() {
        if (oneIn(3))
            setAtRandom(parameters.slots.numActive());
        // Any slot can be drawn, including one beyond the active count.
        auto& slot = parameters.slots[upTo(parameters.slots.maximumCount())];
        setAtRandom(slot.source);
        setAtRandom(slot.target);
    }

    void loadAPreset() { EXPECT_TRUE(plugin.loadPreset(anyOf(plugin.getPresetManager().tree()->list))); }

    void playABlock() {
        host.deliver();
        // 0xB0 is a control change on the first MIDI channel, here for controllers 0 to 7 with
        // values 0 to 127.
        if (oneIn(2))
            plugin.queueMidiEvent({0xB0, static_cast<std::uint8_t>(upTo(8)), static_cast<std::uint8_t>(upTo(128))});
        render(32);
    }

    void changeDelivery() {
        // What is waiting goes out before the manner of delivery changes.
        host.deliver();
        host.deliversLate = oneIn(2);
        host.canResize = !oneIn(4);
    }

    void closeTheEditor() { close(); }

    // What must hold.

    void expectControlsAtTheirValues() {
        for (int index = 0; index < plugin.getParameterCount(); ++index) {
            const AbstractPluginParameter& parameter = plugin.getParameter(index);
            if (const gui::ValueControl* control = window().controlOf(index)) {
                // Exact equality is fair, because both sides have gone through the same
                // conversion. Parameters without a control at the moment are passed over.
                EXPECT_EQ(control->value, control->valueFromNormalized(parameter.getNormalizedValue()))
                    << parameter.getName();
            }
        }
    }

    void expectAPanelForEachSource() {
        int sources = 0;
        for (const AbstractParameterSetList* list : sourceLists())
            sources += list->activeCount();
        EXPECT_EQ(std::ssize(all<SourceInterface>()), sources);
    }

    void expectNoStalePixels() {
        gui::Bitmap patchedUp;
        // The first picture is copied, as render hands out a reference and is called again for the
        // full repaint.
        patchedUp.copyFrom(ui().render());
        window().root().invalidate();
        const gui::Bitmap& fresh = ui().render();

        gui::Rect stale;
        // Rows are compared as bytes first, and only a row that differs is searched pixel by
        // pixel. The result is the smallest rectangle around all differences, so it may also
        // contain correct pixels.
        for (int y = 0; y < fresh.height(); ++y)
            if (std::memcmp(patchedUp.row(y).data(), fresh.row(y).data(), fresh.row(y).size_bytes()) != 0)
                for (int x = 0; x < fresh.width(); ++x)
                    if (patchedUp.getPixel({x, y}) != fresh.getPixel({x, y}))
                        stale = unite(stale, gui::Rect::fromSize(x, y, 1, 1));
        EXPECT_TRUE(stale.isEmpty()) << "Not repainted from " << stale.left << ", " << stale.top << " to "
                                     << stale.right << ", " << stale.bottom;
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    gui::Weak<support::WindowlessInterface> uiWithMenuAnswer_;
};

TEST_P(RandomUse, BreaksNothing) {
    constexpr int rounds = 20;
    constexpr int stepsPerRound = 50;

    // Ends after the first round with a failure, since later rounds would go on from a state
    // already known to be wrong.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (int step = 0; step < stepsPerRound; ++step)
            takeStep();
        expectWindowToShowTheTruth();
    }
}

// Without the variable there are four seeds, 0 to 3, as the range leaves out its end. A text that
// does not begin with a number makes stoi throw.
int seedCount() {
    const char* wanted = std::getenv("LUMARIS_RANDOM_SEEDS");
    return wanted ? std::stoi(wanted) : 4;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Range(0, seedCount()));

} // namespace
} // namespace lumaris
