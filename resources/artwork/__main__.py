"""Draws every image of the editor into resources/images/. Run it through scripts/artwork."""

from pathlib import Path

import buttons
import chassis
import diagram
import filters
import knobs
import modulation
from pen import images

for part in (buttons, chassis, diagram, filters, knobs, modulation):
    part.draw()

folder = Path(__file__).resolve().parent.parent / "images"
folder.mkdir(exist_ok=True)
for stale in folder.glob("*.png"):
    stale.unlink()
for name, surface in images.items():
    surface.write_to_png(str(folder / f"{name}.png"))
print(f"{len(images)} images drawn.")
