// SPDX-License-Identifier: GPL-2.0-or-later
// The ways into the games: the game menu of the main window, the picture buttons, and the level chains.
#include "app/Application.h"
#include "shell/GameButtons.h"
#include "shell/GameMenu.h"
#include "shell/MenuProyecto.h"
#include "tests/support/Fixture.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace testing_support;

namespace {

enum Kind { Item, Submenu, Separator };

struct MenuRow {
    const char* name;
    const char* caption;
    Kind kind;
    const char* parent;
    const char* target;
    const char* title;
};

// The whole game menu, in menu order.
const MenuRow kTree[] = {
    {"MnuSonidoAnimales", "Sonidos de Animales", Item, "MnuContenido", "SonidoAnimales", "Sonidos de Animales - "},
    {"MnuSonidoAnimalesAudicion", "Identificar Animales por Audición", Item, "MnuContenido", "SonidoAnimalesporAudicion", "Sonidos de Animales por Audición- "},
    {"Sep01", "-", Separator, "MnuContenido", "", ""},
    {"MnuGlobosColores", "Pinchar Globos de Colores", Item, "MnuContenido", "GlobosConSonidoColores", "Pinchar Globos de Colores - "},
    {"Sep02", "-", Separator, "MnuContenido", "", ""},
    {"MnuPintarCamion", "Pintar Camión", Item, "MnuContenido", "PintaCamion", "Pinta el Camión - "},
    {"MnuPintarRobot", "Pintar Robot", Item, "MnuContenido", "PintaRobot", "Pinta el Robot - "},
    {"Sep03", "-", Separator, "MnuContenido", "", ""},
    {"MnuOpuestos", "Unir Opuestos", Submenu, "MnuContenido", "", ""},
    {"MnuOpuestosI", "Unir Opuestos I", Item, "MnuOpuestos", "UnirOpuestos1", "Unir los Opuestos I - "},
    {"MnuOpuestosII", "Unir Opuestos II", Item, "MnuOpuestos", "UnirOpuestos2", "Unir los Opuestos II - "},
    {"MnuOpuestosIII", "Unir Opuestos III", Item, "MnuOpuestos", "UnirOpuestos3", "Unir los Opuestos III - "},
    {"Sep04", "-", Separator, "MnuContenido", "", ""},
    {"MnuUnirPalabrasImagenes", "Unir Palabras con Imágenes", Item, "MnuContenido", "UnirElementos", "Unir Palabras con  Imagenes - "},
    {"MnuUnirPalabrasColores", "Unir Palabras con Colores", Item, "MnuContenido", "UnirColores", "Unir Palabras con Colores - "},
    {"Sep05", "-", Separator, "MnuContenido", "", ""},
    {"MnuImagenSonido", "Imagen Según Sonido", Submenu, "MnuContenido", "", ""},
    {"MnuImagenSonidoI", "Elegir Imagen Según Sonido I", Item, "MnuImagenSonido", "ImagenSegunSonido", "Elegir Imagen según Sonido I - "},
    {"MnuImagenSonidoII", "Elegir Imagen Según Sonido II", Item, "MnuImagenSonido", "ImagenSegunSonido2", "Elegir Imagen según Sonido II - "},
    {"MnuImagenSonidoIII", "Elegir Imagen Según Sonido III", Item, "MnuImagenSonido", "ImagenSegunSonido3", "Elegir Imagen según Sonido III - "},
    {"Sep06", "-", Separator, "MnuContenido", "", ""},
    {"MnuFormasTamañosColores", "Formas, Tamaños y Colores", Item, "MnuContenido", "Figuras", "Formas, Tamaños y Colores - "},
    {"Sep07", "-", Separator, "MnuContenido", "", ""},
    {"MnuBuscarDiferencias", "Buscar Diferencias", Submenu, "MnuContenido", "", ""},
    {"MnuDiferenciasI", "Buscar Diferencias I", Item, "MnuBuscarDiferencias", "BuscarDiferenciasI", "Buscar las Diferencias I - "},
    {"MnuDiferenciasII", "Buscar Diferencias II", Item, "MnuBuscarDiferencias", "BuscarDiferenciasII", "Buscar las Diferencias II - "},
    {"MnuDiferenciasIII", "Buscar Diferencias III", Item, "MnuBuscarDiferencias", "BuscarDiferenciasIII", "Buscar las Diferencias III - "},
    {"MnuDiferenciasIV", "Buscar Diferencias IV", Item, "MnuBuscarDiferencias", "BuscarDiferenciasIV", "Buscar las Diferencias IV - "},
    {"Sep08", "-", Separator, "MnuContenido", "", ""},
    {"MnuMemorice", "Memorice", Submenu, "MnuContenido", "", ""},
    {"MnuMemorice6P", "Memorice (6 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceAnimales6P", "Memorice Animales  I (6 Piezas)", Item, "MnuMemorice6P", "MemoriceAnimales1al3", "Memorice Animales 1 al 3 - "},
    {"MnuMemoriceAnimalesI6P", "Memorice Animales II (6 Piezas)", Item, "MnuMemorice6P", "MemoriceAnimalesI1al3", "Memorice Animales 1 al 3 - "},
    {"MnuMemoriceAnimalesII6P", "Memorice Animales III (6 Piezas)", Item, "MnuMemorice6P", "MemoriceAnimalesII1al3", "Memorice Animales 1 al 3 - "},
    {"MnuMemoriceAnimalesIII6P", "Memorice Animales IV (6 Piezas)", Item, "MnuMemorice6P", "MemoriceAnimalesIII1al3", "Memorice Animales 1 al 3 - "},
    {"MnuMemoriceFrutas6P", "Memorice Frutas (6 Piezas)", Item, "MnuMemorice6P", "MemoriceFrutas1al3", "Memorice Frutas 1 al 3 - "},
    {"MnuMemoriceNumeros6P", "Memorice Números (6 Piezas)", Item, "MnuMemorice6P", "MemoriceNumeros1al3", "Memorice Números 1 al 3 - "},
    {"MnuMemoriceTransportes6P", "Memorice Transportes (6 Piezas)", Item, "MnuMemorice6P", "MemoriceTransportes1al3", "Memorice Transportes 1 al 3 - "},
    {"MnuMemoriceVocales6P", "Memorice Vocales (6 Piezas)", Item, "MnuMemorice6P", "MemoriceVocales1al3", "Memorice Vocales 1 al 3 - "},
    {"MnuMemorice8P", "Memorice (8 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceAnimales8P", "Memorice Animales I (8 Piezas)", Item, "MnuMemorice8P", "MemoriceAnimales1al4", "Memorice Animales 1 al 4 - "},
    {"MnuMemoriceAnimalesI8P", "Memorice Animales II (8 Piezas)", Item, "MnuMemorice8P", "MemoriceAnimalesI1al4", "Memorice Animales 1 al 4 - "},
    {"MnuMemoriceAnimalesII8P", "Memorice Animales III (8 Piezas)", Item, "MnuMemorice8P", "MemoriceAnimalesII1al4", "Memorice Animales 1 al 4 - "},
    {"MnuMemoriceAnimalesIII8P", "Memorice Animales IV (8 Piezas)", Item, "MnuMemorice8P", "MemoriceAnimalesIII1al4", "Memorice Animales 1 al 4 - "},
    {"MnuMemoriceFrutas8P", "Memorice Frutas (8 Piezas)", Item, "MnuMemorice8P", "MemoriceFrutas1al4", "Memorice Frutas 1 al 4 - "},
    {"MnuMemoriceNumeros8P", "Memorice Números (8 Piezas)", Item, "MnuMemorice8P", "MemoriceNumeros1al4", "Memorice Números 1 al 4 - "},
    {"MnuMemoriceTransportes8P", "Memorice Transportes (8 Piezas)", Item, "MnuMemorice8P", "MemoriceTransportes1al4", "Memorice Transportes 1 al 4 - "},
    {"MnuMemoriceVocales8P", "Memorice Vocales (8 Piezas)", Item, "MnuMemorice8P", "MemoriceVocales1al4", "Memorice Vocales 1 al 4 - "},
    {"MnuMemorice10P", "Memorice (10 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceAnimales10P", "Memorice Animales I (10 Piezas)", Item, "MnuMemorice10P", "MemoriceAnimales1al5", "Memorice Animales 1 al 5 - "},
    {"MnuMemoriceAnimalesI10P", "Memorice Animales II (10 Piezas)", Item, "MnuMemorice10P", "MemoriceAnimalesI1al5", "Memorice Animales 1 al 5 - "},
    {"MnuMemoriceAnimalesII10P", "Memorice Animales III (10 Piezas)", Item, "MnuMemorice10P", "MemoriceAnimalesII1al5", "Memorice Animales 1 al 5 - "},
    {"MnuMemoriceAnimalesIII10P", "Memorice Animales IV (10 Piezas)", Item, "MnuMemorice10P", "MemoriceAnimalesIII1al5", "Memorice Animales 1 al 5 - "},
    {"MnuMemoriceFrutas10P", "Memorice Frutas (10 Piezas)", Item, "MnuMemorice10P", "MemoriceFrutas1al5", "Memorice Frutas 1 al 5 - "},
    {"MnuMemoriceNumeros10P", "Memorice Números (10 Piezas)", Item, "MnuMemorice10P", "MemoriceNumeros1al5", "Memorice Números 1 al 5 - "},
    {"MnuMemoriceTransportes10P", "Memorice Transportes (10 Piezas)", Item, "MnuMemorice10P", "MemoriceTransportes1al5", "Memorice Transportes 1 al 5 - "},
    {"MnuMemoriceVocales10P", "Memorice Vocales (10 Piezas)", Item, "MnuMemorice10P", "MemoriceVocales1al5", "Memorice Vocales 1 al 5 - "},
    {"MnuMemorice12P", "Memorice (12 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceAnimales12P", "Memorice Animales I (12 Piezas)", Item, "MnuMemorice12P", "MemoriceAnimales1al6", "Memorice Animales 1 al 6 - "},
    {"MnuMemoriceAnimalesI12P", "Memorice Animales II (12 Piezas)", Item, "MnuMemorice12P", "MemoriceAnimalesI1al6", "Memorice Animales 1 al 6 - "},
    {"MnuMemoriceAnimalesII12P", "Memorice Animales III (12 Piezas)", Item, "MnuMemorice12P", "MemoriceAnimalesII1al6", "Memorice Animales 1 al 6 - "},
    {"MnuMemoriceAnimalesIII12P", "Memorice Animales IV (12 Piezas)", Item, "MnuMemorice12P", "MemoriceAnimalesIII1al6", "Memorice Animales 1 al 6 - "},
    {"MnuMemoriceFrutas12P", "Memorice Frutas (12 Piezas)", Item, "MnuMemorice12P", "MemoriceFrutas1al6", "Memorice Frutas 1 al 6 - "},
    {"MnuMemoriceNumeros12P", "Memorice Números (12 Piezas)", Item, "MnuMemorice12P", "MemoriceNumeros1al6", "Memorice Números 1 al 6 - "},
    {"MnuMemoriceTransportes12P", "Memorice Transportes (12 Piezas)", Item, "MnuMemorice12P", "MemoriceTransportes1al6", "Memorice Transportes 1 al 6 - "},
    {"MnuMemorice16P", "Memorice (16 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceAnimales16P", "Memorice Animales (16 Piezas)", Item, "MnuMemorice16P", "MemoriceAnimales1al8", "Memorice Animales 1 al 8 - "},
    {"MnuMemoriceFrutas16P", "Memorice Frutas (16 Piezas)", Item, "MnuMemorice16P", "MemoriceFrutas1al8", "Memorice Frutas 1 al 8 - "},
    {"MnuMemoriceNumeros16P", "Memorice Números (16 Piezas)", Item, "MnuMemorice16P", "MemoriceNumeros1al8", "Memorice Números 1 al 8 - "},
    {"MnuMemorice20P", "Memorice (20 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceFrutas20P", "Memorice Frutas (20 Piezas)", Item, "MnuMemorice20P", "MemoriceFrutas1al10", "Memorice Frutas 1 al 10 - "},
    {"MnuMemoriceNumeros20P", "Memorice Números (20 Piezas)", Item, "MnuMemorice20P", "MemoriceNumeros1al10", "Memorice Números 1 al 10 - "},
    {"MnuMemorice24P", "Memorice (24 Piezas)", Submenu, "MnuMemorice", "", ""},
    {"MnuMemoriceFrutas24P", "Memorice Frutas (24 Piezas)", Item, "MnuMemorice24P", "MemoriceFrutas1al12", "Memorice Frutas 1 al 12 - "},
    {"MnuMemoriceNumeros24P", "Memorice Números (24 Piezas)", Item, "MnuMemorice24P", "MemoriceNumeros1al12", "Memorice Números 1 al 12 - "},
    {"Sep09", "-", Separator, "MnuContenido", "", ""},
    {"MnuRompecabezas", "Rompecabezas", Submenu, "MnuContenido", "", ""},
    {"Mnu4Piezas", "4 Piezas", Submenu, "MnuRompecabezas", "", ""},
    {"MnuRompecabezasCaracol4", "Caracol (4P)", Item, "Mnu4Piezas", "RompecabezasCaracol4P", "Rompecabezas Animales (Caracol 4P) - "},
    {"MnuRompecabezasElefante4", "Elefante (4P)", Item, "Mnu4Piezas", "RompecabezasElefante4P", "Rompecabezas Animales (Elefante 4P) - "},
    {"MnuRompecabezasLeon4", "León (4P)", Item, "Mnu4Piezas", "RompecabezasLeon4P", "Rompecabezas Animales (León 4P) - "},
    {"MnuRompecabezasPajaro4", "Pájaro (4P)", Item, "Mnu4Piezas", "RompecabezasPajaro4P", "Rompecabezas Animales (Pájaro 4P) - "},
    {"MnuRompecabezasPerro4", "Perro (4P)", Item, "Mnu4Piezas", "RompecabezasPerro4P", "Rompecabezas Animales (Perro 4P) - "},
    {"Mnu6Piezas", "6 Piezas", Submenu, "MnuRompecabezas", "", ""},
    {"MnuRompecabezasCaracol6", "Caracol (6P)", Item, "Mnu6Piezas", "RompecabezasCaracol6P", "Rompecabezas Animales (Caracol 6P) - "},
    {"MnuRompecabezasElefante6", "Elefante (6P)", Item, "Mnu6Piezas", "RompecabezasElefante6P", "Rompecabezas Animales (Elefante 6P) - "},
    {"MnuRompecabezasLeon6", "León (6P)", Item, "Mnu6Piezas", "RompecabezasLeon6P", "Rompecabezas Animales (León 6P) - "},
    {"MnuRompecabezasPajaro6", "Pájaro (6P)", Item, "Mnu6Piezas", "RompecabezasPajaro6P", "Rompecabezas Animales (Pájaro 6P) - "},
    {"MnuRompecabezasPerro6", "Perro (6P)", Item, "Mnu6Piezas", "RompecabezasPerro6P", "Rompecabezas Animales (Perro 6P) - "},
    {"Mnu9Piezas", "9 Piezas", Submenu, "MnuRompecabezas", "", ""},
    {"MnuRompecabezasCaracol9", "Caracol (9P)", Item, "Mnu9Piezas", "RompecabezasCaracol9P", "Rompecabezas Animales (Caracol 9P) - "},
    {"MnuRompecabezasElefante9", "Elefante (9P)", Item, "Mnu9Piezas", "RompecabezasElefante9P", "Rompecabezas Animales (Elefante 9P) - "},
    {"MnuRompecabezasLeon9", "León (9P)", Item, "Mnu9Piezas", "RompecabezasLeon9P", "Rompecabezas Animales (León 9P) - "},
    {"MnuRompecabezasPajaro9", "Pájaro (9P)", Item, "Mnu9Piezas", "RompecabezasPajaro9P", "Rompecabezas Animales (Pájaro 9P) - "},
    {"MnuRompecabezasPerro9", "Perro (9P)", Item, "Mnu9Piezas", "RompecabezasPerro9P", "Rompecabezas Animales (Perro 9P) - "},
    {"Mnu12Piezas", "12 Piezas", Submenu, "MnuRompecabezas", "", ""},
    {"MnuRompecabezasElefante12", "Elefante (12P)", Item, "Mnu12Piezas", "RompecabezasElefante12P", "Rompecabezas Animales (Elefante 12P) - "},
    {"MnuRompecabezasFiguras", "Rompecabezas de Figuras", Item, "MnuRompecabezas", "RompecabezasDeFiguras", "Rompecabezas Figuras (Figuras 15P) - "},
    {"Sep010", "-", Separator, "MnuContenido", "", ""},
    {"MnuAdelanteAtrasPrin", "Adelante - Atrás", Submenu, "MnuContenido", "", ""},
    {"MnuAdelanteAtras", "Adelante - Atrás I", Item, "MnuAdelanteAtrasPrin", "AdelanteAtras", "Adelante - Atras - "},
    {"MnuAdelanteAtrasII", "Adelante - Atrás II", Item, "MnuAdelanteAtrasPrin", "AdelanteAtrasII", "Adelante - Atras II - "},
    {"MnuAdelanteAtrasIII", "Adelante - Atrás III", Item, "MnuAdelanteAtrasPrin", "AdelanteAtrasIII", "Adelante - Atras III - "},
    {"Sep011", "-", Separator, "MnuContenido", "", ""},
    {"MnuDiferenciaFormasTamaños", "Diferencia de Formas y Tamaños", Item, "MnuContenido", "DiferenciaDeTamaños", "Diferencia de Formas y Tamaños - "},
    {"Sep012", "-", Separator, "MnuContenido", "", ""},
    {"MnuIdentificarPatrones", "Identificar Patrones", Submenu, "MnuContenido", "", ""},
    {"MnuPatronesFrutas", "Frutas", Submenu, "MnuIdentificarPatrones", "", ""},
    {"MnuPatronesFrutasI", "Patrones de Frutas I", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasVI", "Identificar Patrones Frutas I - "},
    {"MnuPatronesFrutasII", "Patrones de Frutas II", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasII", "Identificar Patrones Frutas II - "},
    {"MnuPatronesFrutasIII", "Patrones de Frutas III", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasIII", "Identificar Patrones Frutas III - "},
    {"MnuPatronesFrutasIV", "Patrones de Frutas IV", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasIV", "Identificar Patrones Frutas IV - "},
    {"MnuPatronesFrutasV", "Patrones de Frutas V", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasV", "Identificar Patrones Frutas V - "},
    {"MnuPatronesFrutasVI", "Patrones de Frutas VI", Item, "MnuPatronesFrutas", "IdentificarPatronesFrutasI", "Identificar Patrones Frutas VI - "},
    {"MnuFiguras", "Figuras", Submenu, "MnuIdentificarPatrones", "", ""},
    {"MnuPatronesFigurasI", "Patrones de Figuras I", Item, "MnuFiguras", "IdentificarPatronesFigurasVI", "Identificar Patrones Figuras I - "},
    {"MnuPatronesFigurasII", "Patrones de Figuras II", Item, "MnuFiguras", "IdentificarPatronesFigurasII", "Identificar Patrones Figuras II - "},
    {"MnuPatronesFigurasIII", "Patrones de Figuras III", Item, "MnuFiguras", "IdentificarPatronesFigurasIII", "Identificar Patrones Figuras III - "},
    {"MnuPatronesFigurasIV", "Patrones de Figuras IV", Item, "MnuFiguras", "IdentificarPatronesFigurasIV", "Identificar Patrones Figuras IV - "},
    {"MnuPatronesFigurasV", "Patrones de Figuras V", Item, "MnuFiguras", "IdentificarPatronesFigurasV", "Identificar Patrones Figuras V - "},
    {"MnuPatronesFigurasVI", "Patrones de Figuras VI", Item, "MnuFiguras", "IdentificarPatronesFigurasI", "Identificar Patrones Figuras VI - "},
    {"MnuNumeros", "Números", Submenu, "MnuIdentificarPatrones", "", ""},
    {"MnuPatronesNumerosI", "Patrones de Números I", Item, "MnuNumeros", "IdentificarPatronesNumerosVI", "Identificar Patrones Números I - "},
    {"MnuPatronesNumerosII", "Patrones de Números II", Item, "MnuNumeros", "IdentificarPatronesNumerosII", "Identificar Patrones Números II - "},
    {"MnuPatronesNumerosIII", "Patrones de Números III", Item, "MnuNumeros", "IdentificarPatronesNumerosIII", "Identificar Patrones Números III - "},
    {"MnuPatronesNumerosIV", "Patrones de Números IV", Item, "MnuNumeros", "IdentificarPatronesNumerosIV", "Identificar Patrones Números IV - "},
    {"MnuPatronesNumerosV", "Patrones de Números V", Item, "MnuNumeros", "IdentificarPatronesNumerosV", "Identificar Patrones Números V - "},
    {"MnuPatronesNumerosVI", "Patrones de Números VI", Item, "MnuNumeros", "IdentificarPatronesNumerosI", "Identificar Patrones Números VI - "},
    {"Separa09", "-", Separator, "MnuContenido", "", ""},
    {"MnuCantidadSonido", "Cantidad de Sonido", Submenu, "MnuContenido", "", ""},
    {"MnuCantidadSonidoI", "Cantidad de Sonido I", Item, "MnuCantidadSonido", "CantidaddeSonido1", "Cantidad de Sonido I - "},
    {"MnuCantidadSonidoII", "Cantidad de Sonido II", Item, "MnuCantidadSonido", "CantidaddeSonido2", "Cantidad de Sonido II - "},
    {"MnuCantidadSonidoIII", "Cantidad de Sonido III", Item, "MnuCantidadSonido", "CantidaddeSonido3", "Cantidad de Sonido III - "},
    {"Separador13", "-", Separator, "MnuContenido", "", ""},
    {"MnuCirculosColor", "Pinchar Círculos de Color", Item, "MnuContenido", "Circulos", "Pinchar Círculos - "},
};

const QString kNombre = QStringLiteral("Aprender  en  Forma  Entretenida");

// Stands in for a game window: counts its loads and keeps a piece of game state that its load routine resets.
class Juego : public ui::Form {
public:
    explicit Juego(const QString& name, std::optional<shell::GameButtons> buttons = std::nullopt) : Form(name) {
        if (buttons) shell::bindGameButtons(*this, *buttons);
    }
    void Form_Load() override {
        ++loads;
        estado = "inicio";
    }
    int loads = 0;
    QString estado;
};

class Navigation : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        for (const char* name : {"VaritaMagica.wav", "ClickPen.wav", "ClickSalir.wav", "ClickVolver.wav"}) addSound(name);
        for (const char* name : {"MemoriceAnimales1al3", "SonidoAnimales"})
            forms().add(name, [name] { return std::make_unique<Juego>(QString::fromLatin1(name)); });
        forms().add("CadenaA", [] {
            shell::GameButtons chain;
            chain.next = "CadenaB";
            return std::make_unique<Juego>("CadenaA", chain);
        });
        forms().add("CadenaB", [] {
            shell::GameButtons chain;
            chain.previous = "CadenaA";
            return std::make_unique<Juego>("CadenaB", chain);
        });
    }
    shell::MenuProyecto& started() {
        app::start();
        auto& m = forms().get<shell::MenuProyecto>("MenuProyecto");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m.hWnd()));
        sound.played.clear();
        return m;
    }
    Juego& juego(const char* name) { return forms().get<Juego>(name); }
    void choose(const char* item) {
        forms().byName("MenuProyecto").el(item).action()->trigger();
        settle();
    }
    void click(const char* window, const char* button) {
        QTest::mouseClick(forms().byName(window).el(button).widget(), Qt::LeftButton);
        settle();
    }
};

TEST_F(Navigation, TheGameMenuHoldsTheWholeTreeInOrder) {
    shell::MenuProyecto& m = started();
    // The elements of the design, with the item table of the handlers.
    std::map<QString, const shell::GameMenuItem*> items;
    for (const auto& g : shell::kGameMenu) items[g.item] = &g;
    std::vector<const ui::Control*> menus;
    for (const auto& c : m.controls())
        if (c->kind() == ui::Kind::Menu && !c->design().parent.isEmpty() && c->name() != "MnuObjetivo" &&
            c->name() != "MnuAgradecimiento" && c->name() != "MnuAcercade")
            menus.push_back(c.get());
    ASSERT_EQ(menus.size(), std::size(kTree));
    int counts[3] = {};
    for (size_t i = 0; i < menus.size(); ++i) {
        const MenuRow& row = kTree[i];
        const ui::Control& c = *menus[i];
        SCOPED_TRACE(row.name);
        ++counts[row.kind];
        EXPECT_EQ(c.name(), row.name);
        EXPECT_EQ(c.caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(c.design().parent, row.parent);
        const bool isMenu = c.action()->menu() != nullptr;
        EXPECT_EQ(isMenu, row.kind == Submenu);
        EXPECT_EQ(c.action()->isSeparator(), row.kind == Separator);
        if (row.kind == Item) {
            ASSERT_TRUE(items.count(row.name));
            EXPECT_STREQ(items[row.name]->target, row.target);
            EXPECT_STREQ(items[row.name]->title, row.title);
            EXPECT_TRUE(m.hasHandler(row.name, ui::Event::Click));
        }
    }
    EXPECT_EQ(counts[Item], 99);
    EXPECT_EQ(counts[Submenu], 22);
    EXPECT_EQ(counts[Separator], 14);
    // The drop-downs as they are built, in order, three levels deep at most, all in the bar's colour.
    QMenu* vostremi = m.el("MnuContenido").action()->menu();
    ASSERT_NE(vostremi, nullptr);
    std::vector<QString> walked;
    std::function<void(QMenu*, int)> walk = [&](QMenu* menu, int depth) {
        EXPECT_LE(depth, 3);
        menu->popup(QPoint(0, 0));
        const QImage image = menu->grab().toImage();
        menu->hide();
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() - 4), QColor(255, 225, 255))
            << menu->title().toStdString();
        for (QAction* a : menu->actions()) {
            walked.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->menu()) walk(a->menu(), depth + 1);
        }
    };
    walk(vostremi, 1);
    ASSERT_EQ(walked.size(), std::size(kTree));
    for (size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(walked[i], QString::fromUtf8(kTree[i].caption));
}

TEST_F(Navigation, ItemsOfGamesNotYetBuiltAreDisabled) {
    shell::MenuProyecto& m = started();
    for (const auto& g : shell::kGameMenu) {
        const bool built = forms().known(g.target);
        EXPECT_EQ(m.el(g.item).enabled(), built) << g.item;
        EXPECT_EQ(m.el(g.item).action()->isEnabled(), built) << g.item;
    }
    EXPECT_TRUE(m.el("MnuSonidoAnimales").enabled()); // stood in for by the tests
}

TEST_F(Navigation, AnItemCaptionsItsWindowAndShowsItSilentlyWithoutRestartingIt) {
    started();
    choose("MnuMemoriceAnimales6P");
    Juego& board = juego("MemoriceAnimales1al3");
    EXPECT_TRUE(board.isShown());
    EXPECT_EQ(board.caption(), "Memorice Animales 1 al 3 - " + kNombre + " ");
    board.estado = "jugando";
    board.setCaption("otra");
    choose("MnuMemoriceAnimales6P");
    EXPECT_EQ(board.caption(), "Memorice Animales 1 al 3 - " + kNombre + " ");
    EXPECT_EQ(board.estado, "jugando");
    EXPECT_EQ(board.loads, 1);
    choose("MnuSonidoAnimales");
    EXPECT_EQ(juego("SonidoAnimales").caption(), "Sonidos de Animales - " + kNombre + " ");
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(Navigation, PictureButtonsOpenWithAClickAndLeaveCaptionsAlone) {
    shell::MenuProyecto& m = started();
    QTest::mouseClick(m.el("CmdComenzar1").widget(), Qt::LeftButton);
    ui::Form& buttons = forms().byName("MenuVentanaPpalVostremi");
    EXPECT_TRUE(buttons.isShown());
    EXPECT_EQ(buttons.caption(), "Menú Vostremi");
    EXPECT_FALSE(buttons.el("BtnPintarCamion").enabled()); // its game is not part of the program yet

    bool categoryOpenDuringClick = true;
    sound.during = [&](const QString&) { categoryOpenDuringClick = forms().byName("MenuMemorice").isShown(); };
    click("MenuVentanaPpalVostremi", "BtnMemorice");
    EXPECT_FALSE(categoryOpenDuringClick); // the click is heard before the window opens
    sound.during = nullptr;
    click("MenuMemorice", "BtnMemorice6P");
    Juego& board = juego("MemoriceAnimales1al3");
    EXPECT_EQ(board.caption(), ui::designOf("MemoriceAnimales1al3").caption); // its design caption
    // An open board keeps the title a menu item gave it when a picture button raises it again.
    choose("MnuMemoriceAnimales6P");
    click("MenuMemorice", "BtnMemorice6P");
    EXPECT_EQ(board.caption(), "Memorice Animales 1 al 3 - " + kNombre + " ");
    EXPECT_EQ(board.loads, 1);
    EXPECT_EQ(sound.played, (std::vector<QString>{"ClickPen.wav", "ClickPen.wav", "ClickPen.wav", "ClickPen.wav"}));

    // A label does nothing; "Salir" closes only its own window.
    QTest::mouseClick(buttons.hWnd()->windowHandle(), Qt::LeftButton, {},
                      buttons.hWnd()->canvas()->mapTo(buttons.hWnd(), ui::pixelRect(buttons.el("Label7")).center()));
    settle();
    EXPECT_EQ(sound.played.size(), 4u);
    click("MenuMemorice", "CmdSalir");
    EXPECT_FALSE(forms().byName("MenuMemorice").isLoaded());
    EXPECT_TRUE(board.isShown());
    EXPECT_TRUE(buttons.isShown());
    click("MenuVentanaPpalVostremi", "CmdSalir");
    EXPECT_FALSE(buttons.isLoaded());
    EXPECT_EQ(sound.played.back(), "ClickSalir.wav");
    EXPECT_EQ(quits, 0);
}

TEST_F(Navigation, ChainButtonsMoveToAClosedOrAnOpenLevel) {
    started();
    Juego& a = juego("CadenaA");
    Juego& b = juego("CadenaB");
    a.Show();
    // To a closed level: it loads with its design caption, then this level closes.
    bool aOpenWhenBLoads = false;
    sound.during = [&](const QString&) { aOpenWhenBLoads = a.isShown() && !b.isLoaded(); };
    click("CadenaA", "CmdAvanzar");
    EXPECT_TRUE(aOpenWhenBLoads);
    EXPECT_FALSE(a.isLoaded());
    EXPECT_TRUE(b.isShown());
    EXPECT_EQ(b.caption(), "Nivel CadenaB");
    // To an open level: only raised, its caption and its game as they were.
    sound.during = nullptr;
    a.setCaption("título de menú");
    a.estado = "jugando";
    a.Show();
    click("CadenaB", "CmdRetroceder");
    EXPECT_FALSE(b.isLoaded());
    EXPECT_EQ(a.caption(), "título de menú");
    EXPECT_EQ(a.estado, "jugando");
    EXPECT_EQ(a.loads, 2);
    // The ends of the chain have no handler.
    EXPECT_FALSE(a.hasHandler("CmdRetroceder", ui::Event::Click));
    EXPECT_FALSE(b.hasHandler("CmdAvanzar", ui::Event::Click));
    EXPECT_EQ(sound.played, (std::vector<QString>{"ClickVolver.wav", "ClickVolver.wav"}));
}

TEST_F(Navigation, RestartPlaysItsClickThenRunsTheLoadRoutineInPlace) {
    started();
    Juego& a = juego("CadenaA");
    a.Show();
    a.estado = "jugando";
    ui::FormWindow* w = a.hWnd();
    QStringList stateDuringClick;
    sound.during = [&](const QString&) { stateDuringClick << a.estado; };
    click("CadenaA", "CmdVolver");
    click("CadenaA", "CmdVolver");
    EXPECT_EQ(stateDuringClick, (QStringList{"jugando", "inicio"})); // the click first, then the reload
    EXPECT_EQ(a.estado, "inicio");
    EXPECT_EQ(a.loads, 3);
    EXPECT_EQ(a.hWnd(), w);
    EXPECT_EQ(sound.played, (std::vector<QString>{"ClickVolver.wav", "ClickVolver.wav"}));
}

} // namespace
