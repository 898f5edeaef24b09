#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the eighteen pattern-series windows from the compact level data below.

Every window is one level (1 to 6) of one theme (figures, fruits, numerals). For each it writes
designs/<Window>/<Window>.form, and the rows of tools/pictures/manifests/patterns.tsv that make its four option
pictures; a model cell names the file of the option it copies, so it shows the same image as a picture object of
its own. The pictures themselves are then made by tools/pictures/generate.py:

    python3 tools/designs/patterns.py
    python3 tools/pictures/generate.py IdentificarPatrones
    python3 tools/designs/patterns.py --check   # write nothing; exit 1 if a committed file differs

Before writing, the level tables are checked against each other: the Left that a move gives an element in the
first series is its design place, and the row that the model cells show in each series is the row typed in the
table. Only the standard library is used; files are written only when their text changes.
"""

from __future__ import annotations

import sys
from dataclasses import dataclass

from formwriter import DataError, button, design, manifest, natural_size, picture_row, place, quoted, run

ART = "tools/pictures/art/patterns"

WINDOW_BACK = "&H00C0C0FF"
TICK_COLOUR = "&H00C00000"
CLIENT = (11445, 8880)
TITLE_AT = (2040, 240)

OPTION_TOP = 1200
ROW_TOP = 4080
CELL_LEFTS = [1080, 2280, 3480, 4680]    # cells 1 to 4 of the row: the model cells
GAP_LEFTS = [5880, 7080, 8280, 9480]     # cells 5 to 8: the gaps Pic11 to Pic14
OPTION_LEFTS = [3480, 4680, 5880, 7080]  # the four option places
PICTURE = (63, 86)                       # every option and model picture, in pixels
BOX = natural_size(*PICTURE)             # a picture box sized to it
GAP = (1020, 1335)

OPTIONS = ["Pic1", "Pic2", "Pic3", "Pic4"]
CELLS = ["Pic6", "Pic7", "Pic8", "Pic9"]
GAPS = ["Pic11", "Pic12", "Pic13", "Pic14"]

THEMES = ["Figuras", "Frutas", "Numeros"]
THEME_WORD = {"Figuras": "Figuras", "Frutas": "Frutas", "Numeros": "Números"}
THEME_SUBJECT = {"Figuras": "figures", "Frutas": "fruits", "Numeros": "numerals"}
NAME_NUMERAL = {1: "VI", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "I"}  # the window's name; its caption has the level
LEVEL_NUMERAL = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI"}
# The captions that end in one blank.
TRAILING_BLANK = {("Figuras", 2), ("Figuras", 3), ("Figuras", 4), ("Frutas", 3), ("Frutas", 5), ("Numeros", 1),
                  ("Numeros", 3), ("Numeros", 5)}
SHIFTED_TICKS = {("Frutas", 4): -120}  # ticks drawn this many twips further right (negative: left)


def window_name(theme: str, level: int) -> str:
    return f"IdentificarPatrones{theme}{NAME_NUMERAL[level]}"


# ------------------------------------------------------------------------------------------------ the pictures

PALE_YELLOW = "#FFFFC0"
# One colour per ground word of the fruit pictures.
GROUNDS = {
    "pale yellow": PALE_YELLOW,
    "light cyan": "#C0FFFF",
    "light blue": "#A8D4FF",
    "blue": "#4F86F7",
    "deep pink": "#FF3E9E",
    "pink": "#FFB4D9",
    "green": "#7CD67C",
    "magenta": "#FF00FF",
    "orange": "#FF9A3C",
}


@dataclass(frozen=True)
class Subject:
    file: str     # file stem in the window's folder
    recipe: str
    ground: str
    options: str
    words: str    # what the picture shows, for the manifest's subject column


def figure(key: str, file: str, words: str) -> Subject:
    return Subject(file, f"svg {ART}/{key}.svg", PALE_YELLOW, "", f"{words} on pale yellow")


def numeral(digit: str, file: str, colour: str, words: str) -> Subject:
    return Subject(file, f"text {digit}", PALE_YELLOW, f"size=84 color={colour}",
                   f"the numeral {digit} in {words} on pale yellow")


def fruit(key: str, ground: str) -> Subject:
    file, recipe, words = FRUIT_PICTURES[key]
    return Subject(file, recipe, GROUNDS[ground], "pad=3", f"{words} on {ground}")


FIGURES = {
    "circle": figure("circle", "Circulo", "blue circle"),
    "rectangle": figure("rectangle", "Rectangulo", "brown horizontal rectangle"),
    "square": figure("square", "Cuadrado", "red square"),
    "triangle": figure("triangle", "Triangulo", "green triangle"),
}
NUMERALS = {
    "1": numeral("1", "Uno", "#008080", "teal"),
    "2": numeral("2", "Dos", "#0000FF", "blue"),
    "3": numeral("3", "Tres", "#000080", "dark blue"),
    "4": numeral("4", "Cuatro", "#800080", "purple"),
}
# Each fruit: its file stem, how it is drawn, and its words.
FRUIT_PICTURES = {
    "watermelon": ("Sandia", f"svg {ART}/watermelon.svg", "a watermelon, whole with a slice"),
    "apple": ("Manzana", "emoji noto 1F34E", "a red apple"),
    "pear": ("Pera", "emoji noto 1F350", "a green pear"),
    "orange": ("Naranja", "emoji noto 1F34A", "an orange"),
    "cherries": ("Cerezas", "emoji noto 1F352", "two red cherries"),
    "grapes": ("Uvas", "emoji noto 1F347", "a bunch of grapes"),
    "bananas": ("Platanos", f"svg {ART}/bananas.svg", "a bunch of bananas"),
    "pineapple": ("Pina", "emoji noto 1F34D", "a pineapple"),
}


def fruits(*pairs: tuple[str, str]) -> list[Subject]:
    return [fruit(key, ground) for key, ground in pairs]


def figures(*keys: str) -> list[Subject]:
    return [FIGURES[k] for k in keys]


def numerals(*digits: str) -> list[Subject]:
    return [NUMERALS[d] for d in digits]


# ------------------------------------------------------------------------------------------------ level data


@dataclass
class Level:
    number: int
    option_lefts: dict[str, int]        # design place of each option (series 1)
    copies: dict[str, str]              # model cell -> the option whose picture it copies
    rows: tuple[list[str], list[str]]   # per series: the option whose picture cells 1 to 4 show
    answers: tuple[list[str], list[str]]  # per series: the answer option of Pic11 to Pic14
    moves: dict[str, list[tuple[str, int, int]]]  # theme (or "*") -> (element, Left in series 1, in series 2)
    pictures: dict[str, list[Subject]]  # theme -> subjects of Pic1 to Pic4
    end_sounds: dict[str, str]          # theme -> end sound
    extra: tuple[str, str] | None = None  # the extra model cell that "Serie 2" uncovers, and the option it copies

    def moves_of(self, theme: str) -> list[tuple[str, int, int]]:
        return self.moves.get(theme, self.moves.get("*"))


DESIGN_ORDER = {"Pic4": 3480, "Pic2": 4680, "Pic3": 5880, "Pic1": 7080}
SHIFT_LEFT = [("Pic4", 3480, 7080), ("Pic2", 4680, 3480), ("Pic3", 5880, 4680), ("Pic1", 7080, 5880)]

LEVELS = [
    Level(
        number=1, option_lefts=DESIGN_ORDER, copies={"Pic6": "Pic4", "Pic7": "Pic1", "Pic8": "Pic4", "Pic9": "Pic4"},
        rows=(["Pic4", "Pic1", "Pic4", "Pic4"], ["Pic4", "Pic1", "Pic1", "Pic4"]),
        answers=(["Pic1", "Pic4", "Pic4", "Pic1"], ["Pic1", "Pic1", "Pic4", "Pic1"]), moves={"*": SHIFT_LEFT},
        pictures={"Figuras": figures("circle", "rectangle", "square", "triangle"),
                  "Frutas": fruits(("watermelon", "pale yellow"), ("apple", "light cyan"), ("pear", "deep pink"),
                                   ("orange", "deep pink")),
                  "Numeros": numerals("1", "2", "4", "3")},
        end_sounds={"Figuras": "Excelente.wav", "Frutas": "Excelente.wav", "Numeros": "Excelente.wav"},
        extra=("Pic10", "Pic1")),
    Level(
        number=2, option_lefts=DESIGN_ORDER, copies={"Pic6": "Pic1", "Pic7": "Pic2", "Pic8": "Pic1", "Pic9": "Pic2"},
        rows=(["Pic1", "Pic2", "Pic1", "Pic2"], ["Pic1", "Pic1", "Pic2", "Pic2"]),
        answers=(["Pic1", "Pic2", "Pic1", "Pic2"], ["Pic1", "Pic1", "Pic2", "Pic2"]),
        moves={"*": [("Pic7", 2280, 3480), ("Pic8", 3480, 2280)] + SHIFT_LEFT},
        pictures={"Figuras": figures("circle", "triangle", "square", "rectangle"),
                  "Frutas": fruits(("cherries", "green"), ("apple", "light blue"), ("pear", "blue"),
                                   ("orange", "pink")),
                  "Numeros": numerals("3", "1", "4", "2")},
        end_sounds={"Figuras": "Bieen.wav", "Frutas": "Bieen.wav", "Numeros": "Bieen.wav"}),
    Level(
        number=3, option_lefts=DESIGN_ORDER, copies={"Pic6": "Pic4", "Pic7": "Pic4", "Pic8": "Pic3", "Pic9": "Pic4"},
        rows=(["Pic4", "Pic4", "Pic3", "Pic4"], ["Pic3", "Pic4", "Pic4", "Pic4"]),
        answers=(["Pic4", "Pic3", "Pic4", "Pic4"], ["Pic3", "Pic4", "Pic4", "Pic4"]),
        moves={"*": [("Pic6", 1080, 3480), ("Pic8", 3480, 1080)] + SHIFT_LEFT},
        pictures={"Figuras": figures("triangle", "circle", "rectangle", "square"),
                  "Frutas": fruits(("cherries", "green"), ("apple", "light blue"), ("pear", "magenta"),
                                   ("orange", "magenta")),
                  "Numeros": numerals("1", "3", "4", "2")},
        end_sounds={"Figuras": "MuyBien.wav", "Frutas": "Bieen.wav", "Numeros": "Bieen.wav"}),
    Level(
        number=4, option_lefts={"Pic4": 3480, "Pic3": 4680, "Pic2": 5880, "Pic1": 7080},
        copies={"Pic6": "Pic1", "Pic7": "Pic1", "Pic8": "Pic2", "Pic9": "Pic1"},
        rows=(["Pic1", "Pic1", "Pic2", "Pic1"], ["Pic1", "Pic1", "Pic1", "Pic2"]),
        answers=(["Pic1", "Pic2", "Pic1", "Pic1"], ["Pic1", "Pic1", "Pic1", "Pic2"]),
        moves={"Figuras": [("Pic8", 3480, 4680), ("Pic9", 4680, 3480), ("Pic4", 3480, 3480), ("Pic3", 4680, 4680),
                           ("Pic2", 5880, 5880), ("Pic1", 7080, 7080)],
               "*": [("Pic8", 3480, 4680), ("Pic9", 4680, 3480), ("Pic4", 3480, 4680), ("Pic3", 4680, 5880),
                     ("Pic2", 5880, 3480), ("Pic1", 7080, 7080)]},
        pictures={"Figuras": figures("triangle", "square", "circle", "rectangle"),
                  "Frutas": fruits(("grapes", "magenta"), ("apple", "light cyan"), ("pear", "deep pink"),
                                   ("orange", "deep pink")),
                  "Numeros": numerals("4", "1", "2", "3")},
        end_sounds={"Figuras": "MuyBien.wav", "Frutas": "MuyBien.wav", "Numeros": "MuyBien.wav"}),
    Level(
        number=5, option_lefts=DESIGN_ORDER, copies={"Pic6": "Pic4", "Pic7": "Pic1", "Pic8": "Pic3", "Pic9": "Pic4"},
        rows=(["Pic4", "Pic1", "Pic3", "Pic4"], ["Pic4", "Pic4", "Pic3", "Pic1"]),
        answers=(["Pic1", "Pic3", "Pic4", "Pic1"], ["Pic4", "Pic4", "Pic3", "Pic1"]),
        moves={"*": [("Pic7", 2280, 4680), ("Pic9", 4680, 2280), ("Pic1", 7080, 5880), ("Pic2", 4680, 3480),
                     ("Pic3", 5880, 4680), ("Pic4", 3480, 7080)]},
        pictures={"Figuras": figures("triangle", "rectangle", "square", "circle"),
                  "Frutas": fruits(("watermelon", "pale yellow"), ("grapes", "magenta"), ("bananas", "orange"),
                                   ("pineapple", "light blue")),
                  "Numeros": numerals("3", "1", "4", "2")},
        end_sounds={"Figuras": "Excelente.wav", "Frutas": "MuyBien.wav", "Numeros": "MuyBien.wav"}),
    Level(
        number=6, option_lefts=DESIGN_ORDER, copies={"Pic6": "Pic3", "Pic7": "Pic2", "Pic8": "Pic1", "Pic9": "Pic4"},
        rows=(["Pic3", "Pic2", "Pic1", "Pic4"], ["Pic4", "Pic1", "Pic2", "Pic3"]),
        answers=(["Pic3", "Pic2", "Pic1", "Pic4"], ["Pic4", "Pic1", "Pic2", "Pic3"]),
        moves={"*": [("Pic6", 1080, 4680), ("Pic7", 2280, 3480), ("Pic8", 3480, 2280), ("Pic9", 4680, 1080),
                     ("Pic4", 3480, 7080), ("Pic2", 4680, 4680), ("Pic3", 5880, 3480), ("Pic1", 7080, 5880)]},
        pictures={"Figuras": figures("square", "rectangle", "triangle", "circle"),
                  "Frutas": fruits(("cherries", "green"), ("apple", "light blue"), ("pear", "blue"),
                                   ("orange", "pink")),
                  "Numeros": numerals("1", "3", "4", "2")},
        end_sounds={"Figuras": "Bieen.wav", "Frutas": "Excelente.wav", "Numeros": "Excelente.wav"}),
]


# ------------------------------------------------------------------------------------------------ checking


def design_left(level: Level, element: str) -> int:
    if element in level.option_lefts:
        return level.option_lefts[element]
    if level.extra and element == level.extra[0]:
        return CELL_LEFTS[2]
    return CELL_LEFTS[CELLS.index(element)]


def check_level(level: Level, theme: str) -> list[str]:
    """The tables of one level agree: moves start from the design places, and the model cells show the typed rows."""
    name = window_name(theme, level.number)
    faults = []
    moves = level.moves_of(theme)
    for element, first, _ in moves:
        if first != design_left(level, element):
            faults.append(f"{name}: {element} starts series 1 at {first}, its design place is "
                          f"{design_left(level, element)}")
    for series in (0, 1):
        lefts = {e: design_left(level, e) for e in OPTIONS + CELLS}
        for element, first, second in moves:
            lefts[element] = (first, second)[series]
        # The cell that shows at each place is the front-most visible one: the extra cell in series 2.
        shown = {}
        if level.extra and series == 1:
            shown[CELL_LEFTS[2]] = level.extra[1]
        for cell in CELLS:
            shown.setdefault(lefts[cell], level.copies[cell])
        row = [shown.get(left) for left in CELL_LEFTS]
        if row != level.rows[series]:
            faults.append(f"{name}: series {series + 1} shows {row}, the table says {level.rows[series]}")
        if sorted(lefts[o] for o in OPTIONS) != OPTION_LEFTS:
            faults.append(f"{name}: the options of series {series + 1} do not fill the four places")
    return faults


# ------------------------------------------------------------------------------------------------ writing


def ticks(theme: str, level: int) -> list[tuple[str, tuple[int, int, int, int]]]:
    """The two strokes of each gap's tick, first strokes Lin1k, second strokes Lin2k, gap by gap."""
    out = []
    shift = SHIFTED_TICKS.get((theme, level), 0)
    for k, gap_left in enumerate(GAP_LEFTS, 1):
        left = gap_left + shift
        out.append((f"Lin1{k}", (left + 240, 3720, left + 480, 3840)))
        out.append((f"Lin2{k}", (left + 720, 3120, left + 480, 3840)))
    return out


def window_form(level: Level, theme: str) -> str:
    n = level.number
    name = window_name(theme, n)
    caption = f"Identificar Patrones {THEME_WORD[theme]} {LEVEL_NUMERAL[n]}"
    if (theme, n) in TRAILING_BLANK:
        caption += " "
    out = design(f"A pattern series of {THEME_SUBJECT[theme]}, level {n}.", "patterns")
    window = [("Caption", quoted(caption)), ("ClientSize", f"{CLIENT[0]}, {CLIENT[1]}"), ("BackColor", WINDOW_BACK)]
    if n < 6:
        window.append(("Next", window_name(theme, n + 1)))
    if n > 1:
        window.append(("Previous", window_name(theme, n - 1)))
    out.block(f"Window {name}", window)

    moves = level.moves_of(theme)
    engine = [("Theme", theme), ("Level", str(n)),
              ("Answers1", ", ".join(level.answers[0])), ("Answers2", ", ".join(level.answers[1])),
              ("Moved", ", ".join(e for e, _, _ in moves)),
              ("Series2", ", ".join(f"{second} {ROW_TOP if e in CELLS else OPTION_TOP}" for e, _, second in moves))]
    if level.extra:
        engine.append(("ExtraCell", level.extra[0]))
    engine.append(("EndSound", quoted(level.end_sounds[theme])))
    out.block("Engine Pattern", engine)

    title = (7450, 730) if theme == "Numeros" else (7455, 735)
    out.block("Label Label3", [("Place", place(*TITLE_AT, *title)), ("Caption", quoted("Identificar Patrones")),
                               ("BackColor", "&H00FF8080"), ("ForeColor", "&H00C000C0"),
                               ("Font", '"Arial", 26.25, bold'), ("Alignment", "2"), ("BorderStyle", "1")])

    files = {o: f"{s.file}.gif" for o, s in zip(OPTIONS, level.pictures[theme])}

    def picture_box(element: str, left: int, top: int, file: str):
        out.block(f"PictureBox {element}", [("Place", place(left, top, *BOX)),
                                            ("Picture", f"{file} GIF {PICTURE[0]}x{PICTURE[1]}"),
                                            ("AutoSize", "True"), ("DragMode", "1")]
                  + ([("Visible", "False")] if level.extra and element == level.extra[0] else []))

    for option in OPTIONS:
        picture_box(option, level.option_lefts[option], OPTION_TOP, files[option])
    # The extra cell lies in front of the model cell it covers.
    if level.extra:
        picture_box(level.extra[0], CELL_LEFTS[2], ROW_TOP, files[level.extra[1]])
    for cell, left in zip(CELLS, CELL_LEFTS):
        picture_box(cell, left, ROW_TOP, files[level.copies[cell]])
    for gap, left in zip(GAPS, GAP_LEFTS):
        out.block(f"PictureBox {gap}", [("Place", place(left, ROW_TOP, *GAP)), ("BackColor", WINDOW_BACK)])
    for line, points in ticks(theme, n):
        out.block(f"Line {line}", [("Points", ", ".join(map(str, points))), ("BorderColor", TICK_COLOUR),
                                   ("BorderWidth", "10"), ("Visible", "False")])

    out.add(button("SerieII", 240, 8160, "Serie 2"))
    if n > 1:
        out.add(button("CmdRetroceder", 1560, 8160))
    if n < 6:
        out.add(button("CmdAvanzar", 2880, 8160, "Avanzar al Siguiente"))
    out.add(button("CmdVolver", 9960, 7560), button("CmdSalir", 9960, 8160))
    return out.text()


def manifest_rows() -> list[str]:
    rows = []
    for level in LEVELS:
        for theme in THEMES:
            name = window_name(theme, level.number)
            rows.append("")
            rows.append(f"# {name}: the options Pic1 to Pic4; the model cells show the same files")
            for option, s in zip(OPTIONS, level.pictures[theme]):
                rows.append(picture_row(f"designs/{name}/{s.file}.gif", "GIF", *PICTURE, s.recipe, s.ground, s.options,
                                        f"{option}: {s.words}"))
    return rows


# ------------------------------------------------------------------------------------------------ main


def build() -> dict[str, str]:
    faults = [f for level in LEVELS for theme in THEMES for f in check_level(level, theme)]
    if faults:
        raise DataError(*faults)
    files = {}
    for level in LEVELS:
        for theme in THEMES:
            name = window_name(theme, level.number)
            files[f"designs/{name}/{name}.form"] = window_form(level, theme)
    files["tools/pictures/manifests/patterns.tsv"] = manifest("the pattern series", "patterns", manifest_rows())
    return files


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
