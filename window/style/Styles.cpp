/*
 * Constant tables pair each style name with image names, sizes and offsets, and the constructor of
 * `Styles` walks them once to decode the pictures and fill its arrays. The enum value in a row
 * picks the array element, so the order of the rows is free, while each name needs its own row.
 * Small overloaded loaders turn one row into one style, and all of them end in the loader that
 * maps a name to a resource. Two further functions work on styles and labels that callers pass in:
 * one takes a button's size from its background, the other dresses a popup label.
 */
#include "window/style/Styles.h"

#include "gui/widgets/labels/MultiLabel.h"

#include <string>
#include <string_view>

namespace lumaris {
namespace {

using gui::Alignment;

// Images are named here without their extension; an empty name stands for none.

struct Backgrounds {
    std::string_view normal = {};
    std::string_view hover = {};
    std::string_view pressed = {};
};

// Either name may be empty: the menu arrow has only an `off` picture, the bar style only an `on`
// picture.
struct Icons {
    std::string_view off = {};
    std::string_view on = {};
    Alignment alignment = Alignment::left;
    int alpha = gui::fullAlpha; ///< While the pointer is elsewhere.
};

// Some rows below fill these fields by position, so reordering them or inserting one in the middle
// changes what those rows mean. A new field belongs at the end, with a default.
struct ButtonLook {
    ButtonStyle name;
    Backgrounds backgrounds = {};
    Icons icons = {};
    gui::Point size = {}; ///< Where 0, that of the background.
    int textOffsetX = 0;
    gui::Colour textColour = palette::buttonText;
    gui::Button::BackgroundMode backgroundMode = gui::Button::BackgroundMode::stretched;
};

constexpr Backgrounds generic{"ButtonGenericNormal", "ButtonGenericActive", "ButtonGenericDown"};
// Differs from `generic` only at rest; hovering and pressing share its pictures. `generic` must be
// defined first, as its members are read here.
constexpr Backgrounds dark{"ButtonDarkNormal", generic.hover, generic.pressed};
// Without a normal picture, the size of these buttons comes from the hover one, through
// `fitToBackground`.
constexpr Backgrounds slotInner{"", "ButtonSlotInnerActive", "ButtonSlotInnerDown"};
constexpr Icons menuArrow{"IconMenuDark", "", Alignment::right};
// Fixes the width at 18 and leaves the height at 0, so that the height of the background stays in
// force.
constexpr gui::Point iconOnly{18, 0};
// Both coordinates are set because the looks that use this have no background to take a size from.
constexpr gui::Point slotIconOnly{13, 17};
// Goes with the looks whose icon is aligned right; the offset is negative to move their text the
// other way.
constexpr int roomForArrow = -4;

// Rows with designators must name the fields in the order of their declaration, and any field left
// out keeps its default. An icon alpha of 0, as for `slotTarget`, keeps the icon unseen until the
// pointer arrives; 128 shows it at about half strength.
constexpr ButtonLook buttonLooks[] = {
    {ButtonStyle::plain, generic},
    {.name = ButtonStyle::select, .backgrounds = generic, .icons = menuArrow, .textOffsetX = roomForArrow},
    {.name = ButtonStyle::number,
     .backgrounds = generic,
     .icons = {"IconUpDownDark", "", Alignment::right},
     .textOffsetX = roomForArrow},
    {.name = ButtonStyle::darkSelect, .backgrounds = dark, .icons = menuArrow, .textOffsetX = roomForArrow},
    {ButtonStyle::darkSave, dark, {"IconSave", "", Alignment::centre}, iconOnly},
    {ButtonStyle::invert, dark, {"IconPositiveDark", "IconNegativeDark", Alignment::centre, 200}, iconOnly},
    {ButtonStyle::lock, dark, {"IconLockOff", "IconLockOn", Alignment::centre}, iconOnly},
    {ButtonStyle::enable, dark, {"IconEnabledOff", "IconEnabledOn", Alignment::centre}},
    {.name = ButtonStyle::bar,
     .backgrounds = {"ButtonBarNormal", "ButtonBarActive", "ButtonBarDown"},
     .icons = {"", "ButtonBarOn"},
     .textColour = palette::barText},
    {ButtonStyle::addSource, {"ButtonAddNormal", "ButtonAddActive", "ButtonAddDown"}},
    {ButtonStyle::addSlot, dark, {"IconAdd", "", Alignment::centre, 128}, iconOnly},
    {ButtonStyle::addStep, {"ButtonAddStepNormal", "ButtonAddStepActive", "ButtonAddStepDown"}},
    {ButtonStyle::hide, {"ButtonHideNormal", "ButtonHideActive", "ButtonHideDown"}},
    {ButtonStyle::hotspot, {"ButtonHotspotNormal", "ButtonHotspotActive", "ButtonHotspotDown"}},
    {ButtonStyle::xyPad, {"ButtonXYNormal", "ButtonXYActive", "ButtonXYDown"}},
    {ButtonStyle::remove, {"ButtonRemoveNormal", "ButtonRemoveActive", "ButtonRemoveDown"}},
    {ButtonStyle::save, {"ButtonSaveNormal", "ButtonSaveActive", "ButtonSaveDown"}},
    {ButtonStyle::scrollLeft, {"ButtonScrollLeftNormal", "ButtonScrollLeftActive", "ButtonScrollLeftActive"}},
    {ButtonStyle::scrollRight, {"ButtonScrollRightNormal", "ButtonScrollRightActive", "ButtonScrollRightActive"}},
    {ButtonStyle::sourceDrag,
     {"ButtonSourceDragNormal", "ButtonSourceDragActive", "ButtonSourceDragActive"},
     {"IconSourceDrag", "", Alignment::centre}},
    {ButtonStyle::component, {"ButtonComponentNormal", "ButtonComponentActive", "ButtonComponentDown"}},
    {ButtonStyle::componentEnabled,
     {"ButtonComponentEnabledNormal", "ButtonComponentEnabledActive", "ButtonComponentEnabledDown"}},
    {ButtonStyle::slotLevel,
     {"ButtonSlotLevelNormal", "ButtonSlotLevelActive", "ButtonSlotLevelActive"},
     {"ButtonSlotLevelOff", "ButtonSlotLevelOn"}},
    {.name = ButtonStyle::slotRemove,
     .icons = {"IconCloseSmall", "", Alignment::centre, 128},
     .size = slotIconOnly,
     .backgroundMode = gui::Button::BackgroundMode::centred},
    {.name = ButtonStyle::slotInvert,
     .icons = {"IconPositive", "IconNegative", Alignment::centre, 128},
     .size = slotIconOnly,
     .backgroundMode = gui::Button::BackgroundMode::centred},
    {ButtonStyle::slotTarget, slotInner, {"IconSlotDrop", "", Alignment::centre, 0}},
    {ButtonStyle::slotBypass, slotInner, {"IconSlotBypassedOff", "IconSlotBypassedOn", Alignment::centre, 0}},
    {ButtonStyle::dry, {"ButtonDryNormal", "ButtonDryActive", "ButtonDryDown"}, {"ButtonDryOff", "ButtonDryOn"}},
};

struct KnobBackgrounds {
    std::string_view normal = {};
    std::string_view hover = {};
};

// There are no defaults here, so a pointer that looks the same in two states repeats the name, as
// `syncPointer` does for normal and hover.
struct KnobPointers {
    std::string_view normal, hover, active, dragged;
};

// The last two defaults serve every knob but `syncRing`, whose row ends in 61, 10, 39: radius 61,
// hit margin 10 degrees, inner radius 39. Its empty braces mean that it has no background
// pictures.
struct KnobLook {
    KnobStyle name;
    KnobBackgrounds backgrounds;
    KnobPointers pointers;
    int radius;
    float hitMarginDegrees = 50;
    int innerRadius = 7;
};

constexpr KnobBackgrounds outerBack{"KnobOuterBackNormal", "KnobOuterBackActive"};
constexpr KnobPointers normalPointer{"KnobNormalOverlayNormal", "KnobNormalOverlayActive", "KnobNormalOverlayRotate",
                                     "KnobNormalOverlayDown"};
constexpr KnobPointers outerPointer{"KnobOuterOverlayNormal", "KnobOuterOverlayActive", "KnobOuterOverlayRotate",
                                    "KnobOuterOverlayDown"};
constexpr KnobPointers largePointer{"KnobLargeOverlayNormal", "KnobLargeOverlayActive", "KnobLargeOverlayRotate",
                                    "KnobLargeOverlayDown"};
constexpr KnobPointers syncPointer{"KnobSyncOverlayNormal", "KnobSyncOverlayNormal", "KnobSyncOverlayActive",
                                   "KnobSyncOverlayDown"};

constexpr KnobLook knobLooks[] = {
    {KnobStyle::normal, {"KnobNormalBackNormal", "KnobNormalBackActive"}, normalPointer, 19},
    {KnobStyle::outerRing, outerBack, outerPointer, 27},
    {KnobStyle::inner, {"KnobInnerBackNormal", "KnobInnerBackActive"}, normalPointer, 19},
    {KnobStyle::large, outerBack, largePointer, 27},
    {KnobStyle::syncRing, {}, syncPointer, 61, 10, 39},
};

// The two directions differ only in this highlight; `loadEnvelopeDot` gives both the same handles.
constexpr std::pair<SwitchStyle, std::string_view> envelopeDotHighlights[] = {
    {SwitchStyle::horizontal, "EGHorSliderActive"},
    {SwitchStyle::vertical, "EGVerSliderActive"},
};

// Resource names can't be derived from the enum: `phaseOffset`, for instance, loads
// "XLFOPhaseOffset".
constexpr std::pair<SharedImage, std::string_view> sharedImages[] = {
    {SharedImage::dragDot, "DragDot"},
    {SharedImage::tapDisplay, "TapDisplay"},
    {SharedImage::slotBackground, "SlotBackground"},
    {SharedImage::slotActiveOverlay, "SlotActiveOverlay"},
    {SharedImage::xyMask, "XYMask"},
    {SharedImage::xyDot, "XYDot"},
    {SharedImage::egDisplay, "EGDisplay"},
    {SharedImage::sliderBack, "SliderBack"},
    {SharedImage::phaseOffset, "XLFOPhaseOffset"},
    {SharedImage::phaseOffsetActive, "XLFOPhaseOffsetActive"},
    {SharedImage::displayBackground, "DisplayBackground"},
    {SharedImage::componentOffOverlay, "ButtonComponentOffOverlay"},
    {SharedImage::componentPreviewMask, "ButtonComponentPreviewOverlayMask"},
    {SharedImage::sectionFilters, "SectionFilters"},
    {SharedImage::sectionFiltersShadow, "SectionFiltersShadow"},
    {SharedImage::sectionFilter1, "SectionFilter1Interface"},
    {SharedImage::sectionFilter2, "SectionFilter2Interface"},
    {SharedImage::displayBackgroundMidSide, "DisplayBackgroundMS"},
};

// A name added to one of these enums before `count` stops the build until its table gets a row.
// Only the number of rows is compared, so two rows for one name would hide a missing one. The cast
// to int matches the signed result of `std::ssize`.
static_assert(std::ssize(buttonLooks) == static_cast<int>(ButtonStyle::count));
static_assert(std::ssize(knobLooks) == static_cast<int>(KnobStyle::count));
static_assert(std::ssize(sharedImages) == static_cast<int>(SharedImage::count));

// An empty name leaves the image untouched, which lets the loaders below pass on every field of a
// look without checking it. For example, "IconAdd" loads "IconAdd.png". The copy into a
// `std::string` is there to append the extension.
void load(gui::Bitmap& image, std::string_view name) {
    if (!name.empty())
        image.loadResource(std::string(name) + ".png");
}

void load(gui::Button::Style& style, const ButtonLook& look) {
    load(style.normal, look.backgrounds.normal);
    load(style.hover, look.backgrounds.hover);
    load(style.pressed, look.backgrounds.pressed);
    load(style.offIcon, look.icons.off);
    load(style.onIcon, look.icons.on);

    // Needs the normal and hover pictures loaded above, and must precede the overrides below,
    // which it would otherwise overwrite.
    fitToBackground(style);
    // Each coordinate is overridden by itself: a size of {18, 0} sets the width to 18 and keeps
    // the height of the background.
    if (look.size.x > 0)
        style.width = look.size.x;
    if (look.size.y > 0)
        style.height = look.size.y;
    style.backgroundMode = look.backgroundMode;
    style.iconAlignment = look.icons.alignment;
    style.iconAlpha = look.icons.alpha;
    style.textColour = look.textColour;
    style.textOffsetX = look.textOffsetX;
}

// Unlike a button, a knob takes no measure from its pictures: the radii come from the table and
// have to be kept in step with the artwork by hand.
void load(gui::Knob::Style& style, const KnobLook& look) {
    load(style.background, look.backgrounds.normal);
    load(style.hoverBackground, look.backgrounds.hover);
    load(style.pointer, look.pointers.normal);
    load(style.hoverPointer, look.pointers.hover);
    load(style.activePointer, look.pointers.active);
    load(style.draggedPointer, look.pointers.dragged);
    style.radius = look.radius;
    style.hitMargin = look.hitMarginDegrees;
    style.innerRadius = look.innerRadius;
}

void loadEnvelopeDot(gui::Switch::Style& style, std::string_view highlight) {
    load(style.highlight, highlight);
    load(style.handle, "EGDotNormal");
    load(style.hoverHandle, "EGDotActive");
    style.handleOnly = true;
}

// The first two images belong to the inherited switch style, the other three to `StepSliderStyle`
// itself. Highlight and `handleOnly` keep their defaults.
void loadStepSlider(StepSliderStyle& style) {
    load(style.handle, "SliderNormal");
    load(style.hoverHandle, "SliderActive");
    load(style.selectedHandle, "SliderSelectedNormal");
    load(style.selectedHoverHandle, "SliderSelectedActive");
    load(style.randomMarker, "SliderRandomIndicator");
}

} // namespace

// Loading is all or nothing: if an image throws, construction ends there and the members already
// built are destroyed, so no half-filled object is left. The order of the loops doesn't matter,
// since each fills its own array.
Styles::Styles() {
    for (const auto& [name, fileName] : sharedImages)
        load(images_[indexOf(name)], fileName);
    for (const ButtonLook& look : buttonLooks)
        load(buttons_[indexOf(look.name)], look);
    for (const KnobLook& look : knobLooks)
        load(knobs_[indexOf(look.name)], look);
    for (const auto& [name, highlight] : envelopeDotHighlights)
        loadEnvelopeDot(envelopeDots_[indexOf(name)], highlight);
    loadStepSlider(stepSlider_);
    load(light_.offImage, "LightOff");
    load(light_.onImage, "LightOn");
}

// Overwrites any width and height set before, so call it after loading the pictures and before
// setting a size by hand. With neither picture loaded, the size is that of an empty bitmap, and
// the caller has to supply one.
void fitToBackground(gui::Button::Style& style) {
    const gui::Bitmap& background = style.normal.hasPixels() ? style.normal : style.hover;
    style.width = background.width();
    style.height = background.height();
}

// Sets only the look; text, font and position are left to the caller, who must also set `visible`
// to show the label.
void styleValueLabel(gui::MultiLabel& label) {
    constexpr int labelOpacity = 210;

    label.backgroundColour = palette::valueLabelBackground;
    label.frameColour = palette::valueLabelFrame;
    label.setTextColour(palette::valueLabelText);
    label.horizontalAlignment = Alignment::centre;
    label.verticalAlignment = gui::VerticalAlignment::centre;
    label.opacity = labelOpacity;
    label.visible = false;
}

} // namespace lumaris
