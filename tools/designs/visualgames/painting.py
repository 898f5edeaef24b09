# SPDX-License-Identifier: GPL-2.0-or-later
"""The two painting windows of the visual family, PintaCamion and PintaRobot, written as designs/<Window>/<Window>.form
from the data below.

They share one palette and one engine (Painting): their Engine blocks name the parts in the order of the completion
check, the colour property each part is painted through, the element a child clicks to paint it, what the two
end-animation timers show, hide and colour, and then the palette: each option, the colour it chooses, its
loudspeaker and the word that speaks. A part's unpainted colour is its own design colour, which the load routine
writes back. Their one picture, the loudspeaker, is among the rows of palettewindows.py.
"""

from __future__ import annotations

from dataclasses import dataclass

from formwriter import Element, button, colour, colours, font, names, place, quoted, sounds
from visualgames.design import Design, timer
from visualgames.palettewindows import LIGHT_BLUE, speaker, spoken, title


def click_area(name: str, at: tuple[int, int, int, int], back: int | None = None) -> Element:
    """A transparent label without a caption: it takes the clicks of the shape or line beneath it."""
    fields = [("Place", place(*at))]
    if back is not None:
        fields.append(("BackColor", colour(back)))
    fields.append(("BackStyle", "0"))
    return Element("Label", name, fields)


def line(name: str, points: tuple[int, int, int, int], *extra: tuple[str, str]) -> Element:
    return Element("Line", name, [("Points", place(*points)), *extra])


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



def files() -> dict[str, str]:
    return {d.path: d.text() for d in (pinta_camion(), pinta_robot())}


def manifest_rows() -> list[str]:
    return []
