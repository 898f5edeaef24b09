// SPDX-License-Identifier: GPL-2.0-or-later
// The animal-sound explorer: a small picture's big picture, cry, message and (with the names on) spoken name in
// their order, the eagle's exception, putting the big picture away, labels and icons, the silent names switch, the
// restart and a new opening; and the stacking that decides which element a click reaches.
#include "games/kit/GameButtons.h"
#include "games/listening/SoundExplorer.h"
#include "tests/listening/ListeningFixture.h"

using namespace listening_tests;
using listening::SoundExplorer;

namespace {

class Explorer : public Listening {
protected:
    SoundExplorer& explorer() { return shown<SoundExplorer>("SonidoAnimales"); }
    // The big pictures shown, by animal index.
    static std::vector<int> bigShown(SoundExplorer& w) {
        std::vector<int> out;
        for (int i = 0; i < w.level().count(); ++i)
            if (w.el(w.level().bigPictures[i]).visible()) out.push_back(i);
        return out;
    }
    static int indexOf(SoundExplorer& w, const char* small) {
        return static_cast<int>(w.level().pictures.indexOf(QString::fromLatin1(small)));
    }
    // What each sound of the next click hears about the message: the sound and whether LblMensaje was shown.
    QStringList soundsWithMessage(SoundExplorer& w, const char* element) {
        QStringList out;
        sound.during = [&](const QString& file) { out << file + (w.el("LblMensaje").visible() ? " +message" : ""); };
        click(w, element);
        sound.during = nullptr;
        heard();
        return out;
    }
};

TEST_F(Explorer, OpensWithNoBigPictureNoMessageAndTheNamesOff) {
    SoundExplorer& w = explorer();
    ASSERT_EQ(w.level().count(), 20);
    EXPECT_TRUE(bigShown(w).empty());
    EXPECT_FALSE(w.el("LblMensaje").visible());
    EXPECT_FALSE(w.SonidoNombres);
    EXPECT_EQ(w.el("CmdActivarSonido").backColor(), kit::kSwitchOff);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(w.el(w.level().pictures[i]).visible());
        EXPECT_TRUE(w.el(w.level().labels[i]).visible());
        EXPECT_TRUE(w.el(w.level().icons[i]).visible());
    }
    EXPECT_EQ(w.caption(), "Sonidos de Animales ");
}

TEST_F(Explorer, ASmallPictureShowsItsBigPictureAndPlaysItsCryThenItsNameOnceTheNamesAreOn) {
    SoundExplorer& w = explorer();
    EXPECT_EQ(soundsWithMessage(w, "ImgCabrito"), QStringList{"cabrito.wav"});
    EXPECT_EQ(bigShown(w), std::vector<int>{indexOf(w, "ImgCabrito")});
    EXPECT_TRUE(w.el("LblMensaje").visible());

    click(w, "CmdActivarSonido");
    EXPECT_TRUE(heard().isEmpty()); // the switch is silent
    EXPECT_EQ(w.el("CmdActivarSonido").backColor(), kit::kSwitchOn);
    click(w, "CmdActivarSonido");
    EXPECT_TRUE(w.SonidoNombres);
    EXPECT_EQ(w.el("CmdActivarSonido").backColor(), kit::kSwitchOn);

    // Another small picture replaces the big one (a small picture the big one leaves uncovered); the message
    // shows after the cry and before the name, the eagle's only after both.
    EXPECT_EQ(soundsWithMessage(w, "ImgLeon"), (QStringList{"Leon3.wav +message", "PLeon.wav +message"}));
    EXPECT_EQ(bigShown(w), std::vector<int>{indexOf(w, "ImgLeon")});
    click(w, "ImgLeonGrande");
    EXPECT_EQ(soundsWithMessage(w, "ImgBuho"), (QStringList{"buho.wav", "PBuho.wav +message"}));
    click(w, "ImgBuhoGrande");
    EXPECT_EQ(soundsWithMessage(w, "ImgAguila"), (QStringList{"Aguila.wav", "PAguila.wav"}));
    EXPECT_TRUE(w.el("LblMensaje").visible());
    EXPECT_EQ(bigShown(w), std::vector<int>{indexOf(w, "ImgAguila")});
}

TEST_F(Explorer, EveryAnimalPlaysItsOwnCryAndName) {
    SoundExplorer& w = explorer();
    click(w, "CmdActivarSonido");
    const listening::ExplorerLevel& l = w.level();
    for (int i = 0; i < l.count(); ++i) {
        w.Small_Click(i);
        EXPECT_EQ(heard(), (Sounds{spelledInSonido(l.cries[i]), spelledInSonido(l.names[i])})) << i;
        EXPECT_EQ(bigShown(w), std::vector<int>{i});
        // A click on the big picture, where it lies over the small pictures, puts it and the message away.
        click(w, l.bigPictures[i]);
        EXPECT_TRUE(heard().isEmpty());
        EXPECT_TRUE(bigShown(w).empty());
        EXPECT_FALSE(w.el("LblMensaje").visible());
    }
}

TEST_F(Explorer, LabelsAndIconsSpeakTheNameWithTheNamesOffOrOnAndChangeNothing) {
    SoundExplorer& w = explorer();
    w.Small_Click(indexOf(w, "ImgLobo"));
    heard();
    for (bool on : {false, true}) {
        if (on) click(w, "CmdActivarSonido");
        click(w, "LblMono");
        click(w, "ImgPMono");
        EXPECT_EQ(heard(), (Sounds{"PChimpance.wav", "PChimpance.wav"}));
        EXPECT_EQ(bigShown(w), std::vector<int>{indexOf(w, "ImgLobo")});
        EXPECT_TRUE(w.el("LblMensaje").visible());
    }
}

TEST_F(Explorer, RestartTurnsTheNamesOffBetweenItsClickAndTheReloadAndSoDoesANewOpening) {
    SoundExplorer& w = explorer();
    click(w, "CmdActivarSonido");
    w.Small_Click(indexOf(w, "ImgGato"));
    heard();
    std::vector<ui::OleColor> colourDuringClick;
    sound.during = [&](const QString&) { colourDuringClick.push_back(w.el("CmdActivarSonido").backColor()); };
    click(w, "CmdVolver");
    sound.during = nullptr;
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_EQ(colourDuringClick, std::vector<ui::OleColor>{kit::kSwitchOn});
    EXPECT_EQ(w.el("CmdActivarSonido").backColor(), kit::kSwitchOff);
    EXPECT_FALSE(w.SonidoNombres);
    EXPECT_TRUE(bigShown(w).empty());
    EXPECT_FALSE(w.el("LblMensaje").visible());
    click(w, "ImgGato");
    EXPECT_EQ(heard(), Sounds{"Gato.wav"});

    // Closed with the names on and a big picture up, then opened again.
    click(w, "CmdActivarSonido");
    click(w, "CmdSalir");
    EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"});
    EXPECT_FALSE(w.isLoaded());
    explorer();
    EXPECT_FALSE(w.SonidoNombres);
    EXPECT_EQ(w.el("CmdActivarSonido").backColor(), kit::kSwitchOff);
    EXPECT_TRUE(bigShown(w).empty());
    EXPECT_FALSE(w.el("LblMensaje").visible());
}

TEST_F(Explorer, StackingDecidesWhatAClickReaches) {
    SoundExplorer& w = explorer();
    const ui::WindowDesign& d = w.design();
    const listening::ExplorerLevel& l = w.level();
    const auto at = [&d](const QString& name) {
        for (size_t i = 0; i < d.elements.size(); ++i)
            if (d.elements[i].name == name) return static_cast<int>(i);
        return -1;
    };
    const QStringList pictureInFront{"ImgChancho", "ImgPato", "ImgLoro", "ImgPajaro"};
    for (int i = 0; i < l.count(); ++i) {
        SCOPED_TRACE(l.pictures[i].toStdString());
        for (const QStringList* others : {&l.pictures, &l.labels, &l.icons})
            for (const QString& other : *others) EXPECT_LT(at(l.bigPictures[i]), at(other)); // big in front of all
        EXPECT_LT(at(l.bigPictures[i]), at("LblMensaje"));
        EXPECT_LT(at(l.icons[i]), at(l.labels[i]));
        EXPECT_LT(at(l.icons[i]), at(l.pictures[i]));
        EXPECT_EQ(at(l.pictures[i]) < at(l.labels[i]), pictureInFront.contains(l.pictures[i]));
    }
    // The owl's big picture keeps its picture's own size inside its border.
    EXPECT_FALSE(d.find("ImgBuhoGrande")->stretch);
    EXPECT_EQ(w.el("ImgBuhoGrande").width(), 3060);
    EXPECT_EQ(w.el("ImgBuhoGrande").height(), 3750);

    // Real clicks where elements overlap: the label over the dog's lowest strip, the icon over the label's end
    // and over the dog's corner.
    const QRect dog = ui::pixelRect(w.el("ImgPerro"));
    clickAt(w, QPoint(dog.left() + 4, dog.bottom() - 2));
    EXPECT_EQ(heard(), Sounds{"PPerro.wav"});
    const QRect icon = ui::pixelRect(w.el("ImgPPerro"));
    clickAt(w, QPoint(icon.left() + 2, icon.top() + 2));
    EXPECT_EQ(heard(), Sounds{"PPerro.wav"});
    EXPECT_TRUE(bigShown(w).empty());
    clickAt(w, QPoint(dog.left() + 4, dog.top() + 4));
    EXPECT_EQ(heard(), Sounds{"ZPerro.wav"});
    // A shown big picture covers the small pictures beneath it.
    const QRect big = ui::pixelRect(w.el("ImgPerroGrande"));
    const QRect owl = ui::pixelRect(w.el("ImgBuho"));
    ASSERT_TRUE(big.intersects(owl));
    clickAt(w, big.intersected(owl).center());
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_TRUE(bigShown(w).empty());
    clickAt(w, big.intersected(owl).center());
    EXPECT_EQ(heard(), Sounds{"buho.wav"});
}

// Level data that does not fit together is refused when the design is read, naming the line at fault.
TEST_F(Explorer, TheReaderRefusesLevelsThatDoNotFitTogether) {
    const QString good = QStringLiteral("Window Prueba\n"
                                        "    ClientSize = 3000, 3000\n"
                                        "Engine SoundExplorer\n"
                                        "    Pictures    = ImgLeon, ImgGato\n"
                                        "    BigPictures = ImgLeonGrande, ImgGatoGrande\n"
                                        "    Labels      = LblLeon, LblGato\n"
                                        "    Icons       = ImgPLeon, ImgPGato\n"
                                        "    Cries       = \"Leon3.wav\", \"Gato.wav\"\n"
                                        "    Names       = \"PLeon.wav\", \"PGato.wav\"\n"
                                        "    NameBeforeMessage = ImgGato\n"
                                        "CommandButton CmdActivarSonido\nLabel LblMensaje\n"
                                        "Image ImgLeon\nImage ImgGato\nImage ImgLeonGrande\nImage ImgGatoGrande\n"
                                        "Label LblLeon\nLabel LblGato\nImage ImgPLeon\nImage ImgPGato\n");
    testing_support::expectRefusals(
        good, {
                  {"Labels      = LblLeon, LblGato", "Labels = LblLeon",
                   "Prueba.form:6: Pictures, BigPictures, Labels, Icons, Cries and Names run in parallel and must be "
                   "as long as each other: Pictures has 2, Labels has 1"},
                  {"\"Gato.wav\"", "\"Gato.wav\", \"Gato.wav\"", "Prueba.form:8: Pictures, BigPictures, Labels"},
                  {"Pictures    = ImgLeon, ImgGato", "Pictures = ImgLeon, ImgGato, ImgPGato",
                   "Prueba.form:5: Pictures, BigPictures, Labels, Icons, Cries and Names run in parallel and must be "
                   "as long as each other: Pictures has 3, BigPictures has 2"},
                  {"NameBeforeMessage = ImgGato", "NameBeforeMessage = ImgPGato",
                   "Prueba.form:10: NameBeforeMessage must be one of the Pictures"},
                  {"Label LblMensaje", "Label LblMje",
                   "Prueba.form:3: the engine SoundExplorer needs the element LblMensaje"},
              });
}

} // namespace
