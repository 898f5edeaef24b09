#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the memory boards and their picture manifest from compact level data.

Every memory board is one window whose design repeats one pattern: for each card a cover (a plain picture box)
over a face (an image, hidden), two pair timers per card, and a frame of title, counter, end message and buttons.
This script holds each board's data (cells, face sizes and pictures, timer periods, colours, chain buttons,
letter-case holders) and writes designs/<Window>/<Window>.form from it; from the table of how each picture is made
(PICTURES, below) and the format and size each board shows it at, it writes tools/pictures/manifests/memory.tsv.
The build never runs it; its output is committed.

    python3 tools/designs/memory.py           # write every file whose text changed
    python3 tools/designs/memory.py --check   # write nothing; exit 1 if a committed file differs
    python3 tools/pictures/generate.py Memorice   # then the pictures

The general model (Card, Element, Board and the writer) carries boards of any size: each card has its own cover
and face rectangle, stretch, picture and timer periods, and a board lists its frame elements and any further
ones in the order they lie, front to back. The helper three_pairs() builds the boards of three pairs; larger
boards get helpers of their own on the same model.
"""

from __future__ import annotations

import sys
import unicodedata
from dataclasses import dataclass, field

from formwriter import DataError, Element, Out, button, colour, flag, manifest, picture_row, place, quoted, run


# ---------------------------------------------------------------- the model


@dataclass(frozen=True)
class Picture:
    file: str
    format: str  # GIF, JPEG, BMP or ICO
    width: int
    height: int

    def field(self) -> str:
        return f"{self.file} {self.format} {self.width}x{self.height}"


@dataclass
class Card:
    key: str
    copy: int                                # 1 or 2
    cover: tuple[int, int, int, int]         # Left, Top, Width, Height of the cover (the card's cell)
    face: tuple[int, int, int, int]          # Left, Top, Width, Height of the face
    picture: Picture
    match_ms: int                            # period of the card's match timer (numbered 2c-1)
    mismatch_ms: int                         # period of the card's mismatch timer (numbered 2c)
    stretch: bool = True
    tab_index: int | None = None

    @property
    def name(self) -> str:
        return f"{self.key}{self.copy}"


@dataclass
class Board:
    window: str
    caption: str
    client: tuple[int, int]
    back_color: int
    cover_color: int
    cards: list[Card]                        # in card order: card c owns Timer(2c-1) and Timer(2c)
    frame: list[Element]                     # title, counter, message and buttons, after the cards
    turn_back: list[str] = field(default_factory=list)  # the cards (by name) in the order they are turned back
    further: list[Element] = field(default_factory=list)  # after the timers (letter-case button and holders, ...)
    end_sound: str | None = None             # None: the engine's own (MuyBien.wav)
    letters: list[tuple[str, str]] = field(default_factory=list)  # (capital holder, small holder) per key
    end_check_on_card2: bool = False
    next: str | None = None                  # the chain: the boards CmdAvanzar and CmdRetroceder open
    previous: str | None = None
    comment: str = ""

    def keys(self) -> list[str]:
        return [card.key for card in self.cards if card.copy == 1]

    def has(self, name: str) -> bool:
        return any(e.name == name and (e.kind != "CommandButton" or ("Visible", "False") not in e.fields)
                   for e in self.frame + self.further)


# ---------------------------------------------------------------- writing

HEAD = "Written by tools/designs/memory.py from its level data; change the data there, not here."


def card_elements(board: Board) -> list[Element]:
    out = []
    for card in board.cards:
        cover = Element("PictureBox", f"PicTapa{card.name}", [
            ("Place", place(*card.cover)),
            ("BackColor", colour(board.cover_color)),
        ])
        if card.tab_index is not None:
            cover.fields.append(("TabIndex", str(card.tab_index)))
        out.append(cover)
        out.append(Element("Image", f"Img{card.name}", [
            ("Place", place(*card.face)),
            ("Visible", "False"),
            ("Picture", card.picture.field()),
            ("Stretch", flag(card.stretch)),
            ("BorderStyle", "1"),
        ]))
    return out


def timer_elements(board: Board) -> list[Element]:
    out = []
    for c, card in enumerate(board.cards, start=1):
        for number, period in ((2 * c - 1, card.match_ms), (2 * c, card.mismatch_ms)):
            out.append(Element("Timer", f"Timer{number}", [("Interval", str(period)), ("Enabled", "False")]))
    return out


def render(board: Board) -> str:
    window = [("Caption", quoted(board.caption)),
              ("ClientSize", f"{board.client[0]}, {board.client[1]}"),
              ("BackColor", colour(board.back_color))]
    if board.next:
        window.append(("Next", board.next))
    if board.previous:
        window.append(("Previous", board.previous))
    engine = [("Keys", ", ".join(board.keys())),
              ("TurnBack", ", ".join(f"Img{card}" for card in board.turn_back))]
    if board.end_sound:
        engine.append(("EndSound", quoted(board.end_sound)))
    if board.letters:
        engine.append(("Capitals", ", ".join(upper for upper, _ in board.letters)))
        engine.append(("SmallLetters", ", ".join(lower for _, lower in board.letters)))
    if board.end_check_on_card2:
        engine.append(("EndCheckOnCard2", "True"))
    out = Out(HEAD, board.comment)
    out.add(Element("Window", board.window, window), Element("Engine", "Memory", engine), *card_elements(board),
            *board.frame, *timer_elements(board), *board.further)
    return out.text()


# ---------------------------------------------------------------- the boards of three pairs

LIGHT_BLUE = 0x00FFC0C0
LIGHT_PINK = 0x00FFC0FF
LIGHT_RED = 0x00C0C0FF
LIGHT_GREEN = 0x00C0FFC0
LIGHT_CYAN = 0x00FFFFC0
ORCHID = 0x00FF80FF

COLUMNS = (360, 3840, 7320)
ROWS = (1560, 5040)
COVER = 3075
FACE = 3060


def in_row(top: int, *lefts: int) -> tuple[tuple[int, int], ...]:
    return tuple((left, top) for left in lefts)


def level_buttons(places: tuple[tuple[int, int], ...], previous: bool, next_button: str | None,
                  next_caption: str = "Avanzar al siguiente") -> list[Element]:
    """CmdRetroceder, CmdAvanzar, CmdVolver and CmdSalir, each at its Left and Top in places.

    next_button: "shown", "hidden" or None (no CmdAvanzar)."""
    back, forward, again, leave = places
    out = []
    if previous:
        out.append(button("CmdRetroceder", *back))
    if next_button:
        out.append(button("CmdAvanzar", *forward, next_caption, hidden=next_button == "hidden", visible_first=True))
    out += [button("CmdVolver", *again), button("CmdSalir", *leave)]
    return out


def chain(*boards: Board) -> None:
    """Joins boards into a chain of levels, in order: each opens its neighbours through the chain buttons it shows."""
    for before, after in zip(boards, boards[1:]):
        if before.has("CmdAvanzar"):
            before.next = after.window
        if after.has("CmdRetroceder"):
            after.previous = before.window


def three_pairs(window: str, caption: str, keys: tuple[str, str, str], cover_color: int, rows: tuple[str, str],
                pictures: dict[str, Picture], message: tuple[int, int], tab_order: str, turn_back: str,
                previous: bool, next_button: str | None, timers: tuple[int, int] = (800, 1000),
                face_sizes: dict[str, int | tuple[int, int]] | None = None, unstretched: tuple[str, ...] = (),
                label1: tuple[int, int] = (2040, 9000), counter: tuple[int, int] = (3960, 9000),
                letter_case: list[tuple[str, tuple[int, int], tuple[int, int], Picture]] | None = None) -> Board:
    """A board of 3 x 2 cells.

    rows: the cards of the top and of the bottom row, left to right ("Loro2 Pajaro1 Perro2").
    pictures: by key, or by card name for a card whose picture is its own.
    face_sizes: by card name, where the face is not FACE twips square (a side, or width and height).
    unstretched: keys whose faces show their picture at its own size.
    tab_order: covers (by card name) and buttons, in focus order.
    next_button: "shown", "hidden" or None (no CmdAvanzar).
    letter_case: for each key, the places of its upper- and lower-case holders and the lower-case picture.
    """
    cells = {}
    for top, row in zip(ROWS, rows):
        for left, name in zip(COLUMNS, row.split()):
            cells[name] = (left, top)
    order = tab_order.split()
    cards = []
    for key in keys:
        for copy in (1, 2):
            name = f"{key}{copy}"
            left, top = cells[name]
            size = (face_sizes or {}).get(name, FACE)
            w, h = (size, size) if isinstance(size, int) else size
            cards.append(Card(key=key, copy=copy, cover=(left, top, COVER, COVER), face=(left, top, w, h),
                              picture=pictures.get(name, pictures.get(key)),
                              match_ms=timers[0], mismatch_ms=timers[1], stretch=key not in unstretched,
                              tab_index=order.index(name)))
    assert len(cells) == 6 and sorted(cells) == sorted(c.name for c in cards), window

    frame = [
        Element("Label", "LblTitulo", [
            ("Place", "1320, 60, 8055, 735"),
            ("Caption", quoted("Buscar las Figuras Iguales")),
            ("BackColor", colour(0x0080FFFF)),
            ("ForeColor", colour(0x00C00000)),
            ("Font", '"Arial", 26.25, bold'),
            ("Alignment", "2"),
            ("BorderStyle", "1"),
        ]),
        Element("Label", "Label1", [
            ("Place", place(*label1, 1935, 375)),
            ("Caption", quoted("Cantidad :")),
            ("BackColor", colour(LIGHT_BLUE)),
            ("Font", '"MS Sans Serif", 18, bold'),
        ]),
        Element("TextBox", "TxtCantidad", [
            ("Place", place(*counter, 735, 495)),
            ("Enabled", "False"),
            ("Text", quoted("")),
            ("ForeColor", colour(0x00800000)),
            ("Alignment", "2"),
            ("Font", '"MS Sans Serif", 18, bold'),
        ]),
        Element("Label", "LblMje", [
            ("Place", place(*message, 7335, 2175)),
            ("Visible", "False"),
            ("Caption", quoted("Muy Bien")),
            ("BackColor", colour(0x00FF00FF)),
            ("ForeColor", colour(0x00FF0000)),
            ("Font", '"Arial", 72, bold'),
            ("Alignment", "2"),
            ("BorderStyle", "1"),
        ]),
    ]
    frame += level_buttons(in_row(9120, 5400, 6720, 8040, 9360), previous, next_button)

    further = []
    if letter_case:
        further.append(button("CmdCambiarMinus", 4080, 9120, "Cambiar a Minúsculas"))
        for key, upper_at, lower_at, lower_picture in letter_case:
            for suffix, at, picture in (("May", upper_at, pictures[key]), ("Min", lower_at, lower_picture)):
                further.append(Element("Image", f"Img{key}{suffix}", [
                    ("Place", place(*at, 3015, 3015)),
                    ("Visible", "False"),
                    ("Picture", picture.field()),
                    ("Stretch", "True"),
                    ("BorderStyle", "1"),
                ]))
    for e in frame + further:
        if e.kind == "CommandButton":
            e.fields.append(("TabIndex", str(order.index(e.name))))

    return Board(window=window, caption=caption, client=(10800, 9720), back_color=LIGHT_BLUE,
                 cover_color=cover_color, cards=cards, frame=frame, further=further, turn_back=turn_back.split(),
                 letters=[(f"Img{key}May", f"Img{key}Min") for key, *_ in letter_case or []],
                 comment=f"A memory board of three pairs: {', '.join(keys)}.")


ANIMALS = ("Loro", "Pajaro", "Perro")
ANIMAL_TABS = "Loro1 Pajaro1 Loro2 Perro2 Perro1 Pajaro2 CmdVolver CmdSalir CmdAvanzar CmdRetroceder"
ANIMAL_TURN_BACK = "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2"


def gif(file: str, w: int, h: int) -> Picture:
    return Picture(file, "GIF", w, h)


def jpeg(file: str, w: int, h: int) -> Picture:
    return Picture(file, "JPEG", w, h)


BOARDS = [
    three_pairs(
        "MemoriceAnimales1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Loro2 Pajaro1 Perro2", "Perro1 Loro1 Pajaro2"),
        pictures={"Loro": gif("Leon.gif", 150, 150), "Pajaro": jpeg("Ardilla.jpg", 150, 150),
                  "Perro": gif("Elefante.gif", 110, 110)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1680, 2880), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=False, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesI1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_RED,
        rows=("Loro1 Pajaro1 Loro2", "Perro1 Pajaro2 Perro2"),
        pictures={"Loro1": gif("Loro1.gif", 200, 200), "Loro2": gif("Loro2.gif", 200, 200),
                  "Pajaro": gif("Pajaro.gif", 150, 150), "Perro": jpeg("Perro.jpg", 200, 200)},
        unstretched=("Loro", "Perro"),
        message=(1680, 2280), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesII1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Perro2 Pajaro1 Loro2", "Pajaro2 Loro1 Perro1"),
        pictures={"Loro": gif("Gato.gif", 150, 150), "Pajaro": gif("PerroPeludo.gif", 150, 155),
                  "Perro": gif("CabezaLeon.gif", 150, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1680, 2520), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesIII1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_GREEN,
        rows=("Loro2 Pajaro1 Perro2", "Pajaro2 Perro1 Loro1"),
        pictures={"Loro": gif("Conejo.gif", 156, 156), "Pajaro": gif("Cachorro.gif", 160, 159),
                  "Perro": gif("Caballo.gif", 156, 156)},
        face_sizes={"Loro2": (2985, 3000), "Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2760), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceFrutas1al3", "Memorice Frutas 1 al 3", ANIMALS, LIGHT_CYAN,
        rows=("Loro2 Pajaro1 Perro2", "Loro1 Pajaro2 Perro1"),
        pictures={"Loro": gif("Manzana.gif", 150, 150), "Pajaro": gif("Platanos.gif", 150, 150),
                  "Perro": gif("Uvas.gif", 150, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2640), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceNumeros1al3", "Memorice Números 1 al 3", ("Uno", "Dos", "Tres"), LIGHT_RED,
        rows=("Dos1 Tres1 Uno1", "Tres2 Uno2 Dos2"),
        pictures={"Uno": gif("Uno.gif", 200, 200), "Dos": gif("Dos.gif", 200, 200),
                  "Tres": gif("Tres.gif", 87, 98)},
        unstretched=("Uno", "Dos"), timers=(1000, 1000),
        message=(1680, 2520),
        tab_order="Dos1 Tres1 Uno1 Dos2 Tres2 Uno2 CmdVolver CmdSalir CmdAvanzar CmdRetroceder",
        turn_back="Tres1 Tres2 Uno1 Uno2 Dos1 Dos2",
        previous=True, next_button="shown"),
    three_pairs(
        "MemoriceTransportes1al3", "Memorice Transportes 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Pajaro1 Loro1 Perro2", "Perro1 Loro2 Pajaro2"),
        pictures={"Loro": jpeg("Tractor.jpg", 149, 150), "Pajaro": jpeg("Avion.jpg", 150, 150),
                  "Perro": jpeg("Carreta.jpg", 149, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2520), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceVocales1al3", "Memorice Vocales 1 al 3", ("A", "E", "I"), LIGHT_CYAN,
        rows=("E2 I1 A2", "I2 A1 E1"),
        pictures={"A": gif("LetraA.gif", 147, 151), "E": gif("LetraE.gif", 147, 151),
                  "I": gif("LetraI.gif", 147, 151)},
        face_sizes={"E2": 3015, "I1": 3015, "I2": 3015},
        message=(1680, 2760), label1=(1200, 9120), counter=(3120, 9120),
        tab_order="A1 I1 A2 E2 E1 I2 CmdVolver CmdSalir CmdAvanzar CmdCambiarMinus CmdRetroceder",
        turn_back="I1 I2 A1 A2 E1 E2",
        previous=True, next_button="hidden",
        letter_case=[("A", (1440, 360), (960, 6000), gif("LetraAMin.gif", 147, 151)),
                     ("E", (4920, 240), (4320, 6000), gif("LetraEMin.gif", 147, 151)),
                     ("I", (8400, 240), (7440, 6000), gif("LetraIMin.gif", 147, 151))]),
]



# ---------------------------------------------------------------- boards laid on a grid of cells (4 pairs and more)


def layout_cells(layout: tuple[str, ...], columns: tuple[int, ...], rows: tuple[int, ...]) -> dict[str, tuple[int, int]]:
    """The cell of each card: one string per row, the cards left to right, "." for a cell without a card."""
    cells = {}
    assert len(layout) == len(rows)
    for top, row in zip(rows, layout):
        names = row.split()
        assert len(names) == len(columns), row
        for left, name in zip(columns, names):
            if name != ".":
                assert name not in cells, name
                cells[name] = (left, top)
    return cells


def natural_size(picture: Picture) -> tuple[int, int]:
    """The size of an unstretched image with a border: its picture and two pixels on each side, in twips."""
    return (picture.width + 4) * 15, (picture.height + 4) * 15


def grid_cards(window: str, keys: tuple[str, ...], cells: dict[str, tuple[int, int]], cover: tuple[int, int],
               pictures: dict[str, Picture], face: int | tuple[int, int],
               face_sizes: dict[str, int | tuple[int, int]] | None, face_at: dict[str, tuple[int, int]] | None,
               timers: tuple[int, int], periods: dict[int, tuple[int, int]] | None,
               unstretched: tuple[str, ...]) -> list[Card]:
    """The cards in card order (K1 copy 1, K1 copy 2, K2 copy 1, ...).

    pictures: by key, or by card name for a card whose picture is its own.
    face: the face size of most cards (a side, or width and height); face_sizes: by card name, where it differs.
    face_at: by card name, the Left and Top of a face that does not lie at its cell's corner.
    periods: by card number, the match and mismatch periods where they differ from timers.
    unstretched: card names (or keys) whose faces show their picture at its own size (their size, unless
    face_sizes gives it, is the picture's with its border).
    """
    cards = []
    for key in keys:
        for copy in (1, 2):
            name = f"{key}{copy}"
            c = len(cards) + 1
            left, top = cells[name]
            picture = pictures.get(name, pictures.get(key))
            stretch = name not in unstretched and key not in unstretched
            size = (face_sizes or {}).get(name, face if stretch else natural_size(picture))
            w, h = (size, size) if isinstance(size, int) else size
            fl, ft = (face_at or {}).get(name, (left, top))
            match_ms, mismatch_ms = (periods or {}).get(c, timers)
            cards.append(Card(key=key, copy=copy, cover=(left, top, *cover), face=(fl, ft, w, h), picture=picture,
                              match_ms=match_ms, mismatch_ms=mismatch_ms, stretch=stretch))
    assert sorted(cells) == sorted(c.name for c in cards), window
    assert all(c.picture for c in cards), window
    return cards


def label(name: str, rect: tuple[int, int, int, int], caption: str, back: int, font: str,
          fore: int | None = None, centred: bool = False, border: bool = False, visible: bool = True) -> Element:
    e = Element("Label", name, [("Place", place(*rect))])
    if not visible:
        e.fields.append(("Visible", "False"))
    e.fields += [("Caption", quoted(caption)), ("BackColor", colour(back))]
    if fore is not None:
        e.fields.append(("ForeColor", colour(fore)))
    e.fields.append(("Font", font))
    if centred:
        e.fields.append(("Alignment", "2"))
    if border:
        e.fields.append(("BorderStyle", "1"))
    return e


def board_frame(title: tuple[int, int], label1: tuple[int, int, int, int], counter: tuple[int, int, int, int],
                message: tuple[int, int, int, int], back: int, message_text: str = "Muy Bien") -> list[Element]:
    """Title, "Cantidad :", the counter and the hidden end message."""
    return [
        label("LblTitulo", (*title, 8055, 735), "Buscar las Figuras Iguales", 0x0080FFFF, '"Arial", 26.25, bold',
              fore=0x00C00000, centred=True, border=True),
        label("Label1", label1, "Cantidad :", back, '"MS Sans Serif", 18, bold'),
        Element("TextBox", "TxtCantidad", [
            ("Place", place(*counter)),
            ("Enabled", "False"),
            ("Text", quoted("")),
            ("ForeColor", colour(0x00800000)),
            ("Alignment", "2"),
            ("Font", '"MS Sans Serif", 18, bold'),
        ]),
        label("LblMje", message, message_text, 0x00FF00FF, '"Arial", 72, bold', fore=0x00FF0000, centred=True,
              border=True, visible=False),
    ]


def image(name: str, rect: tuple[int, int, int, int], picture: Picture, stretch: bool, visible: bool) -> Element:
    e = Element("Image", name, [("Place", place(*rect))])
    if not visible:
        e.fields.append(("Visible", "False"))
    e.fields += [("Picture", picture.field()), ("Stretch", flag(stretch)), ("BorderStyle", "1")]
    return e


FOUR_COLUMNS = (1320, 4200, 7080)
FOUR_ROWS = (1200, 3840, 6480)
FOUR_TURN_BACK = (5, 6, 7, 8, 1, 2, 3, 4)  # by card number
VEHICLES = ("Auto", "Camion", "Helicoptero", "Tractor")
LIGHT_YELLOW = 0x00C0FFFF
LIGHT_ORANGE = 0x00C0E0FF
BLUE = 0x00FF8080


def turn_back_by_number(keys: tuple[str, ...], numbers: tuple[int, ...]) -> list[str]:
    return [f"{keys[(c - 1) // 2]}{2 - c % 2}" for c in numbers]


def four_pairs(window: str, caption: str, height: int, cover_color: int, keys: tuple[str, ...],
               layout: tuple[str, str, str], pictures: dict[str, Picture], centre: Picture,
               previous: bool = True, next_button: str | None = "shown", face: int = 2355,
               face_sizes: dict[str, int | tuple[int, int]] | None = None, timers: tuple[int, int] = (600, 1000),
               last_pair: tuple[int, int] | None = (600, 800), message_top: int = 1680,
               label1: tuple[int, int] = (2040, 375), counter: tuple[int, int] = (3960, 495),
               unstretched: tuple[str, ...] = (),
               letter_case: list[tuple[str, tuple[int, int], tuple[int, int], Picture]] | None = None) -> Board:
    """A board of 3 x 3 cells whose centre holds a picture of the theme (ImgAvion1) instead of a card.

    layout: the three rows, "." for the centre.
    last_pair: the periods of cards 7 and 8, where they differ from timers.
    label1, counter: the Left and the height of "Cantidad :" and of the counter.
    letter_case: for each key, the places of its capital and small-letter holders and its capital picture; the
    faces are designed with the small letters (pictures), which the load routine replaces by the capitals.
    """
    cells = layout_cells(layout, FOUR_COLUMNS, FOUR_ROWS)
    periods = {7: last_pair, 8: last_pair} if last_pair else None
    cards = grid_cards(window, keys, cells, (2350, 2350), pictures, face, face_sizes, None, timers, periods,
                       unstretched)
    frame = board_frame((1320, 60), (label1[0], 9240, 1935, label1[1]), (counter[0], 9240, 735, counter[1]),
                        (1680, message_top, 7335, 2175), LIGHT_BLUE)
    frame += level_buttons(in_row(9240, 5400, 6720, 8040, 9360), previous, next_button)
    frame.append(image("ImgAvion1", (4200, 3840, 2355, 2355), centre, stretch=True, visible=True))
    further = []
    if letter_case:
        further.append(button("CmdCambiarMinus", 4080, 9240, "Cambiar a Minúsculas"))
        holders = [(f"Img{key}May", at, capital) for key, at, _, capital in letter_case]
        holders += [(f"Img{key}Min", at, pictures[key]) for key, _, at, _ in letter_case]
        for name, at, picture in holders:
            further.append(image(name, (*at, 2265, 2325), picture, stretch=False, visible=False))
    return Board(window=window, caption=caption, client=(10800, height), back_color=LIGHT_BLUE,
                 cover_color=cover_color, cards=cards, frame=frame, further=further,
                 turn_back=turn_back_by_number(keys, FOUR_TURN_BACK),
                 letters=[(f"Img{key}May", f"Img{key}Min") for key, *_ in letter_case or []],
                 comment=f"A memory board of four pairs around a picture: {', '.join(keys)}.")


FIVE_COLUMNS = (240, 3000, 5760, 8520)
FIVE_ROWS = (1200, 3840, 6480)
VOWELS = ("A", "E", "I", "O", "U")
FIVE_TURN_BACK = "I1 I2 O1 O2 A1 A2 E1 E2 U1 U2"


def five_pairs(window: str, caption: str, cover_color: int, layout: tuple[str, str, str],
               pictures: dict[str, Picture], message: tuple[int, int], previous: bool = True,
               next_button: str | None = "shown", back: int = LIGHT_BLUE, face: int = 2295,
               face_sizes: dict[str, int] | None = None, switch_left: int = 4320,
               letter_case: dict[str, Picture] | None = None) -> Board:
    """A board of 4 x 3 cells without the two middle cells of row 2, keys A, E, I, O and U.

    Every board carries CmdCambiarMinus: hidden where the faces show no letters; with letter_case (the small
    letter of each key) it is shown, and hidden holders keep the capitals (the faces' own pictures) and the small
    letters.
    """
    cells = layout_cells(layout, FIVE_COLUMNS, FIVE_ROWS)
    cards = grid_cards(window, VOWELS, cells, (2300, 2300), pictures, face, face_sizes,
                       {"E1": (cells["E1"][0], 1185)}, (800, 1000), None, ())
    frame = board_frame((1560, 120), (1440, 9000, 1935, 375), (3360, 9000, 735, 495), (*message, 8295, 2175), back)
    frame += level_buttons(in_row(9120, 5640, 6960, 8280, 9600), previous, next_button)
    further = [button("CmdCambiarMinus", switch_left, 9120, "Cambiar a Minúsculas", colour(LIGHT_BLUE),
                      hidden=letter_case is None, visible_first=True)]
    lefts = dict(zip(VOWELS, (2520, 3480, 4440, 5640, 6840)))
    if letter_case:
        for key in VOWELS:
            further.append(image(f"Image{key}", (lefts[key], 4800, 2295, 2295), pictures[key], stretch=True,
                                 visible=False))
        for key in VOWELS:
            further.append(image(f"Img{key}", (lefts[key], 2640, 2265, 2325), letter_case[key], stretch=False,
                                 visible=False))
    return Board(window=window, caption=caption, client=(11100, 9750), back_color=back, cover_color=cover_color,
                 cards=cards, frame=frame, further=further, turn_back=FIVE_TURN_BACK.split(),
                 letters=[(f"Image{key}", f"Img{key}") for key in VOWELS] if letter_case else [],
                 comment=f"A memory board of five pairs: {', '.join(VOWELS)}.")


ELEPHANT_WAGON = gif("ElefanteCarro.gif", 149, 149)
BOAT = gif("Velero.gif", 150, 150)
LION = gif("Leon.gif", 150, 150)
CAT = gif("Gato.gif", 150, 152)
RABBIT = gif("Conejo.gif", 156, 156)
COW = gif("Vaca.gif", 153, 153)
HORSE = gif("Caballo.gif", 156, 156)
PUPPY = gif("Cachorro.gif", 160, 159)
ROOSTER = gif("Gallo.gif", 150, 149)
MONKEY = gif("Mono.gif", 150, 155)
PRANCING_HORSE = gif("CaballoTrotando.gif", 150, 152)
LONG_HAIRED_DOG = gif("PerroPeludo.gif", 150, 155)
STRAWBERRIES = gif("Frutillas.gif", 109, 113)
LORRY = jpeg("Camion.jpg", 150, 149)
BALLOON = jpeg("Globo.jpg", 149, 150)
TRACTOR = jpeg("Tractor.jpg", 149, 150)


def letter(name: str) -> Picture:
    return gif(f"Letra{name}.gif", 147, 151)


FOUR_PAIRS = [
    four_pairs(
        "MemoriceAnimales1al4", "Memorice Animales 1 al 4", 9795, LIGHT_RED, VEHICLES,
        ("Tractor1 Helicoptero1 Camion1", "Auto1 . Helicoptero2", "Tractor2 Auto2 Camion2"),
        {"Auto": BOAT, "Camion": jpeg("Hipopotamo.jpg", 150, 158), "Helicoptero": LION, "Tractor": ELEPHANT_WAGON},
        centre=jpeg("Elefante.jpg", 150, 150), previous=False, face_sizes={"Auto2": 2295, "Camion2": 2295},
        label1=(2040, 405), counter=(3960, 555)),
    four_pairs(
        "MemoriceAnimalesI1al4", "Memorice Animales 1 al 4", 9765, LIGHT_PINK, VEHICLES,
        ("Auto1 Helicoptero1 Camion1", "Tractor1 . Helicoptero2", "Camion2 Auto2 Tractor2"),
        {"Auto": CAT, "Camion": RABBIT, "Helicoptero": COW, "Tractor": HORSE},
        centre=PUPPY, face_sizes={"Auto2": 2295, "Camion2": 2295}, counter=(3960, 555)),
    four_pairs(
        "MemoriceAnimalesII1al4", "Memorice Animales 1 al 4", 9765, LIGHT_CYAN, VEHICLES,
        ("Helicoptero1 Auto1 Camion1", "Tractor1 . Auto2", "Helicoptero2 Camion2 Tractor2"),
        {"Auto": ROOSTER, "Camion": MONKEY, "Helicoptero": PRANCING_HORSE, "Tractor": LONG_HAIRED_DOG},
        centre=gif("CabezaLeon.gif", 150, 150), face=2295, face_sizes={"Helicoptero2": 2300}),
    four_pairs(
        "MemoriceAnimalesIII1al4", "Memorice Animales 1 al 4", 9765, LIGHT_YELLOW, VEHICLES,
        ("Tractor2 Camion2 Helicoptero1", "Tractor1 . Auto2", "Helicoptero2 Auto1 Camion1"),
        {"Auto": PUPPY, "Camion": RABBIT, "Helicoptero": CAT, "Tractor": HORSE},
        centre=COW, face=2295),
    four_pairs(
        "MemoriceFrutas1al4", "Memorice Frutas 1 al 4", 9780, LIGHT_ORANGE, VEHICLES,
        ("Helicoptero1 Camion2 Tractor2", "Tractor1 . Auto2", "Camion1 Auto1 Helicoptero2"),
        {"Auto": gif("Manzana.gif", 109, 113), "Camion": STRAWBERRIES, "Helicoptero": gif("Naranja.gif", 109, 113),
         "Tractor": gif("Cerezas.gif", 109, 113)},
        centre=gif("Platanos.gif", 109, 113), face_sizes={"Auto2": 2295, "Camion2": 2295}),
    four_pairs(
        "MemoriceNumeros1al4", "Memorice Números 1 al 4", 9810, LIGHT_GREEN, ("Uno", "Dos", "Tres", "Cuatro"),
        ("Tres1 Dos1 Uno1", "Cuatro1 . Tres2", "Dos2 Uno2 Cuatro2"),
        {"Uno": gif("Uno.gif", 108, 112), "Dos": gif("Dos.gif", 108, 112), "Tres": gif("Tres.gif", 108, 112),
         "Cuatro": gif("Cuatro.gif", 108, 112)},
        centre=PUPPY, face_sizes={"Uno2": 2295, "Dos2": 2295}, timers=(1000, 1000), last_pair=None,
        message_top=1560),
    four_pairs(
        "MemoriceTransportes1al4", "Memorice Transportes 1 al 4", 9795, BLUE, VEHICLES,
        ("Auto2 Camion2 Helicoptero1", "Tractor1 . Tractor2", "Camion1 Helicoptero2 Auto1"),
        {"Auto": jpeg("Avion.jpg", 150, 150), "Camion": BALLOON, "Helicoptero": TRACTOR,
         "Tractor": jpeg("Helicoptero.jpg", 150, 150)},
        centre=LORRY, face=2295, timers=(500, 1000), last_pair=(500, 800)),
    four_pairs(
        "MemoriceVocales1al4", "Memorice Vocales 1 al 4", 9795, LIGHT_RED, ("A", "E", "I", "O"),
        ("I2 O2 E2", "A1 . O1", "I1 A2 E1"),
        {key: letter(f"{key}Min") for key in "AEIO"},
        centre=jpeg("Nina.jpg", 120, 159), next_button="hidden",
        face_sizes={"E2": 2295, "I2": (2265, 2325), "O2": 2295}, unstretched=("I2",),
        label1=(1320, 375), counter=(3240, 495),
        letter_case=[("A", (120, 5640), (0, 1800), letter("A")), ("E", (2760, 5640), (2640, 1800), letter("E")),
                     ("I", (5640, 5640), (5880, 1800), letter("I")), ("O", (9360, 5640), (9240, 1920), letter("O"))]),
]


FIVE_PAIRS = [
    five_pairs(
        "MemoriceAnimales1al5", "Memorice Animales 1 al 5", 0x0080FF80,
        ("A1 I1 E1 A2", "E2 . . U2", "U1 O2 I2 O1"),
        {"A": gif("Elefante.gif", 150, 150), "E": gif("Ardilla.gif", 150, 150), "I": BOAT, "O": ELEPHANT_WAGON,
         "U": LION},
        message=(1440, 3480), previous=False, face=2300,
        face_sizes={"A2": 2295, "I2": 2295, "O1": 2295, "U1": 2295}, switch_left=5640),
    five_pairs(
        "MemoriceAnimalesI1al5", "Memorice Animales 1 al 5", LIGHT_ORANGE,
        ("I1 A1 E1 O1", "E2 . . U2", "O2 U1 I2 A2"),
        {"A": RABBIT, "E": COW, "I": PUPPY, "O": HORSE, "U": CAT},
        message=(1440, 3480), face_sizes={"E1": 2300, "E2": 2300, "U2": 2300}),
    five_pairs(
        "MemoriceAnimalesII1al5", "Memorice Animales 1 al 5", 0x0080C0FF,
        ("O1 A1 E1 I1", "U2 . . E2", "O2 I2 U1 A2"),
        {"A": PRANCING_HORSE, "E": gif("GatoPlato.gif", 150, 150), "I": LONG_HAIRED_DOG, "O": ROOSTER,
         "U": MONKEY},
        message=(1440, 3360)),
    five_pairs(
        "MemoriceAnimalesIII1al5", "Memorice Animales 1 al 5", LIGHT_YELLOW,
        ("O1 E1 A1 I1", "E2 . . U2", "O2 U1 I2 A2"),
        {"A": CAT, "E": RABBIT, "I": PUPPY, "O": COW, "U": HORSE},
        message=(1440, 3360), back=LIGHT_PINK),
    five_pairs(
        "MemoriceFrutas1al5", "Memorice Frutas 1 al 5", ORCHID,
        ("U2 A1 I1 E1", "O1 . . A2", "O2 I2 U1 E2"),
        {"A": gif("Sandia.gif", 109, 115), "E": STRAWBERRIES, "I": gif("Kiwi.gif", 109, 113),
         "O": gif("Pina.gif", 109, 113), "U": gif("Durazno.gif", 109, 113)},
        message=(1440, 3360)),
    five_pairs(
        "MemoriceNumeros1al5", "Memorice Números 1 al 5", 0x008080FF,
        ("O2 A1 U1 E1", "O1 . . E2", "U2 I2 I1 A2"),
        {"A": gif("Cinco.gif", 150, 150), "E": gif("Uno.gif", 150, 150), "I": gif("Cuatro.gif", 150, 150),
         "O": gif("Tres.gif", 150, 150), "U": gif("Dos.gif", 150, 150)},
        message=(1440, 3120)),
    five_pairs(
        "MemoriceTransportes1al5", "Memorice Transportes 1 al 5", 0x00FF0000,
        ("U2 A1 E1 I1", "A2 . . U1", "O2 I2 E2 O1"),
        {"A": LORRY, "E": jpeg("Auto.jpg", 149, 150), "I": jpeg("Carreta.jpg", 149, 150), "O": BALLOON,
         "U": TRACTOR},
        message=(1440, 3480)),
    five_pairs(
        "MemoriceVocales1al5", "Memorice Vocales 1 al 5", ORCHID,
        ("U1 I1 E1 O1", "E2 . . U2", "A1 O2 A2 I2"),
        {key: letter(key) for key in VOWELS},
        message=(1320, 3960), next_button="hidden", face=2300, face_sizes={"U1": 2295},
        letter_case={key: letter(f"{key}Min") for key in VOWELS}),
]


SIX_TURN_BACK = (5, 6, 7, 8, 11, 12, 1, 2, 3, 4, 9, 10)  # by card number
SIX_KEYS = ("Auto", "Camion", "Helicoptero", "Tractor", "Avion", "Carreta")


def face_rects(rects: dict[str, tuple[int, int, int, int]]) -> tuple[dict, dict]:
    """Splits whole face rectangles into the places and sizes grid_cards takes."""
    return ({name: (l, t) for name, (l, t, _, _) in rects.items()},
            {name: (w, h) for name, (_, _, w, h) in rects.items()})


def six_pairs(window: str, caption: str, cover_color: int, layout: tuple[str, str, str],
              pictures: dict[str, Picture], message: tuple[int, int], keys: tuple[str, ...] = SIX_KEYS,
              previous: bool = True, next_button: str | None = "shown", height: int = 9750,
              timers: tuple[int, int] = (600, 800), face: int = 2295,
              faces: dict[str, tuple[int, int, int, int]] | None = None,
              face_sizes: dict[str, int | tuple[int, int]] | None = None,
              unstretched: tuple[str, ...] = ()) -> Board:
    """A board of 4 x 3 cells, every cell a card.

    faces: by card name, the whole rectangle of a face that is not at its cell's corner or not of the common size.
    """
    cells = layout_cells(layout, FIVE_COLUMNS, FIVE_ROWS)
    face_at, sizes = face_rects(faces or {})
    sizes.update(face_sizes or {})
    cards = grid_cards(window, keys, cells, (2300, 2300), pictures, face, sizes, face_at, timers, None, unstretched)
    frame = board_frame((1560, 120), (1440, 9000, 1935, 375), (3360, 9000, 735, 495), (*message, 8295, 2175),
                        LIGHT_BLUE)
    frame += level_buttons(in_row(9120, 5640, 6960, 8280, 9600), previous, next_button)
    return Board(window=window, caption=caption, client=(11100, height), back_color=LIGHT_BLUE,
                 cover_color=cover_color, cards=cards, frame=frame, turn_back=turn_back_by_number(keys, SIX_TURN_BACK),
                 comment=f"A memory board of six pairs: {', '.join(keys)}.")


# The large boards turn back cards 5-8, 11-12, 1-4 and 9-10 as the six-pair boards do, then the seventh and
# eighth pairs interleaved (15, 13, 16, 14), then the rest in card order.
LARGE_TURN_BACK = SIX_TURN_BACK + (15, 13, 16, 14, 17, 18, 19, 20, 21, 22, 23, 24)

# The frame of each size: client area, title, "Cantidad :", counter, and the Left and Top of CmdRetroceder,
# CmdAvanzar, CmdVolver and CmdSalir (in a row, or in a column at the right on 24 cards).
LARGE_FRAMES = {
    16: dict(client=(10575, 10425), title=(1200, 120), label1=(2040, 9480, 1935, 375),
             counter=(3960, 9480, 735, 495), buttons=((5160, 9720), (6480, 9720), (7800, 9720), (9120, 9720))),
    20: dict(client=(11070, 10425), title=(1440, 120), label1=(2040, 9480, 1935, 375),
             counter=(3960, 9480, 735, 495), buttons=((7080, 9720), (7080, 9720), (8400, 9720), (9720, 9720))),
    24: dict(client=(11985, 10620), title=(1800, 45), label1=(8880, 795, 1935, 360),
             counter=(10680, 720, 855, 555), buttons=((10680, 8760), (10680, 8760), (10680, 9360), (10680, 9960))),
}
COVER_1695 = (1695, 1780)


def large_board(window: str, caption: str, keys: tuple[str, ...], layout: tuple[str, ...],
                columns: tuple[int, ...], rows: tuple[int, ...], cover_color: int, pictures: dict[str, Picture],
                message: tuple[int, int, int, int], previous: bool, next_button: str | None,
                next_caption: str = "Avanzar al siguiente", cover: tuple[int, int] = COVER_1695,
                stretch: bool = False, face: tuple[int, int] = (1695, 1755),
                face_sizes: dict[str, int | tuple[int, int]] | None = None,
                face_at: dict[str, tuple[int, int]] | None = None, unstretched: tuple[str, ...] = (),
                timers: tuple[int, int] = (600, 800), periods: dict[int, tuple[int, int]] | None = None,
                client_height: int | None = None) -> Board:
    """A board of 16, 20 or 24 cards with its size's frame; it ends on "Excelente" and checks the end early when
    card 2 completes its pair.

    stretch: the faces scale their pictures (to face, or face_sizes); otherwise every face is its picture's size
    with the border. unstretched: with stretch, the faces that do not scale.
    """
    n = 2 * len(keys)
    f = LARGE_FRAMES[n]
    cells = layout_cells(layout, columns, rows)
    cards = grid_cards(window, keys, cells, cover, pictures, face, face_sizes, face_at, timers, periods,
                       unstretched if stretch else tuple(keys))
    frame = board_frame(f["title"], f["label1"], f["counter"], message, LIGHT_BLUE, message_text="Excelente")
    frame += level_buttons(f["buttons"], previous, next_button, next_caption)
    client = (f["client"][0], client_height or f["client"][1])
    return Board(window=window, caption=caption, client=client, back_color=LIGHT_BLUE, cover_color=cover_color,
                 cards=cards, frame=frame, turn_back=turn_back_by_number(keys, LARGE_TURN_BACK[:n]),
                 end_sound="Excelente.wav", end_check_on_card2=True,
                 comment=f"A memory board of {len(keys)} pairs: {', '.join(keys)}.")


def nfc(text: str) -> str:
    return unicodedata.normalize("NFC", text)


EIGHT_KEYS = SIX_KEYS + ("Sandia", "Uva")
NUMBERS = ("Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez")
FRUITS = tuple(nfc(k) for k in ("Frutilla", "Uva", "Manzana", "Mora", "Naranja", "Pera", "Guinda", "Piña", "Platano",
                                "Sandia", "Durazno", "Kiwi"))
COLUMNS_16 = (1320, 3360, 5400, 7440)
ROWS_16 = (1200, 3240, 5280, 7320)
COLUMNS_20 = (600, 2640, 4680, 6720, 8760)
COLUMNS_24 = (1200, 3120, 5040, 6960, 8880)
SWAPPED = {c: (800, 600) for c in (21, 22, 23, 24)}  # the "Durazno" and "Kiwi" cards of the 24-card boards


def fruit(name: str, height: int = 113) -> Picture:
    return gif(f"{name}.gif", 109, height)


def numeral(name: str, size: tuple[int, int] = (108, 112)) -> Picture:
    return gif(f"{name}.gif", *size)


PINA = nfc("Piña")
GRAPES = fruit("Uvas")
PEAR = fruit("Pera")
BLACKBERRIES = fruit("Moras")
WATERMELON = fruit("Sandia", 115)
RAM = gif("Carnero.gif", 153, 153)

SIX_PAIRS = [
    six_pairs(
        "MemoriceAnimales1al6", "Memorice Animales 1 al 6", LIGHT_ORANGE,
        ("Auto1 Helicoptero1 Camion1 Carreta1", "Tractor1 Auto2 Helicoptero2 Tractor2",
         "Avion2 Avion1 Carreta2 Camion2"),
        {"Auto": jpeg("Hipopotamo.jpg", 150, 158), "Camion": jpeg("ElefanteCarro.jpg", 149, 149),
         "Helicoptero": jpeg("Ardilla.jpg", 150, 150), "Tractor": jpeg("Leon.jpg", 150, 150),
         "Avion": jpeg("Velero.jpg", 150, 150), "Carreta": jpeg("Elefante.jpg", 150, 150)},
        message=(1320, 3240), previous=False,
        faces={"Auto1": (240, 1200, 2240, 2260), "Auto2": (3000, 3840, 2310, 2295),
               "Camion1": (5760, 1200, 2310, 2295), "Camion2": (8520, 6480, 2310, 2295),
               "Helicoptero1": (3000, 1200, 2280, 2280), "Helicoptero2": (5760, 3840, 2310, 2310),
               "Tractor1": (240, 3840, 2310, 2325), "Tractor2": (8520, 3840, 2295, 2310),
               "Avion1": (3000, 6480, 2310, 2235), "Avion2": (240, 6480, 2310, 2310),
               "Carreta1": (8520, 1180, 2310, 2325), "Carreta2": (5760, 6480, 2295, 2310)},
        unstretched=("Avion2",)),
    six_pairs(
        "MemoriceAnimalesI1al6", "Memorice Animales 1 al 6", LIGHT_PINK,
        ("Helicoptero2 Camion2 Avion1 Carreta1", "Avion2 Tractor1 Carreta2 Auto2",
         "Auto1 Helicoptero1 Camion1 Tractor2"),
        {"Auto": COW, "Camion": RABBIT, "Helicoptero": RAM, "Tractor": CAT, "Avion": HORSE, "Carreta": PUPPY},
        message=(1440, 2280)),
    six_pairs(
        "MemoriceAnimalesII1al6", "Memorice Animales 1 al 6", LIGHT_GREEN,
        ("Auto1 Helicoptero1 Camion1 Tractor2", "Helicoptero2 Camion2 Avion1 Carreta1",
         "Avion2 Tractor1 Carreta2 Auto2"),
        {"Auto": ROOSTER, "Camion": PRANCING_HORSE, "Helicoptero": gif("CabezaLeon.gif", 150, 150),
         "Tractor": gif("GatoPlato.gif", 150, 150), "Avion": LONG_HAIRED_DOG, "Carreta": MONKEY},
        message=(1560, 3480), face=2300,
        faces={"Camion2": (3000, 3840, 2310, 2295), "Avion1": (5760, 3840, 2310, 2235),
               "Carreta1": (8520, 3825, 2300, 2300)}),
    six_pairs(
        "MemoriceAnimalesIII1al6", "Memorice Animales 1 al 6", 0x0080C0FF,
        ("Auto1 Camion1 Helicoptero1 Tractor2", "Avion2 Tractor1 Carreta2 Auto2",
         "Helicoptero2 Camion2 Avion1 Carreta1"),
        {"Auto": PUPPY, "Camion": RABBIT, "Helicoptero": RAM, "Tractor": COW, "Avion": CAT, "Carreta": HORSE},
        message=(1440, 2880), face_sizes={"Auto1": 2300, "Tractor2": 2300}),
    six_pairs(
        "MemoriceFrutas1al6", "Memorice Frutas 1 al 6", 0x008080FF,
        ("Auto1 Camion1 Avion1 Carreta1", "Carreta2 Auto2 Avion2 Tractor1",
         "Helicoptero2 Camion2 Helicoptero1 Tractor2"),
        {"Auto": STRAWBERRIES, "Camion": fruit("Kiwi"), "Helicoptero": fruit("Durazno"), "Tractor": fruit("Manzana"),
         "Avion": fruit("Cerezas"), "Carreta": fruit("Platanos")},
        message=(1440, 3000), face_sizes={"Auto1": 2300}),
    six_pairs(
        "MemoriceNumeros1al6", "Memorice Números 1 al 6", LIGHT_CYAN,
        ("Cuatro1 Dos1 Seis1 Cuatro2", "Cinco1 Tres1 Dos2 Seis2", "Cinco2 Uno1 Tres2 Uno2"),
        {key: numeral(key, (150, 150)) for key in NUMBERS[:6]},
        keys=NUMBERS[:6], message=(1440, 2640), height=9720, timers=(1000, 1000),
        face_sizes={"Cuatro1": 2300}, unstretched=tuple(f"{k}{n}" for k in NUMBERS[:6] for n in (1, 2)
                                                       if f"{k}{n}" != "Cuatro1")),
    six_pairs(
        "MemoriceTransportes1al6", "Memorice Transportes 1 al 6", LIGHT_YELLOW,
        ("Auto1 Helicoptero1 Camion1 Helicoptero2", "Tractor1 Avion1 Carreta1 Tractor2",
         "Camion2 Auto2 Carreta2 Avion2"),
        {"Auto": jpeg("Auto.jpg", 149, 150), "Camion": LORRY, "Helicoptero": jpeg("Helicoptero.jpg", 150, 150),
         "Tractor": TRACTOR, "Avion": jpeg("Avion.jpg", 150, 150), "Carreta": jpeg("Carreta.jpg", 149, 150)},
        message=(1440, 2760), next_button="hidden", height=9720, timers=(1000, 1000),
        face_sizes={"Auto1": (2240, 2260)}, unstretched=tuple(f"{k}{n}" for k in SIX_KEYS for n in (1, 2)
                                                             if f"{k}{n}" != "Auto1")),
]


def numbered(keys: tuple[str, ...], numerals: tuple[str, ...]) -> dict[str, Picture]:
    return {key: numeral(name) for key, name in zip(keys, numerals)}


LARGE = [
    large_board(
        "MemoriceAnimales1al8", "Memorice Animales 1 al 8", EIGHT_KEYS,
        ("Auto1 Helicoptero1 Avion2 Sandia1", "Helicoptero2 Uva1 Tractor1 Camion2",
         "Camion1 Auto2 Carreta2 Avion1", "Sandia2 Tractor2 Carreta1 Uva2"),
        COLUMNS_16, ROWS_16, LIGHT_ORANGE,
        {"Auto": gif("Hipopotamo.gif", 110, 110), "Camion": jpeg("Perro.jpg", 150, 150),
         "Helicoptero": gif("Ardilla.gif", 98, 98), "Tractor": gif("Elefante.gif", 110, 110),
         "Avion": gif("Leon.gif", 105, 105), "Carreta": gif("Pajaro.gif", 150, 150), "Sandia": BOAT,
         "Uva": ELEPHANT_WAGON},
        message=(1560, 3000, 7335, 2175), previous=False, next_button="shown", cover=(1700, 1700), stretch=True,
        face=(1700, 1700)),
    large_board(
        "MemoriceFrutas1al8", "Memorice Frutas 1 al 8", EIGHT_KEYS,
        ("Auto1 Helicoptero1 Avion2 Sandia1", "Tractor1 Camion2 Helicoptero2 Uva1",
         "Camion1 Auto2 Carreta2 Avion1", "Carreta1 Uva2 Sandia2 Tractor2"),
        COLUMNS_16, ROWS_16, LIGHT_PINK,
        {"Auto": fruit("Cerezas"), "Camion": fruit("Naranja"), "Helicoptero": fruit("Manzana"),
         "Tractor": fruit("Pina"), "Avion": fruit("Platanos"), "Carreta": PEAR, "Sandia": WATERMELON, "Uva": GRAPES},
        message=(1560, 3600, 7335, 2175), previous=True, next_button="shown", face_at={"Carreta1": (1320, 7305)}),
    large_board(
        "MemoriceNumeros1al8", "Memorice Números 1 al 8", NUMBERS[:8],
        ("Tres1 Dos1 Seis1 Cinco1", "Seis2 Uno1 Ocho1 Tres2", "Cuatro1 Cinco2 Dos2 Ocho2",
         "Siete1 Cuatro2 Siete2 Uno2"),
        COLUMNS_16, ROWS_16, LIGHT_RED, numbered(NUMBERS[:8], NUMBERS[:8]),
        message=(1560, 3000, 7335, 2175), previous=True, next_button="hidden", face_at={"Siete1": (1320, 7305)}),
    large_board(
        "MemoriceFrutas1al10", "Memorice Frutas 1 al 10", FRUITS[:10],
        ("Frutilla1 Uva1 Manzana1 Mora1 Frutilla2", f"Naranja1 Pera1 Guinda1 {PINA}1 Manzana2",
         "Platano1 Sandia1 Naranja2 Mora2 Platano2", f"Pera2 {PINA}2 Uva2 Guinda2 Sandia2"),
        COLUMNS_20, ROWS_16, LIGHT_ORANGE,
        {"Frutilla": STRAWBERRIES, "Uva": GRAPES, "Manzana": fruit("Manzana"), "Mora": BLACKBERRIES,
         "Naranja": fruit("Naranja"), "Pera": PEAR, "Guinda": fruit("Cerezas"), PINA: fruit("Pina"),
         "Platano": fruit("Platanos"), "Sandia": WATERMELON},
        message=(1920, 3600, 7335, 2175), previous=False, next_button="shown", next_caption="Avanzar al Siguiente"),
    large_board(
        "MemoriceNumeros1al10", "Memorice Números 1 al 10", NUMBERS,
        ("Cuatro1 Diez1 Cinco1 Dos1 Diez2", "Nueve1 Uno1 Cuatro2 Siete1 Tres1",
         "Seis1 Ocho1 Cinco2 Uno2 Nueve2", "Seis2 Dos2 Tres2 Siete2 Ocho2"),
        COLUMNS_20, ROWS_16, LIGHT_PINK, {**numbered(NUMBERS, NUMBERS), "Uno": numeral("UnoRaya")},
        message=(1680, 3600, 7815, 2175), previous=True, next_button=None, timers=(1000, 1000)),
    large_board(
        "MemoriceFrutas1al12", "Memorice Frutas 1 al 12", FRUITS,
        ("Platano2 Uva1 Manzana1 Mora1 Frutilla2", "Naranja1 Pera1 Guinda1 Uva2 Durazno2",
         "Kiwi2 Sandia1 . Mora2 Frutilla1", f"Pera2 Durazno1 {PINA}1 Guinda2 Platano1",
         f"Naranja2 {PINA}2 Manzana2 Kiwi1 Sandia2"),
        COLUMNS_24, (1200, 3080, 4960, 6840, 8720), LIGHT_ORANGE,
        {"Frutilla": STRAWBERRIES, "Uva": GRAPES, "Manzana": fruit("Manzana"), "Mora": BLACKBERRIES,
         "Naranja": fruit("Naranja"), "Pera": PEAR, "Guinda": fruit("Cerezas"), PINA: fruit("Pina"),
         "Platano": fruit("Platanos"), "Sandia": WATERMELON, "Durazno": fruit("Durazno"), "Kiwi": fruit("Kiwi")},
        message=(2160, 2640, 7335, 2175), previous=False, next_button="shown", next_caption="Avanzar al Siguiente",
        periods=SWAPPED),
    large_board(
        "MemoriceNumeros1al12", "Memorice Números 1 al 12", FRUITS,
        ("Uva1 Platano2 Mora1 Manzana1 Frutilla2", "Pera1 Naranja1 Guinda1 Uva2 Durazno2",
         "Kiwi2 Sandia1 . Mora2 Frutilla1", f"Guinda2 Platano1 Pera2 Durazno1 {PINA}1",
         f"Manzana2 Kiwi1 Sandia2 Naranja2 {PINA}2"),
        COLUMNS_24, (1180, 3060, 4960, 6840, 8720), LIGHT_ORANGE,
        numbered(FRUITS, ("Ocho", "Diez", "Nueve", "Siete", "UnoRaya", "Dos", "Once", "Doce", "Cuatro", "Cinco",
                          "Tres", "Seis")),
        message=(1080, 2640, 9615, 2175), previous=True, next_button=None, stretch=True, periods=SWAPPED,
        face_sizes={"Sandia2": (1695, 1785), "Uva1": (1680, 1740)}, unstretched=("Uva1",),
        face_at={**{f"{k}": (left, 1200) for k, left in (("Uva1", 1200), ("Platano2", 3120), ("Mora1", 5040),
                                                        ("Manzana1", 6960), ("Frutilla2", 8880))},
                 **{f"{k}": (left, 3080) for k, left in (("Guinda1", 5040), ("Uva2", 6960), ("Durazno2", 8880))},
                 "Pera1": (1200, 3075), "Naranja1": (3120, 3075),
                 **{f"{k}": (left, 8715) for k, left in (("Manzana2", 1200), ("Kiwi1", 3120), ("Sandia2", 5040),
                                                        ("Naranja2", 6960), (f"{PINA}2", 8880))}},
        client_height=10605),
]


chain(*BOARDS)
chain(*FOUR_PAIRS)
chain(*FIVE_PAIRS)
chain(*SIX_PAIRS)
chain(*LARGE[:3])
chain(*LARGE[3:5])
chain(*LARGE[5:])
BOARDS += FOUR_PAIRS + FIVE_PAIRS + SIX_PAIRS + LARGE


# ---------------------------------------------------------------- the pictures


def own(name: str) -> str:
    return f"svg tools/pictures/art/memory/{name}.svg"


# How each picture that a board shows is made, in the order of the manifest: a title for each group of boards, then
# each board with its pictures: file, recipe, ground, options and subject (tools/pictures/README.md). The format and
# size of a picture are the ones its board's design gives it.
PICTURES = [
    "Memory, animals, three pairs",
    ("MemoriceAnimales1al3", [
        ("Leon.gif", own("lion-whole"), "#FF00FF", "pad=4", "Un león entero, sobre magenta"),
        ("Ardilla.jpg", own("squirrel-magenta-tail"), "#FFFFC0", "pad=6",
         "Una ardilla con la cola magenta, sobre amarillo pálido"),
        ("Elefante.gif", "emoji noto 1F418", "#C0FFFF", "pad=5", "Un elefante, sobre celeste claro"),
    ]),
    ("MemoriceAnimalesI1al3", [
        ("Loro1.gif", own("parrot-flying"), "#FFFFC0", "pad=4", "Un loro verde volando, sobre amarillo pálido"),
        ("Loro2.gif", own("parrot-flying-shaded"), "#FFFFC0", "pad=4",
         "El mismo loro, con leves diferencias de tono en unos mil píxeles"),
        ("Pajaro.gif", own("bird-purple-green"), "#00FFFF", "pad=5",
         "Un pájaro de alas moradas y cabeza verde, sobre cian"),
        ("Perro.jpg", own("dog-blue-collar"), "#FFFFC0", "pad=8",
         "Un perro café con collar azul, sobre amarillo pálido"),
    ]),
    ("MemoriceAnimalesII1al3", [
        ("Gato.gif", own("cat-bowl"), "#C0FFFF", "pad=4",
         "Un gato naranja a rayas comiendo de un plato rojo, sobre celeste claro"),
        ("PerroPeludo.gif", own("dog-long-haired"), "#FFFFC0", "pad=4",
         "Un perro café de pelo largo, sentado, sobre amarillo pálido"),
        ("CabezaLeon.gif", "emoji noto 1F981", "#808000", "pad=8", "La cabeza de un león, sobre verde oliva"),
    ]),
    ("MemoriceAnimalesIII1al3", [
        ("Conejo.gif", "emoji noto 1F407", "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo sobre verde, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro manchado blanco y negro sobre morado, con marco negro"),
        ("Caballo.gif", "emoji noto 1F40E", "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo sobre celeste cielo, con marco negro"),
    ]),
    "Memory, fruits, numbers, transport and vowels, three pairs",
    ("MemoriceFrutas1al3", [
        ("Manzana.gif", own("apple-highlight"), "#C0FFFF", "pad=8",
         "Una manzana roja con un brillo amarillo, sobre celeste claro"),
        ("Platanos.gif", own("bananas-bunch-soft"), "#FF9900", "pad=6",
         "Un racimo de plátanos amarillos, sobre naranja"),
        ("Uvas.gif", "emoji noto 1F347", "#FF00FF", "pad=8",
         "Un racimo de uvas moradas con una hoja verde, sobre magenta"),
    ]),
    ("MemoriceNumeros1al3", [
        ("Uno.gif", "text 1", "#FFFFC0", "pad=24 color=#000080", "El número 1 azul oscuro, sobre amarillo pálido"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=24 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=8 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
    ]),
    ("MemoriceTransportes1al3", [
        ("Tractor.jpg", own("tractor-card"), "#FFFFFF", "stretch",
         "Un tractor naranja con cabina, sobre una tarjeta blanca con un brillo rosado"),
        ("Avion.jpg", own("aeroplane-sky"), "#2F7FE0", "stretch",
         "Un avión de pasajeros morado y blanco en un cielo azul"),
        ("Carreta.jpg", own("horse-cart"), "#5DBB46", "stretch",
         "Un caballo café tirando una carreta de madera de dos ruedas, sobre pasto verde amarillento"),
    ]),
    ("MemoriceVocales1al3", [
        ("LetraA.gif", "text A", "#FFFFC0", "size=120 color=#FF00FF", "La A mayúscula magenta, sobre amarillo pálido"),
        ("LetraE.gif", "text E", "#FF00FF", "size=120 color=#0000FF", "La E mayúscula azul, sobre magenta"),
        ("LetraI.gif", "text I", "#E0C8FF", "size=120 color=#FFFF00", "La I mayúscula amarilla, sobre lavanda"),
        ("LetraAMin.gif", "text a", "#FFFFC0", "size=120 color=#FF00FF",
         "La a minúscula magenta, sobre amarillo pálido"),
        ("LetraEMin.gif", "text e", "#FF00FF", "size=120 color=#0000FF", "La e minúscula azul, sobre magenta"),
        ("LetraIMin.gif", "text i", "#E0C8FF", "size=120 color=#FFFF00", "La i minúscula amarilla, sobre lavanda"),
    ]),
    "Memory, four pairs (the centre picture of each board is ImgAvion1)",
    ("MemoriceAnimales1al4", [
        ("Velero.gif", own("boat-smiling"), "#E0D0FF", "pad=6",
         "Un velero sonriente de casco naranja y vela rosada sobre las olas, sobre lavanda"),
        ("Hipopotamo.jpg", own("hippo-purple"), "#3CB043", "pad=8",
         "Un hipopótamo morado que ríe con la boca rosada muy abierta, con contorno negro, sobre verde"),
        ("Leon.gif", own("lion-whole"), "#FF00FF", "pad=4", "Un león entero, sobre magenta"),
        ("ElefanteCarro.gif", own("elephant-wagon"), "#FFFFC0", "pad=4",
         "Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un tambor rosado con la trompa, sobre un carrito verde de ruedas naranjas, sobre amarillo pálido"),
        ("Elefante.jpg", "emoji noto 1F418", "#C0FFFF", "pad=6", "Un elefante gris, sobre celeste claro"),
    ]),
    ("MemoriceAnimalesI1al4", [
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
    ]),
    ("MemoriceAnimalesII1al4", [
        ("Gallo.gif", own("rooster-red"), "#F0DCB4", "pad=6",
         "Un gallo rojo y naranja de perfil, de cresta roja y cola de plumas rojas y blancas, sobre beige"),
        ("Mono.gif", own("monkey-branch"), "#8040C0", "pad=8 border=#000000:3",
         "Un mono de pelaje naranja colgado de ambos brazos de una rama con hojas, sobre morado, con marco negro"),
        ("CaballoTrotando.gif", own("horse-prancing"), "#C8C8C8", "pad=6",
         "Un caballo café claro de crin oscura y cola negra y blanca, con una pata delantera alzada, sobre gris"),
        ("PerroPeludo.gif", own("dog-long-haired"), "#FFFFC0", "pad=4",
         "Un perro café rojizo de pelo largo, sentado y visto de frente, sobre amarillo pálido"),
        ("CabezaLeon.gif", own("lion-head-orange"), "#808000", "pad=8",
         "La cabeza de un león vista de frente, de melena naranja y rojo oscuro, sobre verde oliva"),
    ]),
    ("MemoriceAnimalesIII1al4", [
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
    ]),
    ("MemoriceFrutas1al4", [
        ("Manzana.gif", own("apple-outlined"), "#C0FFFF", "pad=6",
         "Una manzana roja con un brillo amarillo y tallo negro, con contorno negro, sobre celeste claro"),
        ("Frutillas.gif", own("strawberries-outlined"), "#00FFFF", "pad=4",
         "Dos frutillas rojas con hojas verdes, lado a lado, con contorno negro, sobre cian"),
        ("Naranja.gif", own("orange-outlined"), "#FFB0D0", "pad=6",
         "Una naranja con su cáliz y hojas verdes, con contorno negro, sobre rosado"),
        ("Cerezas.gif", own("cherries-outlined"), "#40C040", "pad=6",
         "Dos cerezas rojas de tallos negros unidos, con contorno negro, sobre verde"),
        ("Platanos.gif", own("bananas-four-outlined"), "#FF9900", "pad=5",
         "Un racimo de cuatro plátanos amarillos con contorno negro, sobre naranja"),
    ]),
    ("MemoriceNumeros1al4", [
        ("Uno.gif", "text 1", "#FFFFC0", "pad=12 color=#000080", "El número 1 azul oscuro, sobre amarillo pálido"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=12 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=12 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=12 color=#3399FF", "El número 4 celeste, sobre amarillo pálido"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
    ]),
    ("MemoriceTransportes1al4", [
        ("Avion.jpg", own("aeroplane-sky"), "#2F7FE0", "stretch",
         "Un avión de pasajeros morado y blanco en un cielo azul"),
        ("Globo.jpg", own("hot-air-balloon"), "#3A8EE8", "stretch",
         "Un globo aerostático a rayas verdes y amarillas con su canasto, en el cielo"),
        ("Tractor.jpg", own("tractor-pink-violet"), "#FFFFFF", "stretch",
         "Un tractor agrícola naranja de grandes ruedas traseras negras, sobre un fondo que pasa de rosado a violeta"),
        ("Helicoptero.jpg", own("helicopter-red"), "#C8E8FF", "pad=8",
         "Un helicóptero rojo de rotor borroso, sobre celeste pálido"),
        ("Camion.jpg", own("lorry"), "#FFFFFF", "stretch",
         "Un camión de cabina roja y caja larga verde claro, sobre celeste pálido"),
    ]),
    ("MemoriceVocales1al4", [
        ("LetraA.gif", "text A", "#FFFFC0", "size=120 color=#FF00FF", "La A mayúscula magenta, sobre amarillo pálido"),
        ("LetraE.gif", "text E", "#FF00FF", "size=120 color=#0000FF", "La E mayúscula azul, sobre magenta"),
        ("LetraI.gif", "text I", "#E0C8FF", "size=120 color=#FFFF00", "La I mayúscula amarilla, sobre lavanda"),
        ("LetraO.gif", "text O", "#00FF00", "size=120 color=#FF1493", "La O mayúscula rosada, sobre verde brillante"),
        ("LetraAMin.gif", "text a", "#FFFFC0", "size=120 color=#FF00FF",
         "La a minúscula magenta, sobre amarillo pálido"),
        ("LetraEMin.gif", "text e", "#FF00FF", "size=120 color=#0000FF", "La e minúscula azul, sobre magenta"),
        ("LetraIMin.gif", "text i", "#E0C8FF", "size=120 color=#FFFF00", "La i minúscula amarilla, sobre lavanda"),
        ("LetraOMin.gif", "text o", "#00FF00", "size=120 color=#FF1493",
         "La o minúscula rosada, sobre verde brillante"),
        ("Nina.jpg", "svg tools/pictures/art/girl.svg", "#FFFFFF", "pad=3 quality=92",
         "Una niña sonriente de trenzas oscuras atadas con cintas rojas, polera naranja y pantalón azul, sobre blanco"),
    ]),
    "Memory, five pairs",
    ("MemoriceAnimales1al5", [
        ("Elefante.gif", "emoji noto 1F418", "#C0FFFF", "pad=6", "Un elefante gris, sobre celeste claro"),
        ("Ardilla.gif", own("squirrel-magenta-tail"), "#FFFFC0", "pad=6",
         "Una ardilla naranja de orejas moradas y cola magenta, sobre amarillo pálido"),
        ("Velero.gif", own("boat-smiling"), "#E0D0FF", "pad=6",
         "Un velero sonriente de casco naranja y vela rosada sobre las olas, sobre lavanda"),
        ("ElefanteCarro.gif", own("elephant-wagon"), "#FFFFC0", "pad=4",
         "Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un tambor rosado con la trompa, sobre un carrito verde de ruedas naranjas, sobre amarillo pálido"),
        ("Leon.gif", own("lion-whole"), "#FF00FF", "pad=4", "Un león naranja de melena café, sobre magenta"),
    ]),
    ("MemoriceAnimalesI1al5", [
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
    ]),
    ("MemoriceAnimalesII1al5", [
        ("CaballoTrotando.gif", own("horse-prancing"), "#C8C8C8", "pad=6",
         "Un caballo café claro de crin oscura y cola negra y blanca, con una pata delantera alzada, sobre gris"),
        ("GatoPlato.gif", own("cat-bowl"), "#C0FFFF", "pad=4",
         "Un gato naranja a rayas comiendo de un plato rojo, sobre celeste claro"),
        ("PerroPeludo.gif", own("dog-long-haired"), "#FFFFC0", "pad=4",
         "Un perro café rojizo de pelo largo, sentado y visto de frente, sobre amarillo pálido"),
        ("Gallo.gif", own("rooster-red"), "#F0DCB4", "pad=6",
         "Un gallo rojo y naranja de perfil, de cresta roja y cola de plumas rojas y blancas, sobre beige"),
        ("Mono.gif", own("monkey-branch"), "#8040C0", "pad=8 border=#000000:3",
         "Un mono de pelaje naranja colgado de ambos brazos de una rama con hojas, sobre morado, con marco negro"),
    ]),
    ("MemoriceAnimalesIII1al5", [
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
    ]),
    ("MemoriceFrutas1al5", [
        ("Sandia.gif", own("watermelon-whole-slice"), "#FFFFC0", "pad=4",
         "Una sandía entera detrás de una tajada roja con pepas negras, sobre amarillo pálido"),
        ("Frutillas.gif", own("strawberries-two"), "#00FFFF", "pad=4",
         "Dos frutillas rojas con hojas verdes, sobre cian"),
        ("Kiwi.gif", own("kiwi-whole-half"), "#FFD0E0", "pad=6",
         "Un kiwi entero y una mitad de pulpa verde, sobre rosado pálido"),
        ("Pina.gif", "emoji noto 1F34D", "#80C8FF", "pad=5", "Una piña con su corona verde, sobre celeste cielo"),
        ("Durazno.gif", own("peach-whole-half"), "#40E040", "pad=6",
         "Un durazno entero y una mitad con su cuesco, sobre verde brillante"),
    ]),
    ("MemoriceNumeros1al5", [
        ("Cinco.gif", "text 5", "#FFFFC0", "pad=16 color=#8B4513", "El número 5 café, sobre amarillo pálido"),
        ("Uno.gif", "text 1", "#FFFFC0", "pad=16 color=#000080", "El número 1 azul marino, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=16 color=#0066FF",
         "El número 4 azul brillante, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=16 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=16 color=#008000", "El número 2 verde, sobre amarillo pálido"),
    ]),
    ("MemoriceTransportes1al5", [
        ("Camion.jpg", own("lorry"), "#FFFFFF", "stretch",
         "Un camión de cabina roja y caja larga verde claro, sobre celeste pálido"),
        ("Auto.jpg", own("car-teal"), "#D8F0E8", "stretch",
         "Un auto pequeño azul verdoso oscuro con los focos encendidos, sobre un fondo que pasa de morado a verde"),
        ("Carreta.jpg", own("horse-cart"), "#5DBB46", "stretch",
         "Un caballo café tirando una carreta de madera de dos ruedas, sobre pasto verde amarillento"),
        ("Globo.jpg", own("hot-air-balloon"), "#3A8EE8", "stretch",
         "Un globo aerostático a rayas verdes y amarillas con su canasto, en el cielo"),
        ("Tractor.jpg", own("tractor-card"), "#FFFFFF", "stretch",
         "Un tractor naranja con cabina, sobre una tarjeta blanca con un brillo rosado"),
    ]),
    ("MemoriceVocales1al5", [
        ("LetraA.gif", "text A", "#FFFFC0", "size=120 color=#FF00FF", "La A mayúscula magenta, sobre amarillo pálido"),
        ("LetraAMin.gif", "text a", "#FFFFC0", "size=120 color=#FF00FF",
         "La a minúscula magenta, sobre amarillo pálido"),
        ("LetraE.gif", "text E", "#FF00FF", "size=120 color=#0000FF", "La E mayúscula azul, sobre magenta"),
        ("LetraEMin.gif", "text e", "#FF00FF", "size=120 color=#0000FF", "La e minúscula azul, sobre magenta"),
        ("LetraI.gif", "text I", "#E0C8FF", "size=120 color=#FFFF00", "La I mayúscula amarilla, sobre lavanda"),
        ("LetraIMin.gif", "text i", "#E0C8FF", "size=120 color=#FFFF00", "La i minúscula amarilla, sobre lavanda"),
        ("LetraO.gif", "text O", "#00FF00", "size=120 color=#FF1493", "La O mayúscula rosada, sobre verde brillante"),
        ("LetraOMin.gif", "text o", "#00FF00", "size=120 color=#FF1493",
         "La o minúscula rosada, sobre verde brillante"),
        ("LetraU.gif", "text U", "#C0FFFF", "size=120 color=#FF0000", "La U mayúscula roja, sobre celeste claro"),
        ("LetraUMin.gif", "text u", "#C0FFFF", "size=120 color=#FF0000", "La u minúscula roja, sobre celeste claro"),
    ]),
    "Memory, six pairs",
    ("MemoriceAnimales1al6", [
        ("Hipopotamo.jpg", own("hippo-purple"), "#6B8E23", "pad=8",
         "Un hipopótamo morado de pie que ríe con la boca rosada muy abierta, con contorno negro grueso, sobre verde oliva"),
        ("ElefanteCarro.jpg", own("elephant-wagon"), "#FFF080", "pad=4",
         "Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un tambor rosado con la trompa, sobre un carrito con ruedas, con contorno negro grueso, sobre amarillo"),
        ("Ardilla.jpg", own("squirrel-magenta-tail"), "#FFF080", "pad=6",
         "Una ardilla naranja erguida sobre las patas traseras, de orejas moradas y gran cola magenta, con contorno negro grueso, sobre amarillo"),
        ("Leon.jpg", own("lion-olive-mane"), "#C0E8FF", "pad=4",
         "Un león naranja de melena oliva oscura y penacho amarillo en la cola, con contorno negro grueso, sobre celeste"),
        ("Velero.jpg", own("boat-smiling"), "#B8A8F0", "pad=6",
         "Un velero sonriente de casco naranja, vela rosada y banderín amarillo sobre una ola azul, con un animalito amarillo asomado a la ventana de su cabina, sobre azul violeta"),
        ("Elefante.jpg", own("elephant-grey-green"), "#C0FFFF", "pad=6",
         "Un elefante gris verdoso de colmillos blancos, de pie, con contorno negro grueso, sobre celeste claro"),
    ]),
    ("MemoriceAnimalesI1al6", [
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Carnero.gif", own("ram-blue"), "#00A86B", "pad=10 border=#000000:3",
         "Un carnero de cara blanca, cuernos cafés enroscados y lana azul rizada, con contorno negro grueso, sobre verde esmeralda, con marco negro"),
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
    ]),
    ("MemoriceAnimalesIII1al6", [
        ("Vaca.gif", own("cow-olive-patches"), "#FFE400", "pad=10 border=#000000:3",
         "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre amarillo, con marco negro"),
        ("Conejo.gif", own("rabbit-brown"), "#2E9E3E", "pad=10 border=#000000:3",
         "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre verde, con marco negro"),
        ("Carnero.gif", own("ram-blue"), "#00A86B", "pad=10 border=#000000:3",
         "Un carnero de cara blanca, cuernos cafés enroscados y lana azul rizada, con contorno negro grueso, sobre verde esmeralda, con marco negro"),
        ("Gato.gif", own("cat-seated"), "#A8F0A0", "pad=10 border=#000000:3",
         "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre verde claro, con marco negro"),
        ("Caballo.gif", own("pony-brown"), "#87CEEB", "pad=10 border=#000000:3",
         "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre celeste cielo, con marco negro"),
        ("Cachorro.gif", own("puppy-spotted"), "#800080", "pad=10 border=#000000:3",
         "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre morado, con marco negro"),
    ]),
    ("MemoriceAnimalesII1al6", [
        ("Gallo.gif", own("rooster-red"), "#F0DCB4", "pad=6",
         "Un gallo rojo y naranja de perfil, de cresta roja y cola de plumas rojas y blancas, sobre beige"),
        ("CaballoTrotando.gif", own("horse-prancing"), "#C8C8C8", "pad=6",
         "Un caballo café claro de crin oscura y cola negra y blanca, con una pata delantera alzada, sobre gris"),
        ("CabezaLeon.gif", own("lion-head-orange"), "#808000", "pad=8",
         "La cabeza de un león vista de frente, de melena naranja y rojo oscuro, sobre verde oliva"),
        ("GatoPlato.gif", own("cat-bowl"), "#C0FFFF", "pad=4",
         "Un gato naranja a rayas comiendo de un plato rojo, sobre celeste claro"),
        ("PerroPeludo.gif", own("dog-long-haired"), "#FFFFC0", "pad=4",
         "Un perro café rojizo de pelo largo, sentado y visto de frente, sobre amarillo pálido"),
        ("Mono.gif", own("monkey-branch"), "#8040C0", "pad=8 border=#000000:3",
         "Un mono de pelaje naranja colgado de ambos brazos de una rama con hojas, sobre morado, con marco negro"),
    ]),
    ("MemoriceFrutas1al6", [
        ("Frutillas.gif", own("strawberries-two"), "#00FFFF", "pad=4",
         "Dos frutillas rojas con hojas verdes, sobre cian"),
        ("Kiwi.gif", own("kiwi-whole-half"), "#FFD0E0", "pad=6",
         "Un kiwi entero y una mitad de pulpa verde, sobre rosado pálido"),
        ("Durazno.gif", own("peach-whole-half"), "#40E040", "pad=6",
         "Un durazno entero y una mitad con su cuesco, sobre verde brillante"),
        ("Manzana.gif", own("apple-highlight"), "#C0FFFF", "pad=6",
         "Una manzana roja con un brillo amarillo, sobre celeste claro"),
        ("Cerezas.gif", "emoji noto 1F352", "#40C040", "pad=6", "Dos cerezas rojas de tallos unidos, sobre verde"),
        ("Platanos.gif", own("bananas-bunch-soft"), "#FF9900", "pad=5", "Un racimo de plátanos amarillos, sobre naranja"),
    ]),
    ("MemoriceNumeros1al6", [
        ("Uno.gif", "text 1", "#FFFFC0", "pad=16 color=#000080", "El número 1 azul oscuro, sobre amarillo pálido"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=16 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=16 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=16 color=#3399FF", "El número 4 celeste, sobre amarillo pálido"),
        ("Cinco.gif", "text 5", "#FFFFC0", "pad=16 color=#8B4513", "El número 5 café, sobre amarillo pálido"),
        ("Seis.gif", "text 6", "#FFFFC0", "pad=16 color=#E00000", "El número 6 rojo, sobre amarillo pálido"),
    ]),
    ("MemoriceTransportes1al6", [
        ("Auto.jpg", own("car-teal"), "#D8F0E8", "stretch",
         "Un auto pequeño azul verdoso oscuro con los focos encendidos, sobre un fondo que pasa de morado a verde"),
        ("Camion.jpg", own("lorry"), "#FFFFFF", "stretch",
         "Un camión de cabina roja y caja larga verde claro, sobre celeste pálido"),
        ("Helicoptero.jpg", own("helicopter-red"), "#C8E8FF", "pad=8",
         "Un helicóptero rojo de rotor borroso, sobre celeste pálido"),
        ("Tractor.jpg", own("tractor-pink-violet"), "#FFFFFF", "stretch",
         "Un tractor agrícola naranja de grandes ruedas traseras negras, sobre un fondo que pasa de rosado a violeta"),
        ("Avion.jpg", own("aeroplane-sky"), "#2F7FE0", "stretch",
         "Un avión de pasajeros morado y blanco en un cielo azul"),
        ("Carreta.jpg", own("horse-cart"), "#5DBB46", "stretch",
         "Un caballo café tirando una carreta de madera de dos ruedas, sobre pasto verde amarillento"),
    ]),
    "Memory, eight, ten and twelve pairs",
    ("MemoriceAnimales1al8", [
        ("Hipopotamo.gif", own("hippo-purple"), "#FFFFC0", "pad=5",
         "Un hipopótamo morado con la boca abierta, sobre amarillo pálido"),
        ("Perro.jpg", own("dog-blue-collar"), "#FFFFC0", "pad=6",
         "Un perro café con collar azul, sobre amarillo pálido"),
        ("Ardilla.gif", own("squirrel-magenta-tail"), "#F0DCB4", "pad=4",
         "Una ardilla naranja de orejas moradas y cola rosada, sobre beige"),
        ("Elefante.gif", own("elephant-olive"), "#C0FFFF", "pad=5", "Un elefante verde oliva, sobre celeste claro"),
        ("Leon.gif", own("lion-whole"), "#FFB0D0", "pad=3", "Un león naranja de melena café, sobre rosado"),
        ("Pajaro.gif", own("bird-flying"), "#A8D8FF", "pad=5",
         "Un pájaro volando, de cabeza verde, alas moradas y pecho rosado, sobre celeste"),
        ("Velero.gif", own("boat-smiling"), "#E0D0FF", "pad=6",
         "Un velero sonriente de casco naranja y vela rosada sobre las olas, sobre lavanda"),
        ("ElefanteCarro.gif", own("elephant-wagon"), "#FFFFC0", "pad=4",
         "Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un tambor rosado con la trompa, sobre un carrito verde de ruedas naranjas, sobre amarillo pálido"),
    ]),
    ("MemoriceFrutas1al8", [
        ("Cerezas.gif", "emoji noto 1F352", "#40E040", "pad=6",
         "Dos cerezas rojas de tallos unidos, sobre verde brillante"),
        ("Naranja.gif", "emoji noto 1F34A", "#FF4FA3", "pad=6", "Una naranja con hojas verdes, sobre rosado intenso"),
        ("Manzana.gif", own("apple-highlight"), "#C0FFFF", "pad=6",
         "Una manzana roja con un brillo amarillo, sobre celeste claro"),
        ("Pina.gif", own("pineapple-brown"), "#80C8FF", "pad=5", "Una piña café con hojas verdes, sobre celeste cielo"),
        ("Platanos.gif", own("bananas-bunch-soft"), "#FF9900", "pad=5", "Un racimo de plátanos amarillos, sobre naranja"),
        ("Pera.gif", "emoji noto 1F350", "#4080FF", "pad=6", "Una pera verde, sobre azul"),
        ("Sandia.gif", own("watermelon-whole-slice"), "#FFFFC0", "pad=4",
         "Una sandía entera detrás de una tajada roja con pepas negras, sobre amarillo pálido"),
        ("Uvas.gif", own("grapes-pale"), "#FF00FF", "pad=6",
         "Un racimo de uvas lila pálido con una hoja verde, sobre magenta"),
    ]),
    ("MemoriceFrutas1al10", [
        ("Frutillas.gif", own("strawberries-two"), "#00FFFF", "pad=4",
         "Dos frutillas rojas con hojas verdes, sobre cian"),
        ("Uvas.gif", own("grapes-pale"), "#FF00FF", "pad=6",
         "Un racimo de uvas lila pálido con una hoja verde, sobre magenta"),
        ("Manzana.gif", own("apple-highlight"), "#C0FFFF", "pad=6",
         "Una manzana roja con un brillo amarillo, sobre celeste claro"),
        ("Moras.gif", own("blackberries"), "#E0C8FF", "pad=5", "Dos moras moradas con hojas verdes, sobre lavanda"),
        ("Naranja.gif", "emoji noto 1F34A", "#FF4FA3", "pad=6", "Una naranja con hojas verdes, sobre rosado intenso"),
        ("Pera.gif", "emoji noto 1F350", "#4080FF", "pad=6", "Una pera verde, sobre azul"),
        ("Cerezas.gif", "emoji noto 1F352", "#40E040", "pad=6",
         "Dos cerezas rojas de tallos unidos, sobre verde brillante"),
        ("Pina.gif", "emoji noto 1F34D", "#80C8FF", "pad=5", "Una piña con su corona verde, sobre celeste cielo"),
        ("Platanos.gif", own("bananas-three-soft"), "#FF9900", "pad=5",
         "Un racimo de tres plátanos amarillos, sobre naranja"),
        ("Sandia.gif", own("watermelon-whole-slice"), "#FFFFC0", "pad=4",
         "Una sandía entera detrás de una tajada roja con pepas negras, sobre amarillo pálido"),
    ]),
    ("MemoriceFrutas1al12", [
        ("Frutillas.gif", own("strawberries-two"), "#00FFFF", "pad=4",
         "Dos frutillas rojas con hojas verdes, sobre cian"),
        ("Uvas.gif", own("grapes-pale"), "#FF00FF", "pad=6",
         "Un racimo de uvas lila pálido con una hoja verde, sobre magenta"),
        ("Manzana.gif", own("apple-highlight"), "#C0FFFF", "pad=6",
         "Una manzana roja con un brillo amarillo, sobre celeste claro"),
        ("Moras.gif", own("blackberries"), "#E0C8FF", "pad=5", "Dos moras moradas con hojas verdes, sobre lavanda"),
        ("Naranja.gif", "emoji noto 1F34A", "#FF4FA3", "pad=6", "Una naranja con hojas verdes, sobre rosado intenso"),
        ("Pera.gif", "emoji noto 1F350", "#4080FF", "pad=6", "Una pera verde, sobre azul"),
        ("Cerezas.gif", "emoji noto 1F352", "#A0EBC0", "pad=6",
         "Dos cerezas rojas de tallos unidos, sobre verde menta"),
        ("Pina.gif", "emoji noto 1F34D", "#80C8FF", "pad=5", "Una piña con su corona verde, sobre celeste cielo"),
        ("Platanos.gif", own("bananas-bunch-soft"), "#FFB860", "pad=5",
         "Un racimo de plátanos amarillos, sobre naranja claro"),
        ("Sandia.gif", own("watermelon-whole-slice"), "#FFFFC0", "pad=4",
         "Una sandía entera detrás de una tajada roja con pepas negras, sobre amarillo pálido"),
        ("Durazno.gif", own("peach-whole-half"), "#40E040", "pad=6",
         "Un durazno entero y una mitad con su cuesco, sobre verde brillante"),
        ("Kiwi.gif", own("kiwi-whole-half"), "#FFD0E0", "pad=6",
         "Un kiwi entero y una mitad de pulpa verde, sobre rosado pálido"),
    ]),
    ("MemoriceNumeros1al8", [
        ("Uno.gif", "text 1", "#FFFFC0", "pad=12 color=#000080", "El número 1 azul oscuro, sobre amarillo pálido"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=12 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=12 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=12 color=#3399FF", "El número 4 celeste, sobre amarillo pálido"),
        ("Cinco.gif", "text 5", "#FFFFC0", "pad=12 color=#8B4513", "El número 5 café, sobre amarillo pálido"),
        ("Seis.gif", "text 6", "#FFFFC0", "pad=12 color=#E00000", "El número 6 rojo, sobre amarillo pálido"),
        ("Siete.gif", "text 7", "#FFFFC0", "pad=12 color=#FF8000", "El número 7 naranja, sobre amarillo pálido"),
        ("Ocho.gif", "text 8", "#FFFFC0", "pad=12 color=#8000C0", "El número 8 violeta, sobre amarillo pálido"),
    ]),
    ("MemoriceNumeros1al10", [
        ("UnoRaya.gif", own("numeral-underlined"), "#FFFFE0", "",
         "El número 1 azul marino sobre un amarillo más claro, con una raya negra fina al pie"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=12 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=12 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=12 color=#3399FF", "El número 4 celeste, sobre amarillo pálido"),
        ("Cinco.gif", "text 5", "#FFFFC0", "pad=12 color=#8B4513", "El número 5 café, sobre amarillo pálido"),
        ("Seis.gif", "text 6", "#FFFFC0", "pad=12 color=#E00000", "El número 6 rojo, sobre amarillo pálido"),
        ("Siete.gif", "text 7", "#FFFFC0", "pad=12 color=#FF8000", "El número 7 naranja, sobre amarillo pálido"),
        ("Ocho.gif", "text 8", "#FFFFC0", "pad=12 color=#8000C0", "El número 8 violeta, sobre amarillo pálido"),
        ("Nueve.gif", "text 9", "#FFFFC0", "pad=12 color=#0040FF", "El número 9 azul, sobre amarillo pálido"),
        ("Diez.gif", "text 10", "#FFFFC0", "pad=12 color=#000080", "El número 10 azul oscuro, sobre amarillo pálido"),
    ]),
    ("MemoriceNumeros1al12", [
        ("Ocho.gif", "text 8", "#FFFFC0", "pad=12 color=#8000C0", "El número 8 violeta, sobre amarillo pálido"),
        ("Diez.gif", "text 10", "#FFFFC0", "pad=12 color=#000080", "El número 10 azul oscuro, sobre amarillo pálido"),
        ("Nueve.gif", "text 9", "#FFFFC0", "pad=12 color=#0040FF", "El número 9 azul, sobre amarillo pálido"),
        ("Siete.gif", "text 7", "#FFFFC0", "pad=12 color=#FF8000", "El número 7 naranja, sobre amarillo pálido"),
        ("UnoRaya.gif", own("numeral-underlined"), "#FFFFC0", "",
         "El número 1 azul marino sobre amarillo pálido, con una raya negra fina al pie"),
        ("Dos.gif", "text 2", "#FFFFC0", "pad=12 color=#008000", "El número 2 verde, sobre amarillo pálido"),
        ("Once.gif", "text 11", "#FFFFC0", "pad=12 color=#000080", "El número 11 azul oscuro, sobre amarillo pálido"),
        ("Doce.gif", "text 12", "#FFFFC0", "pad=12 color=#000080", "El número 12 azul oscuro, sobre amarillo pálido"),
        ("Cuatro.gif", "text 4", "#FFFFC0", "pad=12 color=#3399FF", "El número 4 celeste, sobre amarillo pálido"),
        ("Cinco.gif", "text 5", "#FFFFC0", "pad=12 color=#8B4513", "El número 5 café, sobre amarillo pálido"),
        ("Tres.gif", "text 3", "#FFFFC0", "pad=12 color=#FF00FF", "El número 3 magenta, sobre amarillo pálido"),
        ("Seis.gif", "text 6", "#FFFFC0", "pad=12 color=#E00000", "El número 6 rojo, sobre amarillo pálido"),
    ]),
]
MANIFEST = "tools/pictures/manifests/memory.tsv"
MANIFEST_NOTES = ("Both cards of a pair show the same file; on MemoriceAnimalesI1al3 the two parrot cards carry two",
                  "copies that differ only by a faint shade over a small patch.")


def shown_pictures(board: Board) -> dict[str, tuple[str, int, int]]:
    """The format, width and height of every picture file the board's design shows, by file."""
    shown: dict[str, tuple[str, int, int]] = {}
    faults = []
    for e in card_elements(board) + board.frame + board.further:
        for key, value in e.fields:
            if key == "Picture":
                file, fmt, size = value.split()
                width, height = (int(v) for v in size.split("x"))
                if shown.setdefault(file, (fmt, width, height)) != (fmt, width, height):
                    faults.append(f"{board.window}: {file} is shown as {shown[file]} and as {(fmt, width, height)}")
    if faults:
        raise DataError(*faults)
    return shown


def manifest_rows() -> list[str]:
    """The manifest's rows: every picture of PICTURES, each once, and every picture a board shows."""
    shown = {board.window: shown_pictures(board) for board in BOARDS}
    rows, made, faults = [], set(), []
    for item in PICTURES:
        if isinstance(item, str):
            rows += ["", f"# {item}"]
            continue
        window, pictures = item
        for file, recipe, ground, options, subject in pictures:
            if file not in shown.get(window, {}):
                faults.append(f"{window}: {file} has a picture row, and the board shows no such picture")
                continue
            if (window, file) in made:
                faults.append(f"{window}: {file} has two picture rows")
            made.add((window, file))
            fmt, width, height = shown[window][file]
            rows.append(picture_row(f"designs/{window}/{file}", fmt, width, height, recipe, ground, options, subject))
    faults += [f"{window}: {file} is shown and has no picture row" for window, files in shown.items()
               for file in files if (window, file) not in made]
    if faults:
        raise DataError(*faults)
    return rows


# ---------------------------------------------------------------- main


def build() -> dict[str, str]:
    files = {f"designs/{board.window}/{board.window}.form": render(board) for board in BOARDS}
    files[MANIFEST] = manifest("the memory boards", "memory", manifest_rows(), MANIFEST_NOTES)
    return files


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
