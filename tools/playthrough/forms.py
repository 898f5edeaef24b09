# SPDX-License-Identifier: GPL-2.0-or-later
"""Reading the designs (designs/<Window>/<Window>.form) as far as the play-through needs them: the window block,
the level data of its Engine block, and each element's kind, place, colours, visibility, border, picture and the
window it opens.

Places are kept in twips, as the designs write them; `px`, the generators' own, turns them into pixels as the runtime
rounds them."""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "designs"))
from formwriter import natural_size, px  # noqa: E402

# The BorderStyle of the kinds that have a border when their design gives none, as the design reader sets it. This,
# has_border, size and rgb are held to the runtime by tests/rules.
BORDERED_KINDS = {"PictureBox", "TextBox", "Shape", "Line"}


def rgb(ole: int) -> tuple[int, int, int]:
    """A design colour 0x00BBGGRR as (R, G, B); system colours are not resolved (callers avoid them)."""
    return ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF


@dataclass
class Element:
    kind: str
    name: str
    fields: dict[str, str] = field(default_factory=dict)

    def numbers(self, key: str) -> list[int]:
        return [int(v) for v in re.split(r"[,\s]+", self.fields[key].strip()) if v]

    @property
    def place(self) -> tuple[int, int, int, int]:
        """Left, top, width, height in twips."""
        return tuple(self.numbers("Place")) if "Place" in self.fields else (0, 0, 0, 0)

    @property
    def points(self) -> tuple[int, int, int, int]:
        """A line's end points x1, y1, x2, y2 in twips."""
        return tuple(self.numbers("Points"))

    @property
    def visible(self) -> bool:
        return self.fields.get("Visible", "True") != "False"

    @property
    def has_border(self) -> bool:
        """Drawn with a border, as the runtime decides it (ui/Design.cpp, ElementDesign::hasBorder): an image or a
        label whose BorderStyle is 1, any other kind whose BorderStyle is not 0."""
        style = int(self.fields.get("BorderStyle", "1" if self.kind in BORDERED_KINDS else "0"))
        return style == 1 if self.kind in ("Image", "Label") else style != 0

    @property
    def picture_size(self) -> tuple[int, int] | None:
        """The width and height in pixels of the design's picture ("file FORMAT WxH"), or None without one."""
        picture = self.fields.get("Picture", "")
        if not picture:
            return None
        width, height = picture.split()[-1].split("x")
        return int(width), int(height)

    @property
    def size(self) -> tuple[int, int]:
        """Width and height in pixels as shown: an image without Stretch or a picture box with AutoSize is sized to
        its picture, with its border (ui/Form.cpp, Control::fitToPicture); any other element as its place says."""
        fits = (self.kind == "Image" and self.fields.get("Stretch") != "True") or \
            (self.kind == "PictureBox" and self.fields.get("AutoSize") == "True")
        if fits and self.picture_size:
            width, height = natural_size(*self.picture_size, border=self.has_border)
        else:
            width, height = self.place[2:]
        return px(width), px(height)

    def colour(self, key: str) -> int | None:
        value = self.fields.get(key)
        return None if value is None else int(value.replace("&H", "").rstrip("&"), 16)

    @property
    def opens(self) -> str:
        return self.fields.get("Opens", "")

    @property
    def caption(self) -> str:
        return unquote(self.fields.get("Caption", '""'))

    @property
    def centre(self) -> tuple[int, int]:
        """The middle of the element in client pixels (of a line, the middle of its two ends)."""
        if "Points" in self.fields:
            x1, y1, x2, y2 = self.points
            return px((x1 + x2) // 2), px((y1 + y2) // 2)
        left, top, width, height = self.place
        return px(left + width // 2), px(top + height // 2)


@dataclass
class Design:
    name: str
    window: dict[str, str]
    engine: str
    level: dict[str, str]
    elements: dict[str, Element]  # by name, in design order (lower-case keys in `lower`)
    lower: dict[str, Element]

    @property
    def caption(self) -> str:
        return unquote(self.window.get("Caption", '""'))

    @property
    def client_size(self) -> tuple[int, int]:
        w, h = (int(v) for v in self.window["ClientSize"].split(","))
        return px(w), px(h)

    @property
    def back_colour(self) -> int:
        return int(self.window.get("BackColor", "&H8000000F").replace("&H", ""), 16)

    @property
    def next(self) -> str:
        return self.window.get("Next", "")

    @property
    def previous(self) -> str:
        return self.window.get("Previous", "")

    def el(self, name: str) -> Element:
        return self.lower[name.lower()]

    def has(self, name: str) -> bool:
        return name.lower() in self.lower

    # The level data, by the field types of the engines.
    def names(self, key: str) -> list[str]:
        return [v.strip() for v in self.level.get(key, "").split(",") if v.strip()]

    def sounds(self, key: str) -> list[str]:
        return [unquote(v.strip()) for v in self.level.get(key, "").split(",") if v.strip()]

    def places(self, key: str) -> list[tuple[int, int]]:
        out = []
        for pair in self.level.get(key, "").split(","):
            if pair.strip():
                left, top = pair.split()
                out.append((int(left), int(top)))
        return out

    def flag(self, key: str) -> bool:
        return self.level.get(key, "False") == "True"

    def word(self, key: str, fallback: str = "") -> str:
        return self.level.get(key, fallback).strip()


def unquote(text: str) -> str:
    text = text.strip()
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return text[1:-1].replace('""', '"')
    return text


def read_design(path: Path) -> Design:
    window: dict[str, str] = {}
    level: dict[str, str] = {}
    engine = ""
    elements: dict[str, Element] = {}
    current: dict[str, str] | None = None
    name = path.stem
    for raw in path.read_text(encoding="utf-8").splitlines():
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if not raw[0].isspace():
            kind, _, rest = raw.partition(" ")
            rest = rest.strip()
            if kind == "Window":
                name, current = rest, window
            elif kind == "Engine":
                engine, current = rest, level
            else:
                element = Element(kind, re.sub(r"\(\d+\)$", "", rest))
                elements[element.name] = element
                current = element.fields
            continue
        key, _, value = raw.strip().partition("=")
        if current is not None:
            current[key.strip()] = value.strip()
    return Design(name, window, engine, level, elements, {k.lower(): v for k, v in elements.items()})


def read_designs(folder: Path) -> dict[str, Design]:
    designs = {}
    for form in sorted(folder.glob("*/*.form")):
        d = read_design(form)
        designs[d.name] = d
    return designs
