# SPDX-License-Identifier: GPL-2.0-or-later
"""The front-and-back sorting windows of the visual family.

Writes designs/<Window>/<Window>.form of the three sorting levels (AdelanteAtras, AdelanteAtrasII,
AdelanteAtrasIII), and their manifest rows: the pieces are numerals in Andika, Noto fruits and our compositions
tools/pictures/art/visual/sorting-*.svg, and each level has its loudspeaker icon.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from formwriter import button, design, natural_size, place, quoted
from formwriter import picture_row as row
from visualgames import ART

SPEAKER = "tools/pictures/art/speaker.svg"

# The answer key, the same in the three levels: each set in the order a drop compares its pieces, each row of slots
# left to right.
BACK_PIECES = ["Pic5", "Pic6", "Pic1", "Pic2", "Pic9"]
FRONT_PIECES = ["Pic7", "Pic4", "Pic8", "Pic3", "Pic10"]
BACK_SLOTS = ["Pic11", "Pic12", "Pic13", "Pic14", "Pic15"]
FRONT_SLOTS = ["Pic16", "Pic17", "Pic18", "Pic19", "Pic110"]
# The pieces from front to back: where two overlap, the one listed first lies over the other.
STACKING = ["Pic3", "Pic7", "Pic8", "Pic6", "Pic10", "Pic4", "Pic1", "Pic5", "Pic2", "Pic9"]


@dataclass
class SortPiece:
    left: int
    top: int
    width: int   # picture pixels
    height: int
    recipe: str
    ground: str
    options: str
    subject: str


@dataclass
class SortLevel:
    name: str
    caption: str
    client: tuple[int, int]
    back: str
    title_at: tuple[int, int]
    front_label: tuple[int, int, int, int]
    back_label: tuple[int, int, int, int]
    front_speaker: tuple[int, int, int, int]
    back_speaker: tuple[int, int, int, int]
    buttons: list[tuple[str, int, int]]   # CmdRetroceder, CmdAvanzar, CmdRevolver (hidden), CmdVolver, CmdSalir
    pieces: dict[str, SortPiece]
    slot_size: tuple[int, int]
    slot_lefts: list[int]
    rows_top: tuple[int, int]             # front row, back row
    tick_offset: int                      # a of the stroke rule
    tick_offsets: dict[str, int] = field(default_factory=dict)  # slots with an a of their own
    end_sound: str = ""
    check: str = "AfterRightSound"
    next: str | None = None
    previous: str | None = None
    what: str = ""


NUMERAL_COLOURS = ["#D62828", "#1565C0", "#2E7D32", "#EF6C00", "#6A1B9A", "#00838F", "#C2185B", "#5D4037",
                   "#283593", "#AD1457"]
PALE_YELLOW = "#FFFFC0"


def numerals() -> dict[str, SortPiece]:
    places = {1: (6240, 2160), 2: (8400, 1440), 3: (6720, 1440), 4: (2520, 1320), 5: (1920, 2160), 6: (4320, 1320),
              7: (1200, 1440), 8: (4680, 2040), 9: (9600, 1200), 10: (9000, 2040)}
    out = {}
    for k, (left, top) in places.items():
        width = 70 if k == 10 else 63
        colour = NUMERAL_COLOURS[k - 1]
        out[f"Pic{k}"] = SortPiece(left, top, width, 86, f"text {k}", PALE_YELLOW, f"pad=6 color={colour}",
                                   f"The numeral {k} in a colour of its own on pale yellow")
    return out


def fruit(left, top, width, height, recipe, ground, subject, options="pad=6") -> SortPiece:
    return SortPiece(left, top, width, height, recipe, ground, options, subject)


FRUITS = {
    "Pic1": fruit(6600, 1800, 109, 113, f"svg {ART}/sorting-pear.svg", "#FFD6E0",
                  "A pear lying low on pink, to show below the watermelon in front of it", "pad=0"),
    "Pic2": fruit(8760, 1080, 109, 113, "emoji noto 1F347", "#FFF3B0", "A bunch of grapes on yellow"),
    "Pic3": fruit(6840, 1080, 109, 115, f"svg {ART}/sorting-watermelon.svg", "#CDEBFF",
                  "A watermelon with a slice, on light blue"),
    "Pic4": fruit(2400, 1080, 109, 113, "emoji noto 1F34A", "#C8F0C8", "An orange on light green"),
    "Pic5": fruit(1560, 1800, 109, 113, "emoji noto 1F34D", "#E6D0FF", "A pineapple on lilac"),
    "Pic6": fruit(4320, 1080, 109, 113, "emoji noto 1F34E", "#FFF0C8", "An apple on cream"),
    "Pic7": fruit(480, 1320, 109, 113, "emoji noto 1F352", "#D0F4F4", "Two cherries on pale turquoise"),
    "Pic8": fruit(4680, 1800, 109, 113, f"svg {ART}/sorting-bananas.svg", "#D8E8FF",
                  "A bunch of bananas on pale blue"),
    "Pic9": fruit(10560, 1440, 108, 114, f"svg {ART}/sorting-raspberries.svg", "#FFF8D0",
                  "Two raspberries on pale yellow"),
    "Pic10": fruit(9600, 1800, 109, 113, f"svg {ART}/sorting-strawberries.svg", "#DDF5D0",
                   "Two strawberries on pale green"),
}


def animal(left, top, width, height, drawing, ground, subject) -> SortPiece:
    return SortPiece(left, top, width, height, f"svg {ART}/sorting-{drawing}.svg", ground, "pad=3", subject)


ANIMALS = {
    "Pic1": animal(7320, 1080, 109, 110, "ram", "#4CAF50", "A blue woolly ram with curled horns, outlined, on green"),
    "Pic2": animal(9240, 1680, 109, 113, "monkey", "#9C4DCC",
                   "An orange monkey hanging by its hands from a leafy branch, outlined, on purple"),
    "Pic3": animal(6600, 1800, 110, 110, "horse", "#90CAF9",
                   "A brown horse with a red-brown mane, outlined, on light blue"),
    "Pic4": animal(2160, 1080, 110, 111, "cat", "#B9F6CA", "An orange striped cat, seated, outlined, on light green"),
    "Pic5": animal(1560, 1800, 109, 109, "cow", "#FFEB3B", "A cow with olive patches, outlined, on yellow"),
    "Pic6": animal(4080, 1080, 110, 110, "rabbit", "#66BB6A", "A brown rabbit, seated, outlined, on green"),
    "Pic7": animal(240, 1560, 109, 109, "rabbit-board", "#FFF9C4",
                   "A grey rabbit peeking over a green board, outlined, on pale yellow"),
    "Pic8": animal(4680, 1800, 109, 113, "snake", "#43A047", "A snake striped in many colours, outlined, on green"),
    "Pic9": animal(10800, 960, 110, 110, "snail", "#FF9800", "A smiling snail, outlined, on orange"),
    "Pic10": animal(10200, 1320, 109, 109, "puppy", "#8E24AA",
                    "A white puppy with black spots, seated, outlined, on purple"),
}

SORT_LEVELS = [
    SortLevel(name="AdelanteAtras", caption="Adelante y Atrás I", client=(11865, 9465), back="&H00C0FFC0",
              title_at=(2160, 240), front_label=(600, 4920, 2175, 615), back_label=(960, 7080, 1815, 615),
              front_speaker=(2520, 5400, 350, 350), back_speaker=(2520, 7560, 350, 350),
              buttons=[("CmdAvanzar", 1440, 8760), ("CmdRevolver", 10440, 7560), ("CmdVolver", 10440, 8160),
                       ("CmdSalir", 10440, 8760)], pieces=numerals(), slot_size=(1020, 1335),
              slot_lefts=[3120, 4320, 5520, 6720, 7920], rows_top=(4560, 6840), tick_offset=240, end_sound="bieen.wav",
              check="BeforeRightSound", next="AdelanteAtrasII",
              what="Front-and-back sorting, level I: the numerals 1 to 10."),
    SortLevel(name="AdelanteAtrasII", caption="Adelante y Atrás II", client=(12720, 9570), back="&H00FFC0FF",
              title_at=(2640, 120), front_label=(120, 5160, 2055, 615), back_label=(240, 7800, 1815, 615),
              front_speaker=(1920, 5640, 345, 345), back_speaker=(1800, 8280, 345, 345),
              buttons=[("CmdRetroceder", 120, 8880), ("CmdAvanzar", 1440, 8880), ("CmdRevolver", 11400, 7680),
                       ("CmdVolver", 11400, 8280), ("CmdSalir", 11400, 8880)], pieces=FRUITS, slot_size=(1700, 1695),
              slot_lefts=[2280, 4080, 5880, 7680, 9480], rows_top=(4560, 7200), tick_offset=600,
              tick_offsets={"Pic13": 720}, end_sound="MuyBien.wav", next="AdelanteAtrasIII", previous="AdelanteAtras",
              what="Front-and-back sorting, level II: ten fruits."),
    SortLevel(name="AdelanteAtrasIII", caption="Adelante y Atrás III", client=(12720, 9570), back="&H00FFFFC0",
              title_at=(2640, 120), front_label=(120, 5160, 2055, 615), back_label=(240, 7800, 1815, 615),
              front_speaker=(1920, 5640, 350, 350), back_speaker=(1800, 8280, 350, 350),
              buttons=[("CmdRetroceder", 120, 8880), ("CmdRevolver", 11400, 7680), ("CmdVolver", 11400, 8280),
                       ("CmdSalir", 11400, 8880)], pieces=ANIMALS, slot_size=(1700, 1695),
              slot_lefts=[2280, 4080, 5880, 7680, 9480], rows_top=(4560, 7200), tick_offset=600,
              tick_offsets={"Pic13": 720}, end_sound="Excelente.wav", previous="AdelanteAtrasII",
              what="Front-and-back sorting, level III: ten animals."),
]

BUTTON_CAPTIONS = {"CmdRetroceder": "Retroceder al anterior", "CmdAvanzar": "Avanzar al siguiente",
                   "CmdRevolver": "Revolver", "CmdVolver": "Volver a Comenzar", "CmdSalir": "Salir"}
SPEAKER_FILE = "Parlante.ico"


def slot_places(l: SortLevel) -> dict[str, tuple[int, int]]:
    front, back = l.rows_top
    out = {}
    for name, left in zip(FRONT_SLOTS, l.slot_lefts):
        out[name] = (left, front)
    for name, left in zip(BACK_SLOTS, l.slot_lefts):
        out[name] = (left, back)
    return out


def strokes(l: SortLevel, slot: str) -> tuple[tuple[int, int, int, int], tuple[int, int, int, int]]:
    """The tick above a slot: its short stroke down to the corner and its long stroke up from the corner."""
    left, top = slot_places(l)[slot]
    a = l.tick_offsets.get(slot, l.tick_offset)
    corner = (left + a + 240, top - 120)
    return (left + a, top - 240, *corner), (left + a + 480, top - 840, *corner)


def tick_number(slot: str) -> str:
    return slot[len("Pic1"):]


def sort_form(l: SortLevel) -> str:
    out = design(l.what, "visual")
    window = [("Caption", quoted(l.caption)), ("ClientSize", f"{l.client[0]}, {l.client[1]}"), ("BackColor", l.back)]
    if l.next:
        window.append(("Next", l.next))
    if l.previous:
        window.append(("Previous", l.previous))
    out.block(f"Window {l.name}", window)
    slots = BACK_SLOTS + FRONT_SLOTS
    out.block("Engine Sorting", [
        ("BackPieces", ", ".join(BACK_PIECES)), ("BackSlots", ", ".join(BACK_SLOTS)),
        ("FrontPieces", ", ".join(FRONT_PIECES)), ("FrontSlots", ", ".join(FRONT_SLOTS)),
        ("ShortStrokes", ", ".join(f"Lin1{tick_number(s)}" for s in slots)),
        ("LongStrokes", ", ".join(f"Lin2{tick_number(s)}" for s in slots)),
        ("EndSound", quoted(l.end_sound)), ("Check", l.check)])
    # Windowed elements: the pieces from front to back, the slots, the buttons.
    for name in STACKING:
        p = l.pieces[name]
        out.block(f"PictureBox {name}", [("Place", place(p.left, p.top, *natural_size(p.width, p.height))),
                                         ("Picture", f"{name}.gif GIF {p.width}x{p.height}"),
                                         ("AutoSize", "True"), ("DragMode", "1")])
    places = slot_places(l)
    for name in slots:
        out.block(f"PictureBox {name}", [("Place", place(*places[name], *l.slot_size)), ("BackColor", "&H00C0C0FF")])
    for name, left, top in l.buttons:
        out.add(button(name, left, top, BUTTON_CAPTIONS[name], hidden=name == "CmdRevolver"))
    # Graphical elements: each speaker icon lies over the corner of its row label.
    for name, where in (("ImgAdelante", l.front_speaker), ("ImgAtras", l.back_speaker)):
        out.block(f"Image {name}", [("Place", place(*where)), ("Picture", f"{SPEAKER_FILE} ICO 32x32"),
                                    ("Stretch", "True")])
    row_label = [("BackColor", "&H000080FF"), ("ForeColor", "&H0000FFFF"), ("Font", '"Times New Roman", 24, bold'),
                 ("Alignment", "2"), ("BorderStyle", "1")]
    out.block("Label Label1", [("Place", place(*l.front_label)), ("Caption", quoted("Adelante"))] + row_label)
    out.block("Label Label2", [("Place", place(*l.back_label)), ("Caption", quoted("Atrás"))] + row_label)
    out.block("Label Label3", [("Place", place(*l.title_at, 7455, 735)), ("Caption", quoted("Adelante - Atrás")),
                               ("BackColor", "&H00FF8080"), ("ForeColor", "&H00C000C0"),
                               ("Font", '"Arial", 26.25, bold'), ("Alignment", "2"), ("BorderStyle", "1")])
    for name in slots:
        short, long = strokes(l, name)
        k = tick_number(name)
        for line, ends in ((f"Lin1{k}", short), (f"Lin2{k}", long)):
            out.block(f"Line {line}", [("Points", place(*ends)), ("Visible", "False"), ("BorderColor", "&H00C00000"),
                                       ("BorderWidth", "10")])
    return out.text()


def sort_rows(l: SortLevel) -> list[str]:
    rows = ["", f"# {l.name}: {l.what}"]
    for k in range(1, 11):
        name = f"Pic{k}"
        p = l.pieces[name]
        rows.append(row(f"designs/{l.name}/{name}.gif", "GIF", p.width, p.height, p.recipe, p.ground, p.options,
                        p.subject))
    rows.append(speaker_row(l.name))
    return rows


def speaker_row(window: str) -> str:
    # A 16-colour icon with a transparency mask: the row label beneath shows round the loudspeaker.
    return row(f"designs/{window}/{SPEAKER_FILE}", "ICO", 32, 32, f"svg {SPEAKER}", "transparent", "colors=16",
               "A grey loudspeaker sending out three sound waves, 16 colours, transparent ground")


# ---------------------------------------------------------------------------------------------- what this module gives


def files() -> dict[str, str]:
    return {f"designs/{l.name}/{l.name}.form": sort_form(l) for l in SORT_LEVELS}


def manifest_rows() -> list[str]:
    rows: list[str] = []
    for l in SORT_LEVELS:
        rows += sort_rows(l)
    return rows[1:]
