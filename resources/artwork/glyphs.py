"""The symbols. Each is drawn about the origin, which is to lie on a pixel corner, and fits in 12 x 12."""

import math

from pen import polar

STROKE = 1.4


def put(pen, glyph, colour, centre=None, **mirror):
    with pen.moved(*(centre or pen.centre), **mirror):
        glyph(pen, colour)


def strokes(*paths, corner=0):
    def glyph(pen, colour):
        for path in paths:
            pen.line(path, colour, STROKE, corner)
    return glyph


check = strokes([(-3.5, 0), (-1, 2.8), (3.5, -2.8)])
cross = strokes([(-2.3, -2.3), (2.3, 2.3)], [(-2.3, 2.3), (2.3, -2.3)])
chevron_left = strokes([(1.5, -3.5), (-2, 0), (1.5, 3.5)])
small_chevron_left = strokes([(1, -2.5), (-1.5, 0), (1, 2.5)])
chevron_down = strokes([(-2.6, -1.2), (0, 1.5), (2.6, -1.2)])
up_down = strokes([(-2.3, -1.8), (0, -4), (2.3, -1.8)], [(-2.3, 1.8), (0, 4), (2.3, 1.8)])
letter_x = strokes([(-2.6, -3.3), (2.6, 3.3)], [(-2.6, 3.3), (2.6, -3.3)])
letter_y = strokes([(-2.8, -3.3), (0, 0.4), (2.8, -3.3)], [(0, 0.4), (0, 3.3)])
resize = strokes([(-3.5, 3.5), (3.5, -3.5)], [(-0.5, -3.5), (3.5, -3.5), (3.5, 0.5)],
                 [(-3.5, -0.5), (-3.5, 3.5), (0.5, 3.5)])
stairs = strokes([(-4.5, 3.5), (-1.5, 3.5), (-1.5, 0), (1.5, 0), (1.5, -3.5), (4.5, -3.5)])
main_input = strokes([(-4.5, 0), (1.5, 0)], [(-1, -2.6), (1.6, 0), (-1, 2.6)], [(4.5, -4), (4.5, 4)])
side_chain = strokes([(-4.5, -3.5), (4.5, -3.5)], [(0, 4.5), (0, -1)], [(-2.6, 1.6), (0, -1), (2.6, 1.6)])


def minus(pen, colour):
    pen.box((-4, -1, 4, 1), colour, 0.6)


def plus(pen, colour):
    minus(pen, colour)
    pen.box((-1, -4, 1, 4), colour, 0.6)


def undo(pen, colour):
    pen.line([(-4, -2), (4.5, -2), (4.5, 4.5), (-1.5, 4.5)], colour, STROKE, corner=3.25)
    pen.line([(-1.8, -4.8), (-4.6, -2), (-1.8, 0.8)], colour, STROKE)


def preset_list(pen, colour):
    for top, right in ((-3, 3), (-1, 3), (1, 1)):
        pen.box((-3, top, right, top + 1), colour)


def disk(pen, colour):
    pen.line([(-4.5, -4.5), (2.5, -4.5), (4.5, -2.5), (4.5, 4.5), (-4.5, 4.5), (-4.5, -4.5)], colour)
    pen.box((-2, -4, 2, -2), colour)
    pen.box((-3, 0, 3, 5), edge=colour)


def power(pen, colour):
    pen.arc((0, 0.4), 3.8, 42, 318, colour, STROKE)
    pen.line([(0, -4.4), (0, -0.4)], colour, STROKE)


def locked(pen, colour, shackle_x=0):
    pen.box((-4, -1, 4, 5), colour, 1.2)
    pen.line([(shackle_x - 2.3, -1), (shackle_x - 2.3, -4.6), (shackle_x + 2.3, -4.6), (shackle_x + 2.3, -1.6)],
             colour, STROKE, corner=2.3)


def unlocked(pen, colour):
    with pen.moved(-1, 0):
        locked(pen, colour, shackle_x=4)


def snowflake(pen, colour):
    for angle in range(0, 360, 60):
        fork = polar((0, 0), 3.2, angle)
        pen.line([(0, 0), polar((0, 0), 5.4, angle)], colour)
        pen.line([polar(fork, 1.9, angle - 55), fork, polar(fork, 1.9, angle + 55)], colour, 0.9)


def inverted_phase(pen, colour):
    pen.disc((0, 0), 4.2, edge=colour, edge_width=STROKE)
    pen.line([(-4.2, 4.2), (4.2, -4.2)], colour, STROKE)


def midi_socket(pen, colour):
    pen.disc((0, 0), 6, edge=colour, edge_width=1.2)
    for angle in range(-90, 91, 45):
        pen.disc(polar((0, 0), 3, angle), 0.85, colour)
    pen.box((-1, 3, 1, 5.5), colour)


def headphones(pen, colour):
    pen.line([(-4.3, 2), (-4.3, -4.3), (4.3, -4.3), (4.3, 2)], colour, STROKE, corner=4.3)
    pen.box((-5, 0, -2, 5), colour, 1)
    pen.box((2, 0, 5, 5), colour, 1)


def crosshair(pen, colour):
    pen.disc((0, 0), 4, edge=colour, edge_width=1.2)
    pen.disc((0, 0), 1.2, colour)
    for angle in range(0, 360, 90):
        pen.line([polar((0, 0), 3.6, angle), polar((0, 0), 5.4, angle)], colour, 1.2)


def sine(pen, colour):
    pen.line([(step * 0.4, 2.1 * math.sin(step * math.pi / 8)) for step in range(-8, 9)], colour, 1.2)
