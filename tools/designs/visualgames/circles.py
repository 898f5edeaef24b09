# SPDX-License-Identifier: GPL-2.0-or-later
"""The circle game of the visual family: Circulos, written as designs/Circulos/Circulos.form from the data below, and
the manifest rows of its circle pictures.
"""

from __future__ import annotations

from formwriter import Element, button, colour, font, natural_size, place, quoted
from visualgames import ART
from visualgames.design import Design, timer

PINK = 0x00FFC0FF          # as the plain buttons
ORCHID = 0x00FF80FF        # "Comenzar", as the level buttons

CIRCLE_LEFTS = (2040, 3360, 4680, 6000, 7320)
CIRCLE_TOPS = (1640, 3000, 4320, 5640, 6960)
CIRCLE = (74, 77)  # the pixels of every circle picture
CIRCLE_PICTURES = {look: f"{file} GIF {CIRCLE[0]}x{CIRCLE[1]}"
                   for look, file in (("unlit", "CircNormal.gif"), ("lit", "CircColor.gif"), ("pink", "Picture1.gif"))}


def circle_box(name: str, left: int, top: int, picture: str, visible: bool = True) -> Element:
    fields = [("Place", place(left, top, *natural_size(*CIRCLE, border=False)))]
    if not visible:
        fields.append(("Visible", "False"))
    fields += [("Picture", picture), ("AutoSize", "True"), ("BorderStyle", "0")]
    return Element("PictureBox", name, fields)


def circulos() -> Design:
    big = font("MS Sans Serif", 18, "bold")
    circles = [circle_box(f"PicCirc{5 * row + col + 1}", left, top, CIRCLE_PICTURES["unlit"])
               for row, top in enumerate(CIRCLE_TOPS) for col, left in enumerate(CIRCLE_LEFTS)]
    elements = circles + [
        circle_box("PicCircColor", 240, 5040, CIRCLE_PICTURES["lit"], visible=False),
        circle_box("PicCircNormal", 240, 6360, CIRCLE_PICTURES["unlit"], visible=False),
        circle_box("Picture1", 240, 3600, CIRCLE_PICTURES["pink"], visible=False),
        Element("TextBox", "TxtPuntaje", [("Place", place(1800, 9000, 735, 495)), ("Text", quoted("")), ("Font", big)]),
        Element("TextBox", "TxtTiempo", [("Place", place(4440, 9000, 735, 495)), ("Text", quoted("")), ("Font", big)]),
        button("CmdRapido", 6240, 9000, "Mas Rapido"),
        button("CmdLento", 7680, 9000, "Mas Lento"),
        Element("TextBox", "TxtPuntajeFinal", [("Place", place(6840, 8160, 1170, 750)), ("Visible", "False"),
                                               ("Text", quoted("")), ("Font", font("Arial", 27.75, "bold"))]),
        button("CmdComenzar", 9240, 7680, "Comenzar", colour(ORCHID)),
        button("CmdVolver", 9240, 8280, "Volver"),
        button("CmdSalir", 9240, 8880),
        Element("Label", "Label1", [("Place", place(1440, 120, 7815, 975)), ("Caption", quoted("Pinchar Circulos")),
                                    ("BackColor", colour(0x00C0C0FF)), ("ForeColor", colour(0x00FF0000)),
                                    ("Font", font("Arial", 36, "bold")), ("Alignment", "2"), ("BorderStyle", "1")]),
        Element("Label", "LblPuntaje", [("Place", place(240, 9000, 1575, 495)), ("Caption", quoted("Puntaje :")),
                                        ("BackColor", colour(0x00C0E0FF)), ("ForeColor", colour(0x00C00000)),
                                        ("Font", big)]),
        Element("Label", "LblTiempo", [("Place", place(2880, 9000, 1575, 495)), ("Caption", quoted("Tiempo :")),
                                       ("BackColor", colour(0x00C0E0FF)), ("ForeColor", colour(0x00C00000)),
                                       ("Font", big)]),
        Element("Label", "LblPuntajeFinal", [("Place", place(2520, 8160, 4215, 735)), ("Visible", "False"),
                                             ("Caption", quoted("Puntaje Final:")), ("BackColor", colour(PINK)),
                                             ("ForeColor", colour(0x00FF0000)),
                                             ("Font", font("Arial", 27.75, "bold", "italic")), ("BorderStyle", "1")]),
        timer("Timer1", 2000, True),
    ]
    return Design("Circulos", "Circles against the clock: click the lit circle before the next tick.",
                  [("Caption", quoted("Pinchar Circulos")), ("ClientSize", "10680, 9585"),
                   ("BackColor", colour(0x00C0E0FF))],
                  "Circles", [], elements)


def files() -> dict[str, str]:
    d = circulos()
    return {d.path: d.text()}


def manifest_rows() -> list[str]:
    rows = ["", "# Circles against the clock: the unlit and the lit circle, and the pink disc nothing shows"]
    circles = [("CircNormal.gif", f"svg {ART}/circles-unlit.svg", "#FFE0C0", "",
                "Círculo apagado: disco rojo oscuro con borde negro sobre un cuadrado a cuadros color durazno"),
               ("CircColor.gif", f"svg {ART}/circles-lit.svg", "#FFE0C0", "",
                "Círculo encendido: cara rosada sonriente con borde negro sobre el mismo cuadrado a cuadros"),
               ("Picture1.gif", f"svg {ART}/circles-pink-disc.svg", "transparent", "matte=#FFE0C0",
                "Un disco rosado brillante, con un color transparente")]
    rows += [f"designs/Circulos/{file}\tGIF\t74\t77\t{recipe}\t{ground}\t{options}\t{subject}"
             for file, recipe, ground, options, subject in circles]
    return rows
