# SPDX-License-Identifier: GPL-2.0-or-later
"""The spot-the-difference windows of the visual family.

Writes designs/<Window>/<Window>.form of the four levels (BuscarDiferenciasI to IV) and what their pictures are made
from: each level's drawing tools/pictures/art/visual/differences-<scene>.svg, written by hand, in which some
elements carry data-only="..." or data-not="..." with words that name the pictures they belong to: R the drawing
itself, F1 ... F5 its animation frames, and the word of a hot spot (Ojo for PicOjo) the patch of that hot spot.
A patch is the drawing with its own detail missing or changed (an element data-not="Ojo" goes, one data-only="Ojo"
comes); a frame keeps only what is marked for it besides the unmarked elements. A data-only element also carries
display="none", so that the drawing itself renders as R. From it this module writes one drawing per frame and per
patch into tools/pictures/art/visual/differences-<scene>-<picture>.svg.

A patch must agree with the right picture around it as the window shows that picture. Levels I to III stretch the
right picture into the inside of its border, so each of their patch drawings places the whole drawing at
that inside rectangle of window pixels, on the window's ground and with the border's lines (sunkenedge.py), and the
patch is cut out of it at the hot spot's own pixel place; level IV shows its right picture at natural size and cuts
its patches straight out of the drawing.
"""

from __future__ import annotations

import re
from dataclasses import dataclass

from formwriter import BORDER_PIXELS, REPO, button, design, ext, natural_size, place, px, quoted
from formwriter import picture_row as row
from visualgames import ART
from visualgames.sunkenedge import border_rects


# ------------------------------------------------------------------------------------------------ the levels


@dataclass
class HotSpot:
    name: str
    left: int
    top: int
    width: int
    height: int
    fmt: str
    pic: tuple[int, int]
    detail: str
    lin1: tuple[int, int, int, int]
    lin2: tuple[int, int, int, int]

    @property
    def word(self) -> str:
        return self.name[len("Pic"):]


@dataclass
class DiffLevel:
    name: str
    roman: str
    client: tuple[int, int]
    scene: str                     # the drawing: tools/pictures/art/visual/differences-<scene>.svg
    subject: str
    title: tuple[int, int]         # Label1 Left, Width
    label2: tuple[int, int]        # Label2 Left, Top
    counter: tuple[int, int, int, int]
    counter_back: str
    counter_font: str
    buttons: list[tuple[str, int]]  # name, Left; all at Top 9120
    period: int
    end_sound: str
    left_picture: tuple[int, int, int, int]
    right_name: str
    right_place: tuple[int, int, int, int]
    size: tuple[int, int]          # the drawing's pixels
    stretch: bool
    frames: list[str]
    frame_heights: list[int]       # level IV: its frames cover only the upper part of the drawing
    frame_place: tuple[int, int] | None  # level IV: where its frames lie, without a border
    spots: list[HotSpot]
    motion: str
    next: str | None = None
    previous: str | None = None

    @property
    def right_format(self) -> str:
        return "GIF" if self.stretch else "BMP"


DIFF_BACK = "&H00FFC0C0"
DIFF_BACK_RGB = "#C0C0FF"


DIFF_LEVELS = [
    DiffLevel(name="BuscarDiferenciasI", roman="I", client=(13665, 9720), scene="squirrel",
              subject="a squirrel facing left, its bushy tail at the right", title=(2040, 9495), label2=(1920, 9240),
              counter=(6120, 9120, 615, 615), counter_back="&H00C0E0FF", counter_font='"MS Sans Serif", 19.5, bold',
              buttons=[("CmdVolver", 8280), ("CmdAvanzar", 10920), ("CmdSalir", 12240)], period=400,
              end_sound="Bieen.wav", left_picture=(240, 1560, 6420, 7260), right_name="Image3",
              right_place=(7100, 1560, 6420, 7275), size=(480, 527), stretch=True, frames=["Image2"], frame_heights=[],
              frame_place=None,
              spots=[
                  HotSpot(name="PicOreja2", left=9080, top=1630, width=820, height=600, fmt="JPEG", pic=(77, 57),
                          detail="the tuft on the right ear", lin1=(9360, 2160, 9480, 2280),
                          lin2=(9720, 1800, 9480, 2280)),
                  HotSpot(name="PicCola", left=11400, top=1580, width=1725, height=4000, fmt="GIF", pic=(152, 384),
                          detail="a point of the tail's jagged tip", lin1=(12840, 2040, 12600, 2520),
                          lin2=(12480, 2400, 12600, 2520)),
                  HotSpot(name="PicMano", left=7500, top=6310, width=780, height=1100, fmt="GIF", pic=(73, 75),
                          detail="the fingers of the front paw", lin1=(8160, 6240, 7920, 6720),
                          lin2=(7800, 6600, 7920, 6720)),
                  HotSpot(name="PicOjo", left=8100, top=3360, width=400, height=500, fmt="GIF", pic=(46, 54),
                          detail="the eye", lin1=(8520, 3120, 8280, 3600), lin2=(8160, 3480, 8280, 3600)),
                  HotSpot(name="PicOreja1", left=8520, top=1680, width=550, height=460, fmt="JPEG", pic=(71, 42),
                          detail="the tuft on the left ear", lin1=(8520, 2160, 8640, 2280),
                          lin2=(8880, 1800, 8640, 2280)),
                  HotSpot(name="PicPata", left=8160, top=8100, width=900, height=600, fmt="BMP", pic=(65, 46),
                          detail="the toes of the hind foot", lin1=(9000, 7920, 8760, 8400),
                          lin2=(8640, 8280, 8760, 8400)),
                  HotSpot(name="PicNariz", left=7200, top=3560, width=480, height=440, fmt="JPEG", pic=(34, 39),
                          detail="the nose line at the tip of the snout", lin1=(7920, 3600, 7680, 4080),
                          lin2=(7560, 3960, 7680, 4080))],
              motion="the squirrel blinks and swings its tail",
              next="BuscarDiferenciasII"),
    DiffLevel(name="BuscarDiferenciasII", roman="II", client=(12870, 9720), scene="snails",
              subject="a big snail under a tulip, a small snail on its shell, a ladybird on a leaf", title=(1560, 9855),
              label2=(1320, 9240), counter=(5520, 9120, 615, 660), counter_back="&H00C0C0FF",
              counter_font='"MS Sans Serif", 19.5, bold',
              buttons=[("CmdVolver", 7560), ("CmdRetroceder", 8880), ("CmdAvanzar", 10200), ("CmdSalir", 11520)],
              period=200, end_sound="MuyBien.wav", left_picture=(240, 1800, 6060, 7020), right_name="Image2",
              right_place=(6600, 1800, 6060, 7035), size=(482, 500), stretch=True,
              frames=["Image3", "Image4", "Image5", "Image6", "Image7"], frame_heights=[], frame_place=None,
              spots=[
                  HotSpot(name="PicBoca", left=11520, top=6480, width=420, height=360, fmt="GIF", pic=(28, 24),
                          detail="the big snail's lips", lin1=(12120, 6600, 12000, 6480),
                          lin2=(12360, 6120, 12120, 6600)),
                  HotSpot(name="PicChinita", left=8400, top=3910, width=675, height=540, fmt="GIF", pic=(45, 36),
                          detail="the ladybird on the leaf", lin1=(9000, 3840, 9120, 3960),
                          lin2=(9360, 3480, 9120, 3960)),
                  HotSpot(name="PicFlor", left=10100, top=2670, width=1410, height=1305, fmt="GIF", pic=(94, 87),
                          detail="the dark inner petal of the tulip", lin1=(11880, 3480, 11640, 3960),
                          lin2=(11520, 3840, 11640, 3960)),
                  HotSpot(name="PicAntena", left=12050, top=5370, width=465, height=345, fmt="GIF", pic=(31, 23),
                          detail="the knob on the tip of the big snail's right antenna",
                          lin1=(12600, 4920, 12360, 5400), lin2=(12240, 5280, 12360, 5400)),
                  HotSpot(name="PicCaracol", left=8750, top=5530, width=645, height=645, fmt="GIF", pic=(43, 43),
                          detail="a pink stripe on the big snail's shell", lin1=(9720, 5400, 9480, 5880),
                          lin2=(9360, 5760, 9480, 5880)),
                  HotSpot(name="PicPunto1", left=8040, top=8040, width=300, height=270, fmt="GIF", pic=(20, 18),
                          detail="a green dot in the puddle, left", lin1=(8400, 8160, 8520, 8280),
                          lin2=(8760, 7800, 8520, 8280)),
                  HotSpot(name="PicPunto2", left=11520, top=8280, width=270, height=270, fmt="GIF", pic=(18, 18),
                          detail="a green dot in the puddle, right", lin1=(12120, 7920, 11880, 8400),
                          lin2=(11760, 8280, 11880, 8400))],
              motion="the ladybird rises from the leaf and flies up onto the tulip while the big snail opens its eyes",
              next="BuscarDiferenciasIII", previous="BuscarDiferenciasI"),
    DiffLevel(name="BuscarDiferenciasIII", roman="III", client=(12870, 9645), scene="firefighter",
              subject="a firefighter spraying water from a hose fed by a hydrant", title=(1560, 9855),
              label2=(1200, 9120), counter=(5400, 9000, 615, 615), counter_back="&H00FFC0C0",
              counter_font='"MS Sans Serif", 19.5, bold',
              buttons=[("CmdVolver", 7680), ("CmdRetroceder", 9000), ("CmdAvanzar", 10320), ("CmdSalir", 11640)],
              period=200, end_sound="Excelente.wav", left_picture=(240, 1440, 6060, 7020), right_name="Image2",
              right_place=(6600, 1440, 6060, 7035), size=(368, 450), stretch=True,
              frames=["Image3", "Image4", "Image5", "Image6"], frame_heights=[], frame_place=None,
              spots=[
                  HotSpot(name="PicOjo", left=7940, top=3000, width=150, height=225, fmt="GIF", pic=(10, 15),
                          detail="the firefighter's eye", lin1=(8520, 2520, 8280, 3000), lin2=(8160, 2880, 8280, 3000)),
                  HotSpot(name="PicCara", left=7880, top=3140, width=1110, height=540, fmt="GIF", pic=(74, 36),
                          detail="the moustache", lin1=(9000, 3240, 9120, 3360), lin2=(9360, 2880, 9120, 3360)),
                  HotSpot(name="PicDedo", left=9800, top=4100, width=780, height=555, fmt="GIF", pic=(52, 37),
                          detail="the fingers of the hand at the nozzle", lin1=(10560, 3600, 10320, 4080),
                          lin2=(10200, 3960, 10320, 4080)),
                  HotSpot(name="PicAgua", left=11880, top=3480, width=690, height=675, fmt="GIF", pic=(46, 45),
                          detail="the end of the water spray", lin1=(12120, 3360, 12240, 3480),
                          lin2=(12480, 3000, 12240, 3480)),
                  HotSpot(name="PicCinturon", left=8370, top=4810, width=660, height=660, fmt="GIF", pic=(44, 44),
                          detail="the buckle of the belt", lin1=(9000, 4320, 8760, 4800),
                          lin2=(8640, 4680, 8760, 4800)),
                  HotSpot(name="PicGrifo", left=10080, top=5520, width=1065, height=660, fmt="GIF", pic=(71, 44),
                          detail="the hydrant's domed cap", lin1=(11040, 5400, 10920, 5280),
                          lin2=(11280, 4920, 11040, 5400)),
                  HotSpot(name="PicGrifoCostado", left=10920, top=6240, width=450, height=540, fmt="GIF", pic=(30, 36),
                          detail="the hydrant's side outlet", lin1=(11640, 5760, 11400, 6240),
                          lin2=(11280, 6120, 11400, 6240))],
              motion="a bulge of water runs along the hose from the hydrant to the hand while the spray changes",
              next="BuscarDiferenciasIV", previous="BuscarDiferenciasII"),
    DiffLevel(name="BuscarDiferenciasIV", roman="IV", client=(12870, 9645), scene="cow",
              subject="a cow behind a wooden fence", title=(1560, 9855), label2=(1200, 9000),
              counter=(5400, 8880, 615, 615), counter_back="&H00FFC0FF", counter_font='"Arial", 20.25, bold',
              buttons=[("CmdVolver", 7560), ("CmdRetroceder", 8880), ("CmdSalir", 11520)], period=200,
              end_sound="QueBien.wav", left_picture=(120, 1440, 6210, 6810), right_name="Image2",
              right_place=(6600, 1440, 6210, 6810), size=(410, 450), stretch=False,
              frames=["Image3", "Image4", "Image5", "Image6", "Image7"], frame_heights=[227, 226, 227, 226, 223],
              frame_place=(6630, 1470),
              spots=[
                  HotSpot(name="PicCuerno", left=10440, top=1820, width=900, height=900, fmt="GIF", pic=(60, 60),
                          detail="the right horn", lin1=(11400, 2160, 11280, 2040), lin2=(11640, 1680, 11400, 2160)),
                  HotSpot(name="PicNariz", left=9600, top=4000, width=270, height=300, fmt="GIF", pic=(18, 20),
                          detail="the left nostril", lin1=(10080, 3600, 9840, 4080), lin2=(9720, 3960, 9840, 4080)),
                  HotSpot(name="PicCola", left=6920, top=2760, width=1200, height=1320, fmt="GIF", pic=(80, 88),
                          detail="the tuft at the end of the tail", lin1=(8280, 3600, 8040, 4080),
                          lin2=(7920, 3960, 8040, 4080)),
                  HotSpot(name="PicMancha", left=10330, top=4690, width=1155, height=1170, fmt="GIF", pic=(77, 78),
                          detail="the black patch on the right side of the body", lin1=(11400, 5040, 11520, 5160),
                          lin2=(11760, 4680, 11520, 5160)),
                  HotSpot(name="PicClavo", left=11550, top=5850, width=375, height=330, fmt="BMP", pic=(25, 22),
                          detail="the nail head on the right post", lin1=(12120, 5520, 11880, 6000),
                          lin2=(11760, 5880, 11880, 6000)),
                  HotSpot(name="PicPata", left=9850, top=6210, width=1290, height=1095, fmt="GIF", pic=(86, 73),
                          detail="the right leg under the rail", lin1=(11400, 5880, 11160, 6360),
                          lin2=(11040, 6240, 11160, 6360)),
                  HotSpot(name="PicTabla", left=6690, top=5690, width=885, height=960, fmt="GIF", pic=(59, 64),
                          detail="the left end of the rail", lin1=(7560, 6000, 7680, 6120),
                          lin2=(7920, 5640, 7680, 6120))],
              motion="the cow's upper half: a fly circles its head and settles on it while the cow blinks and swings "
                     "its tail",
              previous="BuscarDiferenciasIII"),
]

# The two red lines every level carries hidden; nothing shows them.
UNUSED_LINES = [("Line1", (240, 1080, 2040, 1080)), ("Line2", (240, 1200, 2040, 1200))]


def diff_form(l: DiffLevel) -> str:
    out = design(f"Spot the difference, level {l.roman}: {l.subject}.", "visual")
    window = [("Caption", quoted(f"Buscar las Diferencias {l.roman}")),
              ("ClientSize", f"{l.client[0]}, {l.client[1]}"), ("BackColor", DIFF_BACK)]
    if l.next:
        window.append(("Next", l.next))
    if l.previous:
        window.append(("Previous", l.previous))
    out.block(f"Window {l.name}", window)
    engine = [("HotSpots", ", ".join(s.name for s in l.spots)), ("RightPicture", l.right_name),
              ("Frames", ", ".join(l.frames))]
    if not l.stretch:
        engine.append(("KeepRightPicture", "True"))
    engine.append(("EndSound", quoted(l.end_sound)))
    out.block("Engine Differences", engine)
    # Windowed elements: the hot spots over everything, in the level's order; the counter and the buttons.
    for s in l.spots:
        out.block(f"PictureBox {s.name}", [("Place", place(s.left, s.top, s.width, s.height)),
                                           ("Picture", f"{s.name}.{ext(s.fmt)} {s.fmt} {s.pic[0]}x{s.pic[1]}"),
                                           ("BorderStyle", "0")])
    out.block("TextBox TxtDiferencias", [("Place", place(*l.counter)), ("Enabled", "False"), ("Text", '""'),
                                         ("Font", l.counter_font), ("ForeColor", "&H00800000"),
                                         ("BackColor", l.counter_back)])
    captions = {"CmdVolver": "Volver a Comenzar", "CmdSalir": "Salir", "CmdAvanzar": "Avanzar al siguiente",
                "CmdRetroceder": "Retroceder al anterior"}
    for name, left in l.buttons:
        out.add(button(name, left, 9120, captions[name]))
    out.block("Timer Timer1", [("Interval", str(l.period)), ("Enabled", "True")])
    # Graphical elements: the marks, then the frames over the right picture, then the pictures and the labels.
    for s in l.spots:
        for name, ends in ((f"Lin1{s.word}", s.lin1), (f"Lin2{s.word}", s.lin2)):
            out.block(f"Line {name}", [("Points", place(*ends)), ("Visible", "False"), ("BorderColor", "&H000000FF"),
                                       ("BorderWidth", "5")])
    for name, ends in UNUSED_LINES:
        out.block(f"Line {name}", [("Points", place(*ends)), ("Visible", "False"), ("BorderColor", "&H000000FF"),
                                   ("BorderWidth", "30")])
    w, h = l.size
    for i, name in enumerate(l.frames):
        if l.frame_place:
            fh = l.frame_heights[i]
            out.block(f"Image {name}", [("Place", place(*l.frame_place, *natural_size(w, fh, border=False))),
                                        ("Picture", f"{name}.gif GIF {w}x{fh}"), ("Visible", "False")])
        else:
            out.block(f"Image {name}", [("Place", place(*l.right_place)), ("Picture", f"{name}.gif GIF {w}x{h}"),
                                        ("Visible", "False"), ("Stretch", "True"), ("BorderStyle", "1")])
    fit = [("Stretch", "True")] if l.stretch else []
    right_file = "Image1.gif" if l.stretch else f"{l.right_name}.bmp"  # levels I to III show the left picture's file
    out.block(f"Image {l.right_name}", [("Place", place(*l.right_place)),
                                        ("Picture", f"{right_file} {l.right_format} {w}x{h}")] + fit
              + [("BorderStyle", "1")])
    out.block("Image Image1", [("Place", place(*l.left_picture)), ("Picture", f"Image1.gif GIF {w}x{h}")] + fit
              + [("BorderStyle", "1")])
    out.block("Label Label1", [("Place", place(l.title[0], 120, l.title[1], 735)),
                               ("Caption", quoted("Buscar las 7 Diferencias")), ("BackColor", "&H00FF0000"),
                               ("ForeColor", "&H00FF80FF"), ("Font", '"Arial", 27.75, bold'), ("Alignment", "2"),
                               ("BorderStyle", "1")])
    out.block("Label Label2", [("Place", place(*l.label2, 4095, 375)), ("Caption", quoted("Diferencias Encontradas :")),
                               ("BackColor", "&H00FFC0C0"), ("ForeColor", "&H00800000"), ("Font", '"Arial", 17.25')])
    return out.text()


# ------------------------------------------------------------------------------------------------ the drawings

MARK = re.compile(r'\sdata-(only|not)="([^"]*)"')
TAG = re.compile(r"<!--.*?-->|<[^>]+>", re.S)


def tokens_of(picture: str) -> set[str]:
    """The words a picture answers to: "R" the drawing, "F<n>" a frame, a hot spot's word its patch."""
    if picture == "R" or re.fullmatch(r"F\d", picture):
        return {picture}
    return {"R", picture}


def variant(svg: str, picture: str) -> str:
    """The drawing as one of its pictures: marked elements that do not belong to it are left out, the data-only
    elements that do are shown."""
    tokens = tokens_of(picture)
    out: list[str] = []
    pos = 0
    depth = 0
    skipping: int | None = None  # the depth of the element being left out
    for m in TAG.finditer(svg):
        tag = m.group()
        if tag.startswith("<!--") or tag.startswith("<?"):
            if skipping is None:
                out.append(svg[pos:m.end()])
            pos = m.end()
            continue
        closing, single = tag.startswith("</"), tag.endswith("/>")
        if skipping is not None:
            if closing:
                depth -= 1
                if depth == skipping:
                    skipping = None
            elif not single:
                depth += 1
            pos = m.end()
            continue
        marks = dict((kind, set(words.split())) for kind, words in MARK.findall(tag)) if not closing else {}
        keep = True
        if "only" in marks:
            if 'display="none"' not in tag:
                raise ValueError(f"a data-only element is hidden in the drawing itself: {tag}")
            keep = bool(marks["only"] & tokens)
            if keep:
                tag = tag.replace(' display="none"', "")
        if "not" in marks and marks["not"] & tokens:
            keep = False
        if not keep:
            out.append(svg[pos:m.start()])
            if not single:
                skipping = depth
                depth += 1
            pos = m.end()
            continue
        out.append(svg[pos:m.start()] + tag)
        if closing:
            depth -= 1
        elif not single:
            depth += 1
        pos = m.end()
    out.append(svg[pos:])
    return re.sub(r"\n[ \t]*(?=\n)", "", "".join(out))


def pictures_of(svg: str) -> set[str]:
    words: set[str] = set()
    for _, listed in MARK.findall(svg):
        words |= set(listed.split())
    return words


def scene_path(l: DiffLevel, picture: str | None = None) -> str:
    suffix = "" if picture is None else "-" + picture.lower()
    return f"{ART}/differences-{l.scene}{suffix}.svg"


def right_rect(l: DiffLevel) -> tuple[int, int, int, int]:
    """The right picture's element in window pixels."""
    left, top, width, height = l.right_place
    return px(left), px(top), px(width), px(height)


def inside(l: DiffLevel) -> tuple[int, int, int, int]:
    """Where the drawing shows in the window: inside the border, stretched or at its own size."""
    x, y, w, h = right_rect(l)
    b = BORDER_PIXELS
    if l.stretch:
        return x + b, y + b, w - 2 * b, h - 2 * b
    return x + b, y + b, l.size[0], l.size[1]


def spot_rect(s: HotSpot) -> tuple[int, int]:
    return px(s.left), px(s.top)


def canvas(l: DiffLevel) -> tuple[int, int, int, int]:
    """The window pixels a level's patch drawings cover: the right picture's element and every patch picture."""
    x, y, w, h = right_rect(l)
    x0, y0, x1, y1 = x, y, x + w, y + h
    for s in l.spots:
        sx, sy = spot_rect(s)
        x0, y0 = min(x0, sx), min(y0, sy)
        x1, y1 = max(x1, sx + s.pic[0]), max(y1, sy + s.pic[1])
    return x0, y0, x1 - x0, y1 - y0


SVG_ROOT = re.compile(r"<svg\b[^>]*>")


def displayed(l: DiffLevel, drawing: str, picture: str) -> str:
    """A patch drawing of a stretched level: the drawing as the window shows it, in window pixels of the canvas."""
    root = SVG_ROOT.search(drawing)
    body = drawing[root.end():drawing.rindex("</svg>")]
    cx, cy, cw, ch = canvas(l)
    ix, iy, iw, ih = inside(l)
    ex, ey, ew, eh = right_rect(l)
    pw, ph = l.size
    lines = [
        "<!-- SPDX-License-Identifier: GPL-2.0-or-later -->",
        f"<!-- {l.name}: the drawing {scene_path(l)} as picture {picture}, stretched as the window shows it "
        f"(inside the border at {ix},{iy}, {iw}x{ih} pixels), on a canvas of window pixels from {cx},{cy}. "
        "Written by tools/designs/visual.py. -->",
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {cw} {ch}" width="{cw}" height="{ch}">',
        f'<rect x="0" y="0" width="{cw}" height="{ch}" fill="{DIFF_BACK_RGB}"/>',
        f'<svg x="{ix - cx}" y="{iy - cy}" width="{iw}" height="{ih}" viewBox="0 0 {pw} {ph}" '
        'preserveAspectRatio="none">' + body + "</svg>",
        f'<g shape-rendering="crispEdges" transform="translate({ex - cx} {ey - cy})">',
    ]
    for colour, (x, y, w, h) in border_rects(ew, eh):
        lines.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/>')
    lines += ["</g>", "</svg>"]
    return "\n".join(lines) + "\n"


def plain(l: DiffLevel, drawing: str, picture: str) -> str:
    note = (f"<!-- {l.name}: the drawing {scene_path(l)} as picture {picture}. "
            "Written by tools/designs/visual.py. -->\n")
    head = "<!-- SPDX-License-Identifier: GPL-2.0-or-later -->\n"
    body = re.sub(r"^(<!--.*?-->\s*)+", "", drawing, flags=re.S)
    return head + note + body


def frame_word(n: int) -> str:
    return f"F{n}"


def scene_files(l: DiffLevel) -> dict[str, str]:
    drawing = (REPO / scene_path(l)).read_text(encoding="utf-8")
    known = {s.word for s in l.spots} | {frame_word(n) for n in range(1, len(l.frames) + 1)}
    unknown = pictures_of(drawing) - known
    if unknown:
        raise ValueError(f"{scene_path(l)} names pictures the level lacks: {sorted(unknown)}")
    files = {}
    for n in range(1, len(l.frames) + 1):
        files[scene_path(l, f"frame{n}")] = plain(l, variant(drawing, frame_word(n)), frame_word(n))
    for s in l.spots:
        v = variant(drawing, s.word)
        files[scene_path(l, s.word)] = displayed(l, v, s.word) if l.stretch else plain(l, v, s.word)
    return files


def diff_rows(l: DiffLevel) -> list[str]:
    w, h = l.size
    d = f"designs/{l.name}"
    rows = ["", f"# {l.name}: {l.subject}; the frames show how {l.motion}"]
    rows.append(row(f"{d}/Image1.gif", "GIF", w, h, f"svg {scene_path(l)}", "#FFFFFF", "stretch",
                    f"The drawing: {l.subject}"))
    if not l.stretch:
        rows.append(row(f"{d}/{l.right_name}.bmp", "BMP", w, h, f"svg {scene_path(l)}", "#FFFFFF", "stretch",
                        "The same drawing, for the right picture"))
    for i, name in enumerate(l.frames):
        n = i + 1
        recipe = f"svg {scene_path(l, f'frame{n}')}"
        if l.frame_place:
            fh = l.frame_heights[i]
            rows.append(row(f"{d}/{name}.gif", "GIF", w, fh, f"cut 0,0,{w},{fh} {recipe}", "#FFFFFF",
                            f"whole={w}x{h} stretch", f"Frame {n}: the upper part of the drawing as {l.motion}"))
        else:
            rows.append(row(f"{d}/{name}.gif", "GIF", w, h, recipe, "#FFFFFF", "stretch",
                            f"Frame {n} of the drawing as {l.motion}"))
    cx, cy, cw, ch = canvas(l)
    ix, iy, _, _ = inside(l)
    for s in l.spots:
        sx, sy = spot_rect(s)
        pw, ph = s.pic
        recipe = f"svg {scene_path(l, s.word)}"
        if l.stretch:
            cut, whole = f"{sx - cx},{sy - cy},{pw},{ph}", f"{cw}x{ch}"
        else:
            cut, whole = f"{sx - ix},{sy - iy},{pw},{ph}", f"{w}x{h}"
        options = f"whole={whole} stretch" + (" quality=95" if s.fmt == "JPEG" else "")
        rows.append(row(f"{d}/{s.name}.{ext(s.fmt)}", s.fmt, pw, ph, f"cut {cut} {recipe}", DIFF_BACK_RGB, options,
                        f"Patch: the drawing as shown, without {s.detail}"))
    return rows



# ---------------------------------------------------------------------------------------------- what this module gives


def files() -> dict[str, str]:
    out = {}
    for l in DIFF_LEVELS:
        out[f"designs/{l.name}/{l.name}.form"] = diff_form(l)
        out.update(scene_files(l))
    return out


def manifest_rows() -> list[str]:
    rows: list[str] = []
    for l in DIFF_LEVELS:
        rows += diff_rows(l)
    return rows
