"""Button faces and their icons. The editor tiles the middle of a face, so none has a sideways gradient."""

import glyphs
from glyphs import put
from palette import *
from pen import image, inset

RADIUS = 3.5

# The fill and edge of a button on a light panel in each state.
LIGHT_FACES = {"Normal": (PANEL_LIGHT, EDGE), "Active": (WHITE, AMBER_DEEP), "Down": (PANEL_PRESSED, AMBER_DEEP)}
ROUND_FILLS = {"Normal": PANEL_PRESSED, "Active": AMBER, "Down": AMBER_DEEP}

TOGGLE_ICONS = {
    "Enabled": (glyphs.power, glyphs.power),
    "Freeze": (glyphs.snowflake, glyphs.snowflake),
    "Input": (glyphs.main_input, glyphs.main_input),
    "Lock": (glyphs.unlocked, glyphs.locked),
    "Midi": (glyphs.midi_socket, glyphs.midi_socket),
    "SideChain": (glyphs.side_chain, glyphs.side_chain),
    "Snap": (glyphs.stairs, glyphs.stairs),
}

PLAIN_ICONS = [
    ("Add", glyphs.plus, INK, 12),
    ("Audition", glyphs.headphones, WHITE, 16),
    ("Check", glyphs.check, AMBER, 12),
    ("CheckDark", glyphs.check, INK, 12),
    ("CloseSmall", glyphs.cross, INK, 10),
    ("Menu", glyphs.chevron_down, WHITE, 16),
    ("Negative", glyphs.minus, INK, 10),
    ("Positive", glyphs.plus, INK, 10),
    ("PositiveDark", glyphs.inverted_phase, CAPTION, 16),
    ("Previous", glyphs.chevron_left, WHITE, 16),
    ("Resize", glyphs.resize, WHITE, 11),
    ("Save", glyphs.disk, CAPTION, 16),
    ("SlotDrop", glyphs.chevron_down, INK, 10),
    ("SourceDrag", glyphs.crosshair, INK, 14),
    ("SourceX", glyphs.letter_x, INK, 14),
    ("SourceY", glyphs.letter_y, INK, 14),
    ("Undo", glyphs.undo, WHITE, 16),
]


def face(name, width, height, fill, edge=None, radius=RADIUS):
    pen = image(name, width, height)
    pen.box(pen.bounds, fill, radius, edge)
    return pen


def round_button(name, diameter, fill, glyph, colour=INK, edge=None):
    pen = face(name, diameter, diameter, fill, edge, diameter / 2)
    if glyph:
        put(pen, glyph, colour)


def lit_icon(name, glyph):
    put(face(name, 18, 18, AMBER, AMBER_DEEP), glyph, INK)


def draw_panel_buttons():
    face("ButtonDarkNormal", 78, 18, PANEL_SUNKEN, EDGE)
    for state, (fill, edge) in LIGHT_FACES.items():
        face("ButtonGeneric" + state, 78, 18, fill, edge)
        face("ButtonAddStep" + state, 17, 35, fill, edge)
        face("ButtonDry" + state, 45, 18, fill, edge).box((22, 1, 23, 17), EDGE)

    for state, fill in ROUND_FILLS.items():
        round_button("ButtonRemove" + state, 12, fill, glyphs.cross)
        round_button("ButtonHide" + state, 12, fill, glyphs.small_chevron_left)
        round_button("ButtonSave" + state, 12, fill, glyphs.preset_list)
        round_button("ButtonComponentEnabled" + state, 16, fill, glyphs.power)
        round_button("ButtonHotspot" + state, 7, PANEL_LIGHT if state == "Normal" else fill, None, edge=CAPTION)

    lit = face("ButtonDryOn", 45, 18, AMBER, AMBER_DEEP)
    for pen, colour in ((lit, INK), (image("ButtonDryOff", 45, 18), CAPTION)):
        pen.text("On", 11.5, 13, colour)
        pen.text("Off", 33.5, 13, colour)


def draw_bar_buttons():
    faces = {"Normal": (INK_RAISED, None), "Active": (INK_HOVER, None), "Down": (INK_DEEP, INK_HOVER),
             "On": (faded(AMBER, 0.25), AMBER)}
    for state, (fill, edge) in faces.items():
        image("ButtonBar" + state, 48, 20).box((1, 1, 47, 19), fill, RADIUS, edge)

    for side in ("Left", "Right"):
        for state, fill, colour in (("Normal", INK_HOVER, WHITE), ("Active", AMBER, INK)):
            pen = image(f"ButtonScroll{side}{state}", 22, 40)
            pen.box((3, 0, 19, 40), fill, 8)
            put(pen, glyphs.chevron_left, colour, mirror_x=side == "Right")

    for state, fill in (("Off", INK_HOVER), ("On", AMBER)):
        pen = image("Light" + state, 13, 13)
        pen.disc(pen.centre, 6, faded(fill, 0.25))
        pen.disc(pen.centre, 3.5, fill)


def draw_filter_buttons():
    size, radius = 74, 7
    for state, (fill, edge) in LIGHT_FACES.items():
        fill = {"Normal": rgb("DCE0E6"), "Active": rgb("E6E9EE")}.get(state, fill)
        pen = image("ButtonComponent" + state, size, size)
        pen.box(pen.bounds, fill, radius)
        for x in range(13, size - 8, 12):
            pen.box((x, 2, x + 1, size - 2), faded(SLATE, 0.1))
        pen.box(pen.bounds, None, radius, SIGNAL if state == "Normal" else edge, 1.5)

    face("ButtonComponentOffOverlay", size, size, faded(PANEL, 0.72), radius=radius)
    mask = image("ButtonComponentPreviewOverlayMask", size, size)
    mask.box(inset(mask.bounds, 1.5), WHITE, radius - 1.5)


def draw_icons():
    for name, glyph, colour, size in PLAIN_ICONS:
        put(image("Icon" + name, size, size), glyph, colour)
    # These two sit flush against a button's right edge, so they bring their own margin.
    put(image("IconMenuDark", 12, 10), glyphs.chevron_down, CAPTION, (4.5, 5))
    put(image("IconUpDownDark", 12, 10), glyphs.up_down, CAPTION, (4.5, 5))
    put(image("IconRedo", 16, 16), glyphs.undo, WHITE, mirror_x=True)
    put(image("IconNext", 16, 16), glyphs.chevron_left, WHITE, mirror_x=True)

    for name, (off, on) in TOGGLE_ICONS.items():
        put(image(f"Icon{name}Off", 18, 18), off, CAPTION_SOFT)
        lit_icon(f"Icon{name}On", on)
    lit_icon("IconNegativeDark", glyphs.inverted_phase)

    round_button("IconSlotBypassedOff", 14, TEAL, glyphs.power)
    round_button("IconSlotBypassedOn", 14, INK_HOVER, glyphs.power, WHITE)


def draw():
    draw_panel_buttons()
    draw_bar_buttons()
    draw_filter_buttons()
    draw_icons()
