# SPDX-License-Identifier: GPL-2.0-or-later
"""The shapes window of the visual family, Figuras, written as designs/Figuras/Figuras.form from the data below.

Its Engine block names the options that change the figure's kind, its colour and its box, what each of them gives it,
and every option's loudspeaker and word. Its one picture, the loudspeaker, is among the rows of palettewindows.py.
"""

from __future__ import annotations

from dataclasses import dataclass

from formwriter import Element, button, colour, colours, font, names, place, quoted, sounds
from visualgames.design import Design
from visualgames.palettewindows import LIGHT_BLUE, speaker, spoken, title

@dataclass(frozen=True)
class FigureOption:
    option: str
    caption: str
    at: tuple[int, int, int, int]
    back: int
    image: str    # its loudspeaker, which speaks spoken(image)
    image_at: tuple[int, int]
    gives: int | tuple[int, int, int, int]  # the figure's kind (Shape), its colour, or its box (Left, Top, W, H)


SHAPE_OPTIONS = [
    FigureOption("Option1", "Rectángulo", (360, 1440, 1575, 255), LIGHT_BLUE, "ImgRectangulo", (2280, 1440), 0),
    FigureOption("Option2", "Cuadrado", (360, 2040, 1575, 255), LIGHT_BLUE, "ImgCuadrado", (2280, 2040), 1),
    FigureOption("Option3", "Círculo", (360, 2640, 1215, 255), LIGHT_BLUE, "ImgCirculo", (2280, 2640), 3),
    FigureOption("Option4", "Elipse", (360, 3240, 1215, 255), LIGHT_BLUE, "ImgElipse", (2280, 3240), 2),
]
# Green and purple give the figure a brighter colour than their buttons show.
COLOUR_OPTIONS = [
    FigureOption("Option5", "Azul", (480, 7080, 975, 330), 0x00FF0000, "ImgAzul", (840, 7560), 0x00FF0000),
    FigureOption("Option6", "Verde", (1920, 7080, 1095, 330), 0x0000C000, "ImgVerde", (2400, 7560), 0x0000FF00),
    FigureOption("Option7", "Rojo", (3600, 7080, 975, 330), 0x000000FF, "ImgRojo", (3960, 7560), 0x000000FF),
    FigureOption("Option8", "Amarillo", (5040, 7080, 1335, 330), 0x0000FFFF, "ImgAmarillo", (5520, 7560), 0x0000FFFF),
    FigureOption("Option9", "Gris", (6840, 7080, 1215, 330), 0x00808080, "ImgGris", (7320, 7560), 0x00808080),
    FigureOption("Option10", "Morado", (8640, 7080, 1215, 330), 0x00C000C0, "ImgMorado", (9120, 7560), 0x00FF00FF),
]
SIZE_OPTIONS = [
    FigureOption("Option11", "Grande", (480, 4560, 1215, 495), LIGHT_BLUE, "ImgGrande", (2280, 4680),
                 (3100, 940, 7000, 5000)),
    FigureOption("Option12", "Pequeño", (480, 5160, 1455, 495), LIGHT_BLUE, "ImgPequeño", (2280, 5280),
                 (5400, 2800, 2000, 1400)),
    FigureOption("Option13", "Mediano", (480, 5760, 1335, 495), LIGHT_BLUE, "ImgMediano", (2280, 5880),
                 (4400, 2200, 4200, 2300)),
]


def figure_engine() -> list[tuple[str, str]]:
    """The Engine rows of Figuras: the options of each feature and what each gives the figure, then the loudspeaker
    and word of every option, in the same order."""
    every = SHAPE_OPTIONS + COLOUR_OPTIONS + SIZE_OPTIONS
    return [
        ("KindOptions", names(o.option for o in SHAPE_OPTIONS)),
        ("Kinds", place(*(o.gives for o in SHAPE_OPTIONS))),
        ("ColourOptions", names(o.option for o in COLOUR_OPTIONS)),
        ("Colours", colours(o.gives for o in COLOUR_OPTIONS)),
        ("BoxOptions", names(o.option for o in SIZE_OPTIONS)),
        ("Boxes", place(*(n for o in SIZE_OPTIONS for n in o.gives))),
        ("Icons", names(o.image for o in every)),
        ("Names", sounds(spoken(o.image) for o in every)),
    ]


def figuras() -> Design:
    all_options = sorted(SHAPE_OPTIONS + COLOUR_OPTIONS + SIZE_OPTIONS, key=lambda o: int(o.option[6:]))
    options = [Element("OptionButton", o.option, [("Place", place(*o.at)), ("Caption", quoted(o.caption)),
                                                  ("BackColor", colour(o.back)),
                                                  ("Font", font("MS Sans Serif", 12))]) for o in all_options]
    frame_font = font("MS Sans Serif", 9.75, "bold")
    frames = [Element("Frame", name, [("Place", place(*at)), ("Caption", quoted(caption)), ("Font", frame_font),
                                      ("BackColor", colour(LIGHT_BLUE))])
              for name, caption, at in (("Frame1", "Formas", (240, 1080, 1935, 2775)),
                                        ("Frame3", "Tamaños", (240, 4200, 1935, 2295)),
                                        ("Frame2", "Colores", (120, 6720, 10095, 855)))]
    elements = options + frames + [
        button("CmdActivarSonido", 120, 8040, "Activar Sonido Nombres"),
        button("CmdVolver", 7440, 8040),
        button("Cmdsalir", 8880, 8040, "Salir"),
        title("Formas, Tamaños y Colores", (1080, 120, 8535, 735), 0x00C0C0FF, 0x00FF0000, 26.25),
        *[speaker(o.image, *o.image_at, 350) for o in SHAPE_OPTIONS + SIZE_OPTIONS + COLOUR_OPTIONS],
        Element("Shape", "ShpFigura", [("Place", place(4440, 2550, 4200, 2355)), ("Shape", "0"), ("BackStyle", "1"),
                                       ("BackColor", colour(0x00FFFFFF))]),
    ]
    return Design("Figuras", "Shapes, colours and sizes: thirteen options change one figure and speak their words.",
                  [("Caption", quoted("Figuras de Colores y Tamaños ")), ("ClientSize", "10605, 8640"),
                   ("BackColor", colour(LIGHT_BLUE))],
                  "Shapes", figure_engine(), elements)



def files() -> dict[str, str]:
    d = figuras()
    return {d.path: d.text()}


def manifest_rows() -> list[str]:
    return []
