# SPDX-License-Identifier: GPL-2.0-or-later
"""How the pictures the memory boards show are made: the rows of tools/pictures/manifests/memory.tsv.

SUBJECTS is the catalogue: each picture that boards show, by a key of its own (the name of our drawing, what an
emoji or a text shows), with its file name, recipe, ground, options and subject text as most boards show it.
BOARD_PICTURES lists, board by board in the order of the manifest, the subjects each board shows and only what that
board changes: another ground, pad or file name, or words of its own. The format and size of a picture are the
ones the board's design gives it (board.shown_pictures).
"""

from __future__ import annotations

from dataclasses import dataclass, replace

from formwriter import DataError, picture_row

from .board import Board, shown_pictures

ART = "tools/pictures/art/memory"
PALE_YELLOW = "#FFFFC0"
FRAME = "border=#000000:3"  # the black frame of a framed subject


@dataclass(frozen=True)
class Subject:
    """A picture as the catalogue makes it (columns: tools/pictures/README.md)."""
    file: str        # in the board's folder
    recipe: str
    ground: str
    pad: int | None  # the pad= option, first of the options; None: none
    options: str     # the other options
    text: str        # the subject column; "{ground}" stands for the ground's name (GROUND_NAMES)
    framed: bool = False  # a black frame round the picture, said at the end of the subject text

    def row_options(self) -> str:
        options = ([f"pad={self.pad}"] if self.pad is not None else []) + ([self.options] if self.options else [])
        return " ".join(options + ([FRAME] if self.framed else []))

    def subject(self) -> str | None:
        """The subject column, or None where the text names a ground that GROUND_NAMES lacks."""
        text = self.text + (", con marco negro" if self.framed else "")
        if "{ground}" not in text:
            return text
        if self.ground not in GROUND_NAMES:
            return None
        return text.replace("{ground}", GROUND_NAMES[self.ground])


# The grounds' names in the subject texts.
GROUND_NAMES = {
    "#00A86B": "verde esmeralda",
    "#00FF00": "verde brillante",
    "#00FFFF": "cian",
    "#2E9E3E": "verde",
    "#3CB043": "verde",
    "#4080FF": "azul",
    "#40C040": "verde",
    "#40E040": "verde brillante",
    "#6B8E23": "verde oliva",
    "#800080": "morado",
    "#8040C0": "morado",
    "#808000": "verde oliva",
    "#80C8FF": "celeste cielo",
    "#87CEEB": "celeste cielo",
    "#A0EBC0": "verde menta",
    "#A8D8FF": "celeste",
    "#A8F0A0": "verde claro",
    "#B8A8F0": "azul violeta",
    "#C0E8FF": "celeste",
    "#C0FFFF": "celeste claro",
    "#C8C8C8": "gris",
    "#C8E8FF": "celeste pálido",
    "#E0C8FF": "lavanda",
    "#E0D0FF": "lavanda",
    "#F0DCB4": "beige",
    "#FF00FF": "magenta",
    "#FF4FA3": "rosado intenso",
    "#FF9900": "naranja",
    "#FFB0D0": "rosado",
    "#FFB860": "naranja claro",
    "#FFD0E0": "rosado pálido",
    "#FFE400": "amarillo",
    "#FFF080": "amarillo",
    "#FFFFC0": "amarillo pálido",
    "#FFFFE0": "un amarillo más claro",
    "#FFFFFF": "blanco",
}


def drawn(name: str, file: str, ground: str, pad: int | None, text: str, options: str = "",
          framed: bool = False) -> tuple[str, Subject]:
    """One of our drawings, tools/pictures/art/memory/<name>.svg, keyed by its name."""
    return name, Subject(file, f"svg {ART}/{name}.svg", ground, pad, options, text, framed)


def emoji(key: str, code: str, file: str, ground: str, pad: int, text: str,
          framed: bool = False) -> tuple[str, Subject]:
    """A Noto emoji, keyed by what it shows."""
    return key, Subject(file, f"emoji noto {code}", ground, pad, "", text, framed)


def numeral(number: str, file: str, colour: str, words: str) -> tuple[str, Subject]:
    """A numeral in its colour (words: the colour's name) on pale yellow, keyed by the number."""
    return number, Subject(file, f"text {number}", PALE_YELLOW, 12, f"color={colour}",
                           f"El número {number} {words}, sobre {{ground}}")


def letter(capital: str, ground: str, colour: str, words: str) -> list[tuple[str, Subject]]:
    """A vowel's capital and small letter, one colour (words: its name, feminine) on one ground, keyed by the letter."""
    small = capital.lower()
    return [(capital, Subject(f"Letra{capital}.gif", f"text {capital}", ground, None, f"size=120 color={colour}",
                              f"La {capital} mayúscula {words}, sobre {{ground}}")),
            (small, Subject(f"Letra{capital}Min.gif", f"text {small}", ground, None, f"size=120 color={colour}",
                            f"La {small} minúscula {words}, sobre {{ground}}"))]


SUBJECTS = dict([
    # animals
    drawn("lion-whole", "Leon.gif", "#FF00FF", 4, "Un león entero, sobre {ground}"),
    drawn("squirrel-magenta-tail", "Ardilla.jpg", "#FFFFC0", 6, "Una ardilla con la cola magenta, sobre {ground}"),
    emoji("elephant", "1F418", "Elefante.gif", "#C0FFFF", 6, "Un elefante gris, sobre {ground}"),
    drawn("parrot-flying", "Loro1.gif", "#FFFFC0", 4, "Un loro verde volando, sobre {ground}"),
    drawn("parrot-flying-shaded", "Loro2.gif", "#FFFFC0", 4,
          "El mismo loro, con leves diferencias de tono en unos mil píxeles"),
    drawn("bird-purple-green", "Pajaro.gif", "#00FFFF", 5, "Un pájaro de alas moradas y cabeza verde, sobre {ground}"),
    drawn("dog-blue-collar", "Perro.jpg", "#FFFFC0", 8, "Un perro café con collar azul, sobre {ground}"),
    drawn("cat-bowl", "GatoPlato.gif", "#C0FFFF", 4,
          "Un gato naranja a rayas comiendo de un plato rojo, sobre {ground}"),
    drawn("dog-long-haired", "PerroPeludo.gif", "#FFFFC0", 4,
          "Un perro café rojizo de pelo largo, sentado y visto de frente, sobre {ground}"),
    emoji("lion-head", "1F981", "CabezaLeon.gif", "#808000", 8, "La cabeza de un león, sobre {ground}"),
    emoji("rabbit", "1F407", "Conejo.gif", "#2E9E3E", 10, "Un conejo sobre {ground}", framed=True),
    drawn("puppy-spotted", "Cachorro.gif", "#800080", 10,
          "Un cachorro blanco sentado, con grandes manchas negras y contorno negro grueso, sobre {ground}",
          framed=True),
    emoji("horse", "1F40E", "Caballo.gif", "#87CEEB", 10, "Un caballo sobre {ground}", framed=True),
    drawn("boat-smiling", "Velero.gif", "#E0D0FF", 6,
          "Un velero sonriente de casco naranja y vela rosada sobre las olas, sobre {ground}"),
    drawn("hippo-purple", "Hipopotamo.jpg", "#3CB043", 8,
          "Un hipopótamo morado que ríe con la boca rosada muy abierta, con contorno negro, sobre {ground}"),
    drawn("elephant-wagon", "ElefanteCarro.gif", "#FFFFC0", 4,
          "Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un tambor "
          "rosado con la trompa, sobre un carrito verde de ruedas naranjas, sobre {ground}"),
    drawn("cat-seated", "Gato.gif", "#A8F0A0", 10,
          "Un gato naranja sentado, con rayas más oscuras y contorno negro grueso, sobre {ground}", framed=True),
    drawn("rabbit-brown", "Conejo.gif", "#2E9E3E", 10,
          "Un conejo café agazapado, de orejas rosadas y cola blanca, con contorno negro grueso, sobre {ground}",
          framed=True),
    drawn("cow-olive-patches", "Vaca.gif", "#FFE400", 10,
          "Una vaca blanca con manchas café oliva, cuernos y ubre rosada, con contorno negro grueso, sobre {ground}",
          framed=True),
    drawn("pony-brown", "Caballo.gif", "#87CEEB", 10,
          "Un caballo café de crin y cola rojo oscuro y hocico rosado, con contorno negro grueso, sobre {ground}",
          framed=True),
    drawn("rooster-red", "Gallo.gif", "#F0DCB4", 6,
          "Un gallo rojo y naranja de perfil, de cresta roja y cola de plumas rojas y blancas, sobre {ground}"),
    drawn("monkey-branch", "Mono.gif", "#8040C0", 8,
          "Un mono de pelaje naranja colgado de ambos brazos de una rama con hojas, sobre {ground}", framed=True),
    drawn("horse-prancing", "CaballoTrotando.gif", "#C8C8C8", 6,
          "Un caballo café claro de crin oscura y cola negra y blanca, con una pata delantera alzada, sobre {ground}"),
    drawn("lion-head-orange", "CabezaLeon.gif", "#808000", 8,
          "La cabeza de un león vista de frente, de melena naranja y rojo oscuro, sobre {ground}"),
    drawn("lion-olive-mane", "Leon.jpg", "#C0E8FF", 4,
          "Un león naranja de melena oliva oscura y penacho amarillo en la cola, con contorno negro grueso, sobre "
          "{ground}"),
    drawn("elephant-grey-green", "Elefante.jpg", "#C0FFFF", 6,
          "Un elefante gris verdoso de colmillos blancos, de pie, con contorno negro grueso, sobre {ground}"),
    drawn("ram-blue", "Carnero.gif", "#00A86B", 10,
          "Un carnero de cara blanca, cuernos cafés enroscados y lana azul rizada, con contorno negro grueso, sobre "
          "{ground}",
          framed=True),
    drawn("elephant-olive", "Elefante.gif", "#C0FFFF", 5, "Un elefante verde oliva, sobre {ground}"),
    drawn("bird-flying", "Pajaro.gif", "#A8D8FF", 5,
          "Un pájaro volando, de cabeza verde, alas moradas y pecho rosado, sobre {ground}"),
    # fruits
    drawn("apple-highlight", "Manzana.gif", "#C0FFFF", 6, "Una manzana roja con un brillo amarillo, sobre {ground}"),
    drawn("bananas-bunch-soft", "Platanos.gif", "#FF9900", 5, "Un racimo de plátanos amarillos, sobre {ground}"),
    emoji("grapes", "1F347", "Uvas.gif", "#FF00FF", 8, "Un racimo de uvas moradas con una hoja verde, sobre {ground}"),
    drawn("apple-outlined", "Manzana.gif", "#C0FFFF", 6,
          "Una manzana roja con un brillo amarillo y tallo negro, con contorno negro, sobre {ground}"),
    drawn("strawberries-outlined", "Frutillas.gif", "#00FFFF", 4,
          "Dos frutillas rojas con hojas verdes, lado a lado, con contorno negro, sobre {ground}"),
    drawn("orange-outlined", "Naranja.gif", "#FFB0D0", 6,
          "Una naranja con su cáliz y hojas verdes, con contorno negro, sobre {ground}"),
    drawn("cherries-outlined", "Cerezas.gif", "#40C040", 6,
          "Dos cerezas rojas de tallos negros unidos, con contorno negro, sobre {ground}"),
    drawn("bananas-four-outlined", "Platanos.gif", "#FF9900", 5,
          "Un racimo de cuatro plátanos amarillos con contorno negro, sobre {ground}"),
    drawn("watermelon-whole-slice", "Sandia.gif", "#FFFFC0", 4,
          "Una sandía entera detrás de una tajada roja con pepas negras, sobre {ground}"),
    drawn("strawberries-two", "Frutillas.gif", "#00FFFF", 4, "Dos frutillas rojas con hojas verdes, sobre {ground}"),
    drawn("kiwi-whole-half", "Kiwi.gif", "#FFD0E0", 6, "Un kiwi entero y una mitad de pulpa verde, sobre {ground}"),
    emoji("pineapple", "1F34D", "Pina.gif", "#80C8FF", 5, "Una piña con su corona verde, sobre {ground}"),
    drawn("peach-whole-half", "Durazno.gif", "#40E040", 6,
          "Un durazno entero y una mitad con su cuesco, sobre {ground}"),
    emoji("cherries", "1F352", "Cerezas.gif", "#40E040", 6, "Dos cerezas rojas de tallos unidos, sobre {ground}"),
    emoji("orange", "1F34A", "Naranja.gif", "#FF4FA3", 6, "Una naranja con hojas verdes, sobre {ground}"),
    drawn("pineapple-brown", "Pina.gif", "#80C8FF", 5, "Una piña café con hojas verdes, sobre {ground}"),
    emoji("pear", "1F350", "Pera.gif", "#4080FF", 6, "Una pera verde, sobre {ground}"),
    drawn("grapes-pale", "Uvas.gif", "#FF00FF", 6, "Un racimo de uvas lila pálido con una hoja verde, sobre {ground}"),
    drawn("blackberries", "Moras.gif", "#E0C8FF", 5, "Dos moras moradas con hojas verdes, sobre {ground}"),
    drawn("bananas-three-soft", "Platanos.gif", "#FF9900", 5, "Un racimo de tres plátanos amarillos, sobre {ground}"),
    # numbers
    numeral("1", "Uno.gif", "#000080", "azul oscuro"),
    numeral("2", "Dos.gif", "#008000", "verde"),
    numeral("3", "Tres.gif", "#FF00FF", "magenta"),
    numeral("4", "Cuatro.gif", "#3399FF", "celeste"),
    numeral("5", "Cinco.gif", "#8B4513", "café"),
    numeral("6", "Seis.gif", "#E00000", "rojo"),
    numeral("7", "Siete.gif", "#FF8000", "naranja"),
    numeral("8", "Ocho.gif", "#8000C0", "violeta"),
    numeral("9", "Nueve.gif", "#0040FF", "azul"),
    numeral("10", "Diez.gif", "#000080", "azul oscuro"),
    numeral("11", "Once.gif", "#000080", "azul oscuro"),
    numeral("12", "Doce.gif", "#000080", "azul oscuro"),
    drawn("numeral-underlined", "UnoRaya.gif", "#FFFFC0", None,
          "El número 1 azul marino sobre {ground}, con una raya negra fina al pie"),
    # transport
    drawn("tractor-card", "Tractor.jpg", "#FFFFFF", None,
          "Un tractor naranja con cabina, sobre una tarjeta blanca con un brillo rosado", options="stretch"),
    drawn("aeroplane-sky", "Avion.jpg", "#2F7FE0", None, "Un avión de pasajeros morado y blanco en un cielo azul",
          options="stretch"),
    drawn("horse-cart", "Carreta.jpg", "#5DBB46", None,
          "Un caballo café tirando una carreta de madera de dos ruedas, sobre pasto verde amarillento",
          options="stretch"),
    drawn("hot-air-balloon", "Globo.jpg", "#3A8EE8", None,
          "Un globo aerostático a rayas verdes y amarillas con su canasto, en el cielo", options="stretch"),
    drawn("tractor-pink-violet", "Tractor.jpg", "#FFFFFF", None,
          "Un tractor agrícola naranja de grandes ruedas traseras negras, sobre un fondo que pasa de rosado a violeta",
          options="stretch"),
    drawn("helicopter-red", "Helicoptero.jpg", "#C8E8FF", 8, "Un helicóptero rojo de rotor borroso, sobre {ground}"),
    drawn("lorry", "Camion.jpg", "#FFFFFF", None,
          "Un camión de cabina roja y caja larga verde claro, sobre celeste pálido", options="stretch"),
    drawn("car-teal", "Auto.jpg", "#D8F0E8", None,
          "Un auto pequeño azul verdoso oscuro con los focos encendidos, sobre un fondo que pasa de morado a verde",
          options="stretch"),
    # vowels, and the girl of the four vowels
    *letter("A", "#FFFFC0", "#FF00FF", "magenta"),
    *letter("E", "#FF00FF", "#0000FF", "azul"),
    *letter("I", "#E0C8FF", "#FFFF00", "amarilla"),
    *letter("O", "#00FF00", "#FF1493", "rosada"),
    *letter("U", "#C0FFFF", "#FF0000", "roja"),
    ("girl", Subject("Nina.jpg", "svg tools/pictures/art/girl.svg", "#FFFFFF", 3, "quality=92",
                     "Una niña sonriente de trenzas oscuras atadas con cintas rojas, polera naranja y pantalón azul, "
                     "sobre {ground}")),
])


def changed(key: str, **changes) -> tuple[str, dict]:
    """A subject as one board shows it: the catalogue's, with these fields of Subject changed."""
    return key, changes


# Board by board, in the order of the manifest, under a title for each group of boards: the subjects it shows.
BOARD_PICTURES = [
    "Memory, animals, three pairs",
    ("MemoriceAnimales1al3", [
        "lion-whole", "squirrel-magenta-tail", changed("elephant", pad=5, text="Un elefante, sobre {ground}")]),
    ("MemoriceAnimalesI1al3", ["parrot-flying", "parrot-flying-shaded", "bird-purple-green", "dog-blue-collar"]),
    ("MemoriceAnimalesII1al3", [
        changed("cat-bowl", file="Gato.gif"),
        changed("dog-long-haired", text="Un perro café de pelo largo, sentado, sobre {ground}"),
        "lion-head"]),
    ("MemoriceAnimalesIII1al3", [
        "rabbit", changed("puppy-spotted", text="Un cachorro manchado blanco y negro sobre {ground}"), "horse"]),
    "Memory, fruits, numbers, transport and vowels, three pairs",
    ("MemoriceFrutas1al3", [changed("apple-highlight", pad=8), changed("bananas-bunch-soft", pad=6), "grapes"]),
    ("MemoriceNumeros1al3", [changed("1", pad=24), changed("2", pad=24), changed("3", pad=8)]),
    ("MemoriceTransportes1al3", ["tractor-card", "aeroplane-sky", "horse-cart"]),
    ("MemoriceVocales1al3", ["A", "E", "I", "a", "e", "i"]),
    "Memory, four pairs (the centre picture of each board is ImgAvion1)",
    ("MemoriceAnimales1al4", [
        "boat-smiling", "hippo-purple", "lion-whole", "elephant-wagon", changed("elephant", file="Elefante.jpg")]),
    ("MemoriceAnimalesI1al4", ["cat-seated", "rabbit-brown", "cow-olive-patches", "pony-brown", "puppy-spotted"]),
    ("MemoriceAnimalesII1al4", [
        "rooster-red", "monkey-branch", "horse-prancing", "dog-long-haired", "lion-head-orange"]),
    ("MemoriceAnimalesIII1al4", ["puppy-spotted", "rabbit-brown", "cat-seated", "pony-brown", "cow-olive-patches"]),
    ("MemoriceFrutas1al4", [
        "apple-outlined", "strawberries-outlined", "orange-outlined", "cherries-outlined", "bananas-four-outlined"]),
    ("MemoriceNumeros1al4", ["1", "2", "3", "4", "puppy-spotted"]),
    ("MemoriceTransportes1al4", [
        "aeroplane-sky", "hot-air-balloon", "tractor-pink-violet", "helicopter-red", "lorry"]),
    ("MemoriceVocales1al4", ["A", "E", "I", "O", "a", "e", "i", "o", "girl"]),
    "Memory, five pairs",
    ("MemoriceAnimales1al5", [
        "elephant",
        changed("squirrel-magenta-tail", file="Ardilla.gif",
                text="Una ardilla naranja de orejas moradas y cola magenta, sobre {ground}"),
        "boat-smiling", "elephant-wagon",
        changed("lion-whole", text="Un león naranja de melena café, sobre {ground}")]),
    ("MemoriceAnimalesI1al5", ["rabbit-brown", "cow-olive-patches", "puppy-spotted", "pony-brown", "cat-seated"]),
    ("MemoriceAnimalesII1al5", ["horse-prancing", "cat-bowl", "dog-long-haired", "rooster-red", "monkey-branch"]),
    ("MemoriceAnimalesIII1al5", ["cat-seated", "rabbit-brown", "puppy-spotted", "cow-olive-patches", "pony-brown"]),
    ("MemoriceFrutas1al5", [
        "watermelon-whole-slice", "strawberries-two", "kiwi-whole-half", "pineapple", "peach-whole-half"]),
    ("MemoriceNumeros1al5", [
        changed("5", pad=16),
        changed("1", pad=16, text="El número 1 azul marino, sobre {ground}"),
        changed("4", pad=16, options="color=#0066FF", text="El número 4 azul brillante, sobre {ground}"),
        changed("3", pad=16), changed("2", pad=16)]),
    ("MemoriceTransportes1al5", ["lorry", "car-teal", "horse-cart", "hot-air-balloon", "tractor-card"]),
    ("MemoriceVocales1al5", ["A", "a", "E", "e", "I", "i", "O", "o", "U", "u"]),
    "Memory, six pairs",
    ("MemoriceAnimales1al6", [
        changed("hippo-purple", ground="#6B8E23",
                text="Un hipopótamo morado de pie que ríe con la boca rosada muy abierta, con contorno negro grueso, "
                     "sobre {ground}"),
        changed("elephant-wagon", file="ElefanteCarro.jpg", ground="#FFF080",
                text="Un elefante gris de juguete con gorro verde y manta café con una estrella azul, que sostiene un "
                     "tambor rosado con la trompa, sobre un carrito con ruedas, con contorno negro grueso, sobre "
                     "{ground}"),
        changed("squirrel-magenta-tail", ground="#FFF080",
                text="Una ardilla naranja erguida sobre las patas traseras, de orejas moradas y gran cola magenta, con "
                     "contorno negro grueso, sobre {ground}"),
        "lion-olive-mane",
        changed("boat-smiling", file="Velero.jpg", ground="#B8A8F0",
                text="Un velero sonriente de casco naranja, vela rosada y banderín amarillo sobre una ola azul, con "
                     "un animalito amarillo asomado a la ventana de su cabina, sobre {ground}"),
        "elephant-grey-green"]),
    ("MemoriceAnimalesI1al6", [
        "cow-olive-patches", "rabbit-brown", "ram-blue", "cat-seated", "pony-brown", "puppy-spotted"]),
    ("MemoriceAnimalesIII1al6", [
        "cow-olive-patches", "rabbit-brown", "ram-blue", "cat-seated", "pony-brown", "puppy-spotted"]),
    ("MemoriceAnimalesII1al6", [
        "rooster-red", "horse-prancing", "lion-head-orange", "cat-bowl", "dog-long-haired", "monkey-branch"]),
    ("MemoriceFrutas1al6", [
        "strawberries-two", "kiwi-whole-half", "peach-whole-half", "apple-highlight",
        changed("cherries", ground="#40C040"), "bananas-bunch-soft"]),
    ("MemoriceNumeros1al6", [changed(n, pad=16) for n in ("1", "2", "3", "4", "5", "6")]),
    ("MemoriceTransportes1al6", [
        "car-teal", "lorry", "helicopter-red", "tractor-pink-violet", "aeroplane-sky", "horse-cart"]),
    "Memory, eight, ten and twelve pairs",
    ("MemoriceAnimales1al8", [
        changed("hippo-purple", file="Hipopotamo.gif", ground="#FFFFC0", pad=5,
                text="Un hipopótamo morado con la boca abierta, sobre {ground}"),
        changed("dog-blue-collar", pad=6),
        changed("squirrel-magenta-tail", file="Ardilla.gif", ground="#F0DCB4", pad=4,
                text="Una ardilla naranja de orejas moradas y cola rosada, sobre {ground}"),
        "elephant-olive",
        changed("lion-whole", ground="#FFB0D0", pad=3, text="Un león naranja de melena café, sobre {ground}"),
        "bird-flying", "boat-smiling", "elephant-wagon"]),
    ("MemoriceFrutas1al8", [
        "cherries", "orange", "apple-highlight", "pineapple-brown", "bananas-bunch-soft", "pear",
        "watermelon-whole-slice", "grapes-pale"]),
    ("MemoriceFrutas1al10", [
        "strawberries-two", "grapes-pale", "apple-highlight", "blackberries", "orange", "pear", "cherries", "pineapple",
        "bananas-three-soft", "watermelon-whole-slice"]),
    ("MemoriceFrutas1al12", [
        "strawberries-two", "grapes-pale", "apple-highlight", "blackberries", "orange", "pear",
        changed("cherries", ground="#A0EBC0"), "pineapple", changed("bananas-bunch-soft", ground="#FFB860"),
        "watermelon-whole-slice", "peach-whole-half", "kiwi-whole-half"]),
    ("MemoriceNumeros1al8", ["1", "2", "3", "4", "5", "6", "7", "8"]),
    ("MemoriceNumeros1al10", [
        changed("numeral-underlined", ground="#FFFFE0"), "2", "3", "4", "5", "6", "7", "8", "9", "10"]),
    ("MemoriceNumeros1al12", ["8", "10", "9", "7", "numeral-underlined", "2", "11", "12", "4", "5", "3", "6"]),
]

MANIFEST_NOTES = ("Both cards of a pair show the same file; on MemoriceAnimalesI1al3 the two parrot cards carry two",
                  "copies that differ only by a faint shade over a small patch.")


def manifest_rows(boards: list[Board]) -> list[str]:
    """The manifest's rows: every picture of BOARD_PICTURES, each once, and every picture a board shows."""
    shown = {board.window: shown_pictures(board) for board in boards}
    rows, made, used, faults = [], set(), set(), []
    for item in BOARD_PICTURES:
        if isinstance(item, str):
            rows += ["", f"# {item}"]
            continue
        window, entries = item
        for entry in entries:
            key, changes = (entry, {}) if isinstance(entry, str) else entry
            if key not in SUBJECTS:
                faults.append(f"{window}: {key} is not a subject of the catalogue")
                continue
            used.add(key)
            s = replace(SUBJECTS[key], **changes)
            if s.file not in shown.get(window, {}):
                faults.append(f"{window}: {s.file} has a picture row, and the board shows no such picture")
                continue
            if (window, s.file) in made:
                faults.append(f"{window}: {s.file} has two picture rows")
            made.add((window, s.file))
            subject = s.subject()
            if subject is None:
                faults.append(f"{window}: {s.file} is on the ground {s.ground}, which has no name in GROUND_NAMES")
                continue
            fmt, width, height = shown[window][s.file]
            rows.append(picture_row(f"designs/{window}/{s.file}", fmt, width, height, s.recipe, s.ground,
                                    s.row_options(), subject))
    faults += [f"{window}: {file} is shown and has no picture row" for window, files in shown.items()
               for file in files if (window, file) not in made]
    faults += [f"{key}: a subject of the catalogue that no board shows" for key in SUBJECTS if key not in used]
    if faults:
        raise DataError(*faults)
    return rows
