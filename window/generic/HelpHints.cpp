/*
 * Decides what the help panel shows and whether it is pinned. Every text goes through `show`,
 * which also unpins the panel whenever it hides it. Pinning makes the panel clickable and turns
 * hints off, so that the pointer's moves do not replace the message; the click that closes it
 * turns them on again.
 */
#include "window/generic/HelpHints.h"

#include "framework/core/GenericPlugin.h"
#include "framework/setup/PluginSettings.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr char welcomeText[] =
    "Welcome to Korvane Lumaris 2! This help hint window gives you hints and tips when you move the mouse cursor over "
    "a control. It pops up after one second.\n\n"
    "If you want to learn more, open the user manual by clicking Help Topics in the Help menu.\n\n"
    "Tip: You can disable help hints by unchecking Show Interactive Help Hints in the Help menu.";

constexpr int neverHit = gui::fullAlpha;

} // namespace

void HelpHints::setDisplay(gui::ImageLabel& display) {
    display_ = &display;
    display.clickEvent.add([this] { closeHint(); });
    closeHint();
}

void HelpHints::showHint(const std::string& text) {
    show(text, window_.core().settings().showInteractiveHelp);
}

void HelpHints::showMessage(const std::string& text) {
    if (show(text, true))
        pinHint();
}

void HelpHints::showWelcomeHintIfDue() {
    PluginSettings& settings = window_.core().settings();
    if (!display_ || !settings.showWelcomeHint)
        return;
    settings.showWelcomeHint = false;
    // Comes before the pinning, which clears `hintsEnabled`.
    if (window_.ui().hintsEnabled)
        window_.ui().setHint(welcomeText);
    pinHint();
}

bool HelpHints::show(const std::string& text, bool wanted) {
    if (!display_)
        return false;
    display_->text().text = text;
    // MIDI learn keeps even a message hidden, so `showMessage` pins only if this comes out true.
    display_->visible = wanted && !text.empty() && !window_.midiLearn;
    if (display_->visible) {
        window_.root().bringToFront(*display_);
    } else {
        display_->hitThreshold = neverHit;
        window_.ui().hintsEnabled = true;
    }
    return display_->visible;
}

void HelpHints::pinHint() {
    display_->hitThreshold = gui::Control::defaultHitThreshold;
    window_.ui().hintsEnabled = false;
}

void HelpHints::closeHint() {
    // Hiding enables hints again, and only then is the interface's current hint cleared.
    show({}, false);
    window_.ui().setHint({});
}

} // namespace lumaris
