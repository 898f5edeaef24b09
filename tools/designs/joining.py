#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the five joining windows from the compact level data below.

For every window it writes designs/<Window>/<Window>.form, with the Engine block the joining engine reads. It also
writes what the pictures of those windows are made from: the rows of tools/pictures/manifests/joining.tsv and, for
each card of the opposites, tools/pictures/art/joining/cards/<word>.svg (the card's drawing above its word in
lower-case Andika). The pictures themselves are then made by tools/pictures/generate.py:

    python3 tools/designs/joining.py
    python3 tools/pictures/generate.py Unir
    python3 tools/designs/joining.py --check   # write nothing; exit 1 if a committed file differs

Only the standard library is used; files are written only when their text changes.
"""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass

from formwriter import (REPO, Out, button, design, manifest, names, natural_size, picture_row, place, quoted, run,
                        sounds)
ART = "tools/pictures/art/joining"
SPEAKER = "tools/pictures/art/speaker.svg"
SPEAKER_FILE = "Altavoz.ico"

WINDOW_BACK = "&H00FFC0C0"


# ------------------------------------------------------------------------------------------------ level data


@dataclass
class Row:
    """One row of a words window: a word in the left column and its partner in the right column."""
    word: str        # element name after "Lbl"
    caption: str
    icon: str        # the speaker icon's element name
    sound: str
    partner: str     # the partner's element name
    partner_top: int
    line: tuple[int, int, int, int]
    word_shape: int
    partner_shape: int
    # UnirElementos: the picture, its highlight (top, width, height), its recipe and subject
    bmp: tuple[int, int] = (0, 0)
    partner_highlight: tuple[int, int, int] = (0, 0, 0)
    recipe: str = ""
    subject: str = ""
    # UnirColores: the button's back colour
    colour: str = ""


WORD_TOPS = [1320 + 960 * r for r in range(8)]

# Words with pictures: the word column, then the picture column lists Lápiz, Perro, Torta, Gato, León, Gallo,
# Sol, Casa from top to bottom.
PICTURE_ROWS = [
    Row(word="Gato", caption="Gato", icon="ImgSonGato", sound="PGato.wav", partner="ImgGato", partner_top=4080,
        line=(1680, 1680, 7440, 4440), word_shape=1, partner_shape=12, bmp=(84, 43),
        partner_highlight=(3960, 1575, 975), recipe="svg tools/pictures/art/memory/cat-bowl.svg",
        subject="Un gato a rayas comiendo de un plato"),
    Row(word="Lapiz", caption="Lápiz", icon="ImgSonLapiz", sound="Lapiz.wav", partner="ImgLapiz", partner_top=960,
        line=(1680, 2520, 7440, 1560), word_shape=2, partner_shape=9, bmp=(42, 60), partner_highlight=(840, 975, 1215),
        recipe=f"svg {ART}/pencil.svg", subject="Un lápiz"),
    Row(word="Sol", caption="Sol", icon="ImgSonSol", sound="SonSol.wav", partner="ImgSol", partner_top=6960,
        line=(1680, 3480, 7440, 7320), word_shape=3, partner_shape=15, bmp=(61, 60),
        partner_highlight=(6840, 1215, 1215), recipe="emoji noto 1F31E", subject="Un sol sonriente"),
    Row(word="Gallo", caption="Gallo", icon="ImgSonGallo", sound="PGallo.wav", partner="ImgGallo", partner_top=5880,
        line=(1680, 4440, 7440, 6360), word_shape=4, partner_shape=14, bmp=(60, 60),
        partner_highlight=(5760, 1215, 1215), recipe="emoji noto 1F413", subject="Un gallo"),
    Row(word="Casa", caption="Casa", icon="ImgSonCasa", sound="Casa.wav", partner="ImgCasa", partner_top=8040,
        line=(1680, 5400, 7440, 8280), word_shape=5, partner_shape=16, bmp=(60, 60),
        partner_highlight=(7920, 1215, 1215), recipe="emoji noto 1F3E0", subject="Una casa"),
    Row(word="Perro", caption="Perro", icon="ImgSonPerro", sound="PPerro.wav", partner="ImgPerro", partner_top=2040,
        line=(1680, 6360, 7440, 2520), word_shape=6, partner_shape=10, bmp=(66, 52),
        partner_highlight=(1920, 1335, 1095), recipe=f"svg {ART}/dog-bowl.svg", subject="Un perro con su plato"),
    Row(word="Leon", caption="León", icon="ImgSonLeon", sound="PLeon.wav", partner="ImgLeon", partner_top=4800,
        line=(1680, 7320, 7440, 5400), word_shape=7, partner_shape=13, bmp=(51, 64),
        partner_highlight=(4800, 1095, 1215), recipe="emoji noto 1F981", subject="La cabeza de un león"),
    Row(word="Torta", caption="Torta", icon="ImgSonTorta", sound="Torta.wav", partner="ImgTorta", partner_top=3000,
        line=(1680, 8280, 7440, 3480), word_shape=8, partner_shape=11, bmp=(49, 62),
        partner_highlight=(2880, 1095, 1215), recipe=f"svg {ART}/cake.svg", subject="Una torta de dos pisos con velas"),
]

# Words with colours: the button column lists Amarillo, Morado, Blanco, Azul, Naranjo, Rojo, Verde, Negro.
COLOUR_ROWS = [
    Row(word="Azul", caption="Azul", icon="ImgAzul", sound="Azul.wav", partner="CmdAzul", partner_top=4080,
        line=(1680, 1680, 7440, 4440), word_shape=1, partner_shape=12, colour="&H00FF0000"),
    Row(word="Amarillo", caption="Amarillo", icon="ImgAmarillo", sound="Amarillo.wav", partner="CmdAmarillo",
        partner_top=1200, line=(1680, 2520, 7440, 1560), word_shape=3, partner_shape=2, colour="&H0000FFFF"),
    Row(word="Verde", caption="Verde", icon="ImgVerde", sound="Verde.wav", partner="CmdVerde", partner_top=6960,
        line=(1680, 3480, 7440, 7320), word_shape=4, partner_shape=15, colour="&H0000FF00"),
    Row(word="Rojo", caption="Rojo", icon="ImgRojo", sound="Rojo.wav", partner="CmdRojo", partner_top=6000,
        line=(1680, 4440, 7440, 6360), word_shape=5, partner_shape=14, colour="&H000000FF"),
    Row(word="Negro", caption="Negro", icon="ImgNegro", sound="Negro.wav", partner="CmdNegro", partner_top=7920,
        line=(1680, 5400, 7440, 8280), word_shape=6, partner_shape=16, colour="&H00000000"),
    Row(word="Morado", caption="Morado", icon="ImgMorado", sound="Morado.wav", partner="CmdMorado", partner_top=2160,
        line=(1680, 6360, 7440, 2520), word_shape=7, partner_shape=10, colour="&H00C000C0"),
    Row(word="Naranjo", caption="Naranjo", icon="ImgNaranjo", sound="Naranjo.wav", partner="CmdNaranjo",
        partner_top=5040, line=(1680, 7320, 7440, 5400), word_shape=8, partner_shape=13, colour="&H000080FF"),
    Row(word="Blanco", caption="Blanco", icon="ImgBlanco", sound="Blanco.wav", partner="CmdBlanco", partner_top=3120,
        line=(1680, 8280, 7440, 3480), word_shape=9, partner_shape=11, colour="&H00FFFFFF"),
]


@dataclass
class Card:
    word: str      # element name after "Img": the card's word, as its sound is named
    label: str     # the word written on the card
    size: tuple[int, int]  # picture pixels
    drawing: str   # "noto CODE", or an SVG of ours (path from the repository root)
    subject: str


@dataclass
class Pair:
    top: Card      # the card of the top row, in column `top_column`
    bottom: Card   # the card of the bottom row
    top_column: int
    bottom_column: int
    line: tuple[int, int, int, int]
    ground: str    # both cards of a pair share their ground colour
    in_front: bool = False  # the pair line lies in front of the cards


@dataclass
class Level:
    number: int
    title: str
    end_sound: str
    tick: tuple[tuple[int, int, int, int], tuple[int, int, int, int]]
    pairs: list[Pair]
    font: int      # the word's size on the cards, in picture pixels

    @property
    def name(self) -> str:
        return f"UnirOpuestos{self.number}"


def art(name: str) -> str:
    return f"{ART}/{name}.svg"


LEVELS = [
    Level(
        number=1, title="I", end_sound="Bieen.wav", tick=((3720, 4920, 5280, 6240), (7680, 1920, 5280, 6240)),
        pairs=[
            Pair(
                top=Card("Gordo", "gordo", (108, 173), art("fat-man"), "Un hombre gordo con un chupete"),
                bottom=Card("Flaco", "flaco", (108, 169), art("thin-boy"), "Un niño flaco"), top_column=1,
                bottom_column=2, line=(3360, 6480, 1080, 3840), ground="#FFF1A8"),
            Pair(
                top=Card("Caliente", "caliente", (108, 171), art("hot-soup"), "Una sopera humeante y un plato de sopa"),
                bottom=Card("Frio", "frío", (108, 169), art("igloo-child"),
                            "Un niño abrigado con pieles frente a un iglú"),
                top_column=2, bottom_column=1, line=(1200, 6480, 3240, 3840), ground="#CDEBFF"),
            Pair(
                top=Card("Lento", "lento", (108, 167), "noto 1F422", "Una tortuga"),
                bottom=Card("Rapido", "rápido", (108, 178), art("hare"), "Una liebre corriendo"), top_column=3,
                bottom_column=4, line=(7800, 6600, 5400, 3840), ground="#D4F5C4"),
            Pair(
                top=Card("Alto", "alto", (108, 168), art("tall-man"), "Un hombre alto y delgado con una pelota"),
                bottom=Card("Bajo", "bajo", (108, 166), art("short-man"), "Un hombre bajo"), top_column=4,
                bottom_column=5, line=(9720, 6480, 7560, 3840), ground="#FFD9E6"),
            Pair(
                top=Card("Abajo", "abajo", (105, 164), art("submarine"), "Un submarino bajo el agua"),
                bottom=Card("Arriba", "arriba", (108, 173), "tools/pictures/art/memory/aeroplane-sky.svg",
                            "Un avión volando en el cielo"),
                top_column=5, bottom_column=3, line=(9720, 3840, 5400, 6480), ground="#FFE2BF", in_front=True),
        ], font=20),
    Level(
        number=2, title="II", end_sound="MuyBien.wav", tick=((3720, 4920, 5280, 6240), (7680, 1920, 5280, 6240)),
        pairs=[
            Pair(
                top=Card("Bonito", "bonito", (150, 233), art("admired-boy"), "Un niño bonito admirado por dos niñas"),
                bottom=Card("Feo", "feo", (150, 232), art("face-pulling-boy"), "Un niño haciendo una mueca"),
                top_column=1, bottom_column=2, line=(1200, 3840, 3240, 6480), ground="#FFE2BF", in_front=True),
            Pair(
                top=Card("Despierto", "despierto", (150, 237), art("boy-waking"),
                         "Un niño despertando y estirándose en la cama, el sol en la ventana"),
                bottom=Card("Dormido", "dormido", (150, 237), art("boy-asleep"),
                            "Un niño dormido en la cama, la luna en la ventana"), top_column=2, bottom_column=4,
                line=(7560, 6480, 3240, 3840), ground="#CDEBFF"),
            Pair(
                top=Card("Reir", "reír", (150, 239), art("boy-laughing"), "Un niño riendo"),
                bottom=Card("Llorar", "llorar", (150, 239), art("boy-crying"), "Un niño llorando"), top_column=3,
                bottom_column=1, line=(1200, 6480, 5400, 3840), ground="#FFF1A8"),
            Pair(
                top=Card("Lleno", "lleno", (150, 233), art("bathtub-full"),
                         "Una tina llena de agua con un pato de juguete"),
                bottom=Card("Vacio", "vacío", (150, 243), art("bathtub-empty"), "Una tina vacía"), top_column=4,
                bottom_column=5, line=(9720, 6480, 7560, 3840), ground="#D4F5C4"),
            Pair(
                top=Card("Bueno", "bueno", (150, 233), "noto 1F47C", "Un angelito"),
                bottom=Card("Malo", "malo", (150, 237), art("devil"), "Un diablo con un tridente"), top_column=5,
                bottom_column=3, line=(5400, 6480, 9720, 3840), ground="#FFD9E6"),
        ], font=27),
    Level(
        number=3, title="III", end_sound="Excelente.wav", tick=((3960, 4920, 5520, 6240), (7920, 1920, 5520, 6240)),
        pairs=[
            Pair(
                top=Card("Desnudo", "desnudo", (150, 242), art("bare-baby"), "Un bebé desnudo"),
                bottom=Card("Vestido", "vestido", (150, 235), art("child-coat"), "Un niño vestido con un abrigo"),
                top_column=1, bottom_column=2, line=(1200, 3840, 3240, 6480), ground="#FFD9E6", in_front=True),
            Pair(
                top=Card("Feliz", "feliz", (150, 239), art("boy-presents"),
                         "Un niño feliz entre regalos, con un avión de juguete en alto"),
                bottom=Card("Infeliz", "infeliz", (150, 232), art("boy-sad"), "Un niño triste con ropa remendada"),
                top_column=2, bottom_column=4, line=(7560, 6480, 3240, 3840), ground="#FFF1A8"),
            Pair(
                top=Card("Ligero", "ligero", (150, 229), "noto 1FAB6", "Una pluma"),
                bottom=Card("Pesado", "pesado", (150, 229), art("weights"), "Unas pesas muy pesadas"), top_column=3,
                bottom_column=1, line=(1200, 6480, 5400, 3840), ground="#CDEBFF"),
            Pair(
                top=Card("Pobre", "pobre", (150, 240), art("poor-man"), "Un hombre pobre con ropa remendada"),
                bottom=Card("Rico", "rico", (150, 236), art("rich-man"),
                            "Un hombre rico de sombrero de copa con sacos de dinero"),
                top_column=4, bottom_column=5, line=(9720, 6480, 7560, 3840), ground="#FFE2BF"),
            Pair(
                top=Card("Domestico", "doméstico", (150, 237), "noto 1F408", "Un gato"),
                bottom=Card("Salvaje", "salvaje", (150, 241), "noto 1F405", "Un tigre"), top_column=5, bottom_column=3,
                line=(5400, 6480, 9720, 3840), ground="#D4F5C4"),
        ], font=27),
]

# The places of the cards, their speaker icons and their highlights, by column (1 to 5).
CARD_LEFT = [360, 2400, 4560, 6720, 8880]
ICON_LEFT = [1800, 3840, 6000, 8160, 10320]
SHAPE_LEFT = [240, 2280, 4440, 6600, 8760]
ROW_TOP = {"top": 1320, "bottom": 6480}
ICON_TOP = {"top": 3600, "bottom": 8760}
SHAPE_TOP = {"top": 1200, "bottom": 6360}
CARD_SIZE = (1700, 2500)

# The cards that the common layout does not describe: (left, width, height, stretched).
CARD_EXCEPTIONS = {
    ("UnirOpuestos1", "Gordo"): (240, 1695, 2505, True),
    ("UnirOpuestos1", "Alto"): (None, None, None, False),   # unstretched: the picture's size plus the border
    ("UnirOpuestos1", "Abajo"): (8920, None, None, False),
    ("UnirOpuestos2", "Bonito"): (None, 1695, 2505, True),
}
ICON_EXCEPTIONS = {("UnirOpuestos1", "Gordo"): 1680}
SHAPE_EXCEPTIONS = {("UnirOpuestos1", 1): 120}


# ------------------------------------------------------------------------------------------------ writing


def window_block(out: Out, name: str, caption: str, client: tuple[int, int], next_=None, previous=None):
    fields = [("Caption", quoted(caption)), ("ClientSize", f"{client[0]}, {client[1]}"), ("BackColor", WINDOW_BACK)]
    if next_:
        fields.append(("Next", next_))
    if previous:
        fields.append(("Previous", previous))
    out.block(f"Window {name}", fields)


def engine_block(out: Out, items, speakers, end_sound, tick=None):
    """items: (element, partner, highlight, line) in item order; speakers: (icon, sound)."""
    fields = [("Items", names(i[0] for i in items)), ("Partners", names(i[1] for i in items)),
              ("Highlights", names(i[2] for i in items)), ("Lines", names(i[3] for i in items)),
              ("Speakers", names(s[0] for s in speakers)), ("Words", sounds(s[1] for s in speakers)),
              ("EndSound", quoted(end_sound))]
    if tick:
        fields.append(("Tick", names(tick)))
    out.block("Engine Joining", fields)


def title(out: Out, caption: str, at: tuple[int, int, int, int], font: float, fore: str, back: str):
    out.block("Label Label1", [("Place", place(*at)), ("Caption", quoted(caption)), ("BackColor", back),
                               ("ForeColor", fore), ("Font", f'"Arial", {font:g}, bold'), ("Alignment", "2"),
                               ("BorderStyle", "1")])


def speaker(out: Out, name: str, left: int, top: int):
    out.block(f"Image {name}", [("Place", place(left, top, 350, 350)), ("Picture", f"{SPEAKER_FILE} ICO 32x32"),
                                ("Stretch", "True")])


def highlight(out: Out, number: int, at: tuple[int, int, int, int], colour: str, border: bool):
    fields = [("Place", place(*at)), ("Visible", "False"), ("FillStyle", "0"), ("FillColor", colour)]
    if not border:
        fields.append(("BorderStyle", "0"))
    out.block(f"Shape Shape{number}", fields)


def pair_line(out: Out, name: str, points, colour: str, width: int):
    out.block(f"Line {name}", [("Points", ", ".join(str(p) for p in points)), ("Visible", "False"),
                               ("BorderColor", colour), ("BorderWidth", str(width))])


def words_form(name: str, caption: str, client, title_args, rows: list[Row], word_style, pictures: bool) -> str:
    """UnirElementos and UnirColores: eight words on the left, their partners on the right."""
    what = ("Joining words with pictures: eight words, each with its picture." if pictures else
            "Joining words with colours: eight colour words, each with a button of its colour.")
    out = design(what, "joining")
    window_block(out, name, caption, client)
    items = [(f"Lbl{r.word}", r.partner, f"Shape{r.word_shape}", f"Lin{r.word}") for r in rows]
    items += [(r.partner, f"Lbl{r.word}", f"Shape{r.partner_shape}", f"Lin{r.word}") for r in rows]
    engine_block(out, items, [(r.icon, r.sound) for r in rows], "MuyBien.wav")
    word_left, word_width, word_fore, shape_left, shape_width, line_colour, line_width = word_style
    buttons_left = (6840, 8280) if pictures else (7200, 8640)
    buttons_top = 9240 if pictures else 8880
    out.add(button("CmdVolver", buttons_left[0], buttons_top), button("CmdSalir", buttons_left[1], buttons_top))
    if not pictures:
        for r in rows:  # the colour buttons, without a caption, showing their back colours
            out.block(f"CommandButton {r.partner}", [("Place", place(7440, r.partner_top, 1575, 735)),
                                                     ("Caption", quoted("")), ("BackColor", r.colour)])
    title(out, *title_args)
    for r, top in zip(rows, WORD_TOPS):
        speaker(out, r.icon, 1540, top + 360)
    for r, top in zip(rows, WORD_TOPS):
        out.block(f"Label Lbl{r.word}", [("Place", place(word_left, top, word_width, 495)), ("Caption", quoted(r.caption)),
                                         ("BackColor", WINDOW_BACK), ("ForeColor", word_fore),
                                         ("Font", '"Arial", 14.25, bold'), ("Alignment", "2"), ("BorderStyle", "1")])
    if pictures:
        for r in rows:
            w, h = r.bmp
            out.block(f"Image {r.partner}", [("Place", place(7440, r.partner_top, *natural_size(w, h))),
                                             ("Picture", f"{r.partner}.bmp BMP {w}x{h}"), ("BorderStyle", "1")])
    for r in rows:
        pair_line(out, f"Lin{r.word}", r.line, line_colour, line_width)
    shapes = {}
    for r, top in zip(rows, WORD_TOPS):
        shapes[r.word_shape] = (shape_left, top - 120, shape_width, 735)
        if pictures:
            shapes[r.partner_shape] = (7320, *r.partner_highlight)
        else:
            shapes[r.partner_shape] = (7320, r.partner_top - 120, 1815, 975)
    for number in sorted(shapes):
        highlight(out, number, shapes[number], "&H00FFC0FF", border=False)
    return out.text()


def picture_form() -> str:
    return words_form("UnirElementos", "Unir Palabras con Imágenes ", (9660, 9870),
                      ("Unir Palabras con  Imágenes", (1080, 120, 7455, 615), 23.25, "&H0080FFFF", "&H00FF8080"),
                      PICTURE_ROWS, (480, 1215, "&H00800080", 360, 1455, "&H00C00000", 5), pictures=True)


def colour_form() -> str:
    return words_form("UnirColores", "Unir Palabras con Colores ", (10095, 9510),
                      ("Unir Palabras con Colores", (1080, 120, 8055, 735), 26.25, "&H00FF0000", "&H00FFC0FF"),
                      COLOUR_ROWS, (360, 1335, "&H00800000", 240, 1575, "&H00FF0000", 5), pictures=False)


# ---- the opposites


@dataclass
class Placed:
    card: Card
    row: str       # "top" or "bottom"
    column: int    # 1 to 5
    shape: int
    partner: Card
    line: str


def placed_cards(level: Level) -> list[Placed]:
    """The ten cards, top row first, each row from column 1 to 5."""
    out = []
    for row in ("top", "bottom"):
        for column in range(1, 6):
            for p in level.pairs:
                card, partner, col = (p.top, p.bottom, p.top_column) if row == "top" else \
                    (p.bottom, p.top, p.bottom_column)
                if col == column:
                    out.append(Placed(card, row, column, column + (0 if row == "top" else 5), partner,
                                      f"Lin{p.top.word}{p.bottom.word}"))
    assert len(out) == 10, level.name
    return out


def card_box(level: Level, c: Placed) -> tuple[int, int, int, int, bool]:
    left, top = CARD_LEFT[c.column - 1], ROW_TOP[c.row]
    width, height = CARD_SIZE
    stretched = True
    exception = CARD_EXCEPTIONS.get((level.name, c.card.word))
    if exception:
        left = exception[0] if exception[0] is not None else left
        stretched = exception[3]
        if stretched:
            width, height = exception[1], exception[2]
        else:
            width, height = natural_size(*c.card.size)
    return left, top, width, height, stretched


def opposites_form(level: Level) -> str:
    out = design(f"Joining opposites, level {level.title}: ten cards in two rows, each joined with its opposite.",
                 "joining")
    n = level.number
    window_block(out, level.name, f"Unir los Opuestos {level.title} ", (10935, 9870),
                 f"UnirOpuestos{n + 1}" if n < 3 else None, f"UnirOpuestos{n - 1}" if n > 1 else None)
    cards = placed_cards(level)
    engine_block(out, [(f"Img{c.card.word}", f"Img{c.partner.word}", f"Shape{c.shape}", c.line) for c in cards],
                 [(f"ImgSon{c.card.word}", f"{c.card.word}.wav") for c in cards], level.end_sound, ["Line1", "Line2"])
    out.add(button("CmdVolver", 5640, 9240))
    if n > 1:
        out.add(button("CmdRetroceder", 6960, 9240))
    if n < 3:
        out.add(button("CmdAvanzar", 8280, 9240))
    out.add(button("CmdSalir", 9600, 9240))
    title(out, "Unir los Opuestos " if n == 1 else f"Unir los Opuestos {level.title} ", (2400, 120, 6135, 615), 24,
          "&H0080FFFF", "&H00FF8080")
    for c in cards:
        left = ICON_EXCEPTIONS.get((level.name, c.card.word), ICON_LEFT[c.column - 1])
        speaker(out, f"ImgSon{c.card.word}", left, ICON_TOP[c.row])
    for k, points in enumerate(level.tick, 1):
        pair_line(out, f"Line{k}", points, "&H000000FF", 50)
    lines = {f"Lin{p.top.word}{p.bottom.word}": p for p in level.pairs}
    for name, p in lines.items():
        if p.in_front:
            pair_line(out, name, p.line, "&H00800080", 8)
    for c in cards:
        left, top, width, height, stretched = card_box(level, c)
        fields = [("Place", place(left, top, width, height)),
                  ("Picture", f"Img{c.card.word}.jpg JPEG {c.card.size[0]}x{c.card.size[1]}")]
        if stretched:
            fields.append(("Stretch", "True"))
        fields.append(("BorderStyle", "1"))
        out.block(f"Image Img{c.card.word}", fields)
    for name, p in lines.items():
        if not p.in_front:
            pair_line(out, name, p.line, "&H00800080", 8)
    for c in sorted(cards, key=lambda c: c.shape):
        left = SHAPE_EXCEPTIONS.get((level.name, c.shape), SHAPE_LEFT[c.column - 1])
        highlight(out, c.shape, (left, SHAPE_TOP[c.row], 1935, 2775), "&H00FF80FF", border=True)
    return out.text()


# ---- pictures


def card_svg(level: Level, card: Card) -> str:
    """The card's drawing above its word, at the card's own pixel size; the ground comes from the manifest."""
    w, h = card.size
    band = round(h * 0.2)      # the word's strip at the bottom
    pad = 4
    box = (pad, pad, w - 2 * pad, h - band - pad)
    if card.drawing.startswith("noto "):
        drawing = f'  <svg data-emoji="{card.drawing}" x="{box[0]}" y="{box[1]}" width="{box[2]}" height="{box[3]}"/>\n'
        source = f"the Noto emoji {card.drawing.split()[1]}"
    else:
        text = (REPO / card.drawing).read_text(encoding="utf-8")
        body = text[text.index("<svg"):text.rindex("</svg>")]
        root = re.match(r"<svg\b([^>]*)>", body)
        view = re.search(r'viewBox="([^"]+)"', root.group(1)).group(1)
        inner = body[root.end():].strip("\n")
        drawing = (f'  <svg x="{box[0]}" y="{box[1]}" width="{box[2]}" height="{box[3]}" viewBox="{view}">\n'
                   + inner + "\n  </svg>\n")
        source = card.drawing
    baseline = h - round(band * 0.32)
    return ("<!-- SPDX-License-Identifier: GPL-2.0-or-later -->\n"
            f"<!-- The card \"{card.label}\" of {level.name}: {source} above its word; "
            "written by tools/designs/joining.py. -->\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            + drawing +
            f'  <text x="{w / 2:g}" y="{baseline}" font-family="Andika" font-weight="bold" font-size="{level.font}" '
            f'fill="#1B1B1B" text-anchor="middle">{card.label}</text>\n'
            "</svg>\n")


def manifest_rows() -> tuple[list[str], dict[str, str]]:
    rows = []
    cards = {}

    def speaker_row(window: str):
        # A 16-colour icon with a transparency mask: what lies beneath shows around the loudspeaker.
        rows.append(picture_row(f"designs/{window}/{SPEAKER_FILE}", "ICO", 32, 32, f"svg {SPEAKER}", "transparent",
                                "colors=16",
                                "Un altavoz con ondas de sonido, icono de 16 colores con fondo transparente"))

    rows.append("")
    rows.append("# UnirElementos: eight pictures shown at their own size, and the speaker icon")
    for r in PICTURE_ROWS:
        w, h = r.bmp
        rows.append(picture_row(f"designs/UnirElementos/{r.partner}.bmp", "BMP", w, h, r.recipe, "#FFFFFF",
                                "pad=1 trim", f"{r.subject}, sobre blanco"))
    speaker_row("UnirElementos")
    rows.append("")
    rows.append("# UnirColores: the speaker icon")
    speaker_row("UnirColores")
    for level in LEVELS:
        rows.append("")
        rows.append(f"# {level.name}: ten cards, each its drawing above its word; both cards of a pair on one ground")
        for p in level.pairs:
            for card in (p.top, p.bottom):
                path = f"{ART}/cards/{card.word.lower()}.svg"
                cards[path] = card_svg(level, card)
                rows.append(picture_row(f"designs/{level.name}/Img{card.word}.jpg", "JPEG", *card.size, f"svg {path}",
                                        p.ground, "stretch", f'{card.subject}; debajo la palabra "{card.label}"'))
        speaker_row(level.name)
    return rows, cards


# ------------------------------------------------------------------------------------------------ main


def build() -> dict[str, str]:
    files = {"designs/UnirElementos/UnirElementos.form": picture_form(),
             "designs/UnirColores/UnirColores.form": colour_form()}
    for level in LEVELS:
        files[f"designs/{level.name}/{level.name}.form"] = opposites_form(level)
    rows, cards = manifest_rows()
    files.update(cards)
    files["tools/pictures/manifests/joining.tsv"] = manifest("the joining games", "joining", rows)
    return files


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
