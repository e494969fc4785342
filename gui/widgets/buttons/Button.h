#pragma once

#include "gui/text/Alignment.h"
#include "gui/text/Menu.h"
#include "gui/text/Text.h"
#include "gui/widgets/values/RolloverValueControl.h"

#include <memory>
#include <string_view>

namespace lumaris::gui {

/// A button made of a background, an icon and a caption. It can toggle, open a menu, or be held and dragged. Every
/// press is a gesture, so a subclass that edits its value in between needs no begin or end of its own.
class Button : public RolloverValueControl {
public:
    /// How an image that fills the button meets a size other than its own.
    enum class BackgroundMode { stretched, centred };
    enum class Icon { off, on };

    /// The look shared by many buttons, which it must outlive. A button copies the settings when it is made and keeps
    /// using the images.
    struct Style {
        /// Loads one of the images; an empty name empties it.
        static void loadImage(Bitmap& image, std::string_view fileName);

        BackgroundMode backgroundMode = BackgroundMode::stretched;
        int width = 0;
        int height = 0;
        Alignment iconAlignment = Alignment::left;
        int iconMargin = 0;
        int iconAlpha = fullAlpha;
        bool iconFillMode = false;
        Alignment textAlignment = Alignment::centre;
        Colour textColour = colours::black;
        int textAlpha = fullAlpha;
        int textOffsetX = 0;
        int textOffsetY = 0;
        int inset = 0;

        Bitmap normal;
        Bitmap hover;
        Bitmap pressed;
        Bitmap offIcon;
        Bitmap onIcon;
    };

    Button(UserInterface& ui, const Style& style);
    /// A button without images or size.
    explicit Button(UserInterface& ui);

    Property<bool> on{this, false}; ///< Selects the icon.
    bool toggle = false;            ///< A click flips `on`.
    bool holdMode = false;          ///< Looks pressed wherever the pointer goes, and nothing shifts when pressed.
    /// Opens on the press. The click and the end of the gesture follow once it has closed.
    Weak<PopupMenu> popupMenu;
    int inset = 0; ///< Of `getLocalRect`.

    Property<BackgroundMode> backgroundMode{this, {}};
    /// The images are larger than the button, which shows the part of them at `imageOffset`.
    bool showImagePart = false;
    Property<Point> imageOffset{this, {}};

    Property<Alignment> iconAlignment{this, {}};
    Property<int> iconMargin{this, 0};        ///< From the edge that the icon is aligned to.
    Property<bool> iconFillMode{this, false}; ///< The icon covers the button like a background.
    int iconAlpha = fullAlpha;                ///< At rest; it rises to 255 under the pointer.

    Property<Alignment> textAlignment{this, {}};
    Property<int> textMargin{this, 6};
    Property<int> textOffsetX{this, 0};
    Property<int> textOffsetY{this, 0};
    int textAlpha = fullAlpha; ///< At rest; it rises to 255 under the pointer.

    const Style& style() const { return style_; }
    Text& caption() const { return *caption_; }
    /// Gives this button an icon of its own; an empty name goes back to the style's.
    void setIcon(Icon icon, std::string_view fileName);

    Rect getLocalRect() const override { return localRect().shrunk(inset); }
    void drawState(Canvas& canvas, DrawState state) override;
    /// A dragged object that rests on the button clicks it.
    void dragTargetEvent(DragNotice notice, Point point) override;

protected:
    bool looksPressed() const { return looksPressed_; }

    void drawBackground(Canvas& canvas, DrawState state);
    /// Draws an image the way the background is drawn.
    void drawImage(Canvas& canvas, const Bitmap& image, int alpha = fullAlpha);
    void drawIcon(Canvas& canvas);
    void drawCaption(Canvas& canvas);
    virtual void drawText(Canvas& canvas, Point position);

    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override { drawState(canvas, DrawState::normal); }

    void mouseEnter() override;
    void mouseLeave() override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;

private:
    enum class Look { normal, hover, pressed };

    void captionChanged();
    void setLook(Look look);
    void runMenu(MouseButton button, Point point, Modifiers modifiers);
    bool affectsLook(const void* property) const;
    const Bitmap& currentIcon() const;
    Point pressShift() const;
    int alignedLeft(Alignment alignment, int itemWidth, int margin) const;

    const Style& style_;
    std::unique_ptr<Text> caption_;
    Bitmap ownOffIcon_;
    Bitmap ownOnIcon_;
    bool held_ = false;
    bool looksPressed_ = false;
};

} // namespace lumaris::gui
