/*
 * Works out where the ghosts stand for controls that edit two parameters, one for each axis. Both
 * ghosts of a pair compute the same layout and take different places in it; the results are top
 * left corners in root coordinates.
 */
#include "window/midilearn/GhostControls.h"

#include "window/filter/FilterController.h"

namespace lumaris {
namespace {

constexpr int linkGhostGap = 5;
constexpr int padGhostInset = 15;

} // namespace

FilterLinkGhostControl::FilterLinkGhostControl(int parameterIndex, std::string_view imageName,
                                               FilterController& display, GhostAxis axis)
    : ParameterGhostControl(parameterIndex, imageName, display), display_(display), axis_(axis) {}

gui::Point FilterLinkGhostControl::getPosition() const {
    const gui::PointF centre = display_.linkCentre();
    const int radius = image().width() / 2;
    const int pitch = image().height() + linkGhostGap;

    const int pairHeight = radius + 2 * pitch;
    // With an image 20 by 20 the pair needs 10 + 2 * 25 = 60 above the centre. At a centre y of
    // 100 it fits and starts at 40, with the vertical ghost at 65; at 50 it goes below, starting
    // at 65.
    const bool fitsAbove = static_cast<float>(pairHeight) < centre.y;
    const int pairTop = static_cast<int>(centre.y) + (fitsAbove ? -pairHeight : radius + linkGhostGap);

    const gui::Point position{static_cast<int>(centre.x) - radius,
                              pairTop + (axis_ == GhostAxis::vertical ? pitch : 0)};
    return display_.offsetInRoot() + position;
}

gui::Point XYGhostControl::getPosition() const {
    const gui::Control& pad = *control();
    const int radius = image().width() / 2;
    // On a pad 200 wide the horizontal ghost is centred 85 right of the middle, which is 15 inside
    // the edge.
    const gui::Point fromCentre = axis_ == GhostAxis::horizontal ? gui::Point{pad.width() / 2 - padGhostInset, 0}
                                                                 : gui::Point{0, padGhostInset - pad.height() / 2};
    return pad.getCenterInRoot() + fromCentre - gui::Point{radius, radius};
}

} // namespace lumaris
