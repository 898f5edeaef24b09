# SPDX-License-Identifier: GPL-2.0-or-later
"""The level data of the memory boards: each board's cards, pictures, face sizes, timer periods, colours and
buttons, and the chains of levels they form. BOARDS holds them all, in the order their designs are written.
"""

from __future__ import annotations

import unicodedata

from .board import Picture, chain, gif, jpeg
from .layouts import (BLUE, COLUMNS_16, COLUMNS_20, COLUMNS_24, LIGHT_BLUE, LIGHT_CYAN, LIGHT_GREEN, LIGHT_ORANGE,
                      LIGHT_PINK, LIGHT_RED, LIGHT_YELLOW, ORCHID, ROWS_16, SIX_KEYS, VOWELS, five_pairs, four_pairs,
                      large_board, six_pairs, three_pairs)

# ---------------------------------------------------------------- pictures that several boards show


def nfc(text: str) -> str:
    return unicodedata.normalize("NFC", text)


ELEPHANT_WAGON = gif("ElefanteCarro.gif", 149, 149)
BOAT = gif("Velero.gif", 150, 150)
LION = gif("Leon.gif", 150, 150)
CAT = gif("Gato.gif", 150, 152)
RABBIT = gif("Conejo.gif", 156, 156)
COW = gif("Vaca.gif", 153, 153)
HORSE = gif("Caballo.gif", 156, 156)
PUPPY = gif("Cachorro.gif", 160, 159)
ROOSTER = gif("Gallo.gif", 150, 149)
MONKEY = gif("Mono.gif", 150, 155)
PRANCING_HORSE = gif("CaballoTrotando.gif", 150, 152)
LONG_HAIRED_DOG = gif("PerroPeludo.gif", 150, 155)
STRAWBERRIES = gif("Frutillas.gif", 109, 113)
LORRY = jpeg("Camion.jpg", 150, 149)
BALLOON = jpeg("Globo.jpg", 149, 150)
TRACTOR = jpeg("Tractor.jpg", 149, 150)


def letter(name: str) -> Picture:
    return gif(f"Letra{name}.gif", 147, 151)


def fruit(name: str, height: int = 113) -> Picture:
    return gif(f"{name}.gif", 109, height)


def numeral(name: str, size: tuple[int, int] = (108, 112)) -> Picture:
    return gif(f"{name}.gif", *size)


PINA = nfc("Piña")
GRAPES = fruit("Uvas")
PEAR = fruit("Pera")
BLACKBERRIES = fruit("Moras")
WATERMELON = fruit("Sandia", 115)
RAM = gif("Carnero.gif", 153, 153)


# ---------------------------------------------------------------- three pairs

ANIMALS = ("Loro", "Pajaro", "Perro")
ANIMAL_TABS = "Loro1 Pajaro1 Loro2 Perro2 Perro1 Pajaro2 CmdVolver CmdSalir CmdAvanzar CmdRetroceder"
ANIMAL_TURN_BACK = "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2"


THREE_PAIRS = [
    three_pairs(
        "MemoriceAnimales1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Loro2 Pajaro1 Perro2", "Perro1 Loro1 Pajaro2"),
        pictures={"Loro": gif("Leon.gif", 150, 150), "Pajaro": jpeg("Ardilla.jpg", 150, 150),
                  "Perro": gif("Elefante.gif", 110, 110)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1680, 2880), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=False, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesI1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_RED,
        rows=("Loro1 Pajaro1 Loro2", "Perro1 Pajaro2 Perro2"),
        pictures={"Loro1": gif("Loro1.gif", 200, 200), "Loro2": gif("Loro2.gif", 200, 200),
                  "Pajaro": gif("Pajaro.gif", 150, 150), "Perro": jpeg("Perro.jpg", 200, 200)},
        unstretched=("Loro", "Perro"),
        message=(1680, 2280), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesII1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Perro2 Pajaro1 Loro2", "Pajaro2 Loro1 Perro1"),
        pictures={"Loro": gif("Gato.gif", 150, 150), "Pajaro": gif("PerroPeludo.gif", 150, 155),
                  "Perro": gif("CabezaLeon.gif", 150, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1680, 2520), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceAnimalesIII1al3", "Memorice Animales 1 al 3", ANIMALS, LIGHT_GREEN,
        rows=("Loro2 Pajaro1 Perro2", "Pajaro2 Perro1 Loro1"),
        pictures={"Loro": gif("Conejo.gif", 156, 156), "Pajaro": gif("Cachorro.gif", 160, 159),
                  "Perro": gif("Caballo.gif", 156, 156)},
        face_sizes={"Loro2": (2985, 3000), "Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2760), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceFrutas1al3", "Memorice Frutas 1 al 3", ANIMALS, LIGHT_CYAN,
        rows=("Loro2 Pajaro1 Perro2", "Loro1 Pajaro2 Perro1"),
        pictures={"Loro": gif("Manzana.gif", 150, 150), "Pajaro": gif("Platanos.gif", 150, 150),
                  "Perro": gif("Uvas.gif", 150, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2640), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceNumeros1al3", "Memorice Números 1 al 3", ("Uno", "Dos", "Tres"), LIGHT_RED,
        rows=("Dos1 Tres1 Uno1", "Tres2 Uno2 Dos2"),
        pictures={"Uno": gif("Uno.gif", 200, 200), "Dos": gif("Dos.gif", 200, 200),
                  "Tres": gif("Tres.gif", 87, 98)},
        unstretched=("Uno", "Dos"), timers=(1000, 1000),
        message=(1680, 2520),
        tab_order="Dos1 Tres1 Uno1 Dos2 Tres2 Uno2 CmdVolver CmdSalir CmdAvanzar CmdRetroceder",
        turn_back="Tres1 Tres2 Uno1 Uno2 Dos1 Dos2",
        previous=True, next_button="shown"),
    three_pairs(
        "MemoriceTransportes1al3", "Memorice Transportes 1 al 3", ANIMALS, LIGHT_PINK,
        rows=("Pajaro1 Loro1 Perro2", "Perro1 Loro2 Pajaro2"),
        pictures={"Loro": jpeg("Tractor.jpg", 149, 150), "Pajaro": jpeg("Avion.jpg", 150, 150),
                  "Perro": jpeg("Carreta.jpg", 149, 150)},
        face_sizes={"Pajaro1": 3015, "Pajaro2": 3015, "Perro2": 3015},
        message=(1800, 2520), tab_order=ANIMAL_TABS, turn_back=ANIMAL_TURN_BACK, previous=True, next_button="shown"),
    three_pairs(
        "MemoriceVocales1al3", "Memorice Vocales 1 al 3", ("A", "E", "I"), LIGHT_CYAN,
        rows=("E2 I1 A2", "I2 A1 E1"),
        pictures={"A": gif("LetraA.gif", 147, 151), "E": gif("LetraE.gif", 147, 151),
                  "I": gif("LetraI.gif", 147, 151)},
        face_sizes={"E2": 3015, "I1": 3015, "I2": 3015},
        message=(1680, 2760), label1=(1200, 9120), counter=(3120, 9120),
        tab_order="A1 I1 A2 E2 E1 I2 CmdVolver CmdSalir CmdAvanzar CmdCambiarMinus CmdRetroceder",
        turn_back="I1 I2 A1 A2 E1 E2",
        previous=True, next_button="hidden",
        letter_case=[("A", (1440, 360), (960, 6000), gif("LetraAMin.gif", 147, 151)),
                     ("E", (4920, 240), (4320, 6000), gif("LetraEMin.gif", 147, 151)),
                     ("I", (8400, 240), (7440, 6000), gif("LetraIMin.gif", 147, 151))]),
]


# ---------------------------------------------------------------- four, five and six pairs

VEHICLES = ("Auto", "Camion", "Helicoptero", "Tractor")

FOUR_PAIRS = [
    four_pairs(
        "MemoriceAnimales1al4", "Memorice Animales 1 al 4", 9795, LIGHT_RED, VEHICLES,
        ("Tractor1 Helicoptero1 Camion1", "Auto1 . Helicoptero2", "Tractor2 Auto2 Camion2"),
        {"Auto": BOAT, "Camion": jpeg("Hipopotamo.jpg", 150, 158), "Helicoptero": LION, "Tractor": ELEPHANT_WAGON},
        centre=jpeg("Elefante.jpg", 150, 150), previous=False, face_sizes={"Auto2": 2295, "Camion2": 2295},
        label1=(2040, 405), counter=(3960, 555)),
    four_pairs(
        "MemoriceAnimalesI1al4", "Memorice Animales 1 al 4", 9765, LIGHT_PINK, VEHICLES,
        ("Auto1 Helicoptero1 Camion1", "Tractor1 . Helicoptero2", "Camion2 Auto2 Tractor2"),
        {"Auto": CAT, "Camion": RABBIT, "Helicoptero": COW, "Tractor": HORSE},
        centre=PUPPY, face_sizes={"Auto2": 2295, "Camion2": 2295}, counter=(3960, 555)),
    four_pairs(
        "MemoriceAnimalesII1al4", "Memorice Animales 1 al 4", 9765, LIGHT_CYAN, VEHICLES,
        ("Helicoptero1 Auto1 Camion1", "Tractor1 . Auto2", "Helicoptero2 Camion2 Tractor2"),
        {"Auto": ROOSTER, "Camion": MONKEY, "Helicoptero": PRANCING_HORSE, "Tractor": LONG_HAIRED_DOG},
        centre=gif("CabezaLeon.gif", 150, 150), face=2295, face_sizes={"Helicoptero2": 2300}),
    four_pairs(
        "MemoriceAnimalesIII1al4", "Memorice Animales 1 al 4", 9765, LIGHT_YELLOW, VEHICLES,
        ("Tractor2 Camion2 Helicoptero1", "Tractor1 . Auto2", "Helicoptero2 Auto1 Camion1"),
        {"Auto": PUPPY, "Camion": RABBIT, "Helicoptero": CAT, "Tractor": HORSE},
        centre=COW, face=2295),
    four_pairs(
        "MemoriceFrutas1al4", "Memorice Frutas 1 al 4", 9780, LIGHT_ORANGE, VEHICLES,
        ("Helicoptero1 Camion2 Tractor2", "Tractor1 . Auto2", "Camion1 Auto1 Helicoptero2"),
        {"Auto": gif("Manzana.gif", 109, 113), "Camion": STRAWBERRIES, "Helicoptero": gif("Naranja.gif", 109, 113),
         "Tractor": gif("Cerezas.gif", 109, 113)},
        centre=gif("Platanos.gif", 109, 113), face_sizes={"Auto2": 2295, "Camion2": 2295}),
    four_pairs(
        "MemoriceNumeros1al4", "Memorice Números 1 al 4", 9810, LIGHT_GREEN, ("Uno", "Dos", "Tres", "Cuatro"),
        ("Tres1 Dos1 Uno1", "Cuatro1 . Tres2", "Dos2 Uno2 Cuatro2"),
        {"Uno": gif("Uno.gif", 108, 112), "Dos": gif("Dos.gif", 108, 112), "Tres": gif("Tres.gif", 108, 112),
         "Cuatro": gif("Cuatro.gif", 108, 112)},
        centre=PUPPY, face_sizes={"Uno2": 2295, "Dos2": 2295}, timers=(1000, 1000), last_pair=None,
        message_top=1560),
    four_pairs(
        "MemoriceTransportes1al4", "Memorice Transportes 1 al 4", 9795, BLUE, VEHICLES,
        ("Auto2 Camion2 Helicoptero1", "Tractor1 . Tractor2", "Camion1 Helicoptero2 Auto1"),
        {"Auto": jpeg("Avion.jpg", 150, 150), "Camion": BALLOON, "Helicoptero": TRACTOR,
         "Tractor": jpeg("Helicoptero.jpg", 150, 150)},
        centre=LORRY, face=2295, timers=(500, 1000), last_pair=(500, 800)),
    four_pairs(
        "MemoriceVocales1al4", "Memorice Vocales 1 al 4", 9795, LIGHT_RED, ("A", "E", "I", "O"),
        ("I2 O2 E2", "A1 . O1", "I1 A2 E1"),
        {key: letter(f"{key}Min") for key in "AEIO"},
        centre=jpeg("Nina.jpg", 120, 159), next_button="hidden",
        face_sizes={"E2": 2295, "O2": 2295}, unstretched=("I2",),
        label1=(1320, 375), counter=(3240, 495),
        letter_case=[("A", (120, 5640), (0, 1800), letter("A")), ("E", (2760, 5640), (2640, 1800), letter("E")),
                     ("I", (5640, 5640), (5880, 1800), letter("I")), ("O", (9360, 5640), (9240, 1920), letter("O"))]),
]


FIVE_PAIRS = [
    five_pairs(
        "MemoriceAnimales1al5", "Memorice Animales 1 al 5", 0x0080FF80,
        ("A1 I1 E1 A2", "E2 . . U2", "U1 O2 I2 O1"),
        {"A": gif("Elefante.gif", 150, 150), "E": gif("Ardilla.gif", 150, 150), "I": BOAT, "O": ELEPHANT_WAGON,
         "U": LION},
        message=(1440, 3480), previous=False, face=2300,
        face_sizes={"A2": 2295, "I2": 2295, "O1": 2295, "U1": 2295}, switch_left=5640),
    five_pairs(
        "MemoriceAnimalesI1al5", "Memorice Animales 1 al 5", LIGHT_ORANGE,
        ("I1 A1 E1 O1", "E2 . . U2", "O2 U1 I2 A2"),
        {"A": RABBIT, "E": COW, "I": PUPPY, "O": HORSE, "U": CAT},
        message=(1440, 3480), face_sizes={"E1": 2300, "E2": 2300, "U2": 2300}),
    five_pairs(
        "MemoriceAnimalesII1al5", "Memorice Animales 1 al 5", 0x0080C0FF,
        ("O1 A1 E1 I1", "U2 . . E2", "O2 I2 U1 A2"),
        {"A": PRANCING_HORSE, "E": gif("GatoPlato.gif", 150, 150), "I": LONG_HAIRED_DOG, "O": ROOSTER,
         "U": MONKEY},
        message=(1440, 3360)),
    five_pairs(
        "MemoriceAnimalesIII1al5", "Memorice Animales 1 al 5", LIGHT_YELLOW,
        ("O1 E1 A1 I1", "E2 . . U2", "O2 U1 I2 A2"),
        {"A": CAT, "E": RABBIT, "I": PUPPY, "O": COW, "U": HORSE},
        message=(1440, 3360), back=LIGHT_PINK),
    five_pairs(
        "MemoriceFrutas1al5", "Memorice Frutas 1 al 5", ORCHID,
        ("U2 A1 I1 E1", "O1 . . A2", "O2 I2 U1 E2"),
        {"A": gif("Sandia.gif", 109, 115), "E": STRAWBERRIES, "I": gif("Kiwi.gif", 109, 113),
         "O": gif("Pina.gif", 109, 113), "U": gif("Durazno.gif", 109, 113)},
        message=(1440, 3360)),
    five_pairs(
        "MemoriceNumeros1al5", "Memorice Números 1 al 5", 0x008080FF,
        ("O2 A1 U1 E1", "O1 . . E2", "U2 I2 I1 A2"),
        {"A": gif("Cinco.gif", 150, 150), "E": gif("Uno.gif", 150, 150), "I": gif("Cuatro.gif", 150, 150),
         "O": gif("Tres.gif", 150, 150), "U": gif("Dos.gif", 150, 150)},
        message=(1440, 3120)),
    five_pairs(
        "MemoriceTransportes1al5", "Memorice Transportes 1 al 5", 0x00FF0000,
        ("U2 A1 E1 I1", "A2 . . U1", "O2 I2 E2 O1"),
        {"A": LORRY, "E": jpeg("Auto.jpg", 149, 150), "I": jpeg("Carreta.jpg", 149, 150), "O": BALLOON,
         "U": TRACTOR},
        message=(1440, 3480)),
    five_pairs(
        "MemoriceVocales1al5", "Memorice Vocales 1 al 5", ORCHID,
        ("U1 I1 E1 O1", "E2 . . U2", "A1 O2 A2 I2"),
        {key: letter(key) for key in VOWELS},
        message=(1320, 3960), next_button="hidden", face=2300, face_sizes={"U1": 2295},
        letter_case={key: letter(f"{key}Min") for key in VOWELS}),
]



EIGHT_KEYS = SIX_KEYS + ("Sandia", "Uva")
NUMBERS = ("Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez")
FRUITS = tuple(nfc(k) for k in ("Frutilla", "Uva", "Manzana", "Mora", "Naranja", "Pera", "Guinda", "Piña", "Platano",
                                "Sandia", "Durazno", "Kiwi"))

SIX_PAIRS = [
    six_pairs(
        "MemoriceAnimales1al6", "Memorice Animales 1 al 6", LIGHT_ORANGE,
        ("Auto1 Helicoptero1 Camion1 Carreta1", "Tractor1 Auto2 Helicoptero2 Tractor2",
         "Avion2 Avion1 Carreta2 Camion2"),
        {"Auto": jpeg("Hipopotamo.jpg", 150, 158), "Camion": jpeg("ElefanteCarro.jpg", 149, 149),
         "Helicoptero": jpeg("Ardilla.jpg", 150, 150), "Tractor": jpeg("Leon.jpg", 150, 150),
         "Avion": jpeg("Velero.jpg", 150, 150), "Carreta": jpeg("Elefante.jpg", 150, 150)},
        message=(1320, 3240), previous=False,
        faces={"Auto1": (240, 1200, 2240, 2260), "Auto2": (3000, 3840, 2310, 2295),
               "Camion1": (5760, 1200, 2310, 2295), "Camion2": (8520, 6480, 2310, 2295),
               "Helicoptero1": (3000, 1200, 2280, 2280), "Helicoptero2": (5760, 3840, 2310, 2310),
               "Tractor1": (240, 3840, 2310, 2325), "Tractor2": (8520, 3840, 2295, 2310),
               "Avion1": (3000, 6480, 2310, 2235), "Carreta1": (8520, 1180, 2310, 2325),
               "Carreta2": (5760, 6480, 2295, 2310)},
        unstretched=("Avion2",)),
    six_pairs(
        "MemoriceAnimalesI1al6", "Memorice Animales 1 al 6", LIGHT_PINK,
        ("Helicoptero2 Camion2 Avion1 Carreta1", "Avion2 Tractor1 Carreta2 Auto2",
         "Auto1 Helicoptero1 Camion1 Tractor2"),
        {"Auto": COW, "Camion": RABBIT, "Helicoptero": RAM, "Tractor": CAT, "Avion": HORSE, "Carreta": PUPPY},
        message=(1440, 2280)),
    six_pairs(
        "MemoriceAnimalesII1al6", "Memorice Animales 1 al 6", LIGHT_GREEN,
        ("Auto1 Helicoptero1 Camion1 Tractor2", "Helicoptero2 Camion2 Avion1 Carreta1",
         "Avion2 Tractor1 Carreta2 Auto2"),
        {"Auto": ROOSTER, "Camion": PRANCING_HORSE, "Helicoptero": gif("CabezaLeon.gif", 150, 150),
         "Tractor": gif("GatoPlato.gif", 150, 150), "Avion": LONG_HAIRED_DOG, "Carreta": MONKEY},
        message=(1560, 3480), face=2300,
        faces={"Camion2": (3000, 3840, 2310, 2295), "Avion1": (5760, 3840, 2310, 2235),
               "Carreta1": (8520, 3825, 2300, 2300)}),
    six_pairs(
        "MemoriceAnimalesIII1al6", "Memorice Animales 1 al 6", 0x0080C0FF,
        ("Auto1 Camion1 Helicoptero1 Tractor2", "Avion2 Tractor1 Carreta2 Auto2",
         "Helicoptero2 Camion2 Avion1 Carreta1"),
        {"Auto": PUPPY, "Camion": RABBIT, "Helicoptero": RAM, "Tractor": COW, "Avion": CAT, "Carreta": HORSE},
        message=(1440, 2880), face_sizes={"Auto1": 2300, "Tractor2": 2300}),
    six_pairs(
        "MemoriceFrutas1al6", "Memorice Frutas 1 al 6", 0x008080FF,
        ("Auto1 Camion1 Avion1 Carreta1", "Carreta2 Auto2 Avion2 Tractor1",
         "Helicoptero2 Camion2 Helicoptero1 Tractor2"),
        {"Auto": STRAWBERRIES, "Camion": fruit("Kiwi"), "Helicoptero": fruit("Durazno"), "Tractor": fruit("Manzana"),
         "Avion": fruit("Cerezas"), "Carreta": fruit("Platanos")},
        message=(1440, 3000), face_sizes={"Auto1": 2300}),
    six_pairs(
        "MemoriceNumeros1al6", "Memorice Números 1 al 6", LIGHT_CYAN,
        ("Cuatro1 Dos1 Seis1 Cuatro2", "Cinco1 Tres1 Dos2 Seis2", "Cinco2 Uno1 Tres2 Uno2"),
        {key: numeral(key, (150, 150)) for key in NUMBERS[:6]},
        keys=NUMBERS[:6], message=(1440, 2640), height=9720, timers=(1000, 1000),
        face_sizes={"Cuatro1": 2300}, unstretched=tuple(f"{k}{n}" for k in NUMBERS[:6] for n in (1, 2)
                                                       if f"{k}{n}" != "Cuatro1")),
    six_pairs(
        "MemoriceTransportes1al6", "Memorice Transportes 1 al 6", LIGHT_YELLOW,
        ("Auto1 Helicoptero1 Camion1 Helicoptero2", "Tractor1 Avion1 Carreta1 Tractor2",
         "Camion2 Auto2 Carreta2 Avion2"),
        {"Auto": jpeg("Auto.jpg", 149, 150), "Camion": LORRY, "Helicoptero": jpeg("Helicoptero.jpg", 150, 150),
         "Tractor": TRACTOR, "Avion": jpeg("Avion.jpg", 150, 150), "Carreta": jpeg("Carreta.jpg", 149, 150)},
        message=(1440, 2760), next_button="hidden", height=9720, timers=(1000, 1000),
        face_sizes={"Auto1": (2240, 2260)}, unstretched=tuple(f"{k}{n}" for k in SIX_KEYS for n in (1, 2)
                                                             if f"{k}{n}" != "Auto1")),
]


# ---------------------------------------------------------------- 16, 20 and 24 cards

SWAPPED = {c: (800, 600) for c in (21, 22, 23, 24)}  # the "Durazno" and "Kiwi" cards of the 24-card boards


def numbered(keys: tuple[str, ...], numerals: tuple[str, ...]) -> dict[str, Picture]:
    return {key: numeral(name) for key, name in zip(keys, numerals)}


LARGE = [
    large_board(
        "MemoriceAnimales1al8", "Memorice Animales 1 al 8", EIGHT_KEYS,
        ("Auto1 Helicoptero1 Avion2 Sandia1", "Helicoptero2 Uva1 Tractor1 Camion2",
         "Camion1 Auto2 Carreta2 Avion1", "Sandia2 Tractor2 Carreta1 Uva2"),
        COLUMNS_16, ROWS_16, LIGHT_ORANGE,
        {"Auto": gif("Hipopotamo.gif", 110, 110), "Camion": jpeg("Perro.jpg", 150, 150),
         "Helicoptero": gif("Ardilla.gif", 98, 98), "Tractor": gif("Elefante.gif", 110, 110),
         "Avion": gif("Leon.gif", 105, 105), "Carreta": gif("Pajaro.gif", 150, 150), "Sandia": BOAT,
         "Uva": ELEPHANT_WAGON},
        message=(1560, 3000, 7335, 2175), previous=False, next_button="shown", cover=(1700, 1700), stretch=True,
        face=(1700, 1700)),
    large_board(
        "MemoriceFrutas1al8", "Memorice Frutas 1 al 8", EIGHT_KEYS,
        ("Auto1 Helicoptero1 Avion2 Sandia1", "Tractor1 Camion2 Helicoptero2 Uva1",
         "Camion1 Auto2 Carreta2 Avion1", "Carreta1 Uva2 Sandia2 Tractor2"),
        COLUMNS_16, ROWS_16, LIGHT_PINK,
        {"Auto": fruit("Cerezas"), "Camion": fruit("Naranja"), "Helicoptero": fruit("Manzana"),
         "Tractor": fruit("Pina"), "Avion": fruit("Platanos"), "Carreta": PEAR, "Sandia": WATERMELON, "Uva": GRAPES},
        message=(1560, 3600, 7335, 2175), previous=True, next_button="shown", face_at={"Carreta1": (1320, 7305)}),
    large_board(
        "MemoriceNumeros1al8", "Memorice Números 1 al 8", NUMBERS[:8],
        ("Tres1 Dos1 Seis1 Cinco1", "Seis2 Uno1 Ocho1 Tres2", "Cuatro1 Cinco2 Dos2 Ocho2",
         "Siete1 Cuatro2 Siete2 Uno2"),
        COLUMNS_16, ROWS_16, LIGHT_RED, numbered(NUMBERS[:8], NUMBERS[:8]),
        message=(1560, 3000, 7335, 2175), previous=True, next_button="hidden", face_at={"Siete1": (1320, 7305)}),
    large_board(
        "MemoriceFrutas1al10", "Memorice Frutas 1 al 10", FRUITS[:10],
        ("Frutilla1 Uva1 Manzana1 Mora1 Frutilla2", f"Naranja1 Pera1 Guinda1 {PINA}1 Manzana2",
         "Platano1 Sandia1 Naranja2 Mora2 Platano2", f"Pera2 {PINA}2 Uva2 Guinda2 Sandia2"),
        COLUMNS_20, ROWS_16, LIGHT_ORANGE,
        {"Frutilla": STRAWBERRIES, "Uva": GRAPES, "Manzana": fruit("Manzana"), "Mora": BLACKBERRIES,
         "Naranja": fruit("Naranja"), "Pera": PEAR, "Guinda": fruit("Cerezas"), PINA: fruit("Pina"),
         "Platano": fruit("Platanos"), "Sandia": WATERMELON},
        message=(1920, 3600, 7335, 2175), previous=False, next_button="shown", next_caption="Avanzar al Siguiente"),
    large_board(
        "MemoriceNumeros1al10", "Memorice Números 1 al 10", NUMBERS,
        ("Cuatro1 Diez1 Cinco1 Dos1 Diez2", "Nueve1 Uno1 Cuatro2 Siete1 Tres1",
         "Seis1 Ocho1 Cinco2 Uno2 Nueve2", "Seis2 Dos2 Tres2 Siete2 Ocho2"),
        COLUMNS_20, ROWS_16, LIGHT_PINK, {**numbered(NUMBERS, NUMBERS), "Uno": numeral("UnoRaya")},
        message=(1680, 3600, 7815, 2175), previous=True, next_button=None, timers=(1000, 1000)),
    large_board(
        "MemoriceFrutas1al12", "Memorice Frutas 1 al 12", FRUITS,
        ("Platano2 Uva1 Manzana1 Mora1 Frutilla2", "Naranja1 Pera1 Guinda1 Uva2 Durazno2",
         "Kiwi2 Sandia1 . Mora2 Frutilla1", f"Pera2 Durazno1 {PINA}1 Guinda2 Platano1",
         f"Naranja2 {PINA}2 Manzana2 Kiwi1 Sandia2"),
        COLUMNS_24, (1200, 3080, 4960, 6840, 8720), LIGHT_ORANGE,
        {"Frutilla": STRAWBERRIES, "Uva": GRAPES, "Manzana": fruit("Manzana"), "Mora": BLACKBERRIES,
         "Naranja": fruit("Naranja"), "Pera": PEAR, "Guinda": fruit("Cerezas"), PINA: fruit("Pina"),
         "Platano": fruit("Platanos"), "Sandia": WATERMELON, "Durazno": fruit("Durazno"), "Kiwi": fruit("Kiwi")},
        message=(2160, 2640, 7335, 2175), previous=False, next_button="shown", next_caption="Avanzar al Siguiente",
        periods=SWAPPED),
    large_board(
        "MemoriceNumeros1al12", "Memorice Números 1 al 12", FRUITS,
        ("Uva1 Platano2 Mora1 Manzana1 Frutilla2", "Pera1 Naranja1 Guinda1 Uva2 Durazno2",
         "Kiwi2 Sandia1 . Mora2 Frutilla1", f"Guinda2 Platano1 Pera2 Durazno1 {PINA}1",
         f"Manzana2 Kiwi1 Sandia2 Naranja2 {PINA}2"),
        COLUMNS_24, (1180, 3060, 4960, 6840, 8720), LIGHT_ORANGE,
        numbered(FRUITS, ("Ocho", "Diez", "Nueve", "Siete", "UnoRaya", "Dos", "Once", "Doce", "Cuatro", "Cinco",
                          "Tres", "Seis")),
        message=(1080, 2640, 9615, 2175), previous=True, next_button=None, stretch=True, periods=SWAPPED,
        face_sizes={"Sandia2": (1695, 1785)}, unstretched=("Uva1",),
        face_at={**{f"{k}": (left, 1200) for k, left in (("Uva1", 1200), ("Platano2", 3120), ("Mora1", 5040),
                                                        ("Manzana1", 6960), ("Frutilla2", 8880))},
                 **{f"{k}": (left, 3080) for k, left in (("Guinda1", 5040), ("Uva2", 6960), ("Durazno2", 8880))},
                 "Pera1": (1200, 3075), "Naranja1": (3120, 3075),
                 **{f"{k}": (left, 8715) for k, left in (("Manzana2", 1200), ("Kiwi1", 3120), ("Sandia2", 5040),
                                                        ("Naranja2", 6960), (f"{PINA}2", 8880))}},
        client_height=10605),
]


chain(*THREE_PAIRS)
chain(*FOUR_PAIRS)
chain(*FIVE_PAIRS)
chain(*SIX_PAIRS)
chain(*LARGE[:3])
chain(*LARGE[3:5])
chain(*LARGE[5:])
BOARDS = THREE_PAIRS + FOUR_PAIRS + FIVE_PAIRS + SIX_PAIRS + LARGE
