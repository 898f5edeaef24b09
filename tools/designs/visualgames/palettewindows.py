# SPDX-License-Identifier: GPL-2.0-or-later
"""What the palette windows share: the two painting windows (painting.py) and Figuras (shapes.py) have a light blue
ground, a title label of one style, and a loudspeaker beside each option that speaks its word; this module gives
their loudspeaker icon's manifest rows, and writes no design of its own.
"""

from __future__ import annotations

from formwriter import Element, colour, font, place, quoted

LIGHT_BLUE = 0x00FFC0C0    # the windows and their frames
SPEAKER = "Altavoz.ico ICO 32x32"
WINDOWS = ("Figuras", "PintaCamion", "PintaRobot")


def title(caption: str, at: tuple[int, int, int, int], back: int, fore: int, size: float) -> Element:
    return Element("Label", "Label1", [("Place", place(*at)), ("Caption", quoted(caption)), ("BackColor", colour(back)),
                                       ("ForeColor", colour(fore)), ("Font", font("Arial", size, "bold")),
                                       ("Alignment", "2"), ("BorderStyle", "1")])


def speaker(name: str, left: int, top: int, side: int) -> Element:
    return Element("Image", name, [("Place", place(left, top, side, side)), ("Picture", SPEAKER), ("Stretch", "True")])


def spoken(image: str) -> str:
    """The word a loudspeaker Img<Word> speaks: <Word>.wav."""
    return f"{image.removeprefix('Img')}.wav"


def files() -> dict[str, str]:
    return {}


def manifest_rows() -> list[str]:
    rows = ["", "# The palette windows: the shared loudspeaker, a 16-colour icon with a transparency mask"]
    rows += [f"designs/{window}/Altavoz.ico\tICO\t32\t32\tsvg tools/pictures/art/speaker.svg\ttransparent\t"
             f"colors=16\tAltavoz que emite ondas de sonido, fondo transparente"
             for window in WINDOWS]
    return rows
