"""The middle band as a signal-flow diagram, drawn in the window's coordinates around the places of its controls.

The forward path is ink, what returns through the filters is bronze. A line is drawn with a clear margin, so that it
seems to pass over the ones before it.
"""

import math

from chassis import PANEL_BOTTOM, PANEL_TOP, WIDTH
from knobs import SYNC_TRACK_RADIUS
from palette import *
from pen import image, polar, towards

# The two lines, where their feedback returns, and the pair that carries them on to Wet.
UPPER, LOWER = 98.5, 231.5
UPPER_RETURN, LOWER_RETURN = 150.5, 180.5
UPPER_WET, LOWER_WET = 228.5, 234.5
MIDDLE = 162.5

INPUT_X, FEEDBACK_X, INVERT_X, TIME_X, PAN_X, MIX_X = 28.5, 105.5, 148.5, 195.5, 295.5, 598.5
FILTERS_LEFT, FILTERS_RIGHT = 325, 520

SYNC_NAMES = {55: "Free", 72.5: "2", 90: "1", 107.5: "1/2", 125: "1/4"}


def wire(pen, points, colour=SIGNAL, arrow=False, over=False):
    if over:
        pen.line([towards(points[0], points[1], 6), *points[1:-1], towards(points[-1], points[-2], 6)], PANEL, 5, 6)
    pen.line(points, colour, corner=6)
    if arrow:
        arrowhead(pen, points[-2], points[-1], colour)


def arrowhead(pen, before, tip, colour):
    heading = math.degrees(math.atan2(tip[0] - before[0], before[1] - tip[1]))
    tip = polar(tip, 1, heading)
    pen.polygon([tip, polar(tip, 6, heading + 153), polar(tip, 6, heading - 153)], colour)


def junction(pen, point, colour=SIGNAL):
    pen.disc(point, 2.2, colour)


def adder(pen, x, y):
    pen.disc((x, y), 5.5, PANEL_LIGHT, SIGNAL)
    pen.line([(x - 2, y), (x + 2, y)], SIGNAL)
    pen.line([(x, y - 2), (x, y + 2)], SIGNAL)


def tag(pen, text, x, y, half_width):
    pen.box((x - half_width, y - 7.5, x + half_width, y + 7.5), SIGNAL, 7.5)
    pen.text(text, x, y + 3.5, WHITE, weight="bold")


def draw_line(pen, y, letter, outwards):
    """One delay line. `outwards` is -1 for the upper, whose feedback knob lies above it, and 1 for the lower."""
    wire(pen, [(INPUT_X, MIDDLE), (INPUT_X, y), (FEEDBACK_X - 7, y)], arrow=True)
    # The arrow stops short of the knob's ring, where a hot spot lies while the line is synced.
    wire(pen, [(FEEDBACK_X, y), (TIME_X - 40, y)], arrow=True, over=True)
    wire(pen, [(FEEDBACK_X, y - 16), (FEEDBACK_X, y + 16)], RETURN)
    adder(pen, FEEDBACK_X, y)
    tag(pen, letter, 58.5, y, 7.5)
    wire(pen, [(TIME_X, y), (TIME_X + 40, y)])
    wire(pen, [(TIME_X + 59, y), (PAN_X - 24, y)], arrow=True)
    wire(pen, [(PAN_X, y), (FILTERS_LEFT, y)])

    pen.text("Feedback", 80, round(y + 32.5 * outwards) + 3, align=1)
    cross_baseline = round(y - 32.5 * outwards) - 2
    pen.text("Cross", 80, cross_baseline, align=1)
    pen.text("Feedback", 80, cross_baseline + 11, align=1)

    caption_baseline, well_top = (144, 43) if outwards < 0 else (192, 265)
    pen.text("Delay", TIME_X, caption_baseline, weight="bold")
    pen.text("Sync", 241, caption_baseline)
    pen.text("Pan", PAN_X, caption_baseline + (-13 if outwards < 0 else 11))
    pen.box((169, well_top, 222, well_top + 18), PANEL_LIGHT, 3.5, EDGE)
    pen.text("ms", 225, well_top + 12, CAPTION_SOFT, align=0)

    pen.arc((TIME_X, y), SYNC_TRACK_RADIUS, min(SYNC_NAMES), max(SYNC_NAMES), PANEL_PRESSED, 3)
    for angle, name in SYNC_NAMES.items():
        stop = polar((TIME_X, y), SYNC_TRACK_RADIUS, angle)
        pen.disc(stop, 1.2, CAPTION_SOFT)
        pen.text(name, stop[0] + 6, round(stop[1] + 3), CAPTION_SOFT, 9, align=0)


def draw_returns(pen):
    routes = ((UPPER_RETURN, 48.5, 200.5), (LOWER_RETURN, 283.5, 131.5))
    for return_y, invert_y, other_knob_y in routes:
        wire(pen, [(FILTERS_LEFT, return_y), (INVERT_X, return_y), (INVERT_X, invert_y)], RETURN)
        wire(pen, [(INVERT_X, invert_y), (FEEDBACK_X + 16, invert_y)], RETURN, arrow=True)
        arrowhead(pen, (FILTERS_LEFT, return_y), (264, return_y), RETURN)

        branch = (INVERT_X + 12, return_y)
        knob_edge = polar((FEEDBACK_X, other_knob_y), 24, 90 + math.copysign(28, return_y - other_knob_y))
        wire(pen, [branch, knob_edge], RETURN, arrow=True)
        junction(pen, branch, RETURN)


def draw_mix(pen):
    # Both stay left of the dry knob's dimmer, which starts at x 562.
    wire(pen, [(545, UPPER), (560, UPPER)], arrow=True)
    tag(pen, "In", 538, UPPER, 11)
    for y in (UPPER_WET, LOWER_WET):
        wire(pen, [(FILTERS_RIGHT, y), (MIX_X - 33, y)], arrow=True)

    sum_y = 165.5
    wire(pen, [(MIX_X, UPPER), (MIX_X, sum_y - 7)], arrow=True)
    wire(pen, [(MIX_X, LOWER), (MIX_X, sum_y + 7)], arrow=True)
    wire(pen, [(MIX_X, sum_y), (633, sum_y)], arrow=True)
    adder(pen, MIX_X, sum_y)
    pen.text("Out", 619, 160, CAPTION_SOFT)
    pen.text("Dry", MIX_X - 7, 144, weight="bold", align=1)
    pen.text("Wet", MIX_X - 7, 192, weight="bold", align=1)
    pen.text("Dry", 571, 52, CAPTION_SOFT, align=1)

    pen.disc((565, 274.5), 3.5, INK_RAISED)
    pen.text("Level", 571, 278, CAPTION_SOFT, align=0)
    pen.disc((606, 274.5), 4.5, edge=SLATE_LIGHT, edge_width=2)
    pen.text("Pan", 613, 278, CAPTION_SOFT, align=0)


def draw_display(name, letters):
    pen = image(name, WIDTH, PANEL_BOTTOM - PANEL_TOP, at=(0, PANEL_TOP))
    pen.box(pen.bounds, PANEL)
    draw_returns(pen)
    wire(pen, [(-1, MIDDLE), (INPUT_X, MIDDLE)])
    pen.text("Input", 55, 166, weight="bold", align=0)
    draw_line(pen, UPPER, letters[0], -1)
    draw_line(pen, LOWER, letters[1], 1)
    pen.text("Filter routing", 393, 52, CAPTION_SOFT, align=1)
    draw_mix(pen)


def routing_image(name, width=195):
    return image(f"Filter{name}Back", width, 143, at=(FILTERS_LEFT, 93))


def draw_serial():
    pen = routing_image("Serial", 201)
    first_x, second_x, top, bottom = 386.5, 475.5, 126, 200
    for y, edge, loop_y, return_y in ((UPPER, top - 1, 108.5, UPPER_RETURN), (LOWER, bottom + 1, 217.5, LOWER_RETURN)):
        wire(pen, [(second_x, MIDDLE), (second_x, loop_y), (332.5, loop_y), (332.5, return_y), (324, return_y)], RETURN)
        arrowhead(pen, (second_x, loop_y), (420, loop_y), RETURN)
        wire(pen, [(324, y), (first_x, y), (first_x, edge)], arrow=True, over=True)
    for y, x, wet_y in ((MIDDLE - 3, 514.5, UPPER_WET), (MIDDLE + 3, 508.5, LOWER_WET)):
        wire(pen, [(410, y), (429, y)], arrow=True)
        pen.line([(500, y), (x, y), (x, wet_y), (526, wet_y)], SIGNAL, corner=4)
    pen.text("Filter 1", 344, 122, weight="bold", align=0)
    pen.text("Filter 2", 433, 122, weight="bold", align=0)


def draw_parallel():
    """Each line passes through both filters and sums what they give; the two lines never mix. Of each pair of wires
    that enters or leaves a filter, the upper belongs to the upper line."""
    pen = routing_image("Parallel")
    in_x, out_x = 392, 467
    upper_branch, lower_branch, upper_bus, lower_bus = 344.5, 358.5, 502.5, 490.5
    first_in = first_out = (UPPER, UPPER + 12)
    second_in, second_out = (LOWER - 12, LOWER), (LOWER - 27, LOWER - 15)

    wire(pen, [(lower_bus, LOWER_RETURN), (324, LOWER_RETURN)], RETURN)
    wire(pen, [(out_x, first_out[1]), (lower_bus, first_out[1]), (lower_bus, LOWER_WET), (521, LOWER_WET)])
    wire(pen, [(out_x, second_out[1]), (lower_bus, second_out[1])])
    wire(pen, [(upper_bus, UPPER_RETURN), (324, UPPER_RETURN)], RETURN, over=True)
    wire(pen, [(out_x, first_out[0]), (upper_bus, first_out[0]), (upper_bus, UPPER_WET), (521, UPPER_WET)])
    wire(pen, [(out_x, second_out[0]), (upper_bus, second_out[0])], over=True)

    wire(pen, [(324, UPPER), (in_x, UPPER)], arrow=True)
    wire(pen, [(324, LOWER), (in_x, LOWER)], arrow=True)
    wire(pen, [(upper_branch, UPPER), (upper_branch, second_in[0]), (in_x, second_in[0])], arrow=True, over=True)
    wire(pen, [(lower_branch, LOWER), (lower_branch, first_in[1]), (in_x, first_in[1])], arrow=True, over=True)

    for point in ((upper_branch, UPPER), (lower_branch, LOWER), (upper_bus, second_out[0]), (lower_bus, second_out[1]),
                  (upper_bus, UPPER_RETURN), (lower_bus, LOWER_RETURN)):
        junction(pen, point)
    filter_captions(pen)


def draw_per_channel():
    """Filter 1 on the upper line and filter 2 on the lower."""
    pen = routing_image("PerChannel")
    tap_x = 496.5
    wire(pen, [(tap_x, UPPER_RETURN), (324, UPPER_RETURN)], RETURN)
    junction(pen, (tap_x, UPPER_RETURN))
    wire(pen, [(481.5, LOWER_WET), (481.5, LOWER_RETURN), (324, LOWER_RETURN)], RETURN)
    junction(pen, (481.5, LOWER_WET))

    for y in (UPPER, LOWER):
        wire(pen, [(324, y), (392, y)], arrow=True)
    wire(pen, [(460, UPPER), (tap_x, UPPER), (tap_x, UPPER_WET), (521, UPPER_WET)])
    wire(pen, [(460, LOWER_WET), (521, LOWER_WET)])
    filter_captions(pen)


def filter_captions(pen):
    pen.text("Filter 1", 430, 145, weight="bold")
    pen.text("Filter 2", 430, 190, weight="bold")


def draw():
    draw_display("DisplayBackground", "LR")
    draw_display("DisplayBackgroundMS", "MS")
    draw_serial()
    draw_parallel()
    draw_per_channel()

    pen = image("InputBackground", 143, 171, at=(0, 79))
    wire(pen, [(90, MIDDLE), (144, MIDDLE)])
    # The arrow ends where the display begins, so that it also marks where the freeze dimmer starts to pale the line.
    arrowhead(pen, (90, MIDDLE), (139, MIDDLE), SIGNAL)
    tag(pen, "In", 88, MIDDLE, 11)

    image("DelayDimmer", 100, 106).box((0, 3, 100, 106), PANEL)
    image("FreezeDimmer", 172, 259).box((0, 0, 164, 259), PANEL)
    pen = image("TapDisplay", 53, 18)
    pen.box(pen.bounds, AMBER, 3.5, AMBER_DEEP)
