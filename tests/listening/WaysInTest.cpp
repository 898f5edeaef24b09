// SPDX-License-Identifier: GPL-2.0-or-later
// The ways into the listening games: their game-menu items and picture buttons are enabled, and a picture button
// opens its game with the design caption, a menu item with its own title.
#include "tests/listening/ListeningFixture.h"

#include <QAction>

using namespace listening_tests;

namespace {

TEST_F(Listening, EveryMenuItemAndPictureButtonOfTheListeningGamesIsEnabled) {
    ui::Form& menu = forms().byName("MenuProyecto");
    for (const char* item :
         {"MnuSonidoAnimales", "MnuSonidoAnimalesAudicion", "MnuGlobosColores", "MnuImagenSonidoI", "MnuImagenSonidoII",
          "MnuImagenSonidoIII", "MnuCantidadSonidoI", "MnuCantidadSonidoII", "MnuCantidadSonidoIII"}) {
        EXPECT_TRUE(menu.el(item).enabled()) << item;
        EXPECT_TRUE(menu.el(item).action()->isEnabled()) << item;
    }
    struct Buttons {
        const char* window;
        std::vector<const char*> buttons;
    };
    for (const Buttons& b :
         {Buttons{"MenuVentanaPpalVostremi", {"BtnSonidoAnimales", "BtnAnimalesAudición", "BtnPincharGlobosColores"}},
          Buttons{"MenuImagenSegunSonido", {"BtnImagenSegunSonido1", "BtnImagenSegunSonido2", "BtnImagenSegunSonido3"}},
          Buttons{"MenuCantidadSonido", {"BtnCantidadSonido1", "BtnCantidadSonido2", "BtnCantidadSonido3"}}}) {
        ui::Form& w = forms().byName(b.window);
        for (const char* button : b.buttons) {
            EXPECT_TRUE(w.el(QString::fromUtf8(button)).enabled()) << button;
            EXPECT_TRUE(w.el(QString::fromUtf8(button)).widget()->isEnabled()) << button;
        }
    }
}

TEST_F(Listening, APictureButtonOpensItsGameWithTheDesignCaptionAndAMenuItemWithItsTitle) {
    ui::Form& buttons = open<ui::Form>("MenuVentanaPpalVostremi");
    click(buttons, "BtnPincharGlobosColores");
    EXPECT_EQ(heard(), QStringList{"clickpen.wav"});
    ui::Form& balloons = forms().byName("GlobosConSonidoColores");
    EXPECT_TRUE(balloons.isShown());
    EXPECT_EQ(balloons.caption(), "Pinchar Globos (Nombre de los Colores)");

    ui::Control& item = forms().byName("MenuProyecto").el("MnuImagenSonidoII");
    heard(); // the main window's welcome
    item.action()->trigger();
    settle();
    ui::Form& level = forms().byName("ImagenSegunSonido2");
    EXPECT_TRUE(level.isShown());
    EXPECT_EQ(level.caption(), "Elegir Imagen según Sonido II - Aprender  en  Forma  Entretenida ");
    EXPECT_TRUE(heard().isEmpty());
}

} // namespace
