// SPDX-License-Identifier: GPL-2.0-or-later
// The ways into the games: the game menu of the main window, the picture buttons, and the level chains.
#include "games/kit/GameButtons.h"
#include "shell/MenuProyecto.h"
#include "shell/Shell.h"
#include "tests/shell/MainWindowFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using namespace testing_support;

namespace {

// Rows typed from the game menu as it is meant to be: one item of each submenu (and of the menu itself), with its
// exact caption, the window it opens and the title literal it sets.
struct MenuRow {
    const char* name;
    const char* caption;
    const char* parent;
    const char* target;
    const char* title;
};
const MenuRow kGolden[] = {
    {"MnuSonidoAnimalesAudicion", "Identificar Animales por Audición", "MnuContenido", "SonidoAnimalesporAudicion",
     "Sonidos de Animales por Audición- "},
    {"MnuOpuestosII", "Unir Opuestos II", "MnuOpuestos", "UnirOpuestos2", "Unir los Opuestos II - "},
    {"MnuImagenSonidoIII", "Elegir Imagen Según Sonido III", "MnuImagenSonido", "ImagenSegunSonido3",
     "Elegir Imagen según Sonido III - "},
    {"MnuDiferenciasIV", "Buscar Diferencias IV", "MnuBuscarDiferencias", "BuscarDiferenciasIV",
     "Buscar las Diferencias IV - "},
    {"MnuMemoriceAnimales6P", "Memorice Animales  I (6 Piezas)", "MnuMemorice6P", "MemoriceAnimales1al3",
     "Memorice Animales 1 al 3 - "},
    {"MnuMemoriceAnimalesIII8P", "Memorice Animales IV (8 Piezas)", "MnuMemorice8P", "MemoriceAnimalesIII1al4",
     "Memorice Animales 1 al 4 - "},
    {"MnuMemoriceVocales10P", "Memorice Vocales (10 Piezas)", "MnuMemorice10P", "MemoriceVocales1al5",
     "Memorice Vocales 1 al 5 - "},
    {"MnuMemoriceNumeros12P", "Memorice Números (12 Piezas)", "MnuMemorice12P", "MemoriceNumeros1al6",
     "Memorice Números 1 al 6 - "},
    {"MnuMemoriceFrutas16P", "Memorice Frutas (16 Piezas)", "MnuMemorice16P", "MemoriceFrutas1al8",
     "Memorice Frutas 1 al 8 - "},
    {"MnuMemoriceNumeros20P", "Memorice Números (20 Piezas)", "MnuMemorice20P", "MemoriceNumeros1al10",
     "Memorice Números 1 al 10 - "},
    {"MnuMemoriceFrutas24P", "Memorice Frutas (24 Piezas)", "MnuMemorice24P", "MemoriceFrutas1al12",
     "Memorice Frutas 1 al 12 - "},
    {"MnuRompecabezasLeon4", "León (4P)", "Mnu4Piezas", "RompecabezasLeon4P", "Rompecabezas Animales (León 4P) - "},
    {"MnuRompecabezasPajaro6", "Pájaro (6P)", "Mnu6Piezas", "RompecabezasPajaro6P",
     "Rompecabezas Animales (Pájaro 6P) - "},
    {"MnuRompecabezasPerro9", "Perro (9P)", "Mnu9Piezas", "RompecabezasPerro9P", "Rompecabezas Animales (Perro 9P) - "},
    {"MnuRompecabezasElefante12", "Elefante (12P)", "Mnu12Piezas", "RompecabezasElefante12P",
     "Rompecabezas Animales (Elefante 12P) - "},
    {"MnuRompecabezasFiguras", "Rompecabezas de Figuras", "MnuRompecabezas", "RompecabezasDeFiguras",
     "Rompecabezas Figuras (Figuras 15P) - "},
    {"MnuAdelanteAtras", "Adelante - Atrás I", "MnuAdelanteAtrasPrin", "AdelanteAtras", "Adelante - Atras - "},
    {"MnuPatronesFrutasI", "Patrones de Frutas I", "MnuPatronesFrutas", "IdentificarPatronesFrutasVI",
     "Identificar Patrones Frutas I - "},
    {"MnuPatronesFigurasVI", "Patrones de Figuras VI", "MnuFiguras", "IdentificarPatronesFigurasI",
     "Identificar Patrones Figuras VI - "},
    {"MnuPatronesNumerosIII", "Patrones de Números III", "MnuNumeros", "IdentificarPatronesNumerosIII",
     "Identificar Patrones Números III - "},
    {"MnuCantidadSonidoII", "Cantidad de Sonido II", "MnuCantidadSonido", "CantidaddeSonido2",
     "Cantidad de Sonido II - "},
    {"MnuUnirPalabrasImagenes", "Unir Palabras con Imágenes", "MnuContenido", "UnirElementos",
     "Unir Palabras con  Imagenes - "},
    {"MnuCirculosColor", "Pinchar Círculos de Color", "MnuContenido", "Circulos", "Pinchar Círculos - "},
};

const QString kNombre = QStringLiteral("Aprender  en  Forma  Entretenida");

// Stands in for a game window: counts its loads and keeps a piece of game state that its load routine resets.
class Juego : public ui::Form {
public:
    explicit Juego(const QString& name, bool buttons = false) : Form(name) {
        if (buttons) kit::bindGameButtons(*this);
    }
    void Form_Load() override {
        ++loads;
        estado = "inicio";
    }
    int loads = 0;
    QString estado;
};

class Navigation : public shell_tests::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        forms().add("MemoriceAnimales1al3", [] { return std::make_unique<Juego>("MemoriceAnimales1al3"); });
        for (const char* name : {"CadenaA", "CadenaB"}) // a chain of two levels, as their designs give it
            forms().add(name, [name] { return std::make_unique<Juego>(QString::fromLatin1(name), true); });
    }
    Juego& juego(const char* name) { return forms().get<Juego>(name); }
    void click(const char* window, const char* button) {
        QTest::mouseClick(forms().byName(window).el(button).widget(), Qt::LeftButton);
        settle();
    }
};

// The game windows: every design of the program but those of the shell's windows (the main window, the picture-button
// and category windows, the help windows), in name order.
QStringList gameWindows() {
    const QStringList shell = shell::engines();
    QStringList out;
    for (const auto& [design, engine] : ui::enginesOfDesigns())
        if (!shell.contains(engine)) out << design;
    out.sort();
    return out;
}

// The game menu's items as its design gives them, beside the help items.
std::vector<const ui::Control*> gameMenu(ui::Form& m) {
    std::vector<const ui::Control*> out;
    for (const auto& c : m.controls())
        if (c->kind() == ui::Kind::Menu && !c->design().parent.isEmpty() && c->design().parent != "MnuAyuda")
            out.push_back(c.get());
    return out;
}

TEST_F(Navigation, TheGameMenuIsBuiltFromItsDesignInOrder) {
    shell::MenuProyecto& m = started();
    const auto menus = gameMenu(m);
    int submenus = 0, separators = 0;
    QStringList targets;
    std::vector<QString> designed;
    for (const ui::Control* c : menus) {
        SCOPED_TRACE(c->name().toStdString());
        const bool separator = c->caption() == "-";
        const bool submenu = c->action()->menu() != nullptr;
        EXPECT_EQ(c->action()->isSeparator(), separator);
        designed.push_back(c->caption());
        if (separator) {
            ++separators;
        } else if (submenu) {
            ++submenus;
            EXPECT_TRUE(c->design().opens.isEmpty());
        } else {
            targets << c->design().opens;
            // Every item opens a window under a title literal of its own; its handler is bound.
            EXPECT_FALSE(c->design().opens.isEmpty());
            EXPECT_TRUE(c->design().title.endsWith("- ") || c->design().title.endsWith("-"));
            EXPECT_TRUE(m.hasHandler(c->name(), ui::Event::Click));
        }
    }
    targets.sort();
    EXPECT_EQ(targets, gameWindows()) << "the game menu opens every game window, each from one item";
    EXPECT_EQ(submenus, 22);
    EXPECT_EQ(separators, 14);
    for (const MenuRow& row : kGolden) {
        SCOPED_TRACE(row.name);
        const ui::ElementDesign* e = m.design().find(row.name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->caption, QString::fromUtf8(row.caption));
        EXPECT_EQ(e->parent, row.parent);
        EXPECT_EQ(e->opens, QString::fromUtf8(row.target));
        EXPECT_EQ(e->title, QString::fromUtf8(row.title));
    }
    // The drop-downs as they are built, in design order, three levels deep at most, all in the bar's colour.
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
    EXPECT_EQ(walked, designed);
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
    choose("MnuSonidoAnimales"); // a game window of the program: its load routine plays nothing either
    EXPECT_TRUE(forms().byName("SonidoAnimales").isShown());
    EXPECT_EQ(forms().byName("SonidoAnimales").caption(), "Sonidos de Animales - " + kNombre + " ");
    EXPECT_TRUE(heard().empty());
}

TEST_F(Navigation, PictureButtonsOpenWithAClickAndLeaveCaptionsAlone) {
    shell::MenuProyecto& m = started();
    QTest::mouseClick(m.el("CmdComenzar1").widget(), Qt::LeftButton);
    ui::Form& buttons = forms().byName("MenuVentanaPpalVostremi");
    EXPECT_TRUE(buttons.isShown());
    EXPECT_EQ(buttons.caption(), "Menú Vostremi");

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
    EXPECT_EQ(heard(), Sounds(4, "ClickPen.wav"));

    // A label does nothing; "Salir" closes only its own window.
    clickAt(buttons, centreOf(buttons, "Label7"));
    EXPECT_TRUE(heard().empty());
    click("MenuMemorice", "CmdSalir");
    EXPECT_FALSE(forms().byName("MenuMemorice").isLoaded());
    EXPECT_TRUE(board.isShown());
    EXPECT_TRUE(buttons.isShown());
    click("MenuVentanaPpalVostremi", "CmdSalir");
    EXPECT_FALSE(buttons.isLoaded());
    EXPECT_EQ(heard(), (Sounds{"ClickSalir.wav", "ClickSalir.wav"}));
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
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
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
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
}

} // namespace
