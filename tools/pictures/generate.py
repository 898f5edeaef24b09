#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the pictures listed in tools/pictures/manifest.tsv.

Every row names one output file (GIF, JPEG, BMP or ICO at an exact pixel
size), a recipe that draws its subject and a ground colour.  SVG sources are
rasterised with rsvg-convert at the final size; ImageMagick (/usr/bin/convert)
composes and writes the file.  The output is byte-reproducible with the same
tool versions, and every file is checked afterwards (real format, pixel size,
baseline 24-bit JPEG, classic 24-bit BMP, bitmap ICO, single-frame GIF).

Each picture made is recorded in tools/pictures/pictures.lock with digests of
its row, of this script, of the files it draws from and of its own bytes, so
that a committed picture can be checked against its recipe without drawing it.

    python3 tools/pictures/generate.py                 # every row
    python3 tools/pictures/generate.py MenuProyecto    # rows whose output matches
    python3 tools/pictures/generate.py --verify-only   # only check committed files
    python3 tools/pictures/generate.py --check         # the lock and every file's format; no tools needed
    python3 tools/pictures/generate.py --render-check  # draw again and compare pixels, within a tolerance

A filter is a glob (fnmatch) when it has * ? or [, otherwise a substring of the
output path.  The manifest format and every recipe and option are described in
tools/pictures/README.md.
"""

from __future__ import annotations

import argparse
import fnmatch
import hashlib
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from xml.sax.saxutils import escape as xml_escape

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
MANIFEST = HERE / "manifest.tsv"
SOURCES = HERE / "sources"
LOCK = HERE / "pictures.lock"
NODE_MODULES = HERE / "node_modules"
NOTO_SPRITE = NODE_MODULES / "@svgmoji" / "noto" / "sprites" / "all.svg"
TWEMOJI_DIR = NODE_MODULES / "@twemoji" / "svg"
OPENCLIPART_DIR = Path("/usr/share/openclipart/svg")
ANDIKA_DIR = Path("/usr/share/fonts/truetype/andika")

CONVERT = "/usr/bin/convert"
IDENTIFY = "/usr/bin/identify"

COLUMNS = ["output", "format", "width", "height", "recipe", "ground", "options", "subject"]
FORMATS = {
    "GIF": (".gif",),
    "JPEG": (".jpg", ".jpeg"),
    "BMP": (".bmp",),
    "ICO": (".ico",),
}
GRAVITIES = {
    "center", "north", "south", "east", "west",
    "northwest", "northeast", "southwest", "southeast",
}
# Option name -> kind of value.  "flag" options take no value.
OPTIONS = {
    "pad": "int",          # margin in px between the edge and the subject's box
    "fit": "flag",         # keep the subject's proportions (the default)
    "stretch": "flag",     # fill the whole box, ignoring proportions
    "trim": "flag",        # cut away the empty margin of the drawing first
    "gravity": "gravity",  # where a fitted subject sits in its box
    "border": "border",    # COLOUR:N, a frame N px wide on the picture's edge
    "quality": "int",      # JPEG quality (default 90)
    "colors": "int",       # GIF palette size (default 256, 255 when transparent); ICO: a palette icon
    "dither": "flag",      # GIF: Floyd-Steinberg dithering (default off)
    "transparent": "colour",  # GIF: colour stored for the transparent index
    "matte": "colour",     # GIF: colour soft edges are blended into (transparent ground)
    "whole": "size",       # cut: size of the whole drawing the piece comes from
    "font": "font",        # text: Andika, Andika-Bold, Andika-Italic, Andika-BoldItalic
    "color": "colour",     # text: colour of the letters
    "size": "int",         # text: font size in px instead of fitting the box
}

LOCK_COLUMNS = ["output", "row", "generator", "inputs", "picture"]
LOCK_HEAD = """\
# Written by tools/pictures/generate.py whenever it makes a picture; do not edit. Per picture: digests of its
# manifest row, of generate.py, of the files it draws from and of the picture it wrote (see the README).
"""

HEX_COLOUR = re.compile(r"^#[0-9A-Fa-f]{6}$")
SVG_PLACEHOLDER = re.compile(r"<svg\b([^>]*?)\bdata-emoji=\"([^\"]+)\"([^>]*?)/>")


class ManifestError(Exception):
    pass


class RenderError(Exception):
    pass


@dataclass
class Row:
    line: int
    output: str
    format: str
    width: int
    height: int
    recipe: list[str]
    ground: str
    options: dict[str, object] = field(default_factory=dict)
    subject: str = ""
    source: str = "manifest.tsv"

    def where(self) -> str:
        return f"{self.source} line {self.line} ({self.output})"


# ---------------------------------------------------------------- manifest


def parse_colour(text: str, what: str) -> str:
    if text.lower() == "black":
        return "#000000"
    if text.lower() == "white":
        return "#FFFFFF"
    if not HEX_COLOUR.match(text):
        raise ManifestError(f"{what}: expected #RRGGBB, got {text!r}")
    return text.upper()


def parse_option(name: str, value: str | None, kind: str) -> object:
    if kind == "flag":
        if value is not None:
            raise ManifestError(f"option {name} takes no value")
        return True
    if value is None or value == "":
        raise ManifestError(f"option {name} needs a value")
    if kind == "int":
        if not value.isdigit():
            raise ManifestError(f"option {name}: expected a whole number, got {value!r}")
        return int(value)
    if kind == "colour":
        return parse_colour(value, f"option {name}")
    if kind == "gravity":
        if value.lower() not in GRAVITIES:
            raise ManifestError(f"option gravity: one of {', '.join(sorted(GRAVITIES))}")
        return value.lower()
    if kind == "border":
        colour, _, width = value.rpartition(":")
        if not colour or not width.isdigit() or int(width) < 1:
            raise ManifestError(f"option border: expected COLOUR:N, got {value!r}")
        return (parse_colour(colour, "option border"), int(width))
    if kind == "size":
        m = re.fullmatch(r"(\d+)x(\d+)", value)
        if not m:
            raise ManifestError(f"option {name}: expected WxH, got {value!r}")
        return (int(m.group(1)), int(m.group(2)))
    if kind == "font":
        if not re.fullmatch(r"Andika(-Bold|-Italic|-BoldItalic)?", value):
            raise ManifestError("option font: Andika, Andika-Bold, Andika-Italic or Andika-BoldItalic")
        return value
    raise AssertionError(kind)


def parse_options(text: str) -> dict[str, object]:
    options: dict[str, object] = {}
    for word in text.split():
        name, eq, value = word.partition("=")
        if name not in OPTIONS:
            raise ManifestError(f"unknown option {name!r}")
        if name in options:
            raise ManifestError(f"option {name} given twice")
        options[name] = parse_option(name, value if eq else None, OPTIONS[name])
    if "fit" in options and "stretch" in options:
        raise ManifestError("options fit and stretch exclude each other")
    return options


def check_recipe(recipe: list[str], options: dict[str, object]) -> None:
    if not recipe:
        raise ManifestError("empty recipe")
    kind = recipe[0]
    if kind == "cut":
        if len(recipe) < 3 or not re.fullmatch(r"\d+,\d+,\d+,\d+", recipe[1]):
            raise ManifestError("recipe cut: expected 'cut X,Y,W,H <recipe>'")
        if "whole" not in options:
            raise ManifestError("recipe cut needs option whole=WxH")
        x, y, w, h = (int(v) for v in recipe[1].split(","))
        ww, wh = options["whole"]
        if w < 1 or h < 1 or x + w > ww or y + h > wh:
            raise ManifestError(f"recipe cut: rectangle {recipe[1]} is not inside {ww}x{wh}")
        if recipe[2] == "cut":
            raise ManifestError("recipe cut: a piece cannot be cut from a piece")
        check_recipe(recipe[2:], options)
        return
    if kind == "emoji":
        if len(recipe) != 3 or recipe[1] not in ("noto", "twemoji"):
            raise ManifestError("recipe emoji: expected 'emoji noto|twemoji CODE'")
        if not re.fullmatch(r"(U\+)?[0-9A-Fa-f]{2,6}([-_ ][0-9A-Fa-f]{2,6})*", recipe[2]):
            raise ManifestError(f"recipe emoji: bad code point {recipe[2]!r}")
    elif kind in ("svg", "clipart"):
        if len(recipe) != 2:
            raise ManifestError(f"recipe {kind}: expected '{kind} PATH'")
        if os.path.isabs(recipe[1]) or ".." in Path(recipe[1]).parts:
            raise ManifestError(f"recipe {kind}: path must be relative without '..'")
    elif kind == "text":
        if len(recipe) != 2:
            raise ManifestError("recipe text: expected 'text STRING' (quote a string with spaces)")
    else:
        raise ManifestError(f"unknown recipe {kind!r}")
    for name in ("font", "color", "size"):
        if name in options and kind != "text":
            raise ManifestError(f"option {name} is only for the text recipe")
    if "trim" in options and kind == "text":
        raise ManifestError("option trim is not for the text recipe (text is always trimmed)")


def parse_row(line_no: int, fields: list[str]) -> Row:
    if len(fields) < len(COLUMNS) - 1 or len(fields) > len(COLUMNS):
        raise ManifestError(f"expected {len(COLUMNS)} tab-separated columns, got {len(fields)}")
    fields = [f.strip() for f in fields] + [""] * (len(COLUMNS) - len(fields))
    output, fmt, width, height, recipe_text, ground, options_text, subject = fields
    if not output or os.path.isabs(output) or ".." in Path(output).parts:
        raise ManifestError(f"output must be a relative path inside the repository: {output!r}")
    fmt = fmt.upper()
    if fmt not in FORMATS:
        raise ManifestError(f"format must be one of {', '.join(FORMATS)}, got {fmt!r}")
    if Path(output).suffix.lower() not in FORMATS[fmt]:
        raise ManifestError(f"{output}: a {fmt} file ends in {' or '.join(FORMATS[fmt])}")
    if not (width.isdigit() and height.isdigit() and int(width) > 0 and int(height) > 0):
        raise ManifestError(f"width and height must be positive whole numbers: {width!r} {height!r}")
    w, h = int(width), int(height)
    if fmt == "ICO" and (w > 255 or h > 255):
        # ImageMagick stores a 256 px icon as PNG, which older decoders reject.
        raise ManifestError("an ICO is at most 255x255 (a 256 px icon would hold a PNG)")
    if fmt != "ICO" and (w > 4000 or h > 4000):
        raise ManifestError("pictures are at most 4000 px a side")
    if ground.lower() == "transparent":
        ground = "transparent"
        if fmt in ("JPEG", "BMP"):
            raise ManifestError(f"a {fmt} cannot have a transparent ground")
    else:
        ground = parse_colour(ground, "ground")
    options = parse_options(options_text)
    try:
        recipe = shlex.split(recipe_text)
    except ValueError as exc:
        raise ManifestError(f"recipe: {exc}") from None
    check_recipe(recipe, options)
    if "whole" in options and recipe[0] != "cut":
        raise ManifestError("option whole is only for the cut recipe")
    if ("transparent" in options or "matte" in options) and ground != "transparent":
        raise ManifestError("options transparent and matte need ground 'transparent'")
    if ("transparent" in options or "matte" in options or "dither" in options) and fmt != "GIF":
        raise ManifestError("options transparent, matte and dither are for GIF")
    if "colors" in options and fmt not in ("GIF", "ICO"):
        raise ManifestError("option colors is for GIF and ICO")
    if "quality" in options and fmt != "JPEG":
        raise ManifestError("option quality is for JPEG")
    if "colors" in options and not 2 <= options["colors"] <= 256:
        raise ManifestError("option colors must be 2..256")
    if "size" in options and options["size"] < 1:
        raise ManifestError("option size must be at least 1")
    if "border" in options and 2 * options["border"][1] >= min(w, h):
        raise ManifestError("the border leaves no room")
    if "quality" in options and not 1 <= options["quality"] <= 100:
        raise ManifestError("option quality must be 1..100")
    pad = options.get("pad", 0)
    if 2 * pad >= min(w, h):
        raise ManifestError(f"pad={pad} leaves no room in {w}x{h}")
    return Row(line_no, output, fmt, w, h, recipe, ground, options, subject)


def use_root(root: Path) -> None:
    """Works on another tree laid out like the repository (its manifests, sources and lock under tools/pictures)."""
    global REPO, MANIFEST, SOURCES, LOCK
    REPO = root.resolve()
    MANIFEST = REPO / "tools" / "pictures" / "manifest.tsv"
    SOURCES = MANIFEST.parent / "sources"
    LOCK = MANIFEST.parent / "pictures.lock"


def read_manifest(path: Path) -> list[Row]:
    rows: list[Row] = []
    errors: list[str] = []
    header_seen = False
    seen: dict[str, int] = {}
    with open(path, encoding="utf-8", newline="") as handle:
        for line_no, raw in enumerate(handle, 1):
            line = raw.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            if not header_seen:
                if [f.strip() for f in fields] != COLUMNS:
                    errors.append(f"line {line_no}: header must be: {' '.join(COLUMNS)}")
                    break
                header_seen = True
                continue
            try:
                row = parse_row(line_no, fields)
            except ManifestError as exc:
                errors.append(f"line {line_no}: {exc}")
                continue
            key = row.output.lower()
            if key in seen:
                errors.append(f"line {line_no}: {row.output} is already made on line {seen[key]}")
                continue
            seen[key] = line_no
            row.source = path.name
            rows.append(row)
    if not header_seen and not errors:
        errors.append("no header row")
    if errors:
        raise ManifestError("\n".join(f"{path.name} {e}" for e in errors))
    return rows


def read_manifests() -> list[Row]:
    """The main manifest, then every manifests/*.tsv (one file per game family), as one list."""
    paths = [MANIFEST] + sorted((MANIFEST.parent / "manifests").glob("*.tsv"))
    rows: list[Row] = []
    seen: dict[str, Row] = {}
    errors: list[str] = []
    for path in paths:
        for row in read_manifest(path):
            key = row.output.lower()
            if key in seen:
                errors.append(f"{row.where()}: already made by {seen[key].where()}")
                continue
            seen[key] = row
            rows.append(row)
    if errors:
        raise ManifestError("\n".join(errors))
    return rows


# ----------------------------------------------------------------- sources


def run(args: list[str]) -> bytes:
    try:
        done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    except FileNotFoundError:
        raise RenderError(f"{args[0]} is missing: run tools/pictures/install-tools.sh") from None
    if done.returncode != 0:
        raise RenderError(f"{shlex.join(args)} failed:\n{done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def write_if_changed(path: Path, data: bytes) -> bool:
    if path.exists() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)
    return True


def code_points(code: str) -> list[str]:
    code = code.upper().removeprefix("U+")
    return [p.lstrip("0").rjust(4, "0") for p in re.split(r"[-_ ]", code)]


_noto_sprite: str | None = None
used_sources: set[Path] = set()


def extract_noto(points: list[str]) -> str:
    """Cuts one emoji symbol out of the Noto sprite as a standalone SVG."""
    global _noto_sprite
    if _noto_sprite is None:
        _noto_sprite = NOTO_SPRITE.read_text(encoding="utf-8")
    sprite = _noto_sprite
    without = [p for p in points if p != "FE0F"]
    candidates = ["-".join(points), "-".join(without), "-".join(without[:1] + ["FE0F"] + without[1:])]
    for ident in candidates:
        m = re.search(r"<svg\b[^>]*\bid=\"" + re.escape(ident) + r"\"[^>]*>", sprite)
        if m:
            break
    else:
        raise RenderError(f"no Noto emoji {'-'.join(points)} in {NOTO_SPRITE}")
    depth, pos = 0, m.start()
    tag = re.compile(r"<svg\b|</svg>")
    while True:
        t = tag.search(sprite, pos)
        if t is None:
            raise RenderError(f"unterminated Noto symbol {ident}")
        depth += 1 if t.group() == "<svg" else -1
        pos = t.end()
        if depth == 0:
            break
    svg = sprite[m.start():pos]
    if "xmlns:xlink=" not in m.group():
        svg = svg.replace("<svg ", '<svg xmlns:xlink="http://www.w3.org/1999/xlink" ', 1)
    return svg


def emoji_copy(emoji_set: str, code: str) -> Path:
    """Where the committed copy of an emoji SVG lives."""
    points = code_points(code)
    if emoji_set == "noto":
        return SOURCES / "noto" / ("-".join(points) + ".svg")
    return SOURCES / "twemoji" / ("-".join(p.lower() for p in points if p != "FE0F") + ".svg")


def emoji_source(emoji_set: str, code: str) -> tuple[Path, str]:
    """Returns the committed copy of an emoji SVG, refreshing it from npm."""
    points = code_points(code)
    copy = emoji_copy(emoji_set, code)
    if emoji_set == "noto":
        header = ("<!-- SPDX-License-Identifier: Apache-2.0 -->\n"
                  "<!-- Noto Emoji, Copyright Google Inc. Cut out of sprites/all.svg of the npm package "
                  "@svgmoji/noto; otherwise unchanged. -->\n")
        if NOTO_SPRITE.exists():
            write_if_changed(copy, (header + extract_noto(points) + "\n").encode("utf-8"))
    else:
        name = copy.stem
        header = ("<!-- SPDX-License-Identifier: CC-BY-4.0 -->\n"
                  "<!-- Twemoji, Copyright 2019 Twitter, Inc and other contributors. "
                  "From the npm package @twemoji/svg; otherwise unchanged. -->\n")
        if TWEMOJI_DIR.is_dir():
            original = TWEMOJI_DIR / (name + ".svg")
            if not original.exists():
                original = TWEMOJI_DIR / ("-".join(p.lower() for p in points) + ".svg")
            if not original.exists():
                raise RenderError(f"no Twemoji {name} in {TWEMOJI_DIR}")
            write_if_changed(copy, (header + original.read_text(encoding="utf-8").strip() + "\n").encode("utf-8"))
    if not copy.exists():
        raise RenderError(f"{copy.relative_to(REPO)} is missing and the npm sets are not installed: "
                          "run npm ci --prefix tools/pictures")
    used_sources.add(copy)
    return copy, copy.read_text(encoding="utf-8")


PUBLIC_DOMAIN = (
    "http://web.resource.org/cc/PublicDomain",
    "http://creativecommons.org/licenses/publicdomain/",
    "http://creativecommons.org/publicdomain/zero/1.0/",
)


def clipart_source(rel: str) -> tuple[Path, str]:
    copy = SOURCES / "openclipart" / rel
    original = OPENCLIPART_DIR / rel
    if original.exists():
        text = original.read_text(encoding="utf-8", errors="replace")
        licences = re.findall(r"<cc:license\s+rdf:resource=\"([^\"]*)\"", text)
        if not licences or any(l not in PUBLIC_DOMAIN for l in licences):
            raise RenderError(f"{original} is not marked public domain ({licences or 'no licence tag'}): "
                              "pick another drawing")
        data = original.read_bytes()
        decl = re.match(rb"\s*<\?xml[^>]*\?>\s*", data)
        head = decl.group().rstrip() + b"\n" if decl else b""
        body = data[decl.end():] if decl else data.lstrip()
        note = (b"<!-- SPDX-License-Identifier: CC0-1.0 -->\n<!-- OpenClipart, public domain; copied from the "
                b"Debian package openclipart-svg, otherwise unchanged. -->\n")
        write_if_changed(copy, head + note + body)
    if not copy.exists():
        raise RenderError(f"no {rel} under {OPENCLIPART_DIR} and no copy in sources/: "
                          "PICTURES_CLIPART=1 bash tools/pictures/install-tools.sh")
    used_sources.add(copy)
    return copy, copy.read_text(encoding="utf-8", errors="replace")


def inline_emoji(svg: str, owner: str) -> str:
    """Replaces <svg data-emoji="SET CODE" x= y= width= height=/> with the emoji."""
    counter = 0

    def replace(m: re.Match) -> str:
        nonlocal counter
        counter += 1
        words = m.group(2).split()
        if len(words) != 2 or words[0] not in ("noto", "twemoji"):
            raise RenderError(f"{owner}: data-emoji must be 'noto CODE' or 'twemoji CODE'")
        _, emoji = emoji_source(words[0], words[1])
        emoji = re.sub(r"<!--.*?-->\s*", "", emoji, flags=re.S)
        emoji = re.sub(r"<\?xml[^>]*\?>\s*", "", emoji)
        prefix = f"e{counter}-"
        emoji = re.sub(r"\bid=\"([^\"]+)\"", lambda i: f'id="{prefix}{i.group(1)}"', emoji)
        emoji = re.sub(r"url\(#([^)]+)\)", lambda i: f"url(#{prefix}{i.group(1)})", emoji)
        emoji = re.sub(r"href=\"#([^\"]+)\"", lambda i: f'href="#{prefix}{i.group(1)}"', emoji)
        attrs = (m.group(1) + m.group(3)).strip()
        root = re.match(r"<svg\b([^>]*)>", emoji)
        kept = re.sub(r"\s(x|y|width|height|id)=\"[^\"]*\"", "", root.group(1))
        return f"<svg {attrs}{kept}>" + emoji[root.end():].strip()

    return SVG_PLACEHOLDER.sub(replace, svg)


# ---------------------------------------------------------------- drawing


class Renderer:
    def __init__(self, tmp: Path, root: Path = REPO):
        self.tmp = tmp
        self.root = root
        self.count = 0
        self.wholes: dict[tuple, Path] = {}

    def temp(self, suffix: str) -> Path:
        self.count += 1
        return self.tmp / f"t{self.count}{suffix}"

    def rsvg(self, svg_text: str, width: int, height: int, keep_aspect: bool) -> Path:
        src = self.temp(".svg")
        src.write_text(svg_text, encoding="utf-8")
        out = self.temp(".png")
        args = ["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height)]
        if keep_aspect:
            args.append("-a")
        run(args + ["-o", str(out), str(src)])
        return out

    def svg_text(self, recipe: list[str]) -> str:
        kind = recipe[0]
        if kind == "emoji":
            return emoji_source(recipe[1], recipe[2])[1]
        if kind == "clipart":
            return clipart_source(recipe[1])[1]
        if kind == "svg":
            path = self.root / recipe[1]
            if not path.exists():
                raise RenderError(f"no {recipe[1]}")
            return inline_emoji(path.read_text(encoding="utf-8"), recipe[1])
        raise AssertionError(kind)

    def text_svg(self, text: str, font: str, colour: str, size: int) -> str:
        weight = "bold" if "Bold" in font else "normal"
        style = "italic" if "Italic" in font else "normal"
        box = size * (len(text) + 2)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{box}" height="{size * 3}">'
                f'<text x="{size}" y="{size * 2}" font-family="Andika" font-weight="{weight}" '
                f'font-style="{style}" font-size="{size}" fill="{colour}">{xml_escape(text)}</text></svg>')

    def trimmed(self, png: Path) -> Path:
        out = self.temp(".png")
        run([CONVERT, str(png), "-trim", "+repage", str(out)])
        return out

    def size_of(self, png: Path) -> tuple[int, int]:
        w, h = run([IDENTIFY, "-format", "%w %h", str(png)]).split()
        return int(w), int(h)

    def subject(self, row: Row, recipe: list[str], box_w: int, box_h: int) -> Path:
        """Draws the recipe's subject as a transparent PNG fitting box_w x box_h."""
        opts = row.options
        stretch = bool(opts.get("stretch"))
        kind = recipe[0]
        if kind == "text":
            font = str(opts.get("font", "Andika-Bold"))
            font_file = ANDIKA_DIR / f"{'Andika-Regular' if font == 'Andika' else font}.ttf"
            if not font_file.exists():
                raise RenderError(f"font {font} is missing: run tools/pictures/install-tools.sh")
            colour = str(opts.get("color", "#000000"))
            if "size" in opts:
                size = int(opts["size"])
                svg = self.text_svg(recipe[1], font, colour, size)
                return self.trimmed(self.rsvg(svg, size * (len(recipe[1]) + 2), size * 3, False))
            probe = 400
            big = self.trimmed(self.rsvg(self.text_svg(recipe[1], font, colour, probe),
                                         probe * (len(recipe[1]) + 2), probe * 3, False))
            ink_w, ink_h = self.size_of(big)
            if stretch:
                out = self.temp(".png")
                run([CONVERT, str(big), "-resize", f"{box_w}x{box_h}!", str(out)])
                return out
            size = max(1, int(probe * min(box_w / ink_w, box_h / ink_h)))
            # Glyph ink does not grow exactly linearly with the size: step down until it fits.
            while True:
                png = self.trimmed(self.rsvg(self.text_svg(recipe[1], font, colour, size),
                                             size * (len(recipe[1]) + 2), size * 3, False))
                w, h = self.size_of(png)
                if (w <= box_w and h <= box_h) or size == 1:
                    return png
                size -= 1
        svg = self.svg_text(recipe)
        if opts.get("trim"):
            big = self.trimmed(self.rsvg(svg, 1024, 1024, True))
            out = self.temp(".png")
            geometry = f"{box_w}x{box_h}!" if stretch else f"{box_w}x{box_h}"
            run([CONVERT, str(big), "-filter", "Lanczos", "-resize", geometry, str(out)])
            return out
        return self.rsvg(svg, box_w, box_h, not stretch)

    def picture(self, row: Row, recipe: list[str], width: int, height: int) -> Path:
        """Draws the subject on its ground at width x height, as an RGBA PNG."""
        if recipe[0] == "cut":
            ww, wh = row.options["whole"]
            key = (tuple(recipe[2:]), ww, wh, row.ground,
                   tuple(sorted((k, str(v)) for k, v in row.options.items() if k not in ("border", "whole"))))
            if key not in self.wholes:
                self.wholes[key] = self.picture(row, recipe[2:], ww, wh)
            x, y, w, h = (int(v) for v in recipe[1].split(","))
            out = self.temp(".png")
            args = [CONVERT, str(self.wholes[key]), "-crop", f"{w}x{h}+{x}+{y}", "+repage"]
            if (w, h) != (width, height):
                args += ["-resize", f"{width}x{height}!"]
            run(args + [f"PNG32:{out}"])
            return out
        pad = int(row.options.get("pad", 0))
        subject = self.subject(row, recipe, width - 2 * pad, height - 2 * pad)
        ground = "none" if row.ground == "transparent" else row.ground
        gravity = str(row.options.get("gravity", "center"))
        x_off = pad if ("east" in gravity or "west" in gravity) else 0
        y_off = pad if ("north" in gravity or "south" in gravity) else 0
        out = self.temp(".png")
        run([CONVERT, "-size", f"{width}x{height}", f"xc:{ground}",
             str(subject), "-gravity", gravity, "-geometry", f"+{x_off}+{y_off}",
             "-compose", "over", "-composite", f"PNG32:{out}"])
        return out

    def make(self, row: Row) -> bytes:
        png = self.picture(row, row.recipe, row.width, row.height)
        args = [CONVERT, str(png)]
        if "border" in row.options:
            colour, n = row.options["border"]
            args += ["-shave", f"{n}x{n}", "-bordercolor", colour, "-compose", "copy", "-border", f"{n}x{n}"]
        out = self.temp(FORMATS[row.format][0])
        if row.format in ("JPEG", "BMP"):
            args += ["-background", row.ground, "-alpha", "remove", "-alpha", "off",
                     "-colorspace", "sRGB", "-type", "TrueColor", "-strip"]
            if row.format == "JPEG":
                args += ["-interlace", "none", "-sampling-factor", "1x1",
                         "-quality", str(row.options.get("quality", 90)), f"JPEG:{out}"]
            else:
                args += [f"BMP3:{out}"]
        elif row.format == "GIF":
            dither = ["-dither", "FloydSteinberg"] if row.options.get("dither") else ["+dither"]
            if row.ground == "transparent":
                key = str(row.options.get("transparent", "#FF00FF"))
                matte = str(row.options.get("matte", "#FFFFFF"))
                colours = int(row.options.get("colors", 255))
                args += ["(", "-clone", "0", "-alpha", "extract", "-threshold", "50%", ")",
                         "(", "-clone", "0", "-background", matte, "-alpha", "remove", "-alpha", "off", ")",
                         "-delete", "0", "+swap", "-alpha", "off", "-compose", "copy_opacity", "-composite",
                         *dither, "-colors", str(min(colours, 255)), "-transparent-color", key]
            else:
                colours = int(row.options.get("colors", 256))
                args += ["-alpha", "off", *dither, "-colors", str(colours)]
            args += ["-strip", f"GIF:{out}"]
        elif row.format == "ICO":
            if "colors" in row.options:
                # A palette icon: ImageMagick writes its colours but loses the transparency mask, so the icon is
                # assembled here from the quantised pixels.
                transparent = row.ground == "transparent"
                colours = int(row.options["colors"]) - (1 if transparent else 0)
                if transparent:
                    args += ["-channel", "A", "-threshold", "50%", "+channel"]
                else:
                    args += ["-alpha", "off"]
                args += ["+dither", "-colors", str(colours), "-depth", "8", "RGBA:-"]
                return palette_icon(run(args), row.width, row.height, int(row.options["colors"]))
            if row.ground != "transparent":
                args += ["-alpha", "off"]
            args += ["-strip", f"ICO:{out}"]
        run(args)
        return out.read_bytes()


def palette_icon(rgba: bytes, width: int, height: int, colours: int) -> bytes:
    """A classic icon of one image with a palette of at most 16 (4-bit) or 256 (8-bit) colours and its AND mask:
    fully transparent pixels are masked out (index 0, mask bit 1), every other pixel is opaque."""
    if len(rgba) != width * height * 4:
        raise RenderError(f"expected {width}x{height} RGBA pixels, got {len(rgba)} bytes")
    pixels = [tuple(rgba[i:i + 4]) for i in range(0, len(rgba), 4)]
    palette = sorted({p[:3] for p in pixels if p[3] >= 128})
    bits = 4 if colours <= 16 else 8
    if len(palette) + 1 > (1 << bits):
        raise RenderError(f"{len(palette)} colours do not fit a {bits}-bit icon with its transparent index")
    palette = [(0, 0, 0)] + palette  # index 0 stands under the masked pixels
    index = {c: i for i, c in enumerate(palette)}
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))

    def rows(values: list[int], bits_per_pixel: int) -> bytes:
        out = bytearray()
        stride = ((width * bits_per_pixel + 31) // 32) * 4
        for y in reversed(range(height)):  # bottom-up
            line = values[y * width:(y + 1) * width]
            packed = bytearray(stride)
            for x, v in enumerate(line):
                bit = x * bits_per_pixel
                packed[bit // 8] |= v << (8 - bits_per_pixel - bit % 8)
            out += packed
        return bytes(out)

    xor = rows([index[p[:3]] if p[3] >= 128 else 0 for p in pixels], bits)
    mask = rows([0 if p[3] >= 128 else 1 for p in pixels], 1)
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, len(xor) + len(mask), 0, 0,
                         1 << bits, 0)
    image = header + colour_table + xor + mask
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, (1 << bits) % 256, 0, 1, bits, len(image), 22)
    return struct.pack("<HHH", 0, 1, 1) + entry + image


# ---------------------------------------------------------------- checking


def check_bytes(fmt: str, data: bytes, width: int, height: int) -> list[str]:
    """Checks the file's own headers (format, pixel size, a single image); returns what is wrong."""
    try:
        return header_problems(fmt, data, width, height)
    except (struct.error, IndexError):
        return [f"{fmt} file is cut short"]
    except ValueError as exc:
        return [str(exc)]


def gif_images(data: bytes) -> int:
    """The number of images in a GIF, counted through its blocks up to the trailer."""
    flags = data[10]
    pos = 13 + (3 << ((flags & 7) + 1) if flags & 0x80 else 0)
    images = 0
    while True:
        block = data[pos]
        if block == 0x3B:
            return images
        if block == 0x21:  # extension: introducer, label, data sub-blocks
            pos += 2
        elif block == 0x2C:  # image: descriptor, local colour table, LZW code size, data sub-blocks
            images += 1
            local = data[pos + 9]
            pos += 10 + (3 << ((local & 7) + 1) if local & 0x80 else 0) + 1
        else:
            raise ValueError(f"GIF has an unknown block {block:#04x} at byte {pos}")
        while data[pos]:
            pos += 1 + data[pos]
        pos += 1


def header_problems(fmt: str, data: bytes, width: int, height: int) -> list[str]:
    problems = []
    if fmt == "JPEG":
        if data[:2] != b"\xff\xd8":
            return ["not a JPEG file"]
        pos = 2
        while pos + 4 <= len(data):
            if data[pos] != 0xFF:
                return ["broken JPEG marker sequence"]
            marker = data[pos + 1]
            length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                precision, h, w, comps = struct.unpack(">BHHB", data[pos + 4:pos + 10])
                if marker != 0xC0:
                    problems.append(f"JPEG is not baseline (SOF{marker - 0xC0})")
                if precision != 8 or comps != 3:
                    problems.append(f"JPEG is not 24-bit colour ({comps} x {precision} bit)")
                if (w, h) != (width, height):
                    problems.append(f"JPEG frame is {w}x{h}")
                return problems
            pos += 2 + length
        return ["JPEG has no frame header"]
    if fmt == "BMP":
        if data[:2] != b"BM" or len(data) < 54:
            return ["not a BMP file"]
        offset, dib = struct.unpack("<II", data[10:18])
        w, h, planes, bpp, compression = struct.unpack("<iiHHI", data[18:34])
        if dib != 40 or offset != 54:
            problems.append(f"BMP is not the classic 54-byte header (info header {dib}, data at {offset})")
        if bpp != 24 or compression != 0:
            problems.append(f"BMP is not uncompressed 24-bit ({bpp} bit, compression {compression})")
        if (w, abs(h)) != (width, height):
            problems.append(f"BMP header says {w}x{abs(h)}")
        elif not problems and len(data) < offset + ((w * 3 + 3) // 4 * 4) * abs(h):
            problems.append("BMP pixel data is cut short")
        return problems
    if fmt == "GIF":
        if data[:6] not in (b"GIF87a", b"GIF89a"):
            return ["not a GIF file"]
        w, h = struct.unpack("<HH", data[6:10])
        if (w, h) != (width, height):
            problems.append(f"GIF screen is {w}x{h}")
        images = gif_images(data)
        if images != 1:
            problems.append(f"GIF holds {images} images instead of one")
        return problems
    if fmt == "ICO":
        reserved, kind, count = struct.unpack("<HHH", data[:6])
        if reserved != 0 or kind != 1 or count < 1:
            return ["not an ICO file"]
        if count != 1:
            problems.append(f"ICO holds {count} images instead of one")
        for i in range(count):
            w, h, _, _, _, bpp, size, offset = struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
            if data[offset:offset + 8] == b"\x89PNG\r\n\x1a\n":
                problems.append("ICO holds a PNG image instead of a bitmap")
            elif struct.unpack("<I", data[offset:offset + 4])[0] != 40:
                problems.append("ICO image is not a BITMAPINFOHEADER bitmap")
            if (w or 256, h or 256) != (width, height):
                problems.append(f"ICO entry {i} is {w or 256}x{h or 256}")
        return problems
    raise AssertionError(fmt)


IDENTIFY_NAMES = {"JPEG": {"JPEG"}, "GIF": {"GIF"}, "BMP": {"BMP", "BMP3"}, "ICO": {"ICO"}}


def verify(row: Row, path: Path) -> list[str]:
    if not path.exists():
        return ["missing"]
    try:
        frames = run([IDENTIFY, "-format", "%m %w %h\n", str(path)]).decode().split("\n")
    except RenderError as exc:
        return [f"identify cannot read it: {exc}"]
    frames = [f.split() for f in frames if f.strip()]
    problems = []
    if len(frames) != 1:
        problems.append(f"{len(frames)} frames instead of one")
    for magick, w, h in frames:
        if magick not in IDENTIFY_NAMES[row.format]:
            problems.append(f"identify says {magick}, not {row.format}")
        if (int(w), int(h)) != (row.width, row.height):
            problems.append(f"identify says {w}x{h}, not {row.width}x{row.height}")
    problems += check_bytes(row.format, path.read_bytes(), row.width, row.height)
    return problems


# -------------------------------------------------------------------- lock


def digest(*parts: bytes) -> str:
    h = hashlib.sha256()
    for part in parts:
        h.update(len(part).to_bytes(8, "little"))
        h.update(part)
    return h.hexdigest()[:16]


GENERATOR = digest(Path(__file__).read_bytes())


def row_text(row: Row) -> str:
    """What a row says about its picture, whatever its spacing, its line or its manifest (the subject is for
    people, not for the generator)."""
    options = " ".join(name if value is True else f"{name}={value!r}" for name, value in sorted(row.options.items()))
    return "\t".join([row.output, row.format, str(row.width), str(row.height), shlex.join(row.recipe), row.ground,
                      options])


def drawn_from(recipe: list[str]) -> list[Path]:
    """The files of the repository that a recipe draws from: one of our SVGs and the emoji it composes, or the
    copy of an emoji or a clip-art drawing. Letters draw from the row alone."""
    kind = recipe[0]
    if kind == "cut":
        return drawn_from(recipe[2:])
    if kind == "emoji":
        return [emoji_copy(recipe[1], recipe[2])]
    if kind == "clipart":
        return [SOURCES / "openclipart" / recipe[1]]
    if kind == "svg":
        path = REPO / recipe[1]
        files = [path]
        if path.exists():
            for m in SVG_PLACEHOLDER.finditer(path.read_text(encoding="utf-8")):
                words = m.group(2).split()
                if len(words) == 2 and words[0] in ("noto", "twemoji"):
                    files.append(emoji_copy(words[0], words[1]))
        return files
    return []


def inputs_digest(row: Row) -> str:
    parts = []
    for path in drawn_from(row.recipe):
        parts += [path.relative_to(REPO).as_posix().encode(), path.read_bytes() if path.exists() else b"missing"]
    return digest(*parts)


LockEntry = tuple[str, str, str, str]  # row, generator, inputs, picture


def lock_entry(row: Row, picture: bytes) -> LockEntry:
    return digest(row_text(row).encode()), GENERATOR, inputs_digest(row), digest(picture)


def read_lock() -> tuple[dict[str, LockEntry], list[str]]:
    """The lock's entries by output, and what is wrong with its lines (a bad line gives no entry)."""
    entries: dict[str, LockEntry] = {}
    problems: list[str] = []
    if not LOCK.exists():
        return entries, problems
    header_seen = False
    for line_no, line in enumerate(LOCK.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if not header_seen and fields == LOCK_COLUMNS:
            header_seen = True
        elif len(fields) != len(LOCK_COLUMNS) or not all(re.fullmatch(r"[0-9a-f]{16}", f) for f in fields[1:]):
            problems.append(f"{LOCK.name} line {line_no} is not an entry of generate.py")
        elif fields[0] in entries:
            problems.append(f"{LOCK.name} line {line_no}: {fields[0]} is there twice")
        else:
            entries[fields[0]] = tuple(fields[1:])
    return entries, problems


def write_lock(entries: dict[str, LockEntry]) -> None:
    lines = [LOCK_HEAD + "\t".join(LOCK_COLUMNS)]
    lines += ["\t".join((output,) + entries[output]) for output in sorted(entries)]
    write_if_changed(LOCK, ("\n".join(lines) + "\n").encode("utf-8"))


def lock_problems(row: Row, entry: LockEntry | None, picture: bytes) -> list[str]:
    """Why a committed picture is not the one generate.py made from its row as it stands; empty when it is."""
    if entry is None:
        return ["generate.py never made it (not in the lock)"]
    row_digest, generator, inputs, made = lock_entry(row, picture)
    problems = []
    if row_digest != entry[0]:
        problems.append("its manifest row changed since it was made")
    if inputs != entry[2]:
        names = ", ".join(p.relative_to(REPO).as_posix() for p in drawn_from(row.recipe))
        problems.append(f"a file it draws from changed since it was made ({names})")
    if made != entry[3]:
        problems.append("its bytes are not the ones generate.py wrote (edited or replaced by hand?)")
    if generator != entry[1] and not problems:
        problems.append("generate.py changed since it was made")
    return problems


def check(rows: list[Row], whole_manifest: bool) -> int:
    """Every picture against the lock and its own headers, without drawing anything."""
    entries, failures = read_lock()
    generator_only = 0
    for row in rows:
        path = REPO / row.output
        if not path.exists():
            failures.append(f"{row.where()}: missing")
            continue
        picture = path.read_bytes()
        problems = check_bytes(row.format, picture, row.width, row.height)
        if problems:
            failures.append(f"{row.where()}: {'; '.join(problems)}")
        problems = lock_problems(row, entries.get(row.output), picture)
        if problems == ["generate.py changed since it was made"]:
            generator_only += 1
        elif problems:
            failures.append(f"{row.output}: {'; '.join(problems)}: run python3 tools/pictures/generate.py "
                            f"{shlex.quote(row.output)}")
    if whole_manifest:
        outputs = {row.output for row in rows}
        failures += [f"{LOCK.name}: no row makes {output} any more: run python3 tools/pictures/generate.py"
                     for output in sorted(entries) if output not in outputs]
    if generator_only:
        failures.append(f"generate.py changed since {generator_only} of the pictures were made: "
                        "run python3 tools/pictures/generate.py")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} problems with the pictures of {len(rows)} rows", file=sys.stderr)
        return 1
    print(f"{len(rows)} pictures as generate.py made them from their rows, each of its format and size")
    return 0


# ------------------------------------------------------------ render check

PIXEL_STEP = 32  # a channel that moves further than this is a visible change, not anti-aliasing


def rgba(renderer: Renderer, fmt: str, picture: bytes) -> bytes:
    path = renderer.temp(FORMATS[fmt][0])
    path.write_bytes(picture)
    return run([CONVERT, f"{fmt}:{path}[0]", "-depth", "8", "RGBA:-"])


def changed_share(before: bytes, after: bytes) -> float:
    """The share of pixels of which a channel moved further than PIXEL_STEP (RGBA bytes of one size; pixels
    transparent in both count as equal)."""
    changed = 0
    for i in range(0, len(before), 4):
        a, b = before[i:i + 4], after[i:i + 4]
        if a != b and (a[3] or b[3]) and max(abs(x - y) for x, y in zip(a, b)) > PIXEL_STEP:
            changed += 1
    return changed / max(1, len(before) // 4)


def render_check(rows: list[Row], renderer: Renderer, tolerance: float) -> int:
    """Draws every row again with the tools at hand and compares pixels with the committed picture."""
    failures = 0
    for row in rows:
        path = REPO / row.output
        try:
            made = renderer.make(row)
            committed = path.read_bytes()
            if committed == made:
                share = 0.0
            else:
                before, after = rgba(renderer, row.format, committed), rgba(renderer, row.format, made)
                share = changed_share(before, after) if len(before) == len(after) else 1.0
        except (RenderError, OSError) as exc:
            print(f"FAILED {row.where()}: {exc}", file=sys.stderr)
            failures += 1
            continue
        if share * 100 > tolerance:
            print(f"differs   {row.output}: {share:.2%} of its pixels changed", file=sys.stderr)
            failures += 1
        elif share:
            print(f"near      {row.output}: {share:.2%} of its pixels changed")
    if failures:
        print(f"{failures} of {len(rows)} pictures differ from what the tools here draw", file=sys.stderr)
        return 1
    print(f"{len(rows)} pictures within {tolerance:g} % of what the tools here draw")
    return 0


# -------------------------------------------------------------------- main


def selected(rows: list[Row], filters: list[str]) -> list[Row]:
    if not filters:
        return rows
    chosen = []
    for row in rows:
        for f in filters:
            if (fnmatch.fnmatchcase(row.output, f) if any(c in f for c in "*?[") else f in row.output):
                chosen.append(row)
                break
    return chosen


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description="Makes the pictures of tools/pictures/manifest.tsv.")
    parser.add_argument("filters", nargs="*", help="only rows whose output matches (glob or substring)")
    modes = parser.add_mutually_exclusive_group()
    modes.add_argument("--verify-only", action="store_true", help="check the existing files, make nothing")
    modes.add_argument("--check", action="store_true",
                       help="check every picture against the lock and its own headers, drawing nothing; "
                            "needs no tools")
    modes.add_argument("--render-check", action="store_true",
                       help="draw every picture again and compare its pixels with the committed file; write nothing")
    parser.add_argument("--tolerance", type=float, default=1.0, metavar="PERCENT",
                        help="--render-check: the share of pixels that may change visibly (default 1)")
    parser.add_argument("--root", type=Path, help=argparse.SUPPRESS)
    args = parser.parse_args(argv)
    if args.root:
        use_root(args.root)

    needed = [] if args.check else [IDENTIFY] if args.verify_only else [CONVERT, IDENTIFY, "rsvg-convert"]
    for tool in needed:
        if shutil.which(tool) is None:
            print(f"{tool} is missing: run tools/pictures/install-tools.sh", file=sys.stderr)
            return 2

    try:
        all_rows = read_manifests()
    except ManifestError as exc:
        print(exc, file=sys.stderr)
        return 2
    rows = selected(all_rows, args.filters)
    if args.filters and not rows:
        print(f"no manifest row matches {' '.join(args.filters)}", file=sys.stderr)
        return 2
    if args.check:
        return check(rows, not args.filters)

    # Same result whatever the machine's core count.
    os.environ["MAGICK_THREAD_LIMIT"] = "1"
    failures = 0
    entries, lock_errors = read_lock()
    with tempfile.TemporaryDirectory(prefix="pictures-") as tmp:
        renderer = Renderer(Path(tmp), REPO)
        if args.render_check:
            return render_check(rows, renderer, args.tolerance)
        for row in rows:
            target = REPO / row.output
            if not args.verify_only:
                try:
                    made = renderer.make(row)
                    changed = write_if_changed(target, made)
                except RenderError as exc:
                    print(f"FAILED {row.where()}: {exc}", file=sys.stderr)
                    failures += 1
                    continue
                state = "made" if changed else "unchanged"
            else:
                state = "checked"
            problems = verify(row, target)
            if problems:
                print(f"FAILED {row.where()}: {'; '.join(problems)}", file=sys.stderr)
                failures += 1
                continue
            print(f"{state:9} {row.output} {row.format} {row.width}x{row.height}")
            if not args.verify_only:
                entries[row.output] = lock_entry(row, made)
    if not args.verify_only:
        # Pictures that failed keep their old entry, which no longer matches; rows that went lose theirs.
        outputs = {row.output for row in all_rows}
        write_lock({output: entry for output, entry in entries.items() if output in outputs})
        for error in lock_errors:
            print(f"note: {error}: dropped", file=sys.stderr)
    if not args.filters and not args.verify_only and not failures and SOURCES.is_dir():
        for path in sorted(SOURCES.rglob("*")):
            if path.is_file() and path not in used_sources:
                print(f"note: no row uses {path.relative_to(REPO)}: delete it", file=sys.stderr)
    if failures:
        print(f"{failures} of {len(rows)} pictures FAILED", file=sys.stderr)
        return 1
    print(f"{len(rows)} pictures ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
