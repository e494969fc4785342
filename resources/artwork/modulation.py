"""The modulation area: the source bar, slots, indicators, and the panels and editors of the sources."""

import glyphs
from buttons import face, round_button
from glyphs import put
from palette import *
from pen import image, inset

PANEL_HEIGHT = 118
CAPTION_BASELINE = 108
STEPS_HEIGHT = 102
TEAL_FILLS = {"Normal": TEAL, "Active": rgb("6FE0D3"), "Down": TEAL_DEEP}


def source_card(name, width, fill=PANEL):
    pen = image(name, width, PANEL_HEIGHT)
    pen.box((2, 3, width - 2, PANEL_HEIGHT - 3), fill, 6)
    return pen


def draw_source_bar():
    for state, fill in TEAL_FILLS.items():
        round_button("ButtonAdd" + state, 20, fill, glyphs.plus)
    for state, fill, frame in (("Normal", PANEL_SUNKEN, faded(WHITE, 0.75)), ("Active", PANEL_LIGHT, WHITE)):
        face("SourceButton" + state, 48, 19, fill)
        image("SourceSelector" + state, 48, 29).box((0, 1, 48, 28), faded(frame, 0.08), 6, frame)
    face("SourceButtonOverlay", 48, 19, TEAL_PALE)
    pen = face("SourceButtonLevel", 48, 19, TEAL)
    pen.erase((0, 4, 48, 19))


def draw_slots():
    body = (6, 6, 116, 25)
    image("SlotBackground", 122, 31).box(body, PANEL, 4)
    image("SlotActiveOverlay", 122, 31).box(inset(body, -2), None, 6, TEAL, 2)

    for name, fill in (("Normal", PANEL_SUNKEN), ("Active", PANEL_LIGHT), ("Off", TEAL_PALE), ("On", rgb("7BD9CD"))):
        image("ButtonSlotLevel" + name, 80, 17).box((0, 1, 80, 16), fill, 2)
    for state, fill in (("Active", PANEL_LIGHT), ("Down", PANEL_PRESSED)):
        image("ButtonSlotInner" + state, 14, 17).box((0, 1, 14, 16), fill, 2)

    pen = image("SlotWarning", 18, 16)
    outline = [(9, 1.5), (16.5, 14.5), (1.5, 14.5)]
    pen.polygon(outline, RED)
    pen.line([*outline, outline[0]], RED, 2.5)
    pen.line([(9, 5.5), (9, 9.5)], WHITE, 2)
    pen.disc((9, 12.7), 1.15, WHITE)


def draw_indicators():
    for state in ("Normal", "Active"):
        round_button("ModulationIndicator" + state, 13, TEAL_FILLS[state], glyphs.sine, edge=TEAL_DEEP)
        face("ButtonSourceDrag" + state, 18, 18, TEAL_FILLS[state], radius=9)
    round_button("ModulationIndicatorOverlay", 13, INK, glyphs.sine, TEAL, edge=TEAL)
    round_button("DragDot", 11, TEAL, None, edge=WHITE)


def draw_xy_pad():
    for state, fill in (("Normal", PANEL), ("Active", PANEL_LIGHT), ("Down", rgb("E3F3EF"))):
        pen = source_card("ButtonXY" + state, 141, fill)
        for x in range(10, 131, 15):
            for y in range(30, 106, 15):
                pen.disc((x + 0.5, y + 0.5), 0.9, EDGE)
        pen.box((70, 26, 71, 111), EDGE)
        pen.box((8, 60, 133, 61), EDGE)
    source_card("XYMask", 141)

    pen = image("XYDot", 21, 21)
    pen.disc(pen.centre, 10, faded(TEAL, 0.3), TEAL_DEEP, 1.4)
    pen.disc(pen.centre, 3.5, TEAL_DEEP)


def draw_envelopes():
    face("EGDisplay", 60, 60, PANEL_LIGHT, PANEL_PRESSED, 4)
    for state, fill, radius in (("Normal", TEAL, 4.5), ("Active", AMBER, 6)):
        pen = image("EGDot" + state, 15, 15)
        pen.disc(pen.centre, radius, fill, INK)
    for name, size in (("EGHorSliderActive", (57, 15)), ("EGVerSliderActive", (15, 57))):
        pen = image(name, *size)
        pen.box(inset(pen.bounds, 5), faded(TEAL, 0.35), 2.5)

    image("EGLabels", 60, 13, at=(12, 99)).text("Threshold", 40.5, CAPTION_BASELINE)
    pen = image("EFLabels", 96, 13, at=(16, 99))
    pen.text("Attack", 35.5, CAPTION_BASELINE)
    pen.text("Release", 87.5, CAPTION_BASELINE)


def draw_oscillator_panel():
    for name, caption in (("XLFOLabels", "Freq / Balance"), ("XLFOLabelsSync", "Offset / Balance")):
        pen = image(name, 118, 65, at=(14, 47))
        # Too wide to be centred under the ring knob (x 43) without crossing the image's left edge, which it touches.
        pen.text(caption, 14, CAPTION_BASELINE, size=9, align=0)
        pen.text("Glide", 109.5, CAPTION_BASELINE, size=9)
    image("XLFOButtonConnector", 9, 8).line([(1, 6.5), (5, 1.5), (9, 1.5)], EDGE, corner=2)
    face("XLFOSourceDivider", 1, STEPS_HEIGHT, EDGE, radius=0)
    pen = image("XLFOInterfaceShadow", 3, STEPS_HEIGHT)
    for x in range(3):
        pen.box((x, 0, x + 1, STEPS_HEIGHT), faded(BLACK, 0.09 / (x + 1)))

    # Both scales leave room for the Snap button, which lies beneath them.
    pen = image("XLFOScale", 14, 96, at=(139, 12))
    for label, baseline in (("+1", 19), ("0", 62), ("−1", 106)):
        pen.text(label, 151, baseline, CAPTION_SOFT, 8, align=1)

    pen = image("XLFOPiano", 10, 96, at=(143, 12))
    pen.box((143, 13, 153, 106), PANEL_LIGHT, edge=EDGE)
    for semitone in range(25):
        y = round(103 - semitone * 88 / 24)
        if semitone % 12 in (1, 3, 6, 8, 10):
            pen.box((143, y - 1, 150, y + 2), CAPTION)
        elif semitone % 12 in (0, 5):
            pen.box((143, y + 2, 153, y + 3), EDGE)
    pen.erase((143, 26, 153, 46))


def draw_steps():
    pen = face("SliderBack", 30, STEPS_HEIGHT, PANEL_LIGHT, radius=0)
    pen.box((29, 0, 30, STEPS_HEIGHT), PANEL_SUNKEN)
    pen.box((0, 51, 30, 52), PANEL_SUNKEN)
    handles = {"Normal": (TEAL_PALE, TEAL_DEEP), "Active": (rgb("7BD9CD"), TEAL_DEEP),
               "SelectedNormal": (AMBER, AMBER_DEEP), "SelectedActive": (AMBER_PALE, AMBER_DEEP)}
    for name, (fill, edge) in handles.items():
        face("Slider" + name, 28, 14, fill, edge, 3)

    pen = image("SliderRandomIndicator", 12, 91)
    for y in range(9, 84, 4):
        pen.disc((6, y + 0.5), 1, TEAL_DEEP)
    put(pen, glyphs.chevron_down, TEAL_DEEP, (6, 3), mirror_y=True)
    put(pen, glyphs.chevron_down, TEAL_DEEP, (6, 88))
    round_button("CurveDot", 4, INK, None)

    for name, colour in (("XLFOPhaseOffset", TEAL_DEEP), ("XLFOPhaseOffsetActive", AMBER_DEEP)):
        pen = image(name, 6, STEPS_HEIGHT)
        pen.box((0, 0, 1, STEPS_HEIGHT), faded(colour, 0.6))
        pen.polygon([(0, STEPS_HEIGHT - 9), (6, STEPS_HEIGHT), (0, STEPS_HEIGHT)], colour)

    pen = face("StepInterfaceBackground", 130, STEPS_HEIGHT, PANEL, radius=0)
    pen.box((0, 0, 130, 19), INK)
    pen.text("Value", 32.5, 98)
    pen.text("Glide", 96.5, 98)


def draw():
    source_card("SourceBackground", 382)
    draw_source_bar()
    draw_slots()
    draw_indicators()
    draw_xy_pad()
    draw_envelopes()
    draw_oscillator_panel()
    draw_steps()
