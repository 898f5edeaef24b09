#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the seventeen jigsaw puzzle windows, and of the size game that runs on the same engine, from
the compact level data below.

For every window it writes designs/<Window>/<Window>.form. It also writes what the pictures of those windows are
made from: the rows of tools/pictures/manifests/puzzles.tsv (each animal piece is a cell of one drawing of that
animal, cut at the piece's own pixel size) and the guide drawings tools/pictures/art/puzzles/<animal>-guide-<n>.svg
(the animal's drawing with thin lines where that window cuts it). The pictures themselves are then made by
tools/pictures/generate.py:

    python3 tools/designs/puzzles.py
    python3 tools/pictures/generate.py Rompecabezas
    python3 tools/designs/puzzles.py --check   # write nothing; exit 1 if a committed file differs

Only the standard library is used; files are written only when their text changes.
"""

from __future__ import annotations

import sys
from dataclasses import dataclass, field

from formwriter import REPO, button, design, ext, flag, manifest, natural_size, picture_row, place, quoted, run

ART = "tools/pictures/art/puzzles"

WINDOW_BACK = "&H00C0C0FF"
SLOT_BACK = "&H008080FF"
TITLE_STYLE = [("BackColor", "&H00FF8080"), ("ForeColor", "&H00C000C0"), ("Font", '"Arial", 26.25, bold'),
               ("Alignment", "2"), ("BorderStyle", "1")]

BUTTON_CAPTIONS = {
    "CmdRevolver": "Revolver",
    "CmdVolver": "Volver a Comenzar",
    "CmdSalir": "Salir",
    "CmdAvanzar": "Avanzar al Siguiente",
    "CmdRetroceder": "Retroceder al Anterior",
}


# ------------------------------------------------------------------------------------------------ the drawings


@dataclass(frozen=True)
class Animal:
    key: str      # file stem of the drawing under tools/pictures/art/puzzles/
    name: str     # for the picture subjects
    ground: str   # the drawing's own ground colour
    view: tuple[int, int]  # the drawing's viewBox size


SNAIL = Animal("snail", "snail", "#BFE6FF", (430, 387))
ELEPHANT = Animal("elephant", "elephant", "#FF00FF", (440, 400))
LION = Animal("lion", "lion", "#FF00FF", (430, 386))
BIRD = Animal("bird", "bird", "#C8FFFF", (430, 386))
DOG = Animal("dog", "dog", "#FF00FF", (430, 357))


# ------------------------------------------------------------------------------------------------ level data


@dataclass(frozen=True)
class Guide:
    """The guide picture box of a window."""
    left: int
    top: int
    picture: tuple[int, int]             # its picture's pixels
    size: tuple[int, int] | None = None  # Width and Height; None: sized to its picture (AutoSize)

    def place(self) -> tuple[int, int, int, int]:
        return self.left, self.top, *(self.size or natural_size(*self.picture))


@dataclass
class Piece:
    left: int
    top: int
    width: int   # picture pixels
    height: int
    subject: str
    fmt: str = "GIF"
    design: tuple[int, int] | None = None  # design place when it is not the home place


@dataclass
class Window:
    name: str
    caption: str
    client: tuple[int, int]
    title_at: tuple[int, int]
    buttons: list[tuple[str, int, int]]  # in design order; a name ending in "-" is hidden at design
    ocultar: str                         # caption of CmdOcultar
    pieces: list[Piece]
    slots: list[tuple[int, int, int, int]]  # slot k of piece k
    guide: Guide
    animal: Animal
    columns: list[list[int]]  # the cut: columns from left to right, each its piece numbers from top to bottom
    order: list[str] = field(default_factory=list)  # sections: title, guide, buttons, pieces, slots
    slot_order: list[int] | None = None  # design order of the slots (piece numbers), else 1..N
    slot_prefix: str = "Pic1"
    guide_name: str = "Picture1"
    # The level data of the engine; filled in below, by size and chain.
    revolver: list[tuple[int, int]] = field(default_factory=list)  # where "Revolver" puts piece k
    guide_click_hides: bool = False
    end_sound: str = ""
    next: str | None = None
    previous: str | None = None


def pieces(places, sizes, subjects, fmts=None):
    fmts = fmts or ["GIF"] * len(places)
    return [Piece(l, t, w, h, s, f) for (l, t), (w, h), s, f in zip(places, sizes, subjects, fmts)]


HOME4 = [(120, 4920), (10080, 4920), (10080, 1800), (120, 1800)]
HOME6 = [(3960, 7320), (10080, 4440), (10080, 1320), (260, 1320), (240, 4440), (6360, 7320)]
HOME9 = [(2640, 7800), (240, 3480), (7680, 7800), (240, 1200), (5160, 7800), (10080, 5760), (240, 5760),
         (10080, 3480), (10080, 1200)]
HOME6_DOG = [(3960, 7440), (240, 4800), (10080, 1800), (240, 1800), (6480, 7440), (10080, 4800)]
HOME9_DOG = [(2640, 7600), (240, 3480), (7680, 7600), (240, 1200), (5160, 7600), (9960, 5760), (240, 5760),
             (9960, 3480), (9960, 1200)]

COLS4 = [[3, 4], [1, 2]]
COLS6 = [[5, 6], [3, 4], [1, 2]]
COLS9 = [[7, 8, 9], [4, 5, 6], [1, 2, 3]]
COLS12 = [[12, 11, 10], [7, 8, 9], [6, 5, 4], [1, 2, 3]]

BUTTONS4 = {"CmdOcultar": (2640, 9600), "CmdRetroceder": (3960, 9600), "CmdAvanzar": (5280, 9600),
            "CmdRevolver": (12000, 8400), "CmdVolver": (12000, 9000), "CmdSalir": (12000, 9600)}
BUTTONS6 = {"CmdRevolver": (2640, 9120), "CmdOcultar": (2640, 9720), "CmdRetroceder": (9720, 9120),
            "CmdAvanzar": (11040, 9120), "CmdVolver": (9720, 9720), "CmdSalir": (11040, 9720)}
BUTTONS9 = {"CmdOcultar": (2640, 9960), "CmdRetroceder": (3960, 9960), "CmdAvanzar": (5280, 9960),
            "CmdRevolver": (11160, 8760), "CmdVolver": (11160, 9360), "CmdSalir": (11160, 9960)}


def buttons(places, names):
    return [(n, *places[n.rstrip("-")]) for n in names]


SNAIL_ORDER = ["title", "guide", "buttons", "pieces", "slots"]
ELEPHANT_ORDER = ["title", "pieces", "slots", "guide", "buttons"]
ANIMAL_ORDER = ["title", "slots", "guide", "pieces", "buttons"]

GUIDE_BIG = Guide(left=240, top=8040, picture=(150, 135))
GUIDE_DOG = Guide(left=240, top=8040, picture=(150, 125))
GUIDE_9 = Guide(left=240, top=8040, picture=(150, 135), size=(2175, 2055))


def grid_slots(cols_left, rows_top, width, height, columns):
    """Slots on a grid of equal cells: columns from left to right, each with its piece numbers top to bottom."""
    out = {}
    for c, col in enumerate(columns):
        for r, k in enumerate(col):
            out[k] = (cols_left[c], rows_top[r], width, height)
    return [out[k] for k in sorted(out)]


WINDOWS: list[Window] = []

# ---- snail
WINDOWS.append(Window(
    name="RompecabezasCaracol4P", caption="Rompecabezas de Animales (Caracol 4 piezas)", client=(13500, 10245),
    title_at=(1680, 240),
    buttons=buttons(BUTTONS4, ["CmdOcultar", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    ocultar="Ocultar Guía",
    pieces=pieces(
        places=HOME4, sizes=[(214, 195), (214, 191), (215, 195), (215, 191)],
        subjects=["top right: the tulip's flower, the small snail's shell",
                  "bottom right: the big snail's head and the front of its shell, the puddle",
                  "top left: the stem, the leaf with the ladybird, the small snail's head",
                  "bottom left: the foot of the stem, the spiral shell, the puddle"]),
    slots=[(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)],
    guide=GUIDE_BIG, animal=SNAIL, columns=COLS4, order=SNAIL_ORDER))
WINDOWS.append(Window(
    name="RompecabezasCaracol6P", caption="Rompecabezas de Animales (Caracol 6 piezas) ", client=(12495, 10350),
    title_at=(1200, 160),
    buttons=buttons(BUTTONS6, ["CmdRevolver", "CmdOcultar", "CmdVolver", "CmdAvanzar", "CmdSalir"]),
    ocultar="Ocultar Guía",
    pieces=pieces(
        places=HOME6, sizes=[(149, 193), (148, 193), (136, 195), (136, 193), (143, 195), (144, 193)],
        subjects=["right column, top: the tips of the tulip's petals",
                  "right column, bottom: the big snail's head and body, the puddle",
                  "middle column, top: the tulip's flower, the small snail",
                  "middle column, bottom: the spiral shell",
                  "left column, top: the curve of the stem, the leaf with the ladybird",
                  "left column, bottom: the foot of the stem, the puddle, the back of the shell"]),
    slots=[(7260, 1260, 2280, 2975), (7260, 4220, 2280, 2955), (5160, 1260, 2100, 2985), (5160, 4220, 2100, 2955),
           (2950, 1260, 2205, 2985), (2950, 4220, 2210, 2955)], guide=GUIDE_BIG, animal=SNAIL, columns=COLS6,
    order=SNAIL_ORDER))
WINDOWS.append(Window(
    name="RompecabezasCaracol9P", caption="Rompecabezas de Animales (Caracol 9 Piezas) ", client=(12555, 10560),
    title_at=(1300, 160),
    buttons=buttons(BUTTONS9, ["CmdOcultar", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    ocultar="Ocultar Muestra",
    pieces=pieces(
        places=HOME9,
        sizes=[(142, 129), (143, 130), (143, 127), (140, 129), (140, 130), (139, 127), (147, 128), (147, 131),
               (147, 127)],
        subjects=["right column, top: the tips of the tulip's petals",
                  "right column, middle: the big snail's antennae and eyes",
                  "right column, bottom: the big snail's lips and body, the puddle",
                  "middle column, top: the tulip's flower",
                  "middle column, middle: the small snail on the top of the big shell",
                  "middle column, bottom: the lower spiral shell, the puddle",
                  "left column, top: the top of the stem's curve",
                  "left column, middle: the stem, the leaf with the ladybird",
                  "left column, bottom: the foot of the stem, the puddle, the back of the shell"]),
    slots=[(7290, 1500, 2200, 1995), (7290, 3480, 2205, 2010), (7290, 5480, 2205, 1965), (5140, 1500, 2160, 1995),
           (5140, 3480, 2160, 2010), (5140, 5480, 2145, 1965), (2880, 1500, 2265, 1980), (2880, 3480, 2265, 2025),
           (2880, 5480, 2265, 1965)], guide=GUIDE_9, animal=SNAIL, columns=COLS9, order=SNAIL_ORDER))

# ---- elephant
WINDOWS.append(Window(
    name="RompecabezasElefante4P", caption="Rompecabezas de Animales (4 piezas) ", client=(13500, 10245),
    title_at=(1680, 240),
    buttons=buttons(BUTTONS4, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    ocultar="Ocultar Guía",
    pieces=pieces(
        places=HOME4, sizes=[(214, 193), (215, 193), (215, 193), (215, 193)],
        subjects=["top right: rear of the big ear, back and tail", "bottom right: belly and hind legs",
                  "top left: head with the eye, the far ear and most of the big ear",
                  "bottom left: trunk, tusk and front legs"]),
    slots=[(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)],
    guide=GUIDE_BIG, animal=ELEPHANT, columns=COLS4, order=ELEPHANT_ORDER))
WINDOWS.append(Window(
    name="RompecabezasElefante6P", caption="Rompecabezas de Animales (Elefante 6 piezas)", client=(12495, 10350),
    title_at=(1200, 140),
    buttons=buttons(BUTTONS6, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    ocultar="Ocultar Guía",
    pieces=pieces(
        places=HOME6, sizes=[(145, 193), (146, 193), (139, 193), (138, 194), (144, 193), (144, 194)],
        subjects=["top right: back, rump and tail", "bottom right: hind legs", "top middle: the big ear",
                  "bottom middle: belly, near front leg and the far legs", "top left: forehead, far ear and eye",
                  "bottom left: trunk and tusk"]),
    slots=[(7290, 1260, 2240, 2955), (7290, 4200, 2240, 2970), (5160, 1260, 2140, 2955), (5160, 4200, 2140, 2970),
           (2950, 1260, 2220, 2955), (2950, 4200, 2220, 2970)], guide=GUIDE_BIG, animal=ELEPHANT, columns=COLS6,
    order=ELEPHANT_ORDER))
WINDOWS.append(Window(
    name="RompecabezasElefante9P", caption="Rompecabezas de Animales (9 Piezas) ", client=(12555, 10560),
    title_at=(1300, 160),
    buttons=buttons(BUTTONS9, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    ocultar="Ocultar Muestra",
    pieces=pieces(
        places=HOME9, sizes=[(149, 137)] * 9,
        subjects=["right column, top: back", "right column, middle: rump and tail", "right column, bottom: hind legs",
                  "middle column, top: top of the big ear", "centre: lower part of the ear and the shoulder",
                  "middle column, bottom: front legs", "left column, top: top of the head and far ear",
                  "left column, middle: eye, mouth and tusk", "left column, bottom: end of the trunk"]),
    slots=grid_slots([2880, 5140, 7410], [1440, 3480, 5535], 2280, 2080, COLS9), guide=GUIDE_9, animal=ELEPHANT,
    columns=COLS9, order=ELEPHANT_ORDER))
WINDOWS.append(Window(
    name="RompecabezasElefante12P", caption="Rompecabezas de Animales (Elefante 12 Piezas) ", client=(12885, 10110),
    title_at=(1300, 165),
    buttons=[("CmdOcultar", 2400, 9480), ("CmdRevolver", 11400, 8880), ("CmdVolver", 9960, 9480),
             ("CmdSalir", 11400, 9480), ("CmdRetroceder-", 9960, 8280), ("CmdAvanzar-", 9960, 8880)],
    ocultar="Ocultar Muestra",
    pieces=pieces(
        places=[(5880, 7800), (7320, 3240), (7320, 5520), (9120, 1080), (9120, 3270), (9120, 5520), (4080, 7800),
                (10920, 3240), (10920, 5520), (7300, 1080), (10920, 1000), (7680, 7800)],
        sizes=[(112, 135), (112, 138), (112, 132), (112, 132), (109, 136), (111, 135), (110, 135), (110, 138),
               (111, 132), (114, 131), (114, 138), (115, 135)],
        subjects=["back and top of the rump", "rump and tail", "hind leg", "belly with the two far legs",
                  "middle of the body behind the ear", "rear edge of the big ear and start of the back",
                  "top of the head and of the big ear", "lower part of the ear, cheek and root of the trunk",
                  "front leg", "end of the trunk", "eye, mouth, tusk and upper trunk", "far ear and forehead"]),
    slots=[(5400, 1440, 1740, 2085), (5400, 3500, 1740, 2130), (5400, 5620, 1740, 2040), (3700, 5620, 1740, 2040),
           (3700, 3520, 1695, 2100), (3700, 1440, 1725, 2080), (2000, 1440, 1710, 2080), (2000, 3480, 1710, 2130),
           (2000, 5620, 1720, 2040), (250, 5620, 1770, 2025), (250, 3480, 1770, 2130), (250, 1440, 1785, 2080)],
    guide=Guide(left=120, top=7800, picture=(150, 135), size=(2175, 2055)), animal=ELEPHANT, columns=COLS12,
    order=ELEPHANT_ORDER, slot_prefix="PicR", guide_name="PicMuestra"))


# ---- lion, bird and dog
def animal_window(name, caption, size, title_at, hidden_next, ocultar, piece_list, slots, slot_order, guide,
                  animal, columns):
    places = {4: BUTTONS4, 6: BUTTONS6, 9: BUTTONS9}[size]
    names = {4: ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"],
             6: ["CmdRevolver", "CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdVolver", "CmdSalir"],
             9: ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]}[size]
    if hidden_next:
        names = [n + "-" if n == "CmdAvanzar" else n for n in names]
    client = {4: (13500, 10245), 6: (12495, 10350), 9: (12555, 10560)}[size]
    return Window(
        name=name, caption=caption, client=client, title_at=title_at, buttons=buttons(places, names), ocultar=ocultar,
        pieces=piece_list, slots=slots, guide=guide, animal=animal, columns=columns, order=ANIMAL_ORDER,
        slot_order=slot_order)


SLOTS4 = [(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)]
SLOTS4_DOG = [(6740, 1950, 3270, 2740), (6720, 4680, 3270, 2740), (3480, 1950, 3270, 2740),
              (3480, 4680, 3270, 2740)]
ORDER4 = [3, 1, 4, 2]
ORDER6 = [5, 3, 1, 6, 4, 2]

WINDOWS.append(animal_window(
    name="RompecabezasLeon4P", caption="Rompecabezas de Animales (Leon 4 piezas)", size=4, title_at=(1680, 240),
    hidden_next=False, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME4, sizes=[(216, 195), (216, 191), (214, 195), (214, 191)],
        subjects=["top right: the back and the raised tail", "bottom right: the belly and the hind legs",
                  "top left: the head and the mane", "bottom left: the lower mane and the front legs"]),
    slots=SLOTS4, slot_order=ORDER4, guide=GUIDE_BIG, animal=LION, columns=COLS4))
WINDOWS.append(animal_window(
    name="RompecabezasPajaro4P", caption="Rompecabezas de Animales (Pajaro 4 piezas) ", size=4, title_at=(1680, 240),
    hidden_next=False, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME4, sizes=[(214, 194), (215, 193), (214, 194), (216, 193)],
        subjects=["top right: the raised wing", "bottom right: the tail and one foot",
                  "top left: the head with the open beak", "bottom left: the breast and one foot"]), slots=SLOTS4,
    slot_order=ORDER4, guide=GUIDE_BIG, animal=BIRD, columns=COLS4))
WINDOWS.append(animal_window(
    name="RompecabezasPerro4P", caption="Rompecabezas de Animales (Perro 4 piezas) ", size=4, title_at=(1680, 240),
    hidden_next=True, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME4, sizes=[(214, 178), (213, 178), (214, 179), (215, 179)],
        subjects=["top right: the head with the blue collar", "bottom right: the chest and the front legs",
                  "top left: the back and the fringe of the ear", "bottom left: the tail and the hind legs"]),
    slots=SLOTS4_DOG, slot_order=ORDER4, guide=GUIDE_DOG, animal=DOG, columns=COLS4))

SLOTS6_LION = [(7240, 1260, 2280, 2975), (7240, 4200, 2280, 2955), (5160, 1260, 2100, 2985),
               (5160, 4200, 2100, 2955), (2980, 1260, 2205, 2985), (2980, 4200, 2210, 2955)]
SLOTS6_BIRD = [(7230, 1260, 2280, 2975), (7230, 4200, 2280, 2955), (5160, 1260, 2100, 2985),
               (5160, 4200, 2100, 2955), (2980, 1260, 2205, 2985), (2980, 4200, 2210, 2955)]
SLOTS6_DOG = [(7300, 1680, 2220, 2745), (7300, 4400, 2220, 2745), (5160, 1680, 2190, 2745),
              (5160, 4400, 2200, 2745), (3000, 1680, 2200, 2730), (3000, 4400, 2200, 2745)]

WINDOWS.append(animal_window(
    name="RompecabezasLeon6P", caption="Rompecabezas de Animales (Leon 6 piezas)", size=6, title_at=(1200, 165),
    hidden_next=False, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME6, sizes=[(148, 194), (148, 192), (139, 195), (139, 193), (142, 194), (144, 192)],
        subjects=["top right: the tail", "bottom right: the belly and a hind leg",
                  "top middle: the right of the head with an ear", "bottom middle: the chest and a front leg",
                  "top left: the face and the left of the mane", "bottom left: the lower mane and a front paw"]),
    slots=SLOTS6_LION, slot_order=ORDER6, guide=GUIDE_BIG, animal=LION, columns=COLS6))
WINDOWS.append(animal_window(
    name="RompecabezasPajaro6P", caption="Rompecabezas de Animales (Pajaro 6 piezas)", size=6, title_at=(1200, 140),
    hidden_next=False, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME6, sizes=[(146, 194), (147, 194), (138, 194), (138, 194), (145, 194), (145, 193)],
        subjects=["top right: the tip of the wing", "bottom right: the tail",
                  "top middle: the back and the base of the wing", "bottom middle: the belly and the feet",
                  "top left: the head with the open beak", "bottom left: the front of the breast"]),
    slots=SLOTS6_BIRD, slot_order=ORDER6, guide=GUIDE_BIG, animal=BIRD, columns=COLS6))
dog6 = pieces(
    places=HOME6_DOG, sizes=[(144, 179), (144, 179), (142, 179), (143, 179), (143, 178), (143, 179)],
    subjects=["top right: the face with the blue collar", "bottom right: a front leg",
              "top middle: the ear and the top of the back", "bottom middle: the belly and two legs",
              "top left: the top of the rump, mostly ground", "bottom left: the tail and a hind leg"])
dog6[1].design = (10080, 4800)  # the design has Pic2 and Pic6 each at the other's home
dog6[5].design = (240, 4800)
WINDOWS.append(animal_window(
    name="RompecabezasPerro6P", caption="Rompecabezas de Animales (Perro 6 piezas)", size=6, title_at=(1200, 240),
    hidden_next=True, ocultar="Ocultar Guía", piece_list=dog6, slots=SLOTS6_DOG, slot_order=ORDER6, guide=GUIDE_DOG,
    animal=DOG, columns=COLS6))


WINDOWS.append(animal_window(
    name="RompecabezasLeon9P", caption="Rompecabezas de Animales (Leon 9 Piezas)", size=9, title_at=(1300, 160),
    hidden_next=False, ocultar="Ocultar Muestra",
    piece_list=pieces(
        places=HOME9,
        sizes=[(145, 132), (145, 129), (146, 124), (138, 131), (138, 129), (138, 125), (144, 132), (144, 129),
               (145, 125)],
        subjects=["right column, top: the tuft of the tail",
                  "right column, middle: the back and the curve of the tail",
                  "right column, bottom: the hind legs", "middle column, top: the top of the mane with the right ear",
                  "centre: the right side of the mane and the start of the back",
                  "middle column, bottom: the front legs",
                  "left column, top: the top of the mane with the left ear",
                  "left column, middle: the face (eye, nose, smile) framed by the mane",
                  "left column, bottom: the tip of a front paw, mostly background"]),
    slots=[(7260, 1500, 2230, 2040), (7260, 3480, 2230, 2000), (7260, 5460, 2240, 1930), (5140, 1500, 2130, 2020),
           (5140, 3480, 2130, 2000), (5140, 5460, 2130, 1930), (2920, 1500, 2230, 2040), (2920, 3480, 2230, 2000),
           (2920, 5460, 2235, 1930)], slot_order=None, guide=GUIDE_BIG, animal=LION, columns=COLS9))
WINDOWS.append(animal_window(
    name="RompecabezasPajaro9P", caption="Rompecabezas de Animales (Pajaro 9 Piezas)", size=9, title_at=(1300, 160),
    hidden_next=False, ocultar="Ocultar Muestra",
    piece_list=pieces(
        places=HOME9,
        sizes=[(145, 133), (146, 127), (146, 125), (137, 133), (137, 126), (139, 126), (145, 133), (147, 126),
               (146, 125)],
        subjects=["right column, top: the top of the right wing",
                  "right column, middle: the end of the right wing and the start of the tail",
                  "right column, bottom: the tail", "middle column, top: the top of the left wing",
                  "centre: the wings over the blue body", "middle column, bottom: the feet and the belly",
                  "left column, top: the upper beak and the head with the eye",
                  "left column, middle: the lower beak and the neck",
                  "left column, bottom: the edge of the belly, mostly background"]),
    slots=[(7260, 1460, 2230, 2040), (7260, 3480, 2230, 1950), (7260, 5420, 2240, 1935), (5140, 1460, 2130, 2050),
           (5140, 3480, 2130, 1950), (5140, 5420, 2130, 1935), (2920, 1460, 2230, 2050), (2920, 3480, 2230, 1950),
           (2920, 5420, 2235, 1935)], slot_order=None, guide=GUIDE_BIG, animal=BIRD, columns=COLS9))
WINDOWS.append(animal_window(
    name="RompecabezasPerro9P", caption="Rompecabezas de Animales (Perro 9 piezas)", size=9, title_at=(1300, 160),
    hidden_next=True, ocultar="Ocultar Guía",
    piece_list=pieces(
        places=HOME9_DOG,
        sizes=[(144, 118), (145, 115), (144, 122), (141, 117), (141, 115), (140, 123), (144, 118),
               (144, 115), (144, 123)],
        subjects=["right column, top: the head with the eye and the nose",
                  "right column, middle: the chin and the collar",
                  "right column, bottom: the tip of a front paw, mostly background", "middle column, top: the ear",
                  "centre: the back and the collar", "middle column, bottom: the legs",
                  "left column, top: background only", "left column, middle: the tail and the rump",
                  "left column, bottom: a hind leg and the tip of the tail"],
        fmts=["GIF", "BMP", "GIF", "GIF", "GIF", "GIF", "JPEG", "GIF", "GIF"]),
    slots=[(7300, 1700, 2220, 1830), (7300, 3480, 2220, 1785), (7300, 5250, 2220, 1900), (5140, 1700, 2175, 1830),
           (5140, 3480, 2175, 1785), (5140, 5250, 2175, 1900), (2980, 1700, 2220, 1830), (2980, 3480, 2220, 1785),
           (2980, 5250, 2220, 1900)], slot_order=None, guide=GUIDE_DOG, animal=DOG, columns=COLS9))

# ---- the level data: "Revolver" places (the home places shared out anew), end sounds and chains

REVOLVER = {
    4: [(120, 1800), (10080, 1800), (10080, 4920), (120, 4920)],
    6: [(260, 1320), (3960, 7320), (10080, 4440), (240, 4440), (6360, 7320), (10080, 1320)],
    9: [(240, 3480), (7680, 7800), (240, 5760), (240, 1200), (10080, 5760), (10080, 1200), (2640, 7800),
        (5160, 7800), (10080, 3480)],
    12: [(9120, 1080), (10920, 3240), (10920, 5520), (10920, 1000), (5880, 7800), (4080, 7800), (7300, 1080),
         (7680, 7800), (9120, 5520), (7320, 3240), (9120, 3270), (7320, 5520)],
}
REVOLVER_DOG = {
    6: [(240, 1800), (3960, 7440), (10080, 4800), (6480, 7440), (240, 4800), (10080, 1800)],
    9: [(240, 3480), (7680, 7600), (240, 5760), (240, 1200), (9960, 5760), (9960, 1200), (2640, 7600),
        (5160, 7600), (9960, 3480)],
}
END_SOUND = {4: "Biennn.wav", 6: "Biennn.wav", 9: "MuyBien.wav", 12: "Excelente.wav"}
CHAIN = ["Caracol", "Elefante", "Leon", "Pajaro", "Perro"]  # the chain of each size of 4, 6 and 9 pieces


def level_data() -> None:
    by_name = {w.name: w for w in WINDOWS}
    for w in WINDOWS:
        n = len(w.pieces)
        dog = w.animal is DOG
        w.revolver = (REVOLVER_DOG if dog and n in REVOLVER_DOG else REVOLVER)[n]
        w.end_sound = END_SOUND[n]
        w.guide_click_hides = n == 9 and not dog
    for n in (4, 6, 9):
        names = [f"Rompecabezas{animal}{n}P" for animal in CHAIN]
        for before, after in zip(names, names[1:]):
            by_name[before].next = after
            by_name[after].previous = before


level_data()

# ---- figures: fifteen coloured pieces, each dragged into the cell of its size


@dataclass(frozen=True)
class FigurePiece:
    place: tuple[int, int, int, int]  # the piece's Left, Top, Width, Height
    back: str                         # its BackColor
    picture: tuple[int, int]          # its picture's pixels
    autosize: bool
    drawing: str                      # a colour ("#FF00FF"), or the pattern of PATTERNS the picture is cut from
    words: str                        # the drawing in words, for the picture's subject
    slot: tuple[int, int, int, int]   # the cell it goes into


FIGURES = [
    FigurePiece(place=(6120, 5400, 390, 2740), back="&H00800000", picture=(22, 194), autosize=False,
                drawing="checker-blue", words="blue, checkered", slot=(2400, 1350, 390, 2800)),
    FigurePiece(place=(8880, 8160, 390, 580), back="&H00C0FFFF", picture=(23, 37), autosize=False,
                drawing="#FFFFC0", words="pale yellow", slot=(2400, 4150, 390, 580)),
    FigurePiece(place=(6720, 7680, 1740, 590), back="&H00FF8080", picture=(112, 46), autosize=False,
                drawing="checker-violet", words="violet, checkered", slot=(2780, 1350, 1740, 590)),
    FigurePiece(place=(120, 5160, 615, 2055), back="&H00004080", picture=(40, 137), autosize=False,
                drawing="checker-brown", words="brown, checkered", slot=(2780, 1920, 650, 1995)),
    FigurePiece(place=(5040, 6600, 640, 820), back="&H008080FF", picture=(39, 53), autosize=False,
                drawing="#FF8080", words="salmon pink", slot=(2780, 3915, 640, 820)),
    FigurePiece(place=(600, 7560, 1080, 1095), back="&H00FF00FF", picture=(68, 69), autosize=True,
                drawing="#FF00FF", words="magenta", slot=(3420, 1920, 1080, 1080)),
    FigurePiece(place=(3120, 6600, 1100, 1740), back="&H00FFC0FF", picture=(70, 113), autosize=False,
                drawing="#FFC0FF", words="light pink", slot=(3400, 3000, 1100, 1740)),
    FigurePiece(place=(8760, 5760, 1030, 2205), back="&H000080FF", picture=(65, 143), autosize=True,
                drawing="texture-orange", words="orange, textured", slot=(4500, 1350, 1030, 2170)),
    FigurePiece(place=(4440, 6840, 315, 1245), back="&H00C0FFC0", picture=(19, 79), autosize=False,
                drawing="#C0FFC0", words="pale green", slot=(4500, 3520, 315, 1220)),
    FigurePiece(place=(5040, 7560, 765, 720), back="&H00008000", picture=(47, 44), autosize=True,
                drawing="checker-green", words="green, checkered", slot=(4800, 3520, 720, 720)),
    FigurePiece(place=(3480, 8400, 4170, 495), back="&H00FFFF00", picture=(274, 29), autosize=True,
                drawing="#00FFFF", words="cyan", slot=(4810, 4250, 4170, 495)),
    FigurePiece(place=(3360, 5400, 2415, 1155), back="&H000000FF", picture=(161, 79), autosize=False,
                drawing="#FF0000", words="red", slot=(5520, 1350, 2400, 1215)),
    FigurePiece(place=(840, 5640, 680, 1760), back="&H00FF0000", picture=(44, 142), autosize=False,
                drawing="#0000FF", words="blue", slot=(5520, 2520, 660, 1720)),
    FigurePiece(place=(6720, 5640, 1770, 1750), back="&H0000FFFF", picture=(114, 113), autosize=True,
                drawing="#FFFF00", words="yellow", slot=(6160, 2520, 1750, 1750)),
    FigurePiece(place=(1800, 5520, 1070, 2900), back="&H0000FF00", picture=(80, 208), autosize=False,
                drawing="#00FF00", words="bright green", slot=(7920, 1350, 1070, 2900)),
]

# ---- the size game, DiferenciaDeTamaños: ten plain rectangles, each dragged into the empty box of its size. It is the
# puzzle rule itself (slot k takes piece k alone, a right drop hides the piece), with no guide, no "Revolver" and no
# chain, and pieces that never leave their design places.


@dataclass(frozen=True)
class SizePiece:
    place: tuple[int, int, int, int]  # the piece's Left, Top, Width, Height as designed
    picture: tuple[int, int]          # its picture's pixels
    colour: str
    outlined: bool                    # a black outline 2 pixels wide
    words: str                        # what it is, for the picture's subject
    slot: tuple[int, int, int, int]   # the box it goes into


SIZES = [
    SizePiece(place=(3600, 7200, 1080, 1095), picture=(68, 69), colour="#FF00FF", outlined=True,
              words="magenta square, black outline", slot=(1800, 2160, 1080, 1095)),
    SizePiece(place=(6720, 7680, 1740, 750), picture=(112, 46), colour="#8F00FF", outlined=True,
              words="violet wide rectangle, black outline", slot=(3960, 2160, 1740, 750)),
    SizePiece(place=(840, 5640, 720, 2190), picture=(44, 142), colour="#0000FF", outlined=False,
              words="blue tall rectangle", slot=(3120, 2160, 720, 2190)),
    SizePiece(place=(6720, 5640, 1770, 1750), picture=(114, 113), colour="#FFFF00", outlined=False,
              words="large yellow square", slot=(7080, 2760, 1750, 1750)),
    SizePiece(place=(3360, 5760, 2475, 1245), picture=(161, 79), colour="#FF0000", outlined=False,
              words="red wide rectangle", slot=(6360, 1440, 2475, 1245)),
    SizePiece(place=(3480, 8520, 4170, 495), picture=(274, 29), colour="#00FFFF", outlined=False,
              words="long flat cyan bar", slot=(1920, 1440, 4170, 495)),
    SizePiece(place=(8760, 5760, 1030, 2200), picture=(65, 143), colour="#FF8000", outlined=False,
              words="orange tall rectangle", slot=(600, 1560, 1030, 2200)),
    SizePiece(place=(5040, 7440, 765, 720), picture=(47, 44), colour="#008000", outlined=False,
              words="small green square", slot=(6120, 2880, 720, 720)),
    SizePiece(place=(1800, 5640, 1260, 3180), picture=(80, 208), colour="#00FF00", outlined=False,
              words="bright-green tall rectangle", slot=(9000, 1440, 1260, 3180)),
    SizePiece(place=(6120, 5400, 390, 2970), picture=(22, 194), colour="#80C8FF", outlined=False,
              words="thin light-blue upright bar", slot=(10440, 1440, 390, 2970)),
]
SIZES_WINDOW = "DiferenciaDeTamaños"

# The patterned pieces: their drawing and its ground.
PATTERNS = {"checker-blue": "#000080", "checker-violet": "#8080FF", "checker-brown": "#804000",
            "checker-green": "#008000", "texture-orange": "#FF8000"}


# ------------------------------------------------------------------------------------------------ writing


def places(pairs) -> str:
    return ", ".join(f"{left} {top}" for left, top in pairs)


def window_form(w: Window) -> str:
    n = len(w.pieces)
    article = "an" if w.animal.name[0] in "aeiou" else "a"
    out = design(f"A jigsaw puzzle of {article} {w.animal.name} in {n} pieces.", "puzzles")
    window = [("Caption", quoted(w.caption)), ("ClientSize", f"{w.client[0]}, {w.client[1]}"),
              ("BackColor", WINDOW_BACK)]
    if w.next:
        window.append(("Next", w.next))
    if w.previous:
        window.append(("Previous", w.previous))
    out.block(f"Window {w.name}", window)
    engine = [("Pieces", ", ".join(f"Pic{k}" for k in range(1, n + 1))),
              ("Slots", ", ".join(f"{w.slot_prefix}{k}" for k in range(1, n + 1))),
              ("Guide", w.guide_name)]
    if w.guide_click_hides:
        engine.append(("GuideClickHides", "True"))
    engine.append(("ReturnHome", "True"))
    if any(p.design for p in w.pieces):  # the design places are not all the home places
        engine.append(("Home", places((p.left, p.top) for p in w.pieces)))
    engine += [("Revolver", places(w.revolver)), ("EndSound", quoted(w.end_sound))]
    out.block("Engine Puzzle", engine)
    sections = {
        "title": lambda: out.block("Label Label3", [("Place", place(*w.title_at, 10095, 735)),
                                                    ("Caption", quoted("Rompecabezas de Animales"))] + TITLE_STYLE),
        "guide": lambda: out.block(f"PictureBox {w.guide_name}", [
            ("Place", place(*w.guide.place())),
            ("Picture", f"{w.guide_name}.gif GIF {w.guide.picture[0]}x{w.guide.picture[1]}"),
            ("AutoSize", flag(w.guide.size is None))]),
    }

    def write_buttons():
        for name, left, top in w.buttons:
            base = name.rstrip("-")
            caption = w.ocultar if base == "CmdOcultar" else BUTTON_CAPTIONS[base]
            out.add(button(base, left, top, caption, hidden=name.endswith("-")))

    def write_pieces():
        for k, p in enumerate(w.pieces, 1):
            left, top = p.design or (p.left, p.top)
            out.block(f"PictureBox Pic{k}", [("Place", place(left, top, *natural_size(p.width, p.height))),
                                             ("Picture", f"Pic{k}.{ext(p.fmt)} {p.fmt} {p.width}x{p.height}"),
                                             ("AutoSize", "True"), ("DragMode", "1")])

    def write_slots():
        for k in (w.slot_order or range(1, n + 1)):
            out.block(f"PictureBox {w.slot_prefix}{k}", [("Place", place(*w.slots[k - 1])), ("BackColor", SLOT_BACK)])

    sections.update({"buttons": write_buttons, "pieces": write_pieces, "slots": write_slots})
    for s in w.order:
        sections[s]()
    return out.text()


def figures_form() -> str:
    out = design("The fifteen-piece figure puzzle: coloured pieces dragged into the cells of their sizes.", "puzzles")
    out.block("Window RompecabezasDeFiguras", [("Caption", quoted("Rompecabezas de Figuras ")),
                                               ("ClientSize", "11475, 9045"), ("BackColor", WINDOW_BACK)])
    # No guide, no "Revolver" and no places of its own: the pieces only ever lie at their design places.
    out.block("Engine Puzzle", [("Pieces", ", ".join(f"PicC{k}" for k in range(1, 16))),
                                ("Slots", ", ".join(f"PicR{k}" for k in range(1, 16))),
                                ("EndSound", quoted("MuyBien.wav")), ("Check", "AfterRightDrop")])
    out.block("Label Puzzle", [("Place", place(1440, 240, 8535, 735)),
                               ("Caption", quoted("Rompecabezas de Figuras"))] + TITLE_STYLE)
    out.add(button("CmdRevolver", 9960, 6720, "Revolver", hidden=True), button("CmdVolver", 9960, 7440),
            button("CmdSalir", 9960, 8160))
    for k, f in enumerate(FIGURES, 1):
        out.block(f"PictureBox PicR{k}", [("Place", place(*f.slot)), ("BackColor", WINDOW_BACK)])
    for k, f in enumerate(FIGURES, 1):
        (left, top, width, height), back, (pw, ph), auto = f.place, f.back, f.picture, f.autosize
        out.block(f"PictureBox PicC{k}", [("Place", place(left, top, width, height)), ("BackColor", back),
                                          ("Picture", f"PicC{k}.gif GIF {pw}x{ph}"),
                                          ("AutoSize", "True" if auto else "False"), ("DragMode", "1")])
    return out.text()


def sizes_form() -> str:
    out = design("The size game: ten plain rectangles dragged into the empty boxes of their sizes.", "puzzles")
    n = len(SIZES)
    out.block(f"Window {SIZES_WINDOW}", [("Caption", quoted("Diferencia de Tamaños ")), ("ClientSize", "11535, 9120"),
                                        ("BackColor", WINDOW_BACK)])
    out.block("Engine Puzzle", [("Pieces", ", ".join(f"Pic{k}" for k in range(1, n + 1))),
                                ("Slots", ", ".join(f"Pic1{k}" for k in range(1, n + 1))),
                                ("EndSound", quoted("bieen.wav")), ("Check", "AfterRightDrop")])
    out.block("Label Label3", [("Place", place(600, 165, 10215, 735)),
                               ("Caption", quoted("Diferencia de Formas y Tamaños"))] + TITLE_STYLE)
    out.add(button("CmdRevolver", 10080, 6960, "Revolver", hidden=True), button("CmdVolver", 10080, 7680),
            button("CmdSalir", 10080, 8400))
    for k, f in enumerate(SIZES, 1):
        out.block(f"PictureBox Pic1{k}", [("Place", place(*f.slot)), ("BackColor", WINDOW_BACK)])
    # The design sizes as given; sized to their pictures, Pic4 and Pic7 come out 5 twips larger.
    for k, f in enumerate(SIZES, 1):
        out.block(f"PictureBox Pic{k}", [("Place", place(*f.place)),
                                         ("Picture", f"Pic{k}.gif GIF {f.picture[0]}x{f.picture[1]}"),
                                         ("AutoSize", "True"),
                                         ("DragMode", "1")])
    return out.text()


def cut_of(w: Window) -> tuple[tuple[int, int], dict[int, tuple[int, int, int, int]]]:
    """The drawing's size for this window and each piece's rectangle in it, in pixels.

    Piece k lies right of the pieces of its row in the columns to its left and below the pieces above it in its
    column, so the pieces tile the drawing where their sizes agree and miss or overlap it by a pixel or two where
    they do not."""
    rect = {}
    for ci, col in enumerate(w.columns):
        y = 0
        for ri, k in enumerate(col):
            x = sum(w.pieces[w.columns[c][ri] - 1].width for c in range(ci))
            p = w.pieces[k - 1]
            rect[k] = (x, y, p.width, p.height)
            y += p.height
    width = max(r[0] + r[2] for r in rect.values())
    height = max(r[1] + r[3] for r in rect.values())
    return (width, height), rect


def guide_svg(w: Window, whole: tuple[int, int], rect) -> str:
    """The animal's drawing with thin lines where the window cuts it, for the guide picture of the window."""
    source = (REPO / ART / f"{w.animal.key}.svg").read_text(encoding="utf-8")
    vw, vh = w.animal.view
    gw, gh = w.guide.picture
    # Cut positions from the top row and the left-hand column, on the guide's pixel centres.
    xs = [rect[col[0]][0] for col in w.columns[1:]]
    ys = [rect[k][1] for k in w.columns[0][1:]]

    def on_pixel(v: int, size: int, guide: int, view: int) -> float:
        px = int(v * guide / size)
        return (px + 0.5) * view / guide

    stroke = vw / gw
    lines = []
    for x in xs:
        gx = on_pixel(x, whole[0], gw, vw)
        lines.append(f'<line x1="{gx:.3f}" y1="0" x2="{gx:.3f}" y2="{vh}"/>')
    for y in ys:
        gy = on_pixel(y, whole[1], gh, vh)
        lines.append(f'<line x1="0" y1="{gy:.3f}" x2="{vw}" y2="{gy:.3f}"/>')
    overlay = (f'<g stroke="#202020" stroke-opacity="0.7" stroke-width="{stroke:.3f}" fill="none">\n  '
               + "\n  ".join(lines) + "\n</g>\n")
    body = source[source.index("<svg"):]
    end = body.rindex("</svg>")
    return ("<!-- SPDX-License-Identifier: GPL-2.0-or-later -->\n"
            f"<!-- The {w.animal.name} of {ART}/{w.animal.key}.svg with the cut of {w.name}; "
            "written by tools/designs/puzzles.py. -->\n" + body[:end] + overlay + body[end:])


def manifest_rows() -> tuple[list[str], dict[str, str]]:
    rows = []
    guides = {}
    for w in WINDOWS:
        whole, rect = cut_of(w)
        n = len(w.pieces)
        art = f"{ART}/{w.animal.key}.svg"
        rows.append("")
        rows.append(f"# {w.name}: one drawing of the {w.animal.name}, {whole[0]}x{whole[1]}, cut into {n} pieces")
        for k, p in enumerate(w.pieces, 1):
            x, y, pw, ph = rect[k]
            options = f"whole={whole[0]}x{whole[1]} stretch" + (" quality=92" if p.fmt == "JPEG" else "")
            rows.append(picture_row(f"designs/{w.name}/Pic{k}.{ext(p.fmt)}", p.fmt, p.width, p.height,
                                    f"cut {x},{y},{pw},{ph} svg {art}", w.animal.ground, options,
                                    f"Piece {k} of the {w.animal.name}, {p.subject}"))
        guide_file = f"{ART}/{w.animal.key}-guide-{n}.svg"
        guides[guide_file] = guide_svg(w, whole, rect)
        rows.append(picture_row(f"designs/{w.name}/{w.guide_name}.gif", "GIF", *w.guide.picture, f"svg {guide_file}",
                                w.animal.ground, "stretch",
                                f"Guide: the whole {w.animal.name} small, with thin lines of its {n}-piece cut"))
    rows.append("")
    rows.append("# RompecabezasDeFiguras: fifteen coloured pieces")
    for k, f in enumerate(FIGURES, 1):
        pw, ph = f.picture
        if f.drawing.startswith("#"):
            recipe, ground, options = f"svg {ART}/plain.svg", f.drawing, ""
        else:
            recipe, ground, options = (f"cut 0,0,{pw},{ph} svg {ART}/{f.drawing}.svg", PATTERNS[f.drawing],
                                       "whole=300x300")
        rows.append(picture_row(f"designs/RompecabezasDeFiguras/PicC{k}.gif", "GIF", pw, ph, recipe, ground, options,
                                f"Figure piece {k}: {f.words}"))
    rows.append("")
    rows.append(f"# {SIZES_WINDOW}: ten plain rectangles")
    for k, f in enumerate(SIZES, 1):
        rows.append(picture_row(f"designs/{SIZES_WINDOW}/Pic{k}.gif", "GIF", *f.picture, f"svg {ART}/plain.svg",
                                f.colour, "border=#000000:2" if f.outlined else "", f"Size piece {k}: {f.words}"))
    return rows, guides


# ------------------------------------------------------------------------------------------------ main


def build() -> dict[str, str]:
    files = {}
    for w in WINDOWS:
        assert len(w.pieces) == len(w.slots), w.name
        files[f"designs/{w.name}/{w.name}.form"] = window_form(w)
    files["designs/RompecabezasDeFiguras/RompecabezasDeFiguras.form"] = figures_form()
    files[f"designs/{SIZES_WINDOW}/{SIZES_WINDOW}.form"] = sizes_form()
    rows, guides = manifest_rows()
    files.update(guides)
    files["tools/pictures/manifests/puzzles.tsv"] = manifest("the puzzles and the size game", "puzzles", rows)
    return files


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
