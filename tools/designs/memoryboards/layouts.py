# SPDX-License-Identifier: GPL-2.0-or-later
"""The memory boards of each size: where their cards, faces, frame and buttons lie.

three_pairs() lays a board of 3 x 2 cells; four_pairs(), five_pairs(), six_pairs() and large_board() lay boards on
a grid of cells, each with the frame, buttons and turn-back order of its size. A face that does not stretch its
picture is the picture's size with its border (formwriter.natural_size), unless the board gives it another.
"""

from __future__ import annotations

from formwriter import Element, button, colour, natural_size, place, quoted

from .board import Board, Card, Picture, image

LIGHT_BLUE = 0x00FFC0C0
LIGHT_PINK = 0x00FFC0FF
LIGHT_RED = 0x00C0C0FF
LIGHT_GREEN = 0x00C0FFC0
LIGHT_CYAN = 0x00FFFFC0
LIGHT_YELLOW = 0x00C0FFFF
LIGHT_ORANGE = 0x00C0E0FF
ORCHID = 0x00FF80FF
BLUE = 0x00FF8080


# ---------------------------------------------------------------- what every size shares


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


# The boards of four pairs and more lie on a grid of cells; so do the three-pair boards, on a grid of their own.


def layout_cells(layout: tuple[str, ...], columns: tuple[int, ...],
                 rows: tuple[int, ...]) -> dict[str, tuple[int, int]]:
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
            size = (face_sizes or {}).get(name, face if stretch else natural_size(picture.width, picture.height))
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


def turn_back_by_number(keys: tuple[str, ...], numbers: tuple[int, ...]) -> list[str]:
    return [f"{keys[(c - 1) // 2]}{2 - c % 2}" for c in numbers]


# ---------------------------------------------------------------- the boards of three pairs

COLUMNS = (360, 3840, 7320)
ROWS = (1560, 5040)
COVER = 3075
FACE = 3060


def three_pairs(window: str, caption: str, keys: tuple[str, str, str], cover_color: int, rows: tuple[str, str],
                pictures: dict[str, Picture], message: tuple[int, int], tab_order: str, turn_back: str,
                previous: bool, next_button: str | None, timers: tuple[int, int] = (800, 1000),
                face_sizes: dict[str, int | tuple[int, int]] | None = None, unstretched: tuple[str, ...] = (),
                label1: tuple[int, int] = (2040, 9000), counter: tuple[int, int] = (3960, 9000),
                letter_case: list[tuple[str, tuple[int, int], tuple[int, int], Picture]] | None = None) -> Board:
    """A board of 3 x 2 cells.

    rows: the cards of the top and of the bottom row, left to right ("Loro2 Pajaro1 Perro2").
    pictures: by key, or by card name for a card whose picture is its own.
    face_sizes: by card name, where a stretched face is not FACE twips square (a side, or width and height).
    unstretched: keys whose faces show their picture at its own size.
    tab_order: covers (by card name) and buttons, in focus order.
    next_button: "shown", "hidden" or None (no CmdAvanzar).
    letter_case: for each key, the places of its upper- and lower-case holders and the lower-case picture.
    """
    cells = layout_cells(rows, COLUMNS, ROWS)
    cards = grid_cards(window, keys, cells, (COVER, COVER), pictures, FACE, face_sizes, None, timers, None,
                       unstretched)
    order = tab_order.split()
    for card in cards:
        card.tab_index = order.index(card.name)
    frame = board_frame((1320, 60), (*label1, 1935, 375), (*counter, 735, 495), (*message, 7335, 2175), LIGHT_BLUE)
    frame += level_buttons(in_row(9120, 5400, 6720, 8040, 9360), previous, next_button)

    further = []
    if letter_case:
        further.append(button("CmdCambiarMinus", 4080, 9120, "Cambiar a Minúsculas"))
        for key, upper_at, lower_at, lower_picture in letter_case:
            for suffix, at, picture in (("May", upper_at, pictures[key]), ("Min", lower_at, lower_picture)):
                further.append(image(f"Img{key}{suffix}", (*at, 3015, 3015), picture, stretch=True, visible=False))
    for e in frame + further:
        if e.kind == "CommandButton":
            e.fields.append(("TabIndex", str(order.index(e.name))))

    return Board(window=window, caption=caption, client=(10800, 9720), back_color=LIGHT_BLUE,
                 cover_color=cover_color, cards=cards, frame=frame, further=further, turn_back=turn_back.split(),
                 letters=[(f"Img{key}May", f"Img{key}Min") for key, *_ in letter_case or []],
                 comment=f"A memory board of three pairs: {', '.join(keys)}.")


# ---------------------------------------------------------------- four pairs around a picture

FOUR_COLUMNS = (1320, 4200, 7080)
FOUR_ROWS = (1200, 3840, 6480)
FOUR_TURN_BACK = (5, 6, 7, 8, 1, 2, 3, 4)  # by card number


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
            further.append(image(name, (*at, *natural_size(picture.width, picture.height)), picture,
                                 stretch=False, visible=False))
    return Board(window=window, caption=caption, client=(10800, height), back_color=LIGHT_BLUE,
                 cover_color=cover_color, cards=cards, frame=frame, further=further,
                 turn_back=turn_back_by_number(keys, FOUR_TURN_BACK),
                 letters=[(f"Img{key}May", f"Img{key}Min") for key, *_ in letter_case or []],
                 comment=f"A memory board of four pairs around a picture: {', '.join(keys)}.")


# ---------------------------------------------------------------- five and six pairs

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
            small = letter_case[key]
            further.append(image(f"Img{key}", (lefts[key], 2640, *natural_size(small.width, small.height)), small,
                                 stretch=False, visible=False))
    return Board(window=window, caption=caption, client=(11100, 9750), back_color=back, cover_color=cover_color,
                 cards=cards, frame=frame, further=further, turn_back=FIVE_TURN_BACK.split(),
                 letters=[(f"Image{key}", f"Img{key}") for key in VOWELS] if letter_case else [],
                 comment=f"A memory board of five pairs: {', '.join(VOWELS)}.")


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


# ---------------------------------------------------------------- 16, 20 and 24 cards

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
COLUMNS_16 = (1320, 3360, 5400, 7440)
ROWS_16 = (1200, 3240, 5280, 7320)
COLUMNS_20 = (600, 2640, 4680, 6720, 8760)
COLUMNS_24 = (1200, 3120, 5040, 6960, 8880)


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


