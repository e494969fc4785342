"""Knobs: a fixed body with its ticks, light and shadow, and a pointer that the editor turns about the middle pixel."""

from palette import *
from pen import image, inset, polar

SMALL, LARGE = (47, 46), (63, 62)
CAP_RADIUS, RING_RADIUS = 18, 27
SYNC_TRACK_RADIUS = 45
SWEEP = 150

# The colour and extra width of the pointer in each of its looks.
POINTERS = {"Normal": (WHITE, 0), "Active": (AMBER, 0), "Rotate": (AMBER, 1.2), "Down": (AMBER_PALE, 1.2)}
# The large knob's pointer is amber at rest, so it lightens instead.
LARGE_POINTERS = {"Normal": AMBER, "Active": AMBER_PALE, "Rotate": AMBER_PALE, "Down": WHITE}


def layer(name, size):
    return image(name, *size), (size[0] // 2 + 0.5, size[1] // 2 + 0.5)


def dial(pen, centre, radius):
    """Unseen on a panel, this makes a dark knob stand out when the rest of the window is veiled."""
    pen.disc(centre, radius + 4.4, PANEL)


def body(pen, centre, radius, paint, rim):
    pen.shadow(inset((*centre, *centre), -radius), radius, spread=2, drop=1.6, strength=0.45)
    pen.disc(centre, radius, paint)
    pen.disc(centre, radius - 0.6, edge=(rim, faded(rim, 0)))


def cap(pen, centre, hovered):
    paint = (SLATE, INK_RAISED) if hovered else (INK_HOVER, INK)
    body(pen, centre, CAP_RADIUS, paint, faded(WHITE, 0.28))


def ticks(pen, centre, radius, hovered):
    for angle in range(-SWEEP, SWEEP + 1, 30):
        landmark = angle in (-SWEEP, 0, SWEEP)
        colour = AMBER_DEEP if hovered else CAPTION if landmark else faded(CAPTION, 0.45)
        pen.disc(polar(centre, radius + 2.8, angle), 1 if landmark else 0.85, colour)


def pointer(pen, centre, inner, outer, colour, width):
    pen.line([polar(centre, inner, 0), polar(centre, outer, 0)], colour, width)


def draw_bodies():
    for state, hovered in (("Normal", False), ("Active", True)):
        pen, centre = layer("KnobNormalBack" + state, SMALL)
        dial(pen, centre, CAP_RADIUS)
        cap(pen, centre, hovered)
        ticks(pen, centre, CAP_RADIUS, hovered)

        pen, centre = layer("KnobInnerBack" + state, SMALL)
        cap(pen, centre, hovered)
        pen.disc(centre, CAP_RADIUS + 0.6, edge=faded(PANEL, 0.9), edge_width=1.3)

        pen, centre = layer("KnobOuterBack" + state, LARGE)
        skirt = (rgb("8492AD"), SLATE_LIGHT) if hovered else (SLATE_LIGHT, SLATE)
        dial(pen, centre, RING_RADIUS - 0.5)
        body(pen, centre, RING_RADIUS, skirt, faded(WHITE, 0.35))
        ticks(pen, centre, RING_RADIUS, hovered)


def draw_pointers():
    for look, (colour, extra) in POINTERS.items():
        pointer(*layer("KnobNormalOverlay" + look, SMALL), 7, 14.5, colour, 2.4 + extra)
        pointer(*layer("KnobOuterOverlay" + look, LARGE), 21, 24.3, colour, 2.6 + extra)

        pen, centre = layer("KnobLargeOverlay" + look, LARGE)
        pen.disc(centre, 23.5, INK)
        pen.disc(centre, 21.5, INK_RAISED)
        pointer(pen, centre, 9, 24, LARGE_POINTERS[look], 3 + extra)

    for look, colour, radius in (("Normal", AMBER, 3.8), ("Active", AMBER, 4.6), ("Down", AMBER_PALE, 4.6)):
        pen, centre = layer("KnobSyncOverlay" + look, (123, 123))
        pen.disc(polar(centre, SYNC_TRACK_RADIUS, 0), radius, colour, INK, 1.2)


def draw():
    draw_bodies()
    draw_pointers()
