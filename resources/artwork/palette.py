"""The colours of the editor. Amber means on or active, teal means modulation, red is for warnings only."""


def rgb(code, alpha=1.0):
    return (*(channel / 255 for channel in bytes.fromhex(code)), alpha)


def faded(colour, alpha):
    return (*colour[:3], colour[3] * alpha)


WHITE = rgb("FFFFFF")
BLACK = rgb("000000")

INK_DEEP = rgb("0D1017")
INK = rgb("141822")
INK_RAISED = rgb("252C3C")
INK_HOVER = rgb("38425A")
SLATE = rgb("46536B")
SLATE_LIGHT = rgb("66748F")
MIST = rgb("AAB3C5")

PANEL = rgb("ECE9E2")
PANEL_LIGHT = rgb("F9F7F3")
PANEL_SUNKEN = rgb("DFDBD1")
PANEL_PRESSED = rgb("CFCABD")
EDGE = rgb("B9B4A7")

CAPTION = rgb("30384A")
CAPTION_SOFT = rgb("5C6373")
SIGNAL = rgb("4A5468")
RETURN = rgb("A8803A")

AMBER = rgb("FFC13D")
AMBER_PALE = rgb("FFE3A3")
AMBER_DEEP = rgb("C98A0B")
TEAL = rgb("2BC4B4")
TEAL_PALE = rgb("A9E4DC")
TEAL_DEEP = rgb("12877C")
RED = rgb("E5484D")
