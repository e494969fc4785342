"""The filter page: the display, its handles, and the two cards that carry each filter's controls."""

from buttons import round_button
from palette import *
from pen import image

WIDTH, HEIGHT = 286, 259
DECADES = {30: "10", 93: "100", 156: "1k", 219: "10k"}


def draw():
    pen = image("SectionFilters", WIDTH, HEIGHT)
    pen.box(pen.bounds, (rgb("333E53"), SLATE))
    for x, label in DECADES.items():
        pen.box((x, 0, x + 1, HEIGHT), faded(WHITE, 0.1))
        pen.text(label, x + 4, 12, rgb("C3CAD8"), 9, align=0)

    pen = image("SectionFiltersShadow", WIDTH, HEIGHT)
    for depth in range(6):
        for x in (depth, WIDTH - 1 - depth):
            pen.box((x, 0, x + 1, HEIGHT), faded(BLACK, 0.3 * (1 - depth / 6) ** 2))

    # The two are halves of one card.
    for number, card_left in ((1, 0), (2, -138)):
        pen = image(f"SectionFilter{number}Interface", 138, 120)
        pen.box((card_left, 0, card_left + 274, 130), PANEL, 6)
        pen.box((card_left + 137, 6, card_left + 138, 114), PANEL_PRESSED)
        pen.text(f"Filter {number}", 6, 12, weight="bold", align=0)
        pen.text("Freq / Pan", 35.5, 115)
        pen.text("Peak", 102.5, 115)

    round_button("DisplayPeak", 17, WHITE, None, edge=INK)
    round_button("DisplayPeakActive", 17, AMBER, None, edge=INK)
    round_button("DisplayMid", 9, MIST, None, edge=INK)
    round_button("DisplayMidActive", 9, AMBER, None, edge=INK)
