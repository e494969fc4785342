"""A small drawing vocabulary on top of Cairo. Angles are degrees clockwise from straight up."""

import math
import subprocess
from contextlib import contextmanager

import cairo

from palette import BLACK, CAPTION, faded

FONTS = {"regular": "Inter", "medium": "Inter Medium", "bold": "Inter Semi Bold"}


def require_fonts():
    """Cairo quietly draws in another face when one is missing, so a missing font must stop the drawing instead."""
    for face in FONTS.values():
        found = subprocess.run(["fc-match", "-f", "%{family}", face], capture_output=True, text=True).stdout
        if "Inter" not in found.split(","):
            raise SystemExit(f"The font {face} is missing; scripts/artwork installs it.")


require_fonts()

# Every image drawn so far, by file name.
images = {}


def polar(centre, radius, degrees):
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def inset(box, amount):
    left, top, right, bottom = box
    return left + amount, top + amount, right - amount, bottom - amount


def image(name, width, height, at=(0, 0)):
    """Starts an image. `at` is where its corner lies in the coordinates that it is drawn in."""
    assert name not in images, name
    images[name] = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    return Pen(images[name], at)


class Pen:
    """Paints are colours, or (top, bottom) pairs of colours for a vertical gradient."""

    def __init__(self, surface, at):
        self.width, self.height = surface.get_width(), surface.get_height()
        self.bounds = (at[0], at[1], at[0] + self.width, at[1] + self.height)
        self.centre = (at[0] + self.width / 2, at[1] + self.height / 2)
        self.cr = cairo.Context(surface)
        self.cr.translate(-at[0], -at[1])
        self.cr.set_line_cap(cairo.LINE_CAP_ROUND)
        self.cr.set_line_join(cairo.LINE_JOIN_ROUND)
        options = cairo.FontOptions()
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_SLIGHT)
        options.set_hint_metrics(cairo.HINT_METRICS_ON)
        self.cr.set_font_options(options)

    @contextmanager
    def moved(self, x, y, mirror_x=False, mirror_y=False):
        self.cr.save()
        self.cr.translate(x, y)
        self.cr.scale(-1 if mirror_x else 1, -1 if mirror_y else 1)
        yield
        self.cr.restore()

    def _use(self, paint):
        if len(paint) == 2:
            _, top, _, bottom = self.cr.path_extents()
            gradient = cairo.LinearGradient(0, top, 0, bottom)
            gradient.add_color_stop_rgba(0, *paint[0])
            gradient.add_color_stop_rgba(1, *paint[1])
            self.cr.set_source(gradient)
        else:
            self.cr.set_source_rgba(*paint)

    def _fill(self, paint):
        self._use(paint)
        self.cr.fill()

    def _stroke(self, paint, width):
        self._use(paint)
        self.cr.set_line_width(width)
        self.cr.stroke()

    def _box_path(self, box, radius):
        left, top, right, bottom = box
        radius = max(radius, 0)
        corners = [(right - radius, top + radius), (right - radius, bottom - radius),
                   (left + radius, bottom - radius), (left + radius, top + radius)]
        self.cr.new_sub_path()
        for quarter, (x, y) in enumerate(corners):
            self.cr.arc(x, y, radius, (quarter - 1) * math.pi / 2, quarter * math.pi / 2)
        self.cr.close_path()

    def box(self, box, fill=None, radius=0, edge=None, edge_width=1):
        """The edge lies inside the box."""
        if fill:
            self._box_path(box, radius)
            self._fill(fill)
        if edge:
            self._box_path(inset(box, edge_width / 2), radius - edge_width / 2)
            self._stroke(edge, edge_width)

    def disc(self, centre, radius, fill=None, edge=None, edge_width=1):
        self.box(inset((*centre, *centre), -radius), fill, radius, edge, edge_width)

    def shadow(self, box, radius, spread, drop, strength):
        left, top, right, bottom = box
        layers = 4 * spread
        for layer in range(layers):
            growth = spread * (1 - 2 * layer / layers)
            self.box(inset((left, top + drop, right, bottom + drop), -growth), faded(BLACK, strength / layers),
                     radius + growth)

    def arc(self, centre, radius, start, end, paint, width=1):
        self.cr.new_sub_path()
        self.cr.arc(*centre, radius, math.radians(start - 90), math.radians(end - 90))
        self._stroke(paint, width)

    def line(self, points, paint, width=1, corner=0):
        """A polyline whose corners are rounded over `corner` pixels."""
        self.cr.move_to(*points[0])
        for before, point, after in zip(points, points[1:], points[2:]):
            self.cr.line_to(*towards(point, before, corner))
            self.cr.curve_to(*towards(point, before, 0.45 * corner), *towards(point, after, 0.45 * corner),
                             *towards(point, after, corner))
        self.cr.line_to(*points[-1])
        self._stroke(paint, width)

    def polygon(self, points, fill):
        for point in points:
            self.cr.line_to(*point)
        self.cr.close_path()
        self._fill(fill)

    def text(self, text, x, baseline, colour=CAPTION, size=9.6, weight="medium", align=0.5, tracking=0):
        """`align` is the share of the text that lies left of x. Answers the text's right end."""
        self.cr.select_font_face(FONTS[weight])
        self.cr.set_font_size(size)
        self.cr.set_source_rgba(*colour)
        advances = [self.cr.text_extents(letter).x_advance + tracking for letter in text]
        x = round(x - align * (sum(advances) - tracking))
        for letter, advance in zip(text, advances):
            self.cr.move_to(x, baseline)
            self.cr.show_text(letter)
            x += advance
        self.cr.new_path()
        return x

    def erase(self, box):
        self.cr.set_operator(cairo.OPERATOR_CLEAR)
        self.box(box, BLACK)
        self.cr.set_operator(cairo.OPERATOR_OVER)


def towards(start, end, distance):
    """The point at that distance along the way, but never past its middle."""
    share = min(distance / math.dist(start, end), 0.5)
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share
