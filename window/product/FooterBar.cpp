/*
 * Fills the bottom row and spreads its controls over the width of the chosen layout. The default
 * member initializers in the class do the building by calling the add methods in the order of the
 * fields; window_ and factory_ come first because those methods use them. The MIDI controls get
 * their final places at once, whereas the others start at x 0 and wait for placeFooterControls.
 * The auto mute and audition captions take their colours from updateCaptions, which reads the
 * parameters on each call.
 */
#include "window/product/FooterBar.h"

#include "window/product/LumarisInterface.h"

namespace lumaris {
namespace {

using Icon = gui::Button::Icon;

constexpr gui::Point footerOrigin{0, 489};
constexpr int iconButtonWidth = 20;
constexpr int leadingIconMargin = 4;

constexpr char midiLearnHint[] =
    "The MIDI Learn button enables or disables MIDI Learning. With MIDI learn, you can associate MIDI controller "
    "numbers with any parameter. When the button is activated, the interface will go into MIDI Learn mode, and the "
    "current controller number associations are shown for all controls. Now, you can do the following to associate a "
    "controller number with a parameter:\n\n"
    "1) Click any knob, slider or button that is highlighted in the dimmed interface. You will see the current "
    "controller number or '-' when it is not associated yet.\n\n"
    "2) Adjust the slider or knob on your MIDI keyboard or MIDI controller that you want to associate with that "
    "parameter.\n\n"
    "That is all! The parameter will now be controlled by the MIDI controller. To exit MIDI Learn mode, just click "
    "the MIDI Learn button again.";

constexpr char midiMenuHint[] =
    "The MIDI Learn Menu lets you control the current parameter associations. It contains commands to view all "
    "MIDI-parameter associations, clear specific associations or the entire mapping, save the mapping, or revert to "
    "the previous mapping.";

constexpr char layoutHint[] =
    "The Resize button lets you choose between the Normal and Wide interface layouts. The Wide layout provides more "
    "space for the modulation sources at the bottom of the interface and ensures that the component display at the "
    "top of the interface never needs to be scrolled.";

void makeIconButton(gui::Button& button, std::string_view icon, const char* hint) {
    button.setWidth(iconButtonWidth);
    button.setIcon(Icon::off, icon);
    button.iconAlignment = gui::Alignment::centre;
    button.hint = hint;
}

} // namespace

FooterBar::FooterBar(LumarisInterface& window) : window_(window), factory_(window, window.root(), footerOrigin) {}

void FooterBar::placeFooterControls(InterfaceLayout layout) {
    // The wide layout adds one, two and three gaps from left to right: the channel mode moves from
    // 264 to 329, auto mute from 370 to 500 and the audition from 536 to 731.
    const int extraGap = layout == InterfaceLayout::wide ? 65 : 0;
    channelMode_.setLeft(264 + extraGap);
    // Reads the left just set, so it must follow that line: the label, 74 wide, starts at 190 in
    // the normal layout.
    channelModeLabel_.setLeft(channelMode_.left() - channelModeLabel_.width());
    autoMute_.setLeft(370 + 2 * extraGap);
    audition_.setLeft(536 + 3 * extraGap);
    // Uses the root's present width, so the window has to be resized before this runs.
    layoutSelector_.setLeft(window_.root().width() - layoutSelector_.width());
}

void FooterBar::updateCaptions() {
    const LumarisParameters& parameters = window_.parameters();
    const bool isMuting = parameters.autoMute.getStep() != 0;
    const bool isAuditioning = parameters.audition.getStep() != auditionSignals::output;
    autoMute_.caption().colour = isMuting ? palette::barText : palette::subdued(palette::barText);
    audition_.caption().colour = isAuditioning ? palette::auditioning : palette::barText;
}

gui::Light& FooterBar::addMidiControls() {
    auto& light = factory_.add<gui::Light>(9, 4, window_.ui(), window_.styles().light());

    gui::Button& learn = factory_.addButton(24, 0, ButtonStyle::bar);
    learn.setWidth(72);
    learn.caption().text = "MIDI Learn";
    learn.toggle = true;
    learn.iconFillMode = true;
    learn.hint = midiLearnHint;
    // Registered among the header buttons by role although it stands in the footer. The menu
    // button below is too, so the method returns the light alone.
    window_.headerButtons().setHeaderButton(HeaderButton::midiLearn, learn);

    // Depends on setWidth above, since the menu button starts at the learn button's right edge.
    gui::Button& menu = factory_.addButton(learn.right(), 0, ButtonStyle::bar);
    makeIconButton(menu, "IconMenu.png", midiMenuHint);
    window_.headerButtons().setHeaderButton(HeaderButton::midiMenu, menu);
    return light;
}

gui::SelectButton& FooterBar::addChannelMode() {
    const AbstractPluginParameter& parameter = window_.parameters().channelMode;
    gui::SelectButton& button = factory_.addSelectButton(0, 0, ButtonStyle::bar, parameter);
    button.setWidth(70);
    window_.bindControl(parameter, button);
    return button;
}

gui::Label& FooterBar::addChannelModeLabel() {
    // Takes its height from channelMode_, so that field must be declared before channelModeLabel_.
    gui::Label& label = factory_.addLabel(0, 0, 74, channelMode_.height());
    label.verticalAlignment = gui::VerticalAlignment::centre;
    label.line().text = "Channel Mode:";
    label.setTextColour(palette::subdued(palette::barText));
    return label;
}

gui::ToggleButton& FooterBar::addAutoMute() {
    const AbstractPluginParameter& parameter = window_.parameters().autoMute;
    gui::ToggleButton& button = factory_.addToggleButton(0, 0, ButtonStyle::bar);
    button.setWidth(130);
    button.setIcon(Icon::on, "IconCheck.png");
    button.iconMargin = leadingIconMargin;
    button.caption().text = parameter.getName();
    button.textOffsetX = 2;
    window_.bindControl(parameter, button);
    return button;
}

gui::SelectButton& FooterBar::addAudition() {
    const AbstractPluginParameter& parameter = window_.parameters().audition;
    gui::SelectButton& button = factory_.addSelectButton(0, 0, ButtonStyle::bar, parameter);
    button.setWidth(80);
    button.setIcon(Icon::off, "IconAudition.png");
    button.iconMargin = leadingIconMargin;
    button.textAlignment = gui::Alignment::left;
    button.textOffsetX = 18;
    // Decided once, as the button is made: the side chain entry is enabled only if the core uses a
    // side chain.
    button.menu().getItem(auditionSignals::sideChain).enabled = window_.core().usesSideChain();
    window_.bindControl(parameter, button);
    return button;
}

gui::SelectButton& FooterBar::addLayoutSelector() {
    gui::SelectButton& button = factory_.addSelectButton(0, 0, ButtonStyle::bar);
    makeIconButton(button, "IconResize.png", layoutHint);
    button.iconAlpha = 128;
    // The items must follow the numeric order of InterfaceLayout, as the button's value is cast
    // from and to it.
    button.addItem({}, "Normal");
    button.addItem({}, "Wide");
    // Set before the handler is added, so that showing the present layout does not itself call
    // layoutSelected.
    button.value = static_cast<int>(window_.plugin().interfaceLayout());
    // The name button is a reference, so the capture means the control itself and holds after this
    // method returns. Capturing this ties the handler to the address of the FooterBar.
    button.valueChangedEvent.add(
        [this, &button] { window_.layoutSelected(static_cast<InterfaceLayout>(button.value.get())); });
    return button;
}

} // namespace lumaris
