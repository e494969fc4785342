/*
 * Checks the widgets that show pictures, text and lights: where they paint, how they size
 * themselves, and how a label's line is edited in place. Text is measured in letters of 5 by 13
 * pixels, from which the expected sizes follow. The editing tests share editedLabel(), whose
 * handlers log an entry and a closing, so the order and the absence of entries tell how the box
 * was left.
 */
#include "gui/widgets/labels/Image.h"
#include "gui/widgets/labels/ImageLabel.h"
#include "gui/widgets/labels/Light.h"
#include "gui/widgets/labels/MultiLabel.h"
#include "gui/widgets/labels/Shape.h"
#include "tests/support/gui/WidgetTest.h"

namespace lumaris::gui {
namespace {

class LabelTest : public support::WidgetTest {
protected:
    /// A label with its second line being edited, which accepts anything but "bad".
    MultiLabel& editedLabel() {
        auto& label = root.add<CaptionLabel>(ui);
        label.setPosition(20, 30);
        label.line(0).text = "name";
        label.line(1).text = "12";
        label.textEnteredEvent.add([this, &label] {
            const std::string& text = label.editor().text().text;
            // The handler decides: with committed set to false the box stays open for another try.
            label.editor().committed = text != "bad";
            log.add("entered " + text);
        });
        label.editEndEvent.add([this] { log.add("closed"); });
        label.editText(1);
        return label;
    }

    Bitmap picture;
    Light::Style lightStyle;
};

TEST_F(LabelTest, ShapeKeepsItsFrameInside) {
    auto& shape = root.add<Shape>(ui);
    shape.setRect(10, 10, 20, 20);
    shape.fillColour = red;
    shape.frameWidth = 2;
    // The frame takes the two outer pixels inside the bounds, 10 and 11, and the fill starts at
    // 12.
    EXPECT_EQ(ui.pixelAt({11, 11}), colours::black);
    EXPECT_EQ(ui.pixelAt({12, 12}), red);
}

TEST_F(LabelTest, ImageIsOpaqueOnlyWhileItCoversItsBounds) {
    paint(picture, {30, 20}, red);
    picture.fillRect({10, 0, 30, 20}, green);
    picture.hasAlpha = false;
    auto& image = root.add<Image>(ui);
    image.ownBitmap().copyFrom(picture);
    // Filling its own bitmap also gives the control the picture's size.
    EXPECT_EQ(image.localRect(), picture.bounds());
    EXPECT_TRUE(image.opaque);

    image.offset = {10, 0};
    // Shifted by 10, the 30 pixel wide picture covers only 20 columns, so what lies behind shows
    // from x = 20 on and the control may not claim to hide it.
    EXPECT_FALSE(image.opaque);
    EXPECT_EQ(ui.pixelAt({0, 0}), green);
    EXPECT_EQ(ui.pixelAt({20, 0}), backdrop);

    image.hole = {5, 5, 10, 10};
    EXPECT_EQ(ui.pixelAt({5, 9}), backdrop);
    // The hole covers 5 to 9 both ways; these are its neighbours on all four sides.
    for (Point around : {Point{5, 4}, Point{4, 5}, Point{10, 9}, Point{9, 10}})
        EXPECT_EQ(ui.pixelAt(around), green);

    image.mode = Image::Mode::stretched;
    image.setWidth(100);
    EXPECT_EQ(ui.pixelAt({99, 0}), green);
}

TEST_F(LabelTest, LinesSizeTheLabelAndAreAlignedInIt) {
    auto& label = root.add<CaptionLabel>(ui);
    label.line(0).text = "abcd";
    label.line(1).text = "ab";
    // The longest line sets the width, 4 * 5, and the two lines the height, 2 * 13.
    EXPECT_EQ(label.localRect(), (Rect{0, 0, 20, 26}));
    label.backgroundColour = red;
    label.leftPadding = 4;
    label.lineSpacing = 2;
    EXPECT_EQ(label.localRect(), (Rect{0, 0, 30, 34}));

    // Automatic sizing goes off first, so that the label keeps the larger size in which its lines
    // can be aligned.
    label.autoSize = false;
    label.setSize(100, 60);
    const struct {
        Alignment horizontal;
        VerticalAlignment vertical;
        // The first pixel of the second line's text: it is black itself, while the pixels to its
        // left and above it still show the background.
        Point secondLine;
    } cases[] = {{Alignment::left, VerticalAlignment::top, {7, 18}},
                 {Alignment::centre, VerticalAlignment::centre, {49, 32}},
                 {Alignment::right, VerticalAlignment::bottom, {87, 46}}};
    for (const auto& c : cases) {
        label.horizontalAlignment = c.horizontal;
        label.verticalAlignment = c.vertical;
        EXPECT_EQ(ui.pixelAt(c.secondLine), colours::black);
        EXPECT_EQ(ui.pixelAt(c.secondLine - Point{1, 0}), red);
        EXPECT_EQ(ui.pixelAt(c.secondLine - Point{0, 1}), red);
    }
}

TEST_F(LabelTest, EnterClosesTheEditBoxOnceTheTextIsAccepted) {
    MultiLabel& label = editedLabel();
    EXPECT_EQ(ui.editedText(), "12");
    // The box covers the second line, 30 + 13 = 43 from the top, and is as wide as the label, 20
    // pixels for "name".
    EXPECT_EQ(label.editor().bounds, (Rect{20, 43, 40, 56}));
    // "bad" is refused and leaves the box open; the next typing replaces it, since the entry reads
    // "34" and not both together.
    for (const char* text : {"bad", "34"}) {
        ui.type(text);
        ui.pressEnter();
        ui.settle();
    }
    EXPECT_EQ(log.take(), "entered bad, entered 34, closed");
    EXPECT_EQ(root.childCount(), 1);
}

TEST_F(LabelTest, ClickOutsideCommitsAndEscapeDoesNot) {
    probe(root, "behind", root.localRect()).logClicks();
    MultiLabel& label = editedLabel();
    ui.click({200, 100});
    // The click that closes the box is used up by it: the probe behind logs nothing.
    EXPECT_EQ(log.take(), "entered 12, closed");
    label.editText(0);
    ui.pressEscape();
    EXPECT_EQ(log.take(), "closed");

    label.editor().autoClose = false;
    label.editText(0);
    ui.pressEscape();
    ui.pressEnter();
    ui.click({200, 100});
    ui.settle();
    // With autoClose off, neither Escape nor Enter closes the box, and a click outside goes
    // through to the probe without committing.
    EXPECT_EQ(log.take(), "entered name, behind down, behind up, behind click");
}

TEST_F(LabelTest, DeletionWhileTypingClosesTheBoxSilently) {
    editedLabel().destroy();
    EXPECT_EQ(ui.editedText(), std::nullopt);
    EXPECT_EQ(root.childCount(), 0);

    MultiLabel& label = editedLabel();
    // Added after the helper's own handler, which still needs the label for its log entry.
    label.textEnteredEvent.add([&label] { label.destroy(); });
    ui.click({200, 100});
    editedLabel();
    ui.shutDown();
    // Three boxes were lost, by deletion, by deletion from the handler and by closing the window,
    // and none logged "closed".
    EXPECT_EQ(log.take(), "entered 12");
}

TEST_F(LabelTest, ImageLabelGrowsWithItsWrappedText) {
    paint(picture, {60, 30}, red);
    auto& label = root.add<ImageLabel>(ui);
    label.image().copyFrom(picture);
    label.text().text = "abcdefghi jklmnopqr stu";
    // A margin of 5 leaves 50 pixels, or 10 letters, a line, so each word gets its own: 3 * 13 +
    // 10 = 49. The image is stretched to match.
    EXPECT_EQ(label.localRect(), (Rect{0, 0, 60, 49}));
    EXPECT_EQ(ui.pixelAt({5, 5}), colours::black);
    EXPECT_EQ(ui.pixelAt({0, 48}), red);
    label.text().text = "";
    // Without text the height falls back to the picture's.
    EXPECT_EQ(label.height(), 30);
}

TEST_F(LabelTest, ANewFlashRestartsTheLight) {
    paint(lightStyle.offImage, {5, 5}, red);
    paint(lightStyle.onImage, {5, 5}, green);
    auto& light = root.add<Light>(ui, lightStyle);
    light.flash();
    ui.advance(100);
    light.flash();
    // A flash lasts 250 ms. Had the second one not restarted it, the light would have gone out 150
    // ms into this wait.
    ui.advance(249);
    EXPECT_EQ(ui.pixelAt(light), green);
    ui.advance(1);
    EXPECT_EQ(ui.pixelAt(light), red);
}

} // namespace
} // namespace lumaris::gui
