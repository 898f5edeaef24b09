#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the memory boards from compact level data.

Every memory board is one window whose design repeats one pattern: for each card a cover (a plain picture box)
over a face (an image, hidden), two pair timers per card, and a frame of title, counter, end message and buttons.
This script holds each board's data (cells, face sizes and pictures, timer periods, colours, chain buttons,
letter-case holders) and writes designs/<Window>/<Window>.form from it. The build never runs it; its output is
committed.

    python3 tools/designs/memory.py           # write every board whose design changed
    python3 tools/designs/memory.py --check   # write nothing; exit 1 if a committed design differs

The general model (Card, Element, Board and the writer) carries boards of any size: each card has its own cover
and face rectangle, stretch, picture and timer periods, and a board lists its frame elements and any further
ones in the order they lie, front to back. The helper three_pairs() builds the boards of three pairs; larger
boards get helpers of their own on the same model.
"""

from __future__ import annotations

import argparse
import sys
from dataclasses import dataclass, field
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent.parent
DESIGNS = REPO / "designs"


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
class Element:
    kind: str
    name: str
    fields: list[tuple[str, str]] = field(default_factory=list)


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


def colour(value: int) -> str:
    return f"&H{value:08X}"


def text(value: str) -> str:
    return '"' + value.replace('"', '""') + '"'


def place(rect: tuple[int, int, int, int]) -> str:
    return ", ".join(str(v) for v in rect)


def flag(value: bool) -> str:
    return "True" if value else "False"


def card_elements(board: Board) -> list[Element]:
    out = []
    for card in board.cards:
        cover = Element("PictureBox", f"PicTapa{card.name}", [
            ("Place", place(card.cover)),
            ("BackColor", colour(board.cover_color)),
        ])
        if card.tab_index is not None:
            cover.fields.append(("TabIndex", str(card.tab_index)))
        out.append(cover)
        out.append(Element("Image", f"Img{card.name}", [
            ("Place", place(card.face)),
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
    lines = ["# SPDX-License-Identifier: GPL-2.0-or-later",
             "# Written by tools/designs/memory.py from its level data; change the data there, not here."]
    if board.comment:
        lines.append(f"# {board.comment}")
    window = [("Caption", text(board.caption)),
              ("ClientSize", f"{board.client[0]}, {board.client[1]}"),
              ("BackColor", colour(board.back_color))]
    if board.next:
        window.append(("Next", board.next))
    if board.previous:
        window.append(("Previous", board.previous))
    engine = [("Keys", ", ".join(board.keys())),
              ("TurnBack", ", ".join(f"Img{card}" for card in board.turn_back))]
    if board.end_sound:
        engine.append(("EndSound", text(board.end_sound)))
    if board.letters:
        engine.append(("Capitals", ", ".join(upper for upper, _ in board.letters)))
        engine.append(("SmallLetters", ", ".join(lower for _, lower in board.letters)))
    if board.end_check_on_card2:
        engine.append(("EndCheckOnCard2", "True"))
    elements = card_elements(board) + board.frame + timer_elements(board) + board.further
    blocks = [("Window", board.window, window), ("Engine", "Memory", engine)]
    blocks += [(e.kind, e.name, e.fields) for e in elements]
    for kind, name, fields in blocks:
        lines.append(f"{kind} {name}")
        width = max((len(k) for k, _ in fields), default=0)
        lines.extend(f"    {k.ljust(width)} = {v}" for k, v in fields)
        lines.append("")
    return "\n".join(lines)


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


def button(name: str, left: int, top: int, caption: str, back: int, visible: bool = True) -> Element:
    e = Element("CommandButton", name, [("Place", place((left, top, 1215, 495)))])
    if not visible:
        e.fields.append(("Visible", "False"))
    e.fields += [("Caption", text(caption)), ("BackColor", colour(back))]
    return e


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
            ("Caption", text("Buscar las Figuras Iguales")),
            ("BackColor", colour(0x0080FFFF)),
            ("ForeColor", colour(0x00C00000)),
            ("Font", '"Arial", 26.25, bold'),
            ("Alignment", "2"),
            ("BorderStyle", "1"),
        ]),
        Element("Label", "Label1", [
            ("Place", place((*label1, 1935, 375))),
            ("Caption", text("Cantidad :")),
            ("BackColor", colour(LIGHT_BLUE)),
            ("Font", '"MS Sans Serif", 18, bold'),
        ]),
        Element("TextBox", "TxtCantidad", [
            ("Place", place((*counter, 735, 495))),
            ("Enabled", "False"),
            ("Text", text("")),
            ("ForeColor", colour(0x00800000)),
            ("Alignment", "2"),
            ("Font", '"MS Sans Serif", 18, bold'),
        ]),
        Element("Label", "LblMje", [
            ("Place", place((*message, 7335, 2175))),
            ("Visible", "False"),
            ("Caption", text("Muy Bien")),
            ("BackColor", colour(0x00FF00FF)),
            ("ForeColor", colour(0x00FF0000)),
            ("Font", '"Arial", 72, bold'),
            ("Alignment", "2"),
            ("BorderStyle", "1"),
        ]),
    ]
    if previous:
        frame.append(button("CmdRetroceder", 5400, 9120, "Retroceder al Anterior", ORCHID))
    if next_button:
        frame.append(button("CmdAvanzar", 6720, 9120, "Avanzar al siguiente", ORCHID, next_button == "shown"))
    frame.append(button("CmdVolver", 8040, 9120, "Volver a Comenzar", LIGHT_PINK))
    frame.append(button("CmdSalir", 9360, 9120, "Salir", LIGHT_PINK))

    further = []
    if letter_case:
        further.append(button("CmdCambiarMinus", 4080, 9120, "Cambiar a Minúsculas", LIGHT_PINK))
        for key, upper_at, lower_at, lower_picture in letter_case:
            for suffix, at, picture in (("May", upper_at, pictures[key]), ("Min", lower_at, lower_picture)):
                further.append(Element("Image", f"Img{key}{suffix}", [
                    ("Place", place((*at, 3015, 3015))),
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


chain(*BOARDS)


# ---------------------------------------------------------------- main


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if a design differs")
    args = parser.parse_args(argv)
    differ = 0
    for board in BOARDS:
        path = DESIGNS / board.window / f"{board.window}.form"
        content = render(board)
        old = path.read_text(encoding="utf-8") if path.exists() else None
        if old == content:
            print(f"unchanged {path.relative_to(REPO)}")
            continue
        differ += 1
        if args.check:
            print(f"differs   {path.relative_to(REPO)}")
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
        print(f"wrote     {path.relative_to(REPO)}")
    return 1 if args.check and differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
