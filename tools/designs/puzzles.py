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

from formwriter import REPO, button, design, ext, manifest, natural_size, place, quoted, run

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
    guide: tuple[int, int, int, int, bool, int, int]  # left, top, width, height, AutoSize, picture w, h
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

GUIDE_BIG = (240, 8040, 2310, 2085, True, 150, 135)
GUIDE_DOG = (240, 8040, 2310, 1935, True, 150, 125)
GUIDE_9 = (240, 8040, 2175, 2055, False, 150, 135)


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
    "RompecabezasCaracol4P", "Rompecabezas de Animales (Caracol 4 piezas)", (13500, 10245), (1680, 240),
    buttons(BUTTONS4, ["CmdOcultar", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]), "Ocultar Guía",
    pieces(HOME4, [(214, 195), (214, 191), (215, 195), (215, 191)],
           ["top right: the tulip's flower, the small snail's shell",
            "bottom right: the big snail's head and the front of its shell, the puddle",
            "top left: the stem, the leaf with the ladybird, the small snail's head",
            "bottom left: the foot of the stem, the spiral shell, the puddle"]),
    [(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)],
    GUIDE_BIG, SNAIL, COLS4, SNAIL_ORDER))
WINDOWS.append(Window(
    "RompecabezasCaracol6P", "Rompecabezas de Animales (Caracol 6 piezas) ", (12495, 10350), (1200, 160),
    buttons(BUTTONS6, ["CmdRevolver", "CmdOcultar", "CmdVolver", "CmdAvanzar", "CmdSalir"]), "Ocultar Guía",
    pieces(HOME6, [(149, 193), (148, 193), (136, 195), (136, 193), (143, 195), (144, 193)],
           ["right column, top: the tips of the tulip's petals",
            "right column, bottom: the big snail's head and body, the puddle",
            "middle column, top: the tulip's flower, the small snail",
            "middle column, bottom: the spiral shell",
            "left column, top: the curve of the stem, the leaf with the ladybird",
            "left column, bottom: the foot of the stem, the puddle, the back of the shell"]),
    [(7260, 1260, 2280, 2975), (7260, 4220, 2280, 2955), (5160, 1260, 2100, 2985), (5160, 4220, 2100, 2955),
     (2950, 1260, 2205, 2985), (2950, 4220, 2210, 2955)],
    GUIDE_BIG, SNAIL, COLS6, SNAIL_ORDER))
WINDOWS.append(Window(
    "RompecabezasCaracol9P", "Rompecabezas de Animales (Caracol 9 Piezas) ", (12555, 10560), (1300, 160),
    buttons(BUTTONS9, ["CmdOcultar", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]), "Ocultar Muestra",
    pieces(HOME9, [(142, 129), (143, 130), (143, 127), (140, 129), (140, 130), (139, 127), (147, 128), (147, 131),
                   (147, 127)],
           ["right column, top: the tips of the tulip's petals",
            "right column, middle: the big snail's antennae and eyes",
            "right column, bottom: the big snail's lips and body, the puddle",
            "middle column, top: the tulip's flower",
            "middle column, middle: the small snail on the top of the big shell",
            "middle column, bottom: the lower spiral shell, the puddle",
            "left column, top: the top of the stem's curve",
            "left column, middle: the stem, the leaf with the ladybird",
            "left column, bottom: the foot of the stem, the puddle, the back of the shell"]),
    [(7290, 1500, 2200, 1995), (7290, 3480, 2205, 2010), (7290, 5480, 2205, 1965), (5140, 1500, 2160, 1995),
     (5140, 3480, 2160, 2010), (5140, 5480, 2145, 1965), (2880, 1500, 2265, 1980), (2880, 3480, 2265, 2025),
     (2880, 5480, 2265, 1965)],
    GUIDE_9, SNAIL, COLS9, SNAIL_ORDER))

# ---- elephant
WINDOWS.append(Window(
    "RompecabezasElefante4P", "Rompecabezas de Animales (4 piezas) ", (13500, 10245), (1680, 240),
    buttons(BUTTONS4, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    "Ocultar Guía",
    pieces(HOME4, [(214, 193), (215, 193), (215, 193), (215, 193)],
           ["top right: rear of the big ear, back and tail", "bottom right: belly and hind legs",
            "top left: head with the eye, the far ear and most of the big ear",
            "bottom left: trunk, tusk and front legs"]),
    [(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)],
    GUIDE_BIG, ELEPHANT, COLS4, ELEPHANT_ORDER))
WINDOWS.append(Window(
    "RompecabezasElefante6P", "Rompecabezas de Animales (Elefante 6 piezas)", (12495, 10350), (1200, 140),
    buttons(BUTTONS6, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    "Ocultar Guía",
    pieces(HOME6, [(145, 193), (146, 193), (139, 193), (138, 194), (144, 193), (144, 194)],
           ["top right: back, rump and tail", "bottom right: hind legs", "top middle: the big ear",
            "bottom middle: belly, near front leg and the far legs", "top left: forehead, far ear and eye",
            "bottom left: trunk and tusk"]),
    [(7290, 1260, 2240, 2955), (7290, 4200, 2240, 2970), (5160, 1260, 2140, 2955), (5160, 4200, 2140, 2970),
     (2950, 1260, 2220, 2955), (2950, 4200, 2220, 2970)],
    GUIDE_BIG, ELEPHANT, COLS6, ELEPHANT_ORDER))
WINDOWS.append(Window(
    "RompecabezasElefante9P", "Rompecabezas de Animales (9 Piezas) ", (12555, 10560), (1300, 160),
    buttons(BUTTONS9, ["CmdOcultar", "CmdRetroceder", "CmdAvanzar", "CmdRevolver", "CmdVolver", "CmdSalir"]),
    "Ocultar Muestra",
    pieces(HOME9, [(149, 137)] * 9,
           ["right column, top: back", "right column, middle: rump and tail", "right column, bottom: hind legs",
            "middle column, top: top of the big ear", "centre: lower part of the ear and the shoulder",
            "middle column, bottom: front legs", "left column, top: top of the head and far ear",
            "left column, middle: eye, mouth and tusk", "left column, bottom: end of the trunk"]),
    grid_slots([2880, 5140, 7410], [1440, 3480, 5535], 2280, 2080, COLS9),
    GUIDE_9, ELEPHANT, COLS9, ELEPHANT_ORDER))
WINDOWS.append(Window(
    "RompecabezasElefante12P", "Rompecabezas de Animales (Elefante 12 Piezas) ", (12885, 10110), (1300, 165),
    [("CmdOcultar", 2400, 9480), ("CmdRevolver", 11400, 8880), ("CmdVolver", 9960, 9480),
     ("CmdSalir", 11400, 9480), ("CmdRetroceder-", 9960, 8280), ("CmdAvanzar-", 9960, 8880)],
    "Ocultar Muestra",
    pieces([(5880, 7800), (7320, 3240), (7320, 5520), (9120, 1080), (9120, 3270), (9120, 5520), (4080, 7800),
            (10920, 3240), (10920, 5520), (7300, 1080), (10920, 1000), (7680, 7800)],
           [(112, 135), (112, 138), (112, 132), (112, 132), (109, 136), (111, 135), (110, 135), (110, 138),
            (111, 132), (114, 131), (114, 138), (115, 135)],
           ["back and top of the rump", "rump and tail", "hind leg", "belly with the two far legs",
            "middle of the body behind the ear", "rear edge of the big ear and start of the back",
            "top of the head and of the big ear", "lower part of the ear, cheek and root of the trunk",
            "front leg", "end of the trunk", "eye, mouth, tusk and upper trunk", "far ear and forehead"]),
    [(5400, 1440, 1740, 2085), (5400, 3500, 1740, 2130), (5400, 5620, 1740, 2040), (3700, 5620, 1740, 2040),
     (3700, 3520, 1695, 2100), (3700, 1440, 1725, 2080), (2000, 1440, 1710, 2080), (2000, 3480, 1710, 2130),
     (2000, 5620, 1720, 2040), (250, 5620, 1770, 2025), (250, 3480, 1770, 2130), (250, 1440, 1785, 2080)],
    (120, 7800, 2175, 2055, False, 150, 135), ELEPHANT, COLS12, ELEPHANT_ORDER,
    slot_prefix="PicR", guide_name="PicMuestra"))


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
    return Window(name, caption, client, title_at, buttons(places, names), ocultar, piece_list, slots, guide,
                  animal, columns, ANIMAL_ORDER, slot_order)


SLOTS4 = [(6720, 1750, 3280, 2955), (6720, 4680, 3280, 2955), (3480, 1750, 3280, 2955), (3480, 4680, 3280, 2955)]
SLOTS4_DOG = [(6740, 1950, 3270, 2740), (6720, 4680, 3270, 2740), (3480, 1950, 3270, 2740),
              (3480, 4680, 3270, 2740)]
ORDER4 = [3, 1, 4, 2]
ORDER6 = [5, 3, 1, 6, 4, 2]

WINDOWS.append(animal_window(
    "RompecabezasLeon4P", "Rompecabezas de Animales (Leon 4 piezas)", 4, (1680, 240), False, "Ocultar Guía",
    pieces(HOME4, [(216, 195), (216, 191), (214, 195), (214, 191)],
           ["top right: the back and the raised tail", "bottom right: the belly and the hind legs",
            "top left: the head and the mane", "bottom left: the lower mane and the front legs"]),
    SLOTS4, ORDER4, GUIDE_BIG, LION, COLS4))
WINDOWS.append(animal_window(
    "RompecabezasPajaro4P", "Rompecabezas de Animales (Pajaro 4 piezas) ", 4, (1680, 240), False, "Ocultar Guía",
    pieces(HOME4, [(214, 194), (215, 193), (214, 194), (216, 193)],
           ["top right: the raised wing", "bottom right: the tail and one foot",
            "top left: the head with the open beak", "bottom left: the breast and one foot"]),
    SLOTS4, ORDER4, GUIDE_BIG, BIRD, COLS4))
WINDOWS.append(animal_window(
    "RompecabezasPerro4P", "Rompecabezas de Animales (Perro 4 piezas) ", 4, (1680, 240), True, "Ocultar Guía",
    pieces(HOME4, [(214, 178), (213, 178), (214, 179), (215, 179)],
           ["top right: the head with the blue collar", "bottom right: the chest and the front legs",
            "top left: the back and the fringe of the ear", "bottom left: the tail and the hind legs"]),
    SLOTS4_DOG, ORDER4, GUIDE_DOG, DOG, COLS4))

SLOTS6_LION = [(7240, 1260, 2280, 2975), (7240, 4200, 2280, 2955), (5160, 1260, 2100, 2985),
               (5160, 4200, 2100, 2955), (2980, 1260, 2205, 2985), (2980, 4200, 2210, 2955)]
SLOTS6_BIRD = [(7230, 1260, 2280, 2975), (7230, 4200, 2280, 2955), (5160, 1260, 2100, 2985),
               (5160, 4200, 2100, 2955), (2980, 1260, 2205, 2985), (2980, 4200, 2210, 2955)]
SLOTS6_DOG = [(7300, 1680, 2220, 2745), (7300, 4400, 2220, 2745), (5160, 1680, 2190, 2745),
              (5160, 4400, 2200, 2745), (3000, 1680, 2200, 2730), (3000, 4400, 2200, 2745)]

WINDOWS.append(animal_window(
    "RompecabezasLeon6P", "Rompecabezas de Animales (Leon 6 piezas)", 6, (1200, 165), False, "Ocultar Guía",
    pieces(HOME6, [(148, 194), (148, 192), (139, 195), (139, 193), (142, 194), (144, 192)],
           ["top right: the tail", "bottom right: the belly and a hind leg",
            "top middle: the right of the head with an ear", "bottom middle: the chest and a front leg",
            "top left: the face and the left of the mane", "bottom left: the lower mane and a front paw"]),
    SLOTS6_LION, ORDER6, GUIDE_BIG, LION, COLS6))
WINDOWS.append(animal_window(
    "RompecabezasPajaro6P", "Rompecabezas de Animales (Pajaro 6 piezas)", 6, (1200, 140), False, "Ocultar Guía",
    pieces(HOME6, [(146, 194), (147, 194), (138, 194), (138, 194), (145, 194), (145, 193)],
           ["top right: the tip of the wing", "bottom right: the tail",
            "top middle: the back and the base of the wing", "bottom middle: the belly and the feet",
            "top left: the head with the open beak", "bottom left: the front of the breast"]),
    SLOTS6_BIRD, ORDER6, GUIDE_BIG, BIRD, COLS6))
dog6 = pieces(HOME6_DOG, [(144, 179), (144, 179), (142, 179), (143, 179), (143, 178), (143, 179)],
              ["top right: the face with the blue collar", "bottom right: a front leg",
               "top middle: the ear and the top of the back", "bottom middle: the belly and two legs",
               "top left: the top of the rump, mostly ground", "bottom left: the tail and a hind leg"])
dog6[1].design = (10080, 4800)  # the design has Pic2 and Pic6 each at the other's home
dog6[5].design = (240, 4800)
WINDOWS.append(animal_window(
    "RompecabezasPerro6P", "Rompecabezas de Animales (Perro 6 piezas)", 6, (1200, 240), True, "Ocultar Guía",
    dog6, SLOTS6_DOG, ORDER6, GUIDE_DOG, DOG, COLS6))


WINDOWS.append(animal_window(
    "RompecabezasLeon9P", "Rompecabezas de Animales (Leon 9 Piezas)", 9, (1300, 160), False, "Ocultar Muestra",
    pieces(HOME9, [(145, 132), (145, 129), (146, 124), (138, 131), (138, 129), (138, 125), (144, 132), (144, 129),
                   (145, 125)],
           ["right column, top: the tuft of the tail", "right column, middle: the back and the curve of the tail",
            "right column, bottom: the hind legs", "middle column, top: the top of the mane with the right ear",
            "centre: the right side of the mane and the start of the back", "middle column, bottom: the front legs",
            "left column, top: the top of the mane with the left ear",
            "left column, middle: the face (eye, nose, smile) framed by the mane",
            "left column, bottom: the tip of a front paw, mostly background"]),
    [(7260, 1500, 2230, 2040), (7260, 3480, 2230, 2000), (7260, 5460, 2240, 1930), (5140, 1500, 2130, 2020),
     (5140, 3480, 2130, 2000), (5140, 5460, 2130, 1930), (2920, 1500, 2230, 2040), (2920, 3480, 2230, 2000),
     (2920, 5460, 2235, 1930)],
    None, GUIDE_BIG, LION, COLS9))
WINDOWS.append(animal_window(
    "RompecabezasPajaro9P", "Rompecabezas de Animales (Pajaro 9 Piezas)", 9, (1300, 160), False, "Ocultar Muestra",
    pieces(HOME9, [(145, 133), (146, 127), (146, 125), (137, 133), (137, 126), (139, 126), (145, 133), (147, 126),
                   (146, 125)],
           ["right column, top: the top of the right wing",
            "right column, middle: the end of the right wing and the start of the tail",
            "right column, bottom: the tail", "middle column, top: the top of the left wing",
            "centre: the wings over the blue body", "middle column, bottom: the feet and the belly",
            "left column, top: the upper beak and the head with the eye",
            "left column, middle: the lower beak and the neck",
            "left column, bottom: the edge of the belly, mostly background"]),
    [(7260, 1460, 2230, 2040), (7260, 3480, 2230, 1950), (7260, 5420, 2240, 1935), (5140, 1460, 2130, 2050),
     (5140, 3480, 2130, 1950), (5140, 5420, 2130, 1935), (2920, 1460, 2230, 2050), (2920, 3480, 2230, 1950),
     (2920, 5420, 2235, 1935)],
    None, GUIDE_BIG, BIRD, COLS9))
WINDOWS.append(animal_window(
    "RompecabezasPerro9P", "Rompecabezas de Animales (Perro 9 piezas)", 9, (1300, 160), True, "Ocultar Guía",
    pieces(HOME9_DOG, [(144, 118), (145, 115), (144, 122), (141, 117), (141, 115), (140, 123), (144, 118),
                       (144, 115), (144, 123)],
           ["right column, top: the head with the eye and the nose", "right column, middle: the chin and the collar",
            "right column, bottom: the tip of a front paw, mostly background", "middle column, top: the ear",
            "centre: the back and the collar", "middle column, bottom: the legs",
            "left column, top: background only", "left column, middle: the tail and the rump",
            "left column, bottom: a hind leg and the tip of the tail"],
           ["GIF", "BMP", "GIF", "GIF", "GIF", "GIF", "JPEG", "GIF", "GIF"]),
    [(7300, 1700, 2220, 1830), (7300, 3480, 2220, 1785), (7300, 5250, 2220, 1900), (5140, 1700, 2175, 1830),
     (5140, 3480, 2175, 1785), (5140, 5250, 2175, 1900), (2980, 1700, 2220, 1830), (2980, 3480, 2220, 1785),
     (2980, 5250, 2220, 1900)],
    None, GUIDE_DOG, DOG, COLS9))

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

# ---- figures: (piece Left, Top, Width, Height, BackColor, picture w, h, AutoSize, subject, slot place)
FIGURES = [
    (6120, 5400, 390, 2740, "&H00800000", 22, 194, False, "checker-blue", "blue, checkered",
     (2400, 1350, 390, 2800)),
    (8880, 8160, 390, 580, "&H00C0FFFF", 23, 37, False, "#FFFFC0", "pale yellow", (2400, 4150, 390, 580)),
    (6720, 7680, 1740, 590, "&H00FF8080", 112, 46, False, "checker-violet", "violet, checkered",
     (2780, 1350, 1740, 590)),
    (120, 5160, 615, 2055, "&H00004080", 40, 137, False, "checker-brown", "brown, checkered",
     (2780, 1920, 650, 1995)),
    (5040, 6600, 640, 820, "&H008080FF", 39, 53, False, "#FF8080", "salmon pink", (2780, 3915, 640, 820)),
    (600, 7560, 1080, 1095, "&H00FF00FF", 68, 69, True, "#FF00FF", "magenta", (3420, 1920, 1080, 1080)),
    (3120, 6600, 1100, 1740, "&H00FFC0FF", 70, 113, False, "#FFC0FF", "light pink", (3400, 3000, 1100, 1740)),
    (8760, 5760, 1030, 2205, "&H000080FF", 65, 143, True, "texture-orange", "orange, textured",
     (4500, 1350, 1030, 2170)),
    (4440, 6840, 315, 1245, "&H00C0FFC0", 19, 79, False, "#C0FFC0", "pale green", (4500, 3520, 315, 1220)),
    (5040, 7560, 765, 720, "&H00008000", 47, 44, True, "checker-green", "green, checkered",
     (4800, 3520, 720, 720)),
    (3480, 8400, 4170, 495, "&H00FFFF00", 274, 29, True, "#00FFFF", "cyan", (4810, 4250, 4170, 495)),
    (3360, 5400, 2415, 1155, "&H000000FF", 161, 79, False, "#FF0000", "red", (5520, 1350, 2400, 1215)),
    (840, 5640, 680, 1760, "&H00FF0000", 44, 142, False, "#0000FF", "blue", (5520, 2520, 660, 1720)),
    (6720, 5640, 1770, 1750, "&H0000FFFF", 114, 113, True, "#FFFF00", "yellow", (6160, 2520, 1750, 1750)),
    (1800, 5520, 1070, 2900, "&H0000FF00", 80, 208, False, "#00FF00", "bright green", (7920, 1350, 1070, 2900)),
]
# ---- the size game, DiferenciaDeTamaños: ten plain rectangles, each dragged into the empty box of its size. It is the
# puzzle rule itself (slot k takes piece k alone, a right drop hides the piece), with no guide, no "Revolver" and no
# chain, and pieces that never leave their design places.
# (piece Left, Top, Width, Height, picture w, h, colour, outlined, subject, slot Left, Top, Width, Height)
SIZES = [
    (3600, 7200, 1080, 1095, 68, 69, "#FF00FF", True, "magenta square, black outline", (1800, 2160, 1080, 1095)),
    (6720, 7680, 1740, 750, 112, 46, "#8F00FF", True, "violet wide rectangle, black outline", (3960, 2160, 1740, 750)),
    (840, 5640, 720, 2190, 44, 142, "#0000FF", False, "blue tall rectangle", (3120, 2160, 720, 2190)),
    (6720, 5640, 1770, 1750, 114, 113, "#FFFF00", False, "large yellow square", (7080, 2760, 1750, 1750)),
    (3360, 5760, 2475, 1245, 161, 79, "#FF0000", False, "red wide rectangle", (6360, 1440, 2475, 1245)),
    (3480, 8520, 4170, 495, 274, 29, "#00FFFF", False, "long flat cyan bar", (1920, 1440, 4170, 495)),
    (8760, 5760, 1030, 2200, 65, 143, "#FF8000", False, "orange tall rectangle", (600, 1560, 1030, 2200)),
    (5040, 7440, 765, 720, 47, 44, "#008000", False, "small green square", (6120, 2880, 720, 720)),
    (1800, 5640, 1260, 3180, 80, 208, "#00FF00", False, "bright-green tall rectangle", (9000, 1440, 1260, 3180)),
    (6120, 5400, 390, 2970, 22, 194, "#80C8FF", False, "thin light-blue upright bar", (10440, 1440, 390, 2970)),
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
            ("Place", place(*w.guide[:4])),
            ("Picture", f"{w.guide_name}.gif GIF {w.guide[5]}x{w.guide[6]}"),
            ("AutoSize", "True" if w.guide[4] else "False")]),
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
        out.block(f"PictureBox PicR{k}", [("Place", place(*f[10])), ("BackColor", WINDOW_BACK)])
    for k, f in enumerate(FIGURES, 1):
        left, top, width, height, back, pw, ph, auto = f[:8]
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
        out.block(f"PictureBox Pic1{k}", [("Place", place(*f[9])), ("BackColor", WINDOW_BACK)])
    # The design sizes as given; sized to their pictures, Pic4 and Pic7 come out 5 twips larger.
    for k, f in enumerate(SIZES, 1):
        left, top, width, height, pw, ph = f[:6]
        out.block(f"PictureBox Pic{k}", [("Place", place(left, top, width, height)),
                                         ("Picture", f"Pic{k}.gif GIF {pw}x{ph}"), ("AutoSize", "True"),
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
    gw, gh = w.guide[5], w.guide[6]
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
            rows.append("\t".join([f"designs/{w.name}/Pic{k}.{ext(p.fmt)}", p.fmt, str(p.width), str(p.height),
                                   f"cut {x},{y},{pw},{ph} svg {art}", w.animal.ground, options,
                                   f"Piece {k} of the {w.animal.name}, {p.subject}"]))
        guide_file = f"{ART}/{w.animal.key}-guide-{n}.svg"
        guides[guide_file] = guide_svg(w, whole, rect)
        rows.append("\t".join([f"designs/{w.name}/{w.guide_name}.gif", "GIF", str(w.guide[5]), str(w.guide[6]),
                               f"svg {guide_file}", w.animal.ground, "stretch",
                               f"Guide: the whole {w.animal.name} small, with thin lines of its {n}-piece cut"]))
    rows.append("")
    rows.append("# RompecabezasDeFiguras: fifteen coloured pieces")
    for k, f in enumerate(FIGURES, 1):
        pw, ph, drawing, colour = f[5], f[6], f[8], f[9]
        if drawing.startswith("#"):
            recipe, ground, options = f"svg {ART}/plain.svg", drawing, ""
        else:
            recipe, ground, options = f"cut 0,0,{pw},{ph} svg {ART}/{drawing}.svg", PATTERNS[drawing], "whole=300x300"
        rows.append("\t".join([f"designs/RompecabezasDeFiguras/PicC{k}.gif", "GIF", str(pw), str(ph), recipe, ground,
                               options, f"Figure piece {k}: {colour}"]))
    rows.append("")
    rows.append(f"# {SIZES_WINDOW}: ten plain rectangles")
    for k, f in enumerate(SIZES, 1):
        pw, ph, colour, outlined, subject = f[4:9]
        rows.append("\t".join([f"designs/{SIZES_WINDOW}/Pic{k}.gif", "GIF", str(pw), str(ph), f"svg {ART}/plain.svg",
                               colour, "border=#000000:2" if outlined else "", f"Size piece {k}: {subject}"]))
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
