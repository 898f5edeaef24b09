# SPDX-License-Identifier: GPL-2.0-or-later
"""The circle game and the palette windows of the visual family: Circulos, PintaCamion, PintaRobot and Figuras.

Each window is written from the data below as designs/<Window>/<Window>.form, elements front to back (option
buttons before the frames drawn behind them; the transparent captionless labels that take the clicks of shapes
and lines before those shapes and lines). The two painting windows share one palette and one engine (Painting);
their Engine blocks name the parts in the order of the completion check, the colour property each part is
painted through, the element a child clicks to paint it, what the two end-animation timers show, hide and
colour, and then the palette: each option, the colour it chooses, its loudspeaker and the word that speaks. A
part's unpainted colour is its own design colour, which the load routine writes back. The Engine block of Figuras
names the options that change the figure's kind, its colour and its box, what each of them gives it, and every
option's loudspeaker and word.
"""

from __future__ import annotations

import unicodedata
from dataclasses import dataclass

from formwriter import Element, button, colour, design, font, names, natural_size, place, quoted, sounds

ART = "tools/pictures/art/visual"

PINK = 0x00FFC0FF          # as the plain buttons
ORCHID = 0x00FF80FF        # "Comenzar", as the level buttons
LIGHT_BLUE = 0x00FFC0C0    # palette windows and their frames

SPEAKER = "Altavoz.ico ICO 32x32"


def nfc(text: str) -> str:
    return unicodedata.normalize("NFC", text)


# ---------------------------------------------------------------- writing


@dataclass
class Design:
    window: str
    comment: str
    window_fields: list[tuple[str, str]]
    engine: str
    engine_fields: list[tuple[str, str]]
    elements: list[Element]

    def text(self) -> str:
        out = design(self.comment, "visual")
        out.add(Element("Window", self.window, self.window_fields), Element("Engine", self.engine, self.engine_fields),
                *self.elements)
        return nfc(out.text())


def title(caption: str, at: tuple[int, int, int, int], back: int, fore: int, size: float) -> Element:
    return Element("Label", "Label1", [("Place", place(*at)), ("Caption", quoted(caption)), ("BackColor", colour(back)),
                                       ("ForeColor", colour(fore)), ("Font", font("Arial", size, "bold")),
                                       ("Alignment", "2"), ("BorderStyle", "1")])


def click_area(name: str, at: tuple[int, int, int, int], back: int | None = None) -> Element:
    """A transparent label without a caption: it takes the clicks of the shape or line beneath it."""
    fields = [("Place", place(*at))]
    if back is not None:
        fields.append(("BackColor", colour(back)))
    fields.append(("BackStyle", "0"))
    return Element("Label", name, fields)


def line(name: str, points: tuple[int, int, int, int], *extra: tuple[str, str]) -> Element:
    return Element("Line", name, [("Points", place(*points)), *extra])


def speaker(name: str, left: int, top: int, side: int) -> Element:
    return Element("Image", name, [("Place", place(left, top, side, side)), ("Picture", SPEAKER), ("Stretch", "True")])


def spoken(image: str) -> str:
    """The word a loudspeaker Img<Word> speaks: <Word>.wav."""
    return f"{image.removeprefix('Img')}.wav"


def colours(values) -> str:
    return ", ".join(colour(v) for v in values)


def timer(name: str, interval: int, enabled: bool) -> Element:
    return Element("Timer", name, [("Interval", str(interval)), ("Enabled", "True" if enabled else "False")])


# ---------------------------------------------------------------- Circulos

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


# ---------------------------------------------------------------- the painting windows

@dataclass(frozen=True)
class PaletteRow:
    option: str
    caption: str
    top: int
    back: int     # the button's colour (a window may give it another)
    chosen: int   # the colour it chooses
    image: str    # its loudspeaker, which speaks spoken(image)


# The blue and yellow buttons are lighter than the colours they choose; the orange one is called "Salmon".
PALETTE = [
    PaletteRow("OptRojo", "Rojo", 1440, 0x000000FF, 0x000000FF, "ImgRojo"),
    PaletteRow("OptAzul", "Azul", 2160, 0x00FF8080, 0x00FF0000, "ImgAzul"),
    PaletteRow("OpVerde", "Verde", 2880, 0x0000FF00, 0x0000FF00, "ImgVerde"),
    PaletteRow("OptAmarillo", "Amarillo", 3600, 0x0080FFFF, 0x0000FFFF, "ImgAmarillo"),
    PaletteRow("OptGris", "Gris", 4320, 0x00808080, 0x00808080, "ImgGris"),
    PaletteRow("OptMorado", "Morado", 5040, 0x00C000C0, 0x00C000C0, "ImgMorado"),
    PaletteRow("OptSalmon", "Naranja", 5760, 0x000080FF, 0x000080FF, "ImgNaranja"),
    PaletteRow("OptBlanco", "Blanco", 6480, 0x00FFFFFF, 0x00FFFFFF, "ImgBlanco"),
]
# The Engine rows of the palette: what each option chooses and what its loudspeaker says.
PALETTE_ENGINE = [
    ("Options", names(row.option for row in PALETTE)),
    ("Colours", colours(row.chosen for row in PALETTE)),
    ("Icons", names(row.image for row in PALETTE)),
    ("Names", sounds(spoken(row.image) for row in PALETTE)),
]


def palette(backs: dict[str, int]) -> tuple[list[Element], list[Element]]:
    """The windowed part (eight options, then their frame) and the graphical part (the eight speakers)."""
    options = [Element("OptionButton", row.option, [
        ("Place", place(720, row.top, 1215, 495)),
        ("Caption", quoted(row.caption)),
        ("BackColor", colour(backs.get(row.option, row.back))),
        ("Font", font("MS Sans Serif", 9.75, "bold")),
        ("Style", "1"),
    ]) for row in PALETTE]
    frame = Element("Frame", "Frame1", [("Place", place(500, 900, 1695, 6300)), ("Caption", quoted("Colores")),
                                        ("Font", font("MS Sans Serif", 12, "bold")), ("BackColor", colour(LIGHT_BLUE))])
    speakers = [speaker(row.image, 2250, row.top + 120, 345) for row in PALETTE]
    return options + [frame], speakers


def painting_window(window: str, caption: str, comment: str, chain: tuple[str, str], backs: dict[str, int],
                    engine: list[tuple[str, str]], windowed: list[Element], graphical: list[Element]) -> Design:
    options, speakers = palette(backs)
    title_caption = "Pinta el Camión" if window == "PintaCamion" else "Pinta el Robot"
    elements = options + windowed + [
        title(title_caption, (2800, 240, 6100, 735), 0x00FF8080, 0x0080FFFF, 26.25),
        *speakers,
        *graphical,
        timer("Timer1", 750, True),
        timer("Timer2", 750, True),
    ]
    return Design(window, comment,
                  [("Caption", quoted(caption)), ("ClientSize", "11760, 8355"), ("BackColor", colour(LIGHT_BLUE)),
                   chain],
                  "Painting", engine + PALETTE_ENGINE, elements)


TRUCK_UNPAINTED = 0x8000000B
BEAMS = [("Line2", 4820, 4440), ("Line3", 5080, 5400), ("Line4", 5020, 5160), ("Line5", 4880, 4680),
         ("Line6", 4960, 4920), ("Line7", 4840, 4560), ("Line8", 5100, 5520), ("Line9", 5040, 5280),
         ("Line10", 4920, 4800), ("Line11", 5000, 5040)]


def pinta_camion() -> Design:
    windowed = [
        Element("CommandButton", "Command1", [("Place", place(3800, 4740, 75, 450)),
                                              ("BackColor", colour(0x80000007))]),
        Element("CommandButton", "CmdCabina", [("Place", place(3840, 3600, 1815, 1575)),
                                               ("BackColor", colour(TRUCK_UNPAINTED))]),
        Element("CommandButton", "CmdAcoplado", [("Place", place(5640, 2640, 5415, 2535)),
                                                 ("Caption", quoted("Transporte de Juguetes")),
                                                 ("BackColor", colour(TRUCK_UNPAINTED)),
                                                 ("Font", font("Arial", 36, "italic"))]),
        button("CmdSonido", 7680, 7680, "Activar Sonido de Botónes"),
        button("CmdVolver", 6360, 7680),
        button("CmdAvanzar", 9000, 7680, "&Avanzar al siguiente"),
        button("CmdSalir", 10320, 7680),
    ]
    wheel = [("Shape", "3"), ("FillStyle", "0"), ("FillColor", colour(TRUCK_UNPAINTED))]
    graphical = [
        click_area("LblRuedaDer", (9240, 5160, 855, 855)),
        click_area("LblRuedaIzq", (4920, 5160, 855, 855), back=0x00C0FFFF),
        Element("Shape", "ShpRuedaDer", [("Place", place(9240, 5160, 855, 855)), *wheel, ("BackStyle", "1"),
                                         ("BackColor", colour(LIGHT_BLUE))]),
        Element("Shape", "ShpRuedaIzq", [("Place", place(5040, 5160, 855, 855)), *wheel,
                                         ("BackColor", colour(LIGHT_BLUE)), ("BorderColor", colour(0x80000006))]),
        line("Line1", (3240, 6000, 11280, 6000)),
        *[line(name, (3840, y1, 2640, y2), ("Visible", "False"), ("BorderColor", colour(0x0000FFFF)),
               ("BorderWidth", "8")) for name, y1, y2 in BEAMS],
    ]
    engine = [
        ("Parts", names(["CmdAcoplado", "CmdCabina", "ShpRuedaDer", "ShpRuedaIzq"])),
        ("Properties", names(["BackColor", "BackColor", "FillColor", "FillColor"])),
        ("ClickAreas", names(["CmdAcoplado", "CmdCabina", "LblRuedaDer", "LblRuedaIzq"])),
        ("ShownOnTimer1", names([name for name, *_ in BEAMS])),
    ]
    return painting_window("PintaCamion", "Pintar Camión ",
                           "Painting the truck: choose a colour, click a part; the lamp flashes once all are painted.",
                           ("Next", "PintaRobot"), {}, engine, windowed, graphical)


ROBOT_BUTTON = 0x8000000F
ROBOT_ARM = 0x80000006
ROBOT_ANTENNA = 0x80000000


def pinta_robot() -> Design:
    def part(name: str, at: tuple[int, int, int, int], caption: str | None = None) -> Element:
        fields = [("Place", place(*at))]
        if caption is not None:
            fields.append(("Caption", quoted(caption)))
        fields.append(("BackColor", colour(ROBOT_BUTTON)))
        return Element("CommandButton", name, fields)

    def arm(name: str, points: tuple[int, int, int, int], visible: bool) -> Element:
        extra = [] if visible else [("Visible", "False")]
        return line(name, points, *extra, ("BorderColor", colour(ROBOT_ARM)), ("BorderWidth", "22"))

    def antenna(name: str, left: int) -> Element:
        return Element("Shape", name, [("Place", place(left, 1800, 135, 135)), ("BackStyle", "1"),
                                       ("BackColor", colour(ROBOT_ANTENNA))])

    windowed = [
        part("CmdCabeza", (6360, 2280, 1095, 975), "0     0"),
        part("CmdCuerpo", (6240, 3360, 1335, 1815)),
        part("CmdPiernaDer", (7080, 5160, 495, 1335)),
        part("CmdPiernaIzq", (6240, 5160, 495, 1335)),
        button("CmdSonido", 7680, 7680, "Activar Sonido de Botónes"),
        button("CmdVolver", 6360, 7680),
        button("CmdRetroceder", 9000, 7680),
        button("CmdSalir", 10320, 7680),
    ]
    graphical = [
        click_area("LblBrazoDer", (7560, 3360, 1215, 975)),
        click_area("LblBrazoIzq", (5160, 3360, 1095, 975), back=0x00C0FFFF),
        click_area("LblAntenaDer", (7320, 1680, 375, 375)),
        click_area("LblAntenaIzq", (6120, 1680, 375, 375)),
        antenna("ShpAntenaDer", 7440),
        antenna("ShpAntenaIzq", 6240),
        arm("LinBrazoDer", (7560, 3480, 8520, 4080), True),
        arm("Lin1BrazoDer", (7560, 3480, 8640, 3120), False),
        arm("LinBrazoIzq", (6240, 3480, 5280, 4080), True),
        arm("Lin1BrazoIzq", (6240, 3480, 5040, 3240), False),
        line("Line2", (7200, 2280, 7440, 1920)),
        line("Line3", (6600, 2280, 6360, 1920)),
        line("Line1", (3000, 6480, 10320, 6480)),
    ]
    engine = [
        ("Parts", names(["CmdCabeza", "CmdCuerpo", "CmdPiernaDer", "CmdPiernaIzq", "LinBrazoDer", "LinBrazoIzq",
                         "ShpAntenaIzq", "ShpAntenaDer"])),
        ("Properties", names(["BackColor"] * 4 + ["BorderColor"] * 2 + ["BackColor"] * 2)),
        ("ClickAreas", names(["CmdCabeza", "CmdCuerpo", "CmdPiernaDer", "CmdPiernaIzq", "LblBrazoDer", "LblBrazoIzq",
                              "LblAntenaIzq", "LblAntenaDer"])),
        ("PaintedTogether", names(["LinBrazoDer", "Lin1BrazoDer", "LinBrazoIzq", "Lin1BrazoIzq"])),
        ("ShownOnTimer1", names(["Lin1BrazoDer", "Lin1BrazoIzq"])),
        ("ShownOnTimer2", names(["LinBrazoDer", "LinBrazoIzq"])),
        ("Flashing", names(["ShpAntenaIzq", "ShpAntenaDer"])),
        ("FlashColour1", colour(0x0000FFFF)),
        ("FlashColour2", colour(0x00FF00FF)),
    ]
    return painting_window("PintaRobot", "Pintar Robot ",
                           "Painting the robot: once every part is painted it waves its arms and flashes its antennas.",
                           ("Previous", "PintaCamion"), {"OptGris": 0x00404040}, engine, windowed, graphical)


# ---------------------------------------------------------------- Figuras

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


DESIGNS = [circulos(), pinta_camion(), pinta_robot(), figuras()]


# ---------------------------------------------------------------- pictures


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
    rows += ["", "# The palette windows: the shared loudspeaker, a 16-colour icon with a transparency mask"]
    rows += [f"designs/{window}/Altavoz.ico\tICO\t32\t32\tsvg tools/pictures/art/speaker.svg\ttransparent\t"
             f"colors=16\tAltavoz que emite ondas de sonido, fondo transparente"
             for window in ("Figuras", "PintaCamion", "PintaRobot")]
    return rows


def files() -> dict[str, str]:
    return {f"designs/{d.window}/{d.window}.form": d.text() for d in DESIGNS}
