// SPDX-License-Identifier: GPL-2.0-or-later
// The ways into the listening games: a picture button opens its game with the design caption, a menu item with its
// own title.
#include "tests/listening/ListeningFixture.h"

#include <QAction>

using namespace listening_tests;

namespace {

TEST_F(Listening, APictureButtonOpensItsGameWithTheDesignCaptionAndAMenuItemWithItsTitle) {
    ui::Form& buttons = shown("MenuVentanaPpalVostremi");
    click(buttons, "BtnPincharGlobosColores");
    EXPECT_EQ(heard(), Sounds{"ClickPen.wav"});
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
