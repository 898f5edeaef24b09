# SPDX-License-Identifier: GPL-2.0-or-later
"""What every generator of tools/designs/ writes the same way: the text of a design (.form) and its values, the
runtime's pixel rules (twips to a pixel, the border of an element), the game buttons, the rows and head of a picture
manifest, and the main() that writes or checks the files.

Each generator keeps its own level data and layout, and ends with

    def main(argv: list[str]) -> int:
        return run(__doc__, build, argv)

where build() gives the text of every file it writes, by path relative to the repository.
"""

from __future__ import annotations

import argparse
import math
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

REPO = Path(__file__).resolve().parents[3]
SPDX = "# SPDX-License-Identifier: GPL-2.0-or-later"

# ------------------------------------------------------------------------------------------------ designs


@dataclass
class Element:
    """One block of a design: its kind ("Window", "Engine", "Label", ...), its name and its fields in order."""
    kind: str
    name: str
    fields: list[tuple[str, str]] = field(default_factory=list)


class Out:
    """A design being written: its head comment (the licence line, then the given lines), then its blocks."""

    def __init__(self, *comments: str):
        self.lines = [SPDX] + [f"# {c}" for c in comments if c]
        self.blocks = 0

    def block(self, head: str, fields: list[tuple[str, str]]):
        """One block: its head ("Window Name", "Label Label1", ...) and its fields, their equals signs aligned."""
        if self.blocks:
            self.lines.append("")
        self.blocks += 1
        self.lines.append(head)
        width = max((len(k) for k, _ in fields), default=0)
        for k, v in fields:
            self.lines.append(f"    {k.ljust(width)} = {v}")

    def add(self, *elements: Element):
        for e in elements:
            self.block(f"{e.kind} {e.name}", e.fields)

    def text(self) -> str:
        return "\n".join(self.lines) + "\n"


def design(what: str, generator: str) -> Out:
    """A design with the common head: what the window is, and which generator writes it."""
    return Out(what, f"Written by tools/designs/{generator}.py from its level data: change the data there and run it "
                     "again.")


def quoted(text: str) -> str:
    """A text value: in double quotes, a quote inside written twice."""
    return '"' + text.replace('"', '""') + '"'


def sounds(items) -> str:
    """Texts (sound file names, mostly) as a list of quoted values."""
    return ", ".join(quoted(s) for s in items)


def place(*values: int) -> str:
    """Left, Top, Width, Height (or any list of whole numbers) as the reader takes them."""
    return ", ".join(str(v) for v in values)


def names(items) -> str:
    """Element names (or bare words) separated by commas."""
    return ", ".join(items)


def colour(value: int) -> str:
    """A colour code: &H00BBGGRR."""
    return f"&H{value:08X}"


def colours(values) -> str:
    """Colour codes separated by commas."""
    return ", ".join(colour(v) for v in values)


def flag(value: bool) -> str:
    return "True" if value else "False"


def font(face: str, size: float, *styles: str) -> str:
    """A font: its face, its size in points, and bold, italic... as wanted."""
    return ", ".join([quoted(face), f"{size:g}", *styles])


# ------------------------------------------------------------------------------------------------ pixels

# The runtime's rules, restated: tests/rules holds twips(), px() and natural_size() to it.
TWIPS_PER_PIXEL = 15  # as the runtime counts them (ui/Units.h)
BORDER_PIXELS = 2     # the sunken border of an element that has one, on each side (ui/ElementPainting.h)


def twips(pixels: int) -> int:
    """Pixels as twips."""
    return pixels * TWIPS_PER_PIXEL


def px(value: int) -> int:
    """Twips as the pixels the runtime draws them at: the nearest whole pixel."""
    return math.floor(value / TWIPS_PER_PIXEL + 0.5)


def natural_size(width: int, height: int, border: bool = True) -> tuple[int, int]:
    """The Width and Height, in twips, of an element sized to its picture of width x height pixels (an image without
    Stretch, a picture box with AutoSize): the picture's own size, and its border on each side with a border."""
    edge = 2 * BORDER_PIXELS if border else 0
    return twips(width + edge), twips(height + edge)


def ext(fmt: str) -> str:
    """The file extension of a picture format."""
    return {"GIF": "gif", "BMP": "bmp", "JPEG": "jpg", "ICO": "ico"}[fmt]


# ------------------------------------------------------------------------------------------------ game buttons

PLAIN_BUTTON = "&H00FFC0FF"  # "Salir", the restart and a game's other buttons
LEVEL_BUTTON = "&H00FF80FF"  # "Avanzar" and "Retroceder", the moves along a chain of levels
BUTTON_SIZE = (1215, 495)
# The buttons every game window shares, with the caption they have unless a window words it otherwise.
GAME_BUTTONS = {"CmdSalir": "Salir", "CmdVolver": "Volver a Comenzar", "CmdAvanzar": "Avanzar al siguiente",
                "CmdRetroceder": "Retroceder al Anterior"}


def button(name: str, left: int, top: int, caption: str | None = None, back: str | None = None, *,
           size: tuple[int, int] = BUTTON_SIZE, hidden: bool = False, visible_first: bool = False,
           extra: tuple[tuple[str, str], ...] | list[tuple[str, str]] = ()) -> Element:
    """A command button at Left and Top: a game button of GAME_BUTTONS takes its usual caption; the chain buttons
    are coloured LEVEL_BUTTON and every other button PLAIN_BUTTON, unless caption or back say otherwise.

    hidden: the button starts hidden (Visible = False), written last, or right after the place with visible_first.
    extra: further fields (Font, TabIndex...), after the colour.
    """
    if caption is None:
        caption = GAME_BUTTONS[name]
    if back is None:
        back = LEVEL_BUTTON if name in ("CmdAvanzar", "CmdRetroceder") else PLAIN_BUTTON
    hide = [("Visible", "False")] if hidden else []
    fields = [("Place", place(left, top, *size))]
    fields += hide if visible_first else []
    fields += [("Caption", quoted(caption)), ("BackColor", back), *extra]
    fields += [] if visible_first else hide
    return Element("CommandButton", name, fields)


# ------------------------------------------------------------------------------------------------ picture manifests

COLUMNS = ["output", "format", "width", "height", "recipe", "ground", "options", "subject"]


def picture_row(output: str, fmt: str, width: int, height: int, recipe: str, ground: str, options: str,
                subject: str) -> str:
    """One picture of a manifest (columns: tools/pictures/README.md)."""
    return "\t".join([output, fmt, str(width), str(height), recipe, ground, options, subject])


def manifest(what: str, generator: str, rows: list[str], notes: tuple[str, ...] = ()) -> str:
    """The text of a picture manifest that a generator writes: its head, then its rows."""
    head = [SPDX, "#",
            f"# The pictures of {what}, made by tools/pictures/generate.py (see its README).",
            f"# Written by tools/designs/{generator}.py from its level data: change the data there and run it again."]
    head += [f"# {note}" for note in notes]
    head += ["#", "\t".join(COLUMNS)]
    return "\n".join(head + rows) + "\n"


# ------------------------------------------------------------------------------------------------ writing the files


class DataError(Exception):
    """Level data that does not fit together; each argument is one fault, said in words."""


class Files:
    """Writes a generator's files, each only where its text changed. With check, writes nothing and notes every
    committed file that differs from what the generator makes."""

    def __init__(self, repo: Path, check: bool):
        self.repo = repo
        self.check = check
        self.differ = 0

    def write(self, path, text: str) -> None:
        path = self.repo / path  # a path relative to the repository, or an absolute one inside it
        shown = path.relative_to(self.repo)
        if path.exists() and path.read_text(encoding="utf-8") == text:
            print(f"unchanged {shown}")
            return
        self.differ += 1
        if self.check:
            print(f"differs   {shown}")
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote     {shown}")

    def status(self) -> int:
        """The exit status: 1 when a check found a difference."""
        return 1 if self.check and self.differ else 0


def run(doc: str, build: Callable[[], dict[str, str]], argv: list[str]) -> int:
    """The main() of a generator: writes every file of build() whose text changed, or with --check writes nothing
    and exits 1 when a committed file differs (naming it). Level data that build() refuses writes nothing either."""
    parser = argparse.ArgumentParser(description=doc.strip().splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if a committed file differs")
    args = parser.parse_args(argv)
    try:
        texts = build()
    except DataError as e:
        for fault in e.args:
            print(f"FAULT {fault}")
        return 1
    files = Files(REPO, args.check)
    for path, text in texts.items():
        files.write(path, text)
    return files.status()

