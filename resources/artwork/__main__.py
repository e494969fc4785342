"""Draws every image of the editor into resources/images/. Run it through scripts/artwork."""

import struct
import zlib
from pathlib import Path

import buttons
import chassis
import diagram
import filters
import knobs
import modulation
from pen import images


def check(path):
    """The editor reads only 8-bit RGB or RGBA without interlacing, and a gAMA chunk would shift its colours."""
    data = path.read_bytes()
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        assert struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0] == zlib.crc32(kind + body), path
        chunks.append((kind, body))
        at += 12 + length
    kind, header = chunks[0]
    bit_depth, colour_type, _, _, interlace = header[8:13]
    assert kind == b"IHDR" and bit_depth == 8 and colour_type in (2, 6) and interlace == 0, path
    assert all(kind not in (b"gAMA", b"PLTE") for kind, _ in chunks), path


for part in (buttons, chassis, diagram, filters, knobs, modulation):
    part.draw()

folder = Path(__file__).resolve().parent.parent / "images"
folder.mkdir(exist_ok=True)
for stale in folder.glob("*.png"):
    stale.unlink()
for name, surface in images.items():
    path = folder / f"{name}.png"
    surface.write_to_png(str(path))
    check(path)
print(f"{len(images)} images drawn.")
