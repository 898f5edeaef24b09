# SPDX-License-Identifier: GPL-2.0-or-later
"""A memory board and the writing of its design.

The model carries boards of any size: each card has its own cover and face rectangle, stretch, picture and timer
periods, and a board lists its frame elements and any further ones in the order they lie, front to back. A design
repeats one pattern: for each card a cover (a plain picture box) over a face (an image, hidden), two pair timers
per card, and a frame of title, counter, end message and buttons.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from formwriter import DataError, Element, colour, design, flag, place, quoted


@dataclass(frozen=True)
class Picture:
    file: str
    format: str  # GIF, JPEG, BMP or ICO
    width: int
    height: int

    def field(self) -> str:
        return f"{self.file} {self.format} {self.width}x{self.height}"


def gif(file: str, w: int, h: int) -> Picture:
    return Picture(file, "GIF", w, h)


def jpeg(file: str, w: int, h: int) -> Picture:
    return Picture(file, "JPEG", w, h)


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


def chain(*boards: Board) -> None:
    """Joins boards into a chain of levels, in order: each opens its neighbours through the chain buttons it shows."""
    for before, after in zip(boards, boards[1:]):
        if before.has("CmdAvanzar"):
            before.next = after.window
        if after.has("CmdRetroceder"):
            after.previous = before.window


# ---------------------------------------------------------------- writing


def image(name: str, rect: tuple[int, int, int, int], picture: Picture, stretch: bool, visible: bool) -> Element:
    """An image with a border: a card's face, or a holder of the letter-case switch."""
    e = Element("Image", name, [("Place", place(*rect))])
    if not visible:
        e.fields.append(("Visible", "False"))
    e.fields += [("Picture", picture.field()), ("Stretch", flag(stretch)), ("BorderStyle", "1")]
    return e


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
        out.append(image(f"Img{card.name}", card.face, card.picture, card.stretch, visible=False))
    return out


def timer_elements(board: Board) -> list[Element]:
    out = []
    for c, card in enumerate(board.cards, start=1):
        for number, period in ((2 * c - 1, card.match_ms), (2 * c, card.mismatch_ms)):
            out.append(Element("Timer", f"Timer{number}", [("Interval", str(period)), ("Enabled", "False")]))
    return out


def render(board: Board) -> str:
    """The text of the board's design."""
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
    out = design(board.comment, "memory")
    out.add(Element("Window", board.window, window), Element("Engine", "Memory", engine), *card_elements(board),
            *board.frame, *timer_elements(board), *board.further)
    return out.text()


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
