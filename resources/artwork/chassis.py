"""The window's frame and wordmark, and the cards that appear above it: hints, About and MIDI learn."""

import glyphs
from buttons import round_button
from palette import *
from pen import image

WIDTH, HEIGHT = 640, 510
PANEL_TOP, PANEL_BOTTOM, FOOTER_TOP = 34, 293, 488


def emblem(pen, x, y, scale=1):
    """A light and its fading echoes."""
    pen.disc((x, y), 7 * scale, AMBER)
    for echo, strength in enumerate((0.8, 0.5, 0.25), 1):
        pen.arc((x + 4.6 * echo * scale, y), 6.2 * scale, 28, 152, faded(AMBER, strength), 1.8 * scale)


def draw_background():
    # The Wide layout repeats the columns from 354 on, so they hold nothing but horizontal bands.
    pen = image("Background", WIDTH, HEIGHT)
    pen.box(pen.bounds, INK)
    pen.box((0, PANEL_TOP, WIDTH, PANEL_BOTTOM), PANEL)
    pen.box((0, PANEL_BOTTOM, WIDTH, PANEL_BOTTOM + 5), (INK_DEEP, INK))
    pen.box((0, FOOTER_TOP, WIDTH, HEIGHT), INK_DEEP)

    emblem(pen, 19, 18)
    end = pen.text("Lumaris", 48, 25, WHITE, 19, "bold", align=0)
    end = pen.text("2", end + 5, 25, AMBER, 19, "regular", align=0)
    pen.box((round(end) + 11, 12, round(end) + 12, 25), INK_HOVER)
    pen.text("KORVANE", end + 23, 22, MIST, 9.6, "medium", align=0, tracking=2.2)

    pen = image("LogoBottom", 274, 4)
    x, length = 12, 64
    for echo in range(7):
        pen.box((x, -3, x + length, 3), faded(AMBER, 0.85 ** echo), 1.5)
        x, length = x + length + 4, round(length * 0.72)


def draw_cards():
    pen = image("HelpHintBackground", 278, 90)
    card = (5, 2, 273, 82)
    pen.shadow(card, 6, spread=4, drop=3, strength=0.4)
    pen.box(card, rgb("FFFCF3"), 6, AMBER_DEEP)
    pen.disc((257.5, 17.5), 8, AMBER)
    pen.disc((257.5, 13.5), 1.3, INK)
    pen.line([(257.5, 17), (257.5, 21.5)], INK, 2)

    pen = image("DialogGeneric", 321, 238)
    card = (5, 3, 316, 229)
    pen.shadow(card, 8, spread=5, drop=3, strength=0.5)
    pen.box(card, INK_RAISED, 8)
    pen.box((76, 4, 315, 228), PANEL_LIGHT, 7)
    pen.box((76, 4, 90, 228), PANEL_LIGHT)
    emblem(pen, 30, 37, 1.5)
    pen.box((90, 146, 300, 147), PANEL_SUNKEN)


def draw_midi_learn():
    pen = image("MidiLearnLabel", 41, 21)
    for colour, margin in ((INK, 0), (AMBER, 1)):
        pen.box((6 + margin, margin, 39 - margin, 18 - margin), colour, 4 - margin)
        pen.polygon([(2.4 * margin, margin), (12, margin), (12, 12 - 1.4 * margin)], colour)

    pen = image("MidiLearnLabelBackground", 923, 36)
    # The bar lies 3 pixels in from the window's left edge; at full width it keeps the same margin on the right.
    pen.box((0, 0, 920, 27), AMBER_PALE, 4)

    round_button("MidiLearnLinkX", 17, AMBER, glyphs.letter_x, edge=INK)
    round_button("MidiLearnLinkY", 17, AMBER, glyphs.letter_y, edge=INK)


def draw():
    draw_background()
    draw_cards()
    draw_midi_learn()
