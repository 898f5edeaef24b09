#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the listening games from compact level data.

Nine windows: the six listen-and-choose levels (picture by sound I to III, amount of sound I to III) and the
animals-by-ear window, all run by the ListenChoose engine; the animal-sound explorer (SoundExplorer) and the
rising balloons (Balloons). For each it writes designs/<Window>/<Window>.form, and it writes the picture rows of
tools/pictures/manifests/listening.tsv: each of the twenty animals is one drawing, rendered at every size a window
shows it. The build never runs this script; its output is committed.

    python3 tools/designs/listening.py           # write every file whose text changed
    python3 tools/designs/listening.py --check   # write nothing; exit 1 if a committed file differs
    python3 tools/pictures/generate.py Sonido Globos   # then the pictures
"""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass

from formwriter import (REPO, Out, button, design, ext, manifest, names, natural_size, picture_row, place, quoted,
                        run, sounds, twips)

ART = "tools/pictures/art/listening"

LIGHT_BLUE = "&H00FFC0C0"
LIGHT_PINK = "&H00FFC0FF"
ORCHID = "&H00FF80FF"
BLUE = "&H00FF0000"
RED = "&H000000FF"


# ------------------------------------------------------------------------------------------------ writing


def line(out: Out, name: str, points: tuple[int, int, int, int], colour: str, width: int):
    out.block(f"Line {name}", [("Points", place(*points)), ("Visible", "False"), ("BorderColor", colour),
                               ("BorderWidth", str(width))])


# ------------------------------------------------------------------------------------------------ the animals


@dataclass(frozen=True)
class Animal:
    key: str          # the word of its elements: ImgLeon, ImgLeonGrande
    subject: str      # what the picture shows
    drawing: str      # the manifest recipe of its one drawing
    ground: str       # the drawing's ground colour
    small: tuple[str, int, int]  # format, width, height of the small picture
    big: tuple[str, int, int]    # format, width, height of the big picture


def own(name: str) -> str:
    return f"svg {ART}/{name}.svg"


ANIMALS = {a.key: a for a in [
    Animal("Leon", "a lion, the whole animal", own("lion"), "#FFF2C8", ("BMP", 51, 64), ("JPEG", 150, 189)),
    Animal("Chancho", "a pig", "emoji noto 1F416", "#E8F8D8", ("BMP", 79, 45), ("JPEG", 270, 154)),
    Animal("Gato", "a cat", "emoji noto 1F408", "#FFF0E0", ("BMP", 84, 43), ("JPEG", 300, 155)),
    Animal("Gallo", "a rooster", "emoji noto 1F413", "#FFF8D0", ("BMP", 60, 60), ("JPEG", 220, 219)),
    Animal("Pato", "a duck", "emoji noto 1F986", "#D8F0FF", ("BMP", 73, 56), ("JPEG", 270, 182)),
    Animal("Rana", "a frog, the whole animal", own("frog"), "#E0F8E0", ("BMP", 60, 59), ("JPEG", 230, 222)),
    Animal("Caballo", "a horse", "emoji noto 1F40E", "#E8F4FF", ("BMP", 72, 72), ("JPEG", 225, 228)),
    Animal("Elefante", "an elephant", "emoji noto 1F418", "#FFF4E0", ("BMP", 83, 60), ("JPEG", 290, 216)),
    Animal("Aguila", "an eagle", "emoji noto 1F985", "#DCEEFF", ("BMP", 59, 84), ("JPEG", 190, 266)),
    Animal("Buho", "an owl", "emoji noto 1F989", "#E8E0F8", ("BMP", 59, 74), ("JPEG", 200, 246)),
    Animal("Mono", "a chimpanzee, the whole ape", own("chimpanzee"), "#E8F8D8", ("BMP", 62, 68), ("JPEG", 230, 254)),
    Animal("Loro", "a parrot", "emoji noto 1F99C", "#FFF8D8", ("BMP", 54, 71), ("JPEG", 160, 220)),
    Animal("Pajaro", "a bird on a branch", own("bird-branch"), "#DFF2FF", ("BMP", 53, 64), ("JPEG", 210, 244)),
    Animal("Vaca", "a cow", "emoji noto 1F404", "#E4F8D4", ("BMP", 85, 56), ("JPEG", 280, 183)),
    Animal("Lobo", "a wolf, the whole animal", own("wolf"), "#E8F0F8", ("BMP", 95, 53), ("JPEG", 310, 174)),
    Animal("Perro", "a dog", "emoji noto 1F415", "#FFF4DC", ("BMP", 67, 104), ("JPEG", 176, 276)),
    Animal("Foca", "a seal", "emoji noto 1F9AD", "#D4ECFF", ("BMP", 75, 67), ("JPEG", 230, 206)),
    Animal("Gaviota", "a seagull", "clipart animals/birds/gull_marcelo_staudt_01.svg", "#CFE8FF",
           ("GIF", 95, 103), ("GIF", 396, 339)),
    Animal("Oveja", "a sheep", "emoji noto 1F411", "#E4F8D4", ("BMP", 91, 57), ("JPEG", 335, 219)),
    Animal("Cabrito", "a goat", "emoji noto 1F410", "#F4F0D8", ("BMP", 76, 57), ("JPEG", 270, 203)),
]}


class Pictures:
    """The manifest rows, one per picture file, in the order the windows are written."""

    def __init__(self):
        self.rows: list[str] = []

    def section(self, title: str):
        self.rows += ["", f"# {title}"]

    def row(self, output: str, fmt: str, w: int, h: int, recipe: str, ground: str, options: str, subject: str):
        self.rows.append(picture_row(output, fmt, w, h, recipe, ground, options, subject))

    def animal(self, window: str, file: str, animal: Animal, size: tuple[str, int, int], role: str) -> str:
        fmt, w, h = size
        # Emoji and clip art have empty margins of their own: cut them away so that the animal fills its box.
        options = f"pad={max(1, min(w, h) // 24)}" + ("" if animal.drawing.startswith("svg ") else " trim")
        self.row(f"designs/{window}/{file}.{ext(fmt)}", fmt, w, h, animal.drawing, animal.ground, options,
                 f"{role}: {animal.subject}")
        return f"{file}.{ext(fmt)} {fmt} {w}x{h}"

    def speaker(self, window: str) -> str:
        # A 16-colour icon with a transparency mask: the label beneath shows round the loudspeaker.
        self.row(f"designs/{window}/Parlante.ico", "ICO", 32, 32, "svg tools/pictures/art/speaker.svg", "transparent",
                 "colors=16", "Loudspeaker sending out sound waves, 16 colours, shown by every speaker icon")
        return "Parlante.ico ICO 32x32"


PICTURES = Pictures()
FILES: dict[str, str] = {}


# ------------------------------------------------------------------------------------------------ listen and choose


@dataclass
class Choice:
    """A choice picture of a listen-and-choose level."""
    element: str
    rect: tuple[int, int, int, int]
    picture: str                 # the picture field
    right: list[tuple[str, tuple[int, int, int, int], str, int]]  # mark lines in showing order
    wrong: list[tuple[str, tuple[int, int, int, int], str, int]]


@dataclass
class Level:
    window: str
    caption: str
    sounds: list[str]            # the sound of number k at k - 1
    accepted: list[str]          # the picture that accepts number k at k - 1
    choices: list[Choice]        # in design order
    next: str | None = None
    previous: str | None = None


def chain(levels: list[Level]):
    for before, after in zip(levels, levels[1:]):
        before.next = after.window
        after.previous = before.window


def level_form(level: Level, comment: str, frame) -> str:
    out = design(comment, "listening")
    window = [("Caption", quoted(level.caption)), ("ClientSize", place(*frame["client"])),
              ("BackColor", LIGHT_BLUE), ("MinButton", "False"), ("MaxButton", "False")]
    if level.next:
        window.append(("Next", level.next))
    if level.previous:
        window.append(("Previous", level.previous))
    out.block(f"Window {level.window}", window)
    out.block("Engine ListenChoose", [
        ("Sounds", sounds(level.sounds)),
        ("Accepted", names(level.accepted)),
        ("Pictures", names(c.element for c in level.choices)),
        ("RightMarks", names(m[0] for c in level.choices for m in c.right)),
        ("WrongMarks", names(m[0] for c in level.choices for m in c.wrong)),
    ])
    out.block("Label Label1", [("Place", place(*frame["title"])), ("Caption", quoted(frame["title_text"])),
                               ("BackColor", LIGHT_PINK), ("ForeColor", BLUE), ("Font", '"Arial", 26.25, bold'),
                               ("Alignment", "2"), ("BorderStyle", "1")])
    # Focus order: "Sonido" first, then "Salir", the restart and the level buttons the level has.
    tabs = ["CmdSonido", "CmdSalir", "CmdVolver"] + (["CmdAvanzar"] if level.next else []) + \
        (["CmdRetroceder"] if level.previous else [])
    left, top, w, h, font = frame["sonido"]
    out.add(button("CmdSonido", left, top, "Sonido", "&H0000FFFF", size=(w, h),
                   extra=[("Font", font), ("TabIndex", str(tabs.index("CmdSonido")))]))
    y = frame["buttons_top"]
    out.add(button("CmdVolver", frame["volver"], y, "Volver a Ejecutar",
                   extra=[("TabIndex", str(tabs.index("CmdVolver")))]))
    if level.previous:
        out.add(button("CmdRetroceder", frame["retroceder"], y, frame["retroceder_text"],
                       extra=[("TabIndex", str(tabs.index("CmdRetroceder")))]))
    if level.next:
        out.add(button("CmdAvanzar", frame["avanzar"], y, frame["avanzar_text"],
                       extra=[("TabIndex", str(tabs.index("CmdAvanzar")))]))
    out.add(button("CmdSalir", frame["salir"], y, extra=[("TabIndex", str(tabs.index("CmdSalir")))]))
    # The marks lie over the pictures.
    for c in level.choices:
        for name, points, colour, width in c.right + c.wrong:
            line(out, name, points, colour, width)
    for c in level.choices:
        out.block(f"Image {c.element}", [("Place", place(*c.rect)), ("Picture", c.picture), ("Stretch", "True"),
                                         ("BorderStyle", "1")])
    return out.text()


# ---- picture by sound (three levels of four animals)

IMAGE_FRAME = {
    "client": (11205, 9855), "title": (1300, 240, 8600, 735), "title_text": "Elegir Imagen según Sonido",
    "sonido": (4600, 8500, 1930, 740, '"Arial", 20.25, bold'), "buttons_top": 8760,
    "volver": 120, "retroceder": 7200, "avanzar": 8520, "salir": 9840,
    "retroceder_text": "Retroceder al Anterior", "avanzar_text": "Avanzar al siguiente",
}


def box_and_cross(word: str, box, cross):
    right = [(f"Lin{k}B{word}", p, BLUE, 14) for k, p in enumerate(box, 1)]
    wrong = [(f"Lin{k}{word}", p, RED, 15) for k, p in enumerate(cross, 1)]
    return right, wrong


# (element word, drawing, Left, Top, Width, Height, box lines 1-4, cross lines 1-2)
IMAGE_LEVELS = [
    ("ImagenSegunSonido", "Elegir Imagen según Sonido I ",
     ["Rana.wav", "Chancho.wav", "Pato.wav", "Gallo.wav"] * 2, ["Rana", "Chancho", "Pato", "Gallo"] * 2, [
         ("Rana", "Rana", (840, 1560, 3285, 3255),
          [(4200, 1560, 4200, 4800), (4200, 1560, 840, 1560), (840, 1560, 840, 4800), (840, 4800, 4200, 4800)],
          [(1320, 2040, 3720, 4320), (1320, 4320, 3720, 2040)]),
         ("Pato", "Pato", (5640, 1560, 4245, 3225),
          [(9960, 1460, 5560, 1460), (9960, 1560, 9960, 4800), (5640, 4800, 9960, 4800), (5550, 1500, 5550, 4800)],
          [(6120, 4440, 9360, 1800), (6000, 1800, 9360, 4440)]),
         ("Gallo", "Gallo", (840, 5040, 3435, 3435),
          [(4320, 5040, 4320, 8520), (840, 8520, 4320, 8520), (750, 5040, 750, 8520), (4320, 5040, 840, 5040)],
          [(1320, 7920, 3600, 5640), (1320, 5520, 3720, 7920)]),
         ("Chancho", "Chancho", (5520, 5520, 4410, 2520),
          [(5440, 8100, 9960, 8100), (9960, 5450, 5520, 5450), (9960, 5520, 9960, 8040), (5440, 5500, 5440, 8040)],
          [(6000, 7800, 9360, 5760), (6120, 5760, 9240, 7800)]),
     ]),
    ("ImagenSegunSonido2", "Elegir Imagen según Sonido II  ",
     ["Chimpance.wav", "Gato.wav", "Elefante.wav", "Caballo.wav"] * 2, ["Chimpance", "Gato", "Elefante", "Caballo"] * 2,
     [
         ("Chimpance", "Mono", (840, 1560, 3435, 3240),
          [(4320, 1560, 4320, 4800), (4320, 1560, 840, 1560), (840, 1560, 840, 4800), (840, 4800, 4320, 4800)],
          [(1440, 2160, 3600, 4200), (1440, 4200, 3600, 2160)]),
         ("Elefante", "Elefante", (5640, 1560, 4605, 3330),
          [(10200, 1560, 5640, 1560), (10200, 1560, 10200, 4800), (5640, 4800, 10200, 4800),
           (5640, 1560, 5640, 4800)],
          [(6360, 4320, 9600, 2040), (6360, 2040, 9600, 4320)]),
         ("Caballo", "Caballo", (840, 5040, 3570, 3585),
          [(4320, 5040, 4320, 8520), (840, 8520, 4320, 8520), (840, 5040, 840, 8520), (4320, 5040, 840, 5040)],
          [(1440, 7920, 3720, 5640), (1440, 5640, 3720, 7920)]),
         ("Gato", "Gato", (5520, 5520, 4890, 2535),
          [(5520, 8040, 10440, 8040), (10440, 5520, 5520, 5520), (10440, 5520, 10440, 8040),
           (5520, 5520, 5520, 8040)],
          [(6360, 7680, 9720, 5880), (6240, 5880, 9600, 7560)]),
     ]),
    ("ImagenSegunSonido3", "Elegir Imagen según Sonido III ",
     ["Leon3.wav", "Lobo2.wav", "Vaca.wav", "Lobo2.wav", "Leon3.wav", "Lobo2.wav", "Vaca.wav", "Pajaro.wav",
      "Leon3.wav", "Pajaro.wav", "Lobo2.wav", "Vaca.wav"],
     ["Leon", "Lobo", "Vaca", "Lobo", "Leon", "Lobo", "Vaca", "Pajaro", "Leon", "Pajaro", "Lobo", "Vaca"], [
         ("Leon", "Leon", (960, 1560, 3255, 3255),
          [(4320, 1560, 4320, 4800), (4320, 1560, 840, 1560), (850, 1560, 850, 4800), (840, 4800, 4320, 4800)],
          [(1440, 2160, 3600, 4200), (1440, 4200, 3600, 2160)]),
         ("Vaca", "Vaca", (5640, 1560, 4500, 3165),
          [(10200, 1560, 5640, 1560), (10200, 1560, 10200, 4680), (5640, 4750, 10200, 4750),
           (5640, 1560, 5640, 4680)],
          [(6360, 4320, 9600, 2040), (6360, 2040, 9600, 4320)]),
         ("Pajaro", "Pajaro", (840, 5280, 3450, 3240),
          [(4320, 5280, 4320, 8520), (840, 8520, 4320, 8520), (840, 5280, 840, 8520), (4320, 5200, 840, 5200)],
          [(1440, 7920, 3720, 5640), (1440, 5640, 3720, 7920)]),
         ("Lobo", "Lobo", (5520, 5520, 4815, 2535),
          [(5520, 8040, 10320, 8040), (10320, 5520, 5520, 5520), (10400, 5520, 10400, 8040),
           (5520, 5520, 5520, 8040)],
          [(6360, 7680, 9720, 5880), (6240, 5880, 9600, 7560)]),
     ]),
]


def image_levels() -> list[Level]:
    levels = []
    for window, caption, level_sounds, accepted, pictures in IMAGE_LEVELS:
        PICTURES.section(f"{window}: four animals, JPEG, stretched to their elements")
        choices = []
        for word, drawing, rect, box, cross in pictures:
            animal = ANIMALS[drawing]
            picture = PICTURES.animal(window, word, animal, animal.big, f"Choice picture Img{word}")
            right, wrong = box_and_cross(word, box, cross)
            choices.append(Choice(f"Img{word}", rect, picture, right, wrong))
        levels.append(Level(window, caption, level_sounds, [f"Img{w}" for w in accepted], choices))
    chain(levels)
    return levels


# ---- amount of sound (three levels of two pictures)

AMOUNT_FRAME = {
    "client": (10590, 9195), "title": (480, 240, 9615, 735), "title_text": "Diferenciar Cantidad de Sonido",
    "sonido": (3960, 6360, 2535, 1095, '"Arial", 24, bold'), "buttons_top": 8520,
    "volver": 5160, "retroceder": 6480, "avanzar": 7800, "salir": 9120,
    "retroceder_text": "Retroceder al anterior", "avanzar_text": "Avanzar al Siguiente",
}
RIGHT_PLACE = (6240, 2280, 3405, 3105)
LEFT_PLACE = (960, 2280, 3165, 3015)
# Box lines 1-4, tick lines 3 and 4, cross lines 1 and 2 of each place.
RIGHT_MARKS = ([(9720, 2160, 6120, 2160), (9720, 2160, 9720, 5400), (6120, 5415, 9720, 5415), (6120, 2160, 6120, 5400)],
               [(9000, 3000, 7920, 4920), (7080, 4320, 7920, 4920)],
               [(6720, 4920, 9240, 2640), (6720, 2640, 9120, 4920)])
LEFT_MARKS = ([(4200, 2160, 4200, 5400), (4200, 2160, 840, 2160), (840, 2160, 840, 5400), (840, 5400, 4200, 5400)],
              [(3480, 2880, 2400, 4800), (1560, 4200, 2400, 4800)],
              [(1440, 2640, 3840, 4920), (1320, 4920, 3720, 2640)])
LITTLE = {1, 5, 7, 9, 13, 15}

# (window, caption, little sound, much sound, picture size, one subject, three subjects, drawing, Poco place)
AMOUNT_LEVELS = [
    ("CantidaddeSonido1", "Diferenciar Cantidad de Sonido I  ", "Arpa1.wav", "Arpa3.wav", (240, 238),
     ("one harp", "three harps"), "harp", "right"),
    ("CantidaddeSonido2", "Diferenciar Cantidad de Sonido II  ", "Tambor.wav", "Tambores.wav", (214, 237),
     ("one drum", "three drums"), "drum", "left"),
    ("CantidaddeSonido3", "Diferenciar Cantidad de Sonido III  ", "Ringin.wav", "Ringin2.wav", (214, 237),
     ("one ringing telephone", "three ringing telephones"), "telephone", "right"),
]
AMOUNT_GROUND = "#FFFFFF"


def amount_levels() -> list[Level]:
    levels = []
    for window, caption, little, much, (pw, ph), subjects, drawing, poco_at in AMOUNT_LEVELS:
        PICTURES.section(f"{window}: one and three, GIF, stretched to their elements")
        FILES[f"{ART}/{drawing}-three.svg"] = three_of(drawing)
        choices = []
        for word, subject, art in (("Poco", subjects[0], drawing), ("Mucho", subjects[1], f"{drawing}-three")):
            right_place = (word == "Poco") == (poco_at == "right")
            rect = RIGHT_PLACE if right_place else LEFT_PLACE
            box, tick, cross = RIGHT_MARKS if right_place else LEFT_MARKS
            file = f"Img{word}.gif"
            PICTURES.row(f"designs/{window}/{file}", "GIF", pw, ph, own(art), AMOUNT_GROUND, "pad=4",
                         f"Img{word}: {subject}")
            right = [(f"Lin{k}B{word}", p, BLUE, 14) for k, p in enumerate(box, 1)]
            right += [(f"Lin{k}{word}", p, RED, 20) for k, p in zip((3, 4), tick)]
            wrong = [(f"Lin{k}{word}", p, RED, 20) for k, p in zip((1, 2), cross)]
            choices.append(Choice(f"Img{word}", rect, f"{file} GIF {pw}x{ph}", right, wrong))
        level_sounds = [little if k in LITTLE else much for k in range(1, 17)]
        accepted = ["ImgPoco" if k in LITTLE else "ImgMucho" for k in range(1, 17)]
        levels.append(Level(window, caption, level_sounds, accepted, choices))
    chain(levels)
    return levels


# ------------------------------------------------------------------------------------------------ animals by ear


# In draw-number order: picture, Left, Top, Width, Height; label word and caption, label Left, Top, Width; icon Left,
# Top; mark key; mark lines 1 to 4 (tick, tick, cross, cross).
BY_EAR = [
    ("Aguila", (2280, 3000, 1065, 1440), "Aguila", "Aguila", (2280, 4440, 1065), (3240, 4560), "Aguila",
     [(3120, 3360, 2880, 4200), (2520, 3960, 2880, 4200), (3120, 3240, 2520, 4200), (2520, 3240, 3120, 4200)]),
    ("Buho", (3840, 3150, 1065, 1290), "Buho", "Buho", (3840, 4440, 1080), (4800, 4560), "Buho",
     [(4680, 3480, 4320, 4200), (4080, 3960, 4320, 4200), (4680, 3360, 4080, 4200), (4080, 3360, 4680, 4200)]),
    ("Caballo", (10560, 1320, 1140, 1140), "Caballo", "Caballo", (10560, 2400, 1140), (11640, 2520), "Caballo",
     [(11400, 1560, 11040, 2280), (10800, 2040, 11040, 2280), (11520, 1560, 10800, 2160),
      (10800, 1560, 11520, 2160)]),
    ("Cabrito", (10320, 5520, 1320, 1035), "Cabra", "Cabra", (10320, 6480, 1320), (11520, 6600), "Cabra",
     [(11280, 5640, 11040, 6360), (10800, 6120, 11040, 6360), (11400, 5760, 10560, 6360),
      (10560, 5760, 11400, 6360)]),
    ("Chancho", (1890, 1560, 1365, 855), "Cerdo", "Cerdo", (1890, 2400, 1365), (3120, 2520), "Chancho",
     [(2880, 1680, 2520, 2280), (2400, 2160, 2520, 2280), (3000, 1800, 2040, 2280), (2040, 1800, 3000, 2280)]),
    ("Mono", (5520, 3240, 1095, 1200), "Mono", "Chimpance", (5520, 4440, 1095), (6480, 4560), "Mono",
     [(6360, 3480, 6000, 4200), (5760, 3960, 6000, 4200), (6360, 3480, 5760, 4200), (5760, 3480, 6360, 4200)]),
    ("Elefante", (360, 3360, 1425, 1080), "Elefante", "Elefante", (360, 4440, 1425), (1680, 4560), "Elefante",
     [(1320, 3600, 960, 4200), (840, 4080, 960, 4200), (1560, 3600, 600, 4200), (600, 3600, 1560, 4200)]),
    ("Foca", (4320, 5310, 1305, 1185), "Foca", "Foca", (4320, 6480, 1320), (5520, 6600), "Foca",
     [(5280, 5640, 4920, 6360), (4680, 6120, 4920, 6360), (5400, 5520, 4560, 6240), (4560, 5520, 5400, 6240)]),
    ("Gallo", (5685, 1320, 1080, 1080), "Gallo", "Gallo", (5685, 2400, 1095), (6600, 2520), "Gallo",
     [(6600, 1560, 6240, 2280), (6000, 2040, 6240, 2280), (6600, 1560, 5880, 2280), (5880, 1560, 6600, 2280)]),
    ("Gato", (3765, 1560, 1440, 825), "Gato", "Gato", (3750, 2400, 1470), (5160, 2520), "Gato",
     [(4800, 1680, 4440, 2280), (4320, 2160, 4440, 2280), (4920, 1800, 3960, 2280), (3960, 1800, 4920, 2280)]),
    ("Leon", (360, 1320, 945, 1140), "Leon", "Leon", (360, 2400, 960), (1200, 2520), "Leon",
     [(1200, 1560, 840, 2280), (600, 2040, 840, 2280), (600, 2160, 1080, 1560), (600, 1560, 1080, 2160)]),
    ("Lobo", (360, 5520, 1605, 975), "Lobo", "Lobo", (360, 6480, 1590), (1800, 6600), "Lobo",
     [(1440, 5640, 1080, 6360), (840, 6120, 1080, 6360), (1800, 5760, 600, 6360), (600, 5760, 1800, 6360)]),
    ("Loro", (7200, 3240, 975, 1245), "Loro", "Loro", (7200, 4440, 975), (8040, 4560), "Loro",
     [(8040, 3600, 7680, 4320), (7440, 4080, 7680, 4320), (7920, 3480, 7440, 4200), (7440, 3480, 7920, 4200)]),
    ("Gaviota", (6240, 5280, 1155, 1275), "Gaviota", "Gaviota", (6240, 6480, 1140), (7200, 6600), "Gaviota",
     [(7080, 5520, 6840, 6360), (6600, 6120, 6840, 6360), (7200, 5520, 6480, 6360), (6480, 5520, 7200, 6360)]),
    ("Pato", (7245, 1395, 1275, 1020), "Pato", "Pato", (7245, 2400, 1275), (8400, 2520), "Pato",
     [(8280, 1560, 7920, 2280), (7680, 2040, 7920, 2280), (8400, 1560, 7440, 2280), (7440, 1560, 8400, 2280)]),
    ("Oveja", (8040, 5520, 1545, 1035), "Oveja", "Oveja", (8040, 6480, 1560), (9480, 6600), "Oveja",
     [(9120, 5640, 8880, 6360), (8640, 6120, 8880, 6360), (9240, 5760, 8280, 6360), (8280, 5760, 9360, 6360)]),
    ("Perro", (2640, 5055, 1065, 1620), "Perro", "Perro", (2640, 6480, 1065), (3600, 6600), "Perro",
     [(3480, 5400, 3120, 6240), (2880, 6120, 3120, 6240), (3480, 5280, 2880, 6240), (2880, 5280, 3480, 6240)]),
    ("Pajaro", (8820, 3315, 975, 1140), "Pajaro", "Pajaro", (8835, 4440, 975), (9720, 4560), "Pajaro",
     [(9600, 3600, 9240, 4320), (9000, 4080, 9240, 4320), (9600, 3480, 9000, 4320), (9000, 3480, 9600, 4320)]),
    ("Rana", (9000, 1320, 1080, 1065), "Rana", "Rana", (9000, 2400, 1095), (9960, 2520), "Rana",
     [(9840, 1560, 9480, 2280), (9240, 2040, 9480, 2280), (9840, 1560, 9240, 2160), (9240, 1560, 9840, 2160)]),
    ("Vaca", (10320, 3495, 1455, 1020), "Vaca", "Vaca", (10320, 4440, 1455), (11640, 4560), "Vaca",
     [(11280, 3720, 10920, 4320), (10800, 4200, 10920, 4320), (11520, 3720, 10560, 4320),
      (10560, 3720, 11520, 4320)]),
]
BY_EAR_SOUNDS = ["Aguila.wav", "buho.wav", "caballo.wav", "cabrito.wav", "chancho.wav", "Mono2.wav", "Elefante.wav",
                 "foca.wav", "Gallo.wav", "gato.wav", "leon3.wav", "lobo2.wav", "loro.wav", "Gaviotas.wav", "Pato.wav",
                 "oveja.wav", "ZPerro.wav", "pajaro.wav", "Rana.wav", "Vaca.wav", "Caballo.wav", "Loro.wav",
                 "Gaviotas.wav"]
# Numbers 21, 22 and 23 go to the pictures of 3, 13 and 14.
BY_EAR_EXTRA = {21: 3, 22: 13, 23: 14}

# The spoken names, by label word.
NAME_SOUNDS = {"Aguila": "PAguila.wav", "Buho": "PBuho.wav", "Caballo": "PCaballo.wav", "Cabra": "PCabra.wav",
               "Cerdo": "PCerdo.wav", "Mono": "PChimpance.wav", "Elefante": "PElefante.wav", "Foca": "PFoca.wav",
               "Gallo": "PGallo.wav", "Gato": "PGato.wav", "Leon": "PLeon.wav", "Lobo": "PLobo.wav",
               "Loro": "PLoro.wav", "Gaviota": "PGaviota.wav", "Pato": "PPato.wav", "Oveja": "POveja.wav",
               "Perro": "PPerro.wav", "Pajaro": "PPajaro.wav", "Rana": "PRana.wav", "Vaca": "PVaca.wav"}
# Where a small picture lies in front of its label (everywhere else the label lies in front).
PICTURE_OVER_LABEL = {"Chancho", "Pato", "Loro", "Pajaro"}


def label_block(out: Out, word: str, caption: str, left: int, top: int, width: int):
    out.block(f"Label Lbl{word}", [("Place", place(left, top, width, 255)), ("Caption", quoted(caption)),
                                   ("BackColor", LIGHT_PINK), ("Font", '"MS Sans Serif", 8.25, bold'),
                                   ("Alignment", "2"), ("BorderStyle", "1")])


def small_block(out: Out, key: str, rect, picture: str):
    out.block(f"Image Img{key}", [("Place", place(*rect)), ("Picture", picture), ("Stretch", "True"),
                                  ("BorderStyle", "1")])


def icon_block(out: Out, word: str, left: int, top: int, picture: str):
    out.block(f"Image ImgP{word}", [("Place", place(left, top, 300, 300)), ("Picture", picture),
                                    ("Stretch", "True")])


def animals_and_labels(out: Out, rows):
    """Labels and small pictures, each pair in its own stacking; rows: (key, rect, word, caption, label, picture)."""
    for key, rect, word, caption, (ll, lt, lw), picture in rows:
        if key in PICTURE_OVER_LABEL:
            small_block(out, key, rect, picture)
            label_block(out, word, caption, ll, lt, lw)
        else:
            label_block(out, word, caption, ll, lt, lw)
            small_block(out, key, rect, picture)


def by_ear_form() -> str:
    window = "SonidoAnimalesporAudicion"
    PICTURES.section(f"{window}: twenty small animals (the seagull a GIF) and the speaker icon")
    speaker = PICTURES.speaker(window)
    small = {key: PICTURES.animal(window, key, ANIMALS[key], ANIMALS[key].small, f"Small picture Img{key}")
             for key, *_ in BY_EAR}
    out = design("Identifying animals by ear: a random animal sound, then the child picks its picture.", "listening")
    out.block(f"Window {window}", [("Caption", quoted("Identificar Animales por Audición  ")),
                                   ("ClientSize", "12210, 8925"), ("BackColor", LIGHT_BLUE),
                                   ("Font", '"MS Sans Serif", 12')])
    accepted = [f"Img{key}" for key, *_ in BY_EAR] + [f"Img{BY_EAR[BY_EAR_EXTRA[n] - 1][0]}" for n in sorted(BY_EAR_EXTRA)]
    out.block("Engine ListenChoose", [
        ("Sounds", sounds(BY_EAR_SOUNDS)),
        ("Accepted", names(accepted)),
        ("Pictures", names(f"Img{key}" for key, *_ in BY_EAR)),
        ("RightMarks", names(f"Lin{mark}{k}" for *_, mark, _ in BY_EAR for k in (1, 2))),
        ("WrongMarks", names(f"Lin{mark}{k}" for *_, mark, _ in BY_EAR for k in (3, 4))),
        ("KeepNumber", "True"),
        ("Icons", names(f"ImgP{word}" for _, _, word, *_ in BY_EAR)),
        ("Names", sounds(NAME_SOUNDS[word] for _, _, word, *_ in BY_EAR)),
    ])
    out.block("Label LblSonido", [("Place", "2160, 240, 7815, 735"), ("Caption", quoted("Identificar Animales")),
                                  ("BackColor", "&H00FF00FF"), ("ForeColor", BLUE), ("Font", '"Arial", 30, bold'),
                                  ("Alignment", "2"), ("BorderStyle", "1")])
    out.add(button("CmdSonido", 4920, 7440, "Sonido", "&H0080FFFF", size=(2295, 975),
                   extra=[("Font", '"Arial", 26.25, bold')]),
            button("CmdVolver", 9240, 8280, extra=[("Font", '"MS Sans Serif", 8.25')]),
            button("CmdSalir", 10680, 8280, extra=[("Font", '"MS Sans Serif", 8.25')]))
    for *_, mark, lines in BY_EAR:
        for k, points in enumerate(lines, 1):
            line(out, f"Lin{mark}{k}", points, "&H000000C0", 8)
    for _, _, word, _, _, (il, it), *_ in BY_EAR:
        icon_block(out, word, il, it, speaker)
    animals_and_labels(out, [(key, rect, word, caption, label, small[key])
                             for key, rect, word, caption, label, *_ in BY_EAR])
    return out.text()


# ------------------------------------------------------------------------------------------------ the explorer

# Row by row: key, small picture rect, label word and caption, label Left, Top, Width, icon Left, Top, big Left,
# Width, Height, cry.
EXPLORER = [
    ("Leon", (360, 1680, 945, 1140), "Leon", "León", (360, 2760, 960), (1200, 2880), (4320, 3330, 4125), "leon3.wav"),
    ("Chancho", (1890, 1920, 1365, 855), "Cerdo", "Cerdo", (1890, 2760, 1365), (3120, 2880), (3840, 4455, 2610),
     "chancho.wav"),
    ("Gato", (3765, 1920, 1440, 825), "Gato", "Gato", (3750, 2760, 1470), (5160, 2880), (3480, 5010, 2655),
     "gato.wav"),
    ("Gallo", (5685, 1680, 1080, 1080), "Gallo", "Gallo", (5685, 2760, 1095), (6600, 2880), (4200, 3675, 3555),
     "Gallo.wav"),
    ("Pato", (7245, 1750, 1275, 1020), "Pato", "Pato", (7245, 2760, 1275), (8400, 2880), (3840, 4485, 3225),
     "Pato.wav"),
    ("Rana", (9000, 1680, 1080, 1065), "Rana", "Rana", (9000, 2760, 1095), (9960, 2880), (4200, 3885, 3810),
     "Rana.wav"),
    ("Caballo", (10560, 1680, 1140, 1140), "Caballo", "Caballo", (10560, 2760, 1140), (11640, 2880),
     (4320, 3570, 3585), "caballo.wav"),
    ("Elefante", (360, 3720, 1425, 1080), "Elefante", "Elefante", (360, 4800, 1425), (1680, 4920), (3960, 4215, 3480),
     "Elefante.wav"),
    ("Aguila", (2280, 3360, 1065, 1440), "Aguila", "Aguila", (2280, 4800, 1065), (3240, 4920), (4560, 3075, 4305),
     "Aguila.wav"),
    ("Buho", (3840, 3510, 1065, 1290), "Buho", "Buho", (3840, 4800, 1080), (4800, 4920), (4560, 3060, 3750),
     "buho.wav"),
    ("Mono", (5520, 3600, 1095, 1200), "Mono", "Chimpance", (5520, 4800, 1095), (6480, 4920), (4320, 3585, 3930),
     "Mono2.wav"),
    ("Loro", (7200, 3600, 975, 1245), "Loro", "Loro", (7200, 4800, 975), (8040, 4920), (4560, 3015, 3900), "loro.wav"),
    ("Pajaro", (8820, 3680, 975, 1140), "Pajaro", "Pajaro", (8840, 4800, 975), (9720, 4920), (4320, 3210, 3840),
     "pajaro.wav"),
    ("Vaca", (10320, 3850, 1455, 1020), "Vaca", "Vaca", (10320, 4800, 1455), (11640, 4920), (3240, 5565, 3675),
     "Vaca.wav"),
    ("Lobo", (360, 5760, 1605, 975), "Lobo", "Lobo", (360, 6720, 1590), (1800, 6840), (3000, 5985, 3210), "lobo2.wav"),
    ("Perro", (2640, 5300, 1065, 1620), "Perro", "Perro", (2640, 6720, 1065), (3600, 6840), (4680, 2775, 3975),
     "ZPerro.wav"),
    ("Foca", (4320, 5550, 1305, 1185), "Foca", "Foca", (4320, 6720, 1320), (5520, 6840), (4080, 3930, 3510),
     "foca.wav"),
    ("Gaviota", (6240, 5520, 1155, 1275), "Gaviota", "Gaviota", (6240, 6720, 1140), (7200, 6840), (4320, 3330, 3735),
     "Gaviotas.wav"),
    ("Oveja", (8040, 5760, 1545, 1035), "Oveja", "Oveja", (8040, 6720, 1560), (9480, 6840), (3360, 5370, 3345),
     "oveja.wav"),
    ("Cabrito", (10320, 5760, 1320, 1035), "Cabra", "Cabra", (10320, 6720, 1320), (11520, 6840), (3720, 4560, 3420),
     "cabrito.wav"),
]
BIG_TOP = 1320
UNSTRETCHED_BIG = {"Buho"}  # shows its picture at its own size, inside its border


def explorer_form() -> str:
    window = "SonidoAnimales"
    PICTURES.section(f"{window}: twenty small and twenty big animals (the seagull GIFs) and the speaker icon")
    speaker = PICTURES.speaker(window)
    small, big = {}, {}
    for key, *_ in EXPLORER:
        a = ANIMALS[key]
        small[key] = PICTURES.animal(window, key, a, a.small, f"Small picture Img{key}")
        big[key] = PICTURES.animal(window, f"{key}Grande", a, a.big, f"Big picture Img{key}Grande")
    out = design("The animal-sound explorer: a small picture brings up the big one with its cry; names on request.",
                 "listening")
    out.block(f"Window {window}", [("Caption", quoted("Sonidos de Animales ")), ("ClientSize", "12210, 8445"),
                                   ("BackColor", LIGHT_BLUE)])
    out.block("Engine SoundExplorer", [
        ("Pictures", names(f"Img{key}" for key, *_ in EXPLORER)),
        ("BigPictures", names(f"Img{key}Grande" for key, *_ in EXPLORER)),
        ("Labels", names(f"Lbl{word}" for _, _, word, *_ in EXPLORER)),
        ("Icons", names(f"ImgP{word}" for _, _, word, *_ in EXPLORER)),
        ("Cries", sounds(e[-1] for e in EXPLORER)),
        ("Names", sounds(NAME_SOUNDS[word] for _, _, word, *_ in EXPLORER)),
        ("NameBeforeMessage", "ImgAguila"),
    ])
    out.add(button("CmdActivarSonido", 7800, 7680, "Activar Sonido Nombres", extra=[("TabIndex", "2")]),
            button("CmdVolver", 9240, 7680, extra=[("TabIndex", "1")]),
            button("CmdSalir", 10680, 7680, extra=[("TabIndex", "0")]))
    # The big pictures lie in front of everything; the speaker icons in front of the labels and small pictures.
    for key, *_, (bl, bw, bh), _ in EXPLORER:
        fields = [("Place", place(bl, BIG_TOP, bw, bh)), ("Visible", "False"), ("Picture", big[key]),
                  ("Stretch", "False" if key in UNSTRETCHED_BIG else "True"), ("BorderStyle", "1")]
        out.block(f"Image Img{key}Grande", fields)
    out.block("Label LblSonido", [("Place", "2160, 240, 7815, 735"), ("Caption", quoted("Sonidos de Animales")),
                                  ("BackColor", "&H00FF00FF"), ("ForeColor", BLUE), ("Font", '"Arial", 30, bold'),
                                  ("Alignment", "2"), ("BorderStyle", "1")])
    out.block("Label LblMensaje", [("Place", "4320, 1080, 3495, 255"), ("Visible", "False"),
                                   ("Caption", quoted("Clic en la Imagen para continuar")),
                                   ("BackColor", LIGHT_BLUE), ("ForeColor", "&H00800000"),
                                   ("Font", '"MS Sans Serif", 8.25, bold'), ("Alignment", "2")])
    for _, _, word, _, _, (il, it), *_ in EXPLORER:
        icon_block(out, word, il, it, speaker)
    animals_and_labels(out, [(key, rect, word, caption, label, small[key])
                             for key, rect, word, caption, label, *_ in EXPLORER])
    return out.text()


# ------------------------------------------------------------------------------------------------ the balloons

@dataclass(frozen=True)
class Balloon:
    element: str
    colour: str   # the colour it shows, in words
    fill: str     # and as drawn
    left: int     # its left edge, in pixels
    step: int     # how far it rises at each tick, in pixels
    sound: str    # its colour's name, said when it pops


# In the balloon table's order.
BALLOONS = [
    Balloon(element="GloboRojo", colour="red", fill="#E01010", left=100, step=12, sound="Rojo.wav"),
    Balloon(element="GloboAzul", colour="dark blue", fill="#10208C", left=170, step=16, sound="Azul.wav"),
    Balloon(element="GloboFuxia", colour="magenta", fill="#F020C8", left=240, step=13, sound="Rosado.wav"),
    Balloon(element="GloboAmarillo", colour="yellow", fill="#FFE020", left=310, step=18, sound="Amarillo.wav"),
    Balloon(element="GloboVerde", colour="green", fill="#20B030", left=380, step=14, sound="Verde.wav"),
    Balloon(element="GloboNegro", colour="black", fill="#181818", left=450, step=22, sound="Negro.wav"),
    Balloon(element="GloboCeleste", colour="brown", fill="#8B4A1C", left=530, step=16, sound="Cafe.wav"),
    Balloon(element="GloboRojo1", colour="white", fill="#F8F8F8", left=600, step=10, sound="Blanco.wav"),
    Balloon(element="GloboNaranja", colour="orange", fill="#FF8C10", left=680, step=13, sound="Naranjo.wav"),
    Balloon(element="GloboMorado", colour="purple", fill="#7A28B0", left=770, step=20, sound="Morado.wav"),
]
TICK_ORDER = ["GloboRojo", "GloboVerde", "GloboAmarillo", "GloboAzul", "GloboFuxia", "GloboNaranja", "GloboRojo1",
              "GloboMorado", "GloboCeleste", "GloboNegro"]
START_TOP = 500
BALLOON_PIXELS = (73, 180)  # the pixels of every balloon picture (balloon_svg)
WINDOW_BLUE = "#0000FF"


def shade(colour: str, factor: float) -> str:
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(v * factor):02X}" for v in (r, g, b))


def balloon_svg(colour: str, fill: str) -> str:
    """A 73 x 180 balloon: an oval in its colour, a knot and a dark wavy string below; the ground is the window's."""
    return (f"<!-- SPDX-License-Identifier: GPL-2.0-or-later -->\n"
            f"<!-- A {colour} balloon with a dark string. Written by tools/designs/listening.py; the ground colour "
            "comes from the manifest. -->\n"
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 73 180" width="73" height="180">\n'
            '  <path d="M36.5 104 C31 116 42 126 36 138 C30 150 42 160 36 172 L35 179" fill="none" '
            'stroke="#1A1A1A" stroke-width="2" stroke-linecap="round"/>\n'
            f'  <ellipse cx="36.5" cy="52" rx="32" ry="46" fill="{fill}" stroke="{shade(fill, 0.6)}" '
            'stroke-width="2"/>\n'
            f'  <path d="M31 104 L36.5 96 L42 104 Z" fill="{shade(fill, 0.8)}" stroke="{shade(fill, 0.6)}" '
            'stroke-width="1.5" stroke-linejoin="round"/>\n'
            '  <ellipse cx="24" cy="32" rx="6" ry="13" transform="rotate(24 24 32)" fill="#FFFFFF" '
            'opacity="0.55"/>\n'
            "</svg>\n")


def three_of(drawing: str) -> str:
    """Three of a drawing of ours: two behind, one in front, each a copy of the drawing's own content."""
    source = (REPO / ART / f"{drawing}.svg").read_text(encoding="utf-8")
    root = re.search(r"<svg\b[^>]*>", source)
    view_box = re.search(r'viewBox="([^"]+)"', root.group()).group(1)
    body = source[root.end():source.rindex("</svg>")].strip("\n")
    copies = []
    for x, y in ((0, 0), (50, 0), (25, 44)):  # drawn in this order: the last one lies in front
        copies.append(f'  <svg x="{x}" y="{y}" width="56" height="56" viewBox="{view_box}">\n{body}\n  </svg>')
    return ("<!-- SPDX-License-Identifier: GPL-2.0-or-later -->\n"
            f"<!-- Three of {ART}/{drawing}.svg, two behind and one in front. Written by "
            "tools/designs/listening.py. -->\n"
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'viewBox="0 0 106 100" width="106" height="100">\n' + "\n".join(copies) + "\n</svg>\n")


def balloons_form() -> str:
    window = "GlobosConSonidoColores"
    PICTURES.section(f"{window}: ten balloons, 73 x 180 GIF on the window's blue, not stretched")
    out = design("Rising balloons: pop them; with the colour names on, each pop says its colour.", "listening")
    out.block(f"Window {window}", [("Caption", quoted("Pinchar Globos (Nombre de los Colores)")),
                                   ("ClientSize", "12870, 8340"), ("BackColor", BLUE), ("ScaleMode", "Pixels"),
                                   ("Font", '"MS Sans Serif", 8.25, bold')])
    out.block("Engine Balloons", [
        ("Balloons", names(b.element for b in BALLOONS)),
        ("Columns", ", ".join(str(b.left) for b in BALLOONS)),
        ("Steps", ", ".join(str(b.step) for b in BALLOONS)),
        ("Colours", sounds(b.sound for b in BALLOONS)),
        ("TickOrder", names(TICK_ORDER)),
        ("StartTop", str(START_TOP)),
    ])
    out.add(button("CmdVolver", 120, 240), button("CmdSonidoColores", 120, 840, "Sonido Colores"),
            button("CmdSalir", 120, 1440, "&Salir"))
    out.block("Label LblGanador", [("Place", "1920, 2760, 9135, 1455"), ("Visible", "False"),
                                   ("Caption", quoted("¡¡¡Excelente!!!")), ("BackColor", ORCHID), ("ForeColor", BLUE),
                                   ("Font", '"Arial", 48, bold, italic'), ("Alignment", "2"), ("BorderStyle", "1")])
    for name, caption, left in (("LblPuntaje", "Puntaje:    ", 120), ("LblResultado", "", 1200)):
        out.block(f"Label {name}", [("Place", place(left, 2160, 1095 if left == 120 else 300, 375)),
                                    ("Caption", quoted(caption)), ("BackColor", BLUE), ("ForeColor", "&H0000FFFF"),
                                    ("Font", '"MS Sans Serif", 12, bold')])
    out.block("Timer Timer1", [("Interval", "200"), ("Enabled", "True")])
    # Where two balloons overlap, the one earlier in the table lies in front; each is its picture's size.
    size = natural_size(*BALLOON_PIXELS, border=False)
    for b in BALLOONS:
        name, colour, fill, left = b.element, b.colour, b.fill, b.left
        drawing = f"{ART}/balloon-{colour.replace(' ', '-')}.svg"
        FILES[drawing] = balloon_svg(colour, fill)
        PICTURES.row(f"designs/{window}/{name}.gif", "GIF", *BALLOON_PIXELS, f"svg {drawing}", WINDOW_BLUE, "",
                     f"A {colour} oval balloon with a dark string below, on the window's blue")
        out.block(f"Image {name}", [("Place", place(twips(left), twips(START_TOP), *size)),
                                    ("Picture", f"{name}.gif GIF {BALLOON_PIXELS[0]}x{BALLOON_PIXELS[1]}"),
                                    ("Stretch", "False")])
    return out.text()


# ------------------------------------------------------------------------------------------------ main

MANIFEST = "tools/pictures/manifests/listening.tsv"


def build() -> dict[str, str]:
    for level in image_levels():
        FILES[f"designs/{level.window}/{level.window}.form"] = level_form(
            level, "Picture by sound: a random animal sound, then the child picks its picture.", IMAGE_FRAME)
    for level in amount_levels():
        FILES[f"designs/{level.window}/{level.window}.form"] = level_form(
            level, "Amount of sound: one thing sounding or three, then the child picks the picture.", AMOUNT_FRAME)
    FILES["designs/SonidoAnimalesporAudicion/SonidoAnimalesporAudicion.form"] = by_ear_form()
    FILES["designs/SonidoAnimales/SonidoAnimales.form"] = explorer_form()
    FILES["designs/GlobosConSonidoColores/GlobosConSonidoColores.form"] = balloons_form()
    FILES[MANIFEST] = manifest("the listening games", "listening", PICTURES.rows[1:],
                              ("Each animal is one drawing, rendered at every size a window shows it.",))
    return FILES


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
