// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's start-up, its menu bar, and the help windows.
#include "shell/MenuProyecto.h"
#include "tests/shell/MainWindowFixture.h"
#include "ui/FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace testing_support;

namespace {

// The spaces are part of the expected title: two between the words of the subtitle and one at the
// end, so the comparison fails if either is trimmed.
const QString kCaption = QStringLiteral("Menú Vostremi - Aprender  en  Forma  Entretenida ");

class Shell : public shell_tests::MainWindowTest {
protected:
    // Looks at every top-level widget of the application, not only the program's forms, so a
    // second window opened under the same title would count as 2 here.
    static int shownWindowsTitled(const QString& title) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title) ++n;
        return n;
    }
};

// The hook runs while the welcome plays, so it records the start-up state at that moment: caption,
// title label and bar style already set, but the window not yet shown.
TEST_F(Shell, StartUpSetsEverythingThenPlaysTheWelcomeBeforeTheWindowShows) {
    // Starts true so that the check below fails unless the hook actually ran.
    bool shownDuringSound = true;
    QString captionDuringSound, titleDuringSound, menuSheet;
    sound.during = [&](const QString&) {
        shownDuringSound = main().isShown();
        captionDuringSound = main().hWnd()->windowTitle();
        titleDuringSound = main().el("LblTituloEstab").caption();
        menuSheet = main().hWnd()->menuBar()->styleSheet();
    };
    app::start();
    EXPECT_EQ(heard(), Sounds{"VaritaMagica.wav"});
    EXPECT_FALSE(shownDuringSound);
    EXPECT_EQ(captionDuringSound, kCaption);
    EXPECT_EQ(titleDuringSound, "Aprender  en  Forma  Entretenida");
    // #ffe1ff is the hex form of the colour (255, 225, 255) that the pixel checks below expect.
    EXPECT_TRUE(menuSheet.contains("#ffe1ff")) << menuSheet.toStdString();
    EXPECT_TRUE(main().isShown());
    EXPECT_EQ(main().Nombre, "Aprender  en  Forma  Entretenida");
}

TEST_F(Shell, WithoutTheWelcomeSoundTheWindowShowsAtOnce) {
    // With the welcome file gone from the program folder, start-up plays nothing and still shows
    // the window.
    QFile::remove(programFolder.path() + "/Sonido/VaritaMagica.wav");
    app::start();
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(main().isShown());
}

TEST_F(Shell, TheBarAndEveryDropDownShareOneColourApartFromTheClientArea) {
    shell::MenuProyecto& m = started();
    QMenuBar* bar = m.hWnd()->menuBar();
    const QImage barImage = bar->grab().toImage();
    // Sampled 5 pixels in from the right edge, halfway down, where no item caption is drawn.
    EXPECT_EQ(barImage.pixelColor(barImage.width() - 5, barImage.height() / 2), QColor(255, 225, 255));
    // findChildren searches recursively, so nested submenus are included as well as the bar's own
    // drop-downs.
    const QList<QMenu*> menus = m.hWnd()->findChildren<QMenu*>(); // every drop-down, at every level
    ASSERT_FALSE(menus.isEmpty());
    for (QMenu* menu : menus) {
        // Each menu is popped up so it is grabbed as it appears, then hidden before the next one
        // is opened.
        menu->popup(QPoint(0, 0));
        const QImage image = menu->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() - 4), QColor(255, 225, 255))
            << menu->title().toStdString();
        menu->hide();
    }
    // The client area has its own lighter colour, so the bar's colour must not reach it.
    EXPECT_EQ(pixelOf(m.hWnd()->canvas(), {5, 5}), QColor(255, 241, 255));
}

TEST_F(Shell, TheBarHoldsItsItemsInOrderAndTheBlankItemDoesNothing) {
    shell::MenuProyecto& m = started();
    QStringList bar;
    for (QAction* a : m.hWnd()->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Vostremi", "Ayuda", "", "Finalizar"}));
    // Choosing the blank item must make no sound and open nothing: the main window stays the only
    // loaded form.
    choose("MnuEsp");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(forms().loaded().size(), 1u);
}

TEST_F(Shell, HelpItemsOpenOneWindowEachSilentlyAndAceptarClosesItAfterItsSound) {
    const std::pair<const char*, const char*> items[] = {
        {"MnuObjetivo", "Objetivo"}, {"MnuAgradecimiento", "Agradecimiento"}, {"MnuAcercade", "Acerca de Ludexa"}};
    started();
    for (const auto& [item, title] : items) {
        choose(item);
        // Choosing the same item a second time must raise the existing window rather than open
        // another.
        choose(item);
        EXPECT_EQ(shownWindowsTitled(title), 1) << title;
    }
    EXPECT_TRUE(heard().empty());
    // These are form names, not titles: the "Acerca de Ludexa" window is the form Acercade.
    for (const char* name : {"Objetivo", "Agradecimiento", "Acercade"}) {
        ui::Form& f = forms().byName(name);
        bool openDuringSound = false;
        // The window must still be shown while the click plays, so it closes only after its sound.
        sound.during = [&](const QString&) { openDuringSound = f.isShown(); };
        QTest::mouseClick(f.el("CmdAceptar").widget(), Qt::LeftButton);
        settle();
        EXPECT_TRUE(openDuringSound) << name;
        EXPECT_FALSE(f.isLoaded()) << name;
        // Each pass expects exactly one sound, because heard() returns only the sounds played
        // since it was last read.
        EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"}) << name;
    }
    EXPECT_TRUE(main().isShown());
    EXPECT_EQ(quits, 0);
}

TEST_F(Shell, AboutShowsTheSubtitleEveryTime) {
    started();
    choose("MnuAcercade");
    ui::Form& about = forms().byName("Acercade");
    EXPECT_EQ(about.el("LblNombEstablecimiento").caption(), "Aprender  en  Forma  Entretenida");
    about.el("LblNombEstablecimiento").setCaption("otra cosa");
    // The label was overwritten above, so this proves the subtitle is written on every showing and
    // not only on the first load.
    choose("MnuAcercade");
    EXPECT_EQ(about.el("LblNombEstablecimiento").caption(), "Aprender  en  Forma  Entretenida");
    // Closing by the window's close box also unloads the form.
    about.hWnd()->close();
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(heard().empty()); // the close box is silent
}

// Each shell window's design must have the elements its engine's code names: one without is refused when read.
TEST_F(Shell, ADesignWithoutAnElementTheShellNamesIsRefused) {
    // Each row names an element whose name is changed by appending "Otro", and the start of the
    // refusal message, which gives the design file and line.
    const struct {
        const char* window;
        const char* element;
        const char* message;
    } cases[] = {
        {"MenuProyecto", "Label LblTituloEstab", "MenuProyecto.form:10: the engine MainWindow needs the element"},
        {"MenuProyecto", "Menu MnuAcercade", "MenuProyecto.form:10: the engine MainWindow needs the element"},
        {"MenuMemorice", "CommandButton CmdSalir", "MenuMemorice.form:9: the engine PictureButtons needs the element"},
        {"Objetivo", "CommandButton CmdAceptar", "Objetivo.form:7: the engine Information needs the element"},
        {"Acercade", "Label LblNombEstablecimiento",
         "Acercade.form:7: the engine About needs the element LblNombEstablecimiento"},
    };
    for (const auto& c : cases)
        expectRefusals(designText(c.window), {{c.element, QString::fromLatin1(c.element) + "Otro", c.message}});
}

// Objetivo must still be open while the exit sound plays; only after it ends are all forms
// unloaded and the program quit once.
TEST_F(Shell, FinalizarPlaysItsSoundToTheEndThenClosesEverything) {
    started();
    choose("MnuObjetivo");
    bool openDuringSound = false;
    sound.during = [&](const QString&) { openDuringSound = forms().byName("Objetivo").isShown(); };
    choose("MnuFinalizar");
    EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"});
    EXPECT_TRUE(openDuringSound);
    EXPECT_TRUE(forms().loaded().empty());
    EXPECT_EQ(quits, 1);
}

TEST_F(Shell, ClosingTheMainWindowLeavesTheOthersWorking) {
    started();
    choose("MnuObjetivo");
    // Closing the main window alone does not quit while another window stays open; the quit comes
    // when the last one closes.
    main().hWnd()->close();
    EXPECT_EQ(quits, 0);
    QTest::mouseClick(forms().byName("Objetivo").el("CmdAceptar").widget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(quits, 1);
}

TEST_F(Shell, ComenzarPlaysTheOpeningClick) {
    shell::MenuProyecto& m = started();
    // No settle() follows the click, so the sound is already heard when the click returns.
    QTest::mouseClick(m.el("CmdComenzar1").widget(), Qt::LeftButton);
    EXPECT_EQ(heard(), Sounds{"ClickPen.wav"});
}

} // namespace
