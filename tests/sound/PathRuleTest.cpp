// SPDX-License-Identifier: GPL-2.0-or-later
// How a sound path names a file, and what ReproducirSonido does with it (on a recording backend).
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kPequenoNfc = QStringLiteral("Peque\u00f1o.wav");
const QString kPequenoNfd = QStringLiteral("Peque\u006e\u0303o.wav");
const QString kAnoNfd = QStringLiteral("A\u006e\u0303o.wav"); // as a file copied from a decomposing system

// A program folder whose Sonido folder holds names in several letter cases.
class PathRule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const QString& name : {QStringLiteral("ClickSalir.wav"), kPequenoNfc, QStringLiteral("gups.WAV"), kAnoNfd,
                                    QStringLiteral("Dos.wav"), QStringLiteral("dos.wav")})
            ASSERT_TRUE(soundtest::writeFile(root.path() + "/Sonido/" + name, "x"));
        sound::setProgramFolder(root.path());
    }
    void TearDown() override {
        sound::setProgramFolder({});
        sound::setBeforePlayHook({});
        sound::setBackend(nullptr);
    }

    QTemporaryDir root;
};

TEST_F(PathRule, LiteralAfterTheProgramFolder) {
    struct Case {
        QString literal;
        QString found; // relative to the program folder; empty: nothing
    };
    const std::vector<Case> cases = {
        {"\\Sonido\\ClickSalir.wav", "Sonido/ClickSalir.wav"},
        {"\\Sonido\\clickSalir.wav", "Sonido/ClickSalir.wav"},
        {"\\SONIDO\\CLICKSALIR.WAV", "Sonido/ClickSalir.wav"},
        {"\\Sonido\\PEQUE\u00d1O.wav", "Sonido/" + kPequenoNfc},
        {"\\Sonido\\" + kPequenoNfd, "Sonido/" + kPequenoNfc},
        {"\\Sonido\\a\u00f1o.wav", "Sonido/" + kAnoNfd},
        {"\\Sonido\\Gups.wav", "Sonido/gups.WAV"},
        {"/Sonido/Gups.wav", "Sonido/gups.WAV"},
        {"\\\\Sonido\\\\\\Gups.wav", "Sonido/gups.WAV"},
        // An exact name wins over one that differs only in letter case.
        {"\\Sonido\\Dos.wav", "Sonido/Dos.wav"},
        {"\\Sonido\\dos.wav", "Sonido/dos.wav"},
        {"\\Sonido\\DOS.wav", "Sonido/Dos.wav"},
        // Nothing else matches.
        {"\\Sonido\\Nada.wav", ""},
        {"\\Sonido\\Pequeno.wav", ""},
        {"\\Sonidos\\Gups.wav", ""},
        {"\\Sonido\\Gups.wav\\x", ""},
        {"\\Sonido", ""},
        {"", ""},
        {"\\Sonido\\..\\x", ""},
        {"\\Sonido\\..\\Sonido\\Gups.wav", ""},
        {"\\Sonido\\.\\Gups.wav", ""},
    };
    for (const Case& c : cases) {
        const QString expected = c.found.isEmpty() ? QString() : root.path() + "/" + c.found;
        EXPECT_EQ(soundtest::resolvePath(sound::programFolder() + c.literal), expected) << c.literal.toStdString();
    }
}

TEST_F(PathRule, ProgramFolders) {
    // The program folder's own name is taken as it is, whatever characters it holds.
    const QString odd = root.path() + QStringLiteral("/\u0417\u0432\u0443\u043a \u97f3\\Men\u00fa");
    ASSERT_TRUE(soundtest::writeFile(odd + "/Sonido/Gups.wav", "x"));
    sound::setProgramFolder(odd + "/");
    EXPECT_EQ(sound::programFolder(), odd);
    EXPECT_EQ(soundtest::resolvePath(odd + "\\Sonido\\gups.wav"), odd + "/Sonido/Gups.wav");

    // A path outside the program folder is followed from its own root, here from a sibling folder whose name
    // begins with the program folder's.
    const QString program = root.path() + "/Prog";
    ASSERT_TRUE(soundtest::writeFile(program + "/Sonido/Gups.wav", "x"));
    ASSERT_TRUE(soundtest::writeFile(program + "2/Sonido/Gups.wav", "x"));
    sound::setProgramFolder(program);
    EXPECT_EQ(soundtest::resolvePath(program + "2\\sonido\\GUPS.wav"), program + "2/Sonido/Gups.wav");

    sound::setProgramFolder({});
    EXPECT_EQ(sound::programFolder(), QCoreApplication::applicationDirPath());
}

// Records the calls of ReproducirSonido in order.
class Recorder : public sound::Backend {
public:
    void playFile(const QByteArray& file) override { calls.push_back("play " + file.toStdString()); }
    std::vector<std::string> calls;
};

// Only regular files are sounds. A FIFO, a device or a folder with a sound's name, in any letter case, is passed
// over without being opened (opening a FIFO would wait for a writer for good); a regular file that differs only in
// letter case is found behind it.
TEST_F(PathRule, OnlyRegularFilesAreSounds) {
    const QByteArray sonido = QFile::encodeName(root.path() + "/Sonido/");
    ASSERT_EQ(mkfifo(sonido + "ClickPen.wav", 0600), 0);
    ASSERT_EQ(mkfifo(sonido + "GRUP.WAV", 0600), 0);
    ASSERT_EQ(mkfifo(sonido + "Plop.wav", 0600), 0);
    ASSERT_TRUE(soundtest::writeFile(root.path() + "/Sonido/plop.WAV", "x"));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Sonido/Clic.wav"));
    ASSERT_EQ(symlink("/dev/null", sonido + "Nulo.wav"), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(root.path() + "/Fifo"), 0600), 0);
    ASSERT_EQ(symlink(QFile::encodeName(root.path() + "/Sonido/Dos.wav"), sonido + "Enlace.wav"), 0);

    const std::vector<std::pair<QString, QString>> cases = {
        {"ClickPen.wav", ""},
        {"clickpen.wav", ""},
        {"Grup.wav", ""},
        {"Clic.wav", ""},
        {"CLIC.WAV", ""},
        {"Nulo.wav", ""},
        {"Plop.wav", "Sonido/plop.WAV"},
        {"Enlace.wav", "Sonido/Enlace.wav"},
    };
    for (const auto& [name, found] : cases) {
        const QString expected = found.isEmpty() ? QString() : root.path() + "/" + found;
        EXPECT_EQ(soundtest::resolvePath(root.path() + "\\Sonido\\" + name), expected) << name.toStdString();
    }
    // A FIFO is no folder either.
    EXPECT_EQ(soundtest::resolvePath(root.path() + "\\Fifo\\Gups.wav"), QString());
}

// A program folder whose name is not valid UTF-8 cannot be written as text without loss; its sounds are found and
// handed to the player under the folder's own bytes.
TEST_F(PathRule, ProgramFolderThatIsNotUtf8) {
    const QByteArray folder = QFile::encodeName(root.path()) + "/Men\xfa \xff";
    struct Remove { // QTemporaryDir cannot name these entries to remove them
        QByteArray folder;
        ~Remove() {
            ::unlink((folder + "/Sonido/Gups.wav").constData());
            ::rmdir((folder + "/Sonido").constData());
            ::rmdir(folder.constData());
        }
    } remove{folder};
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((folder + "/Sonido").constData(), 0700), 0);
    QFile gups(QFile::decodeName(folder + "/Sonido/Gups.wav")); // the lossy text names no file
    EXPECT_FALSE(gups.exists());
    {
        const int fd = ::open((folder + "/Sonido/Gups.wav").constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    sound::setProgramFolderBytes(folder + "/");
    EXPECT_EQ(sound::programFolderBytes(), folder);
    EXPECT_EQ(sound::resolveFile(sound::programFolder() + "\\Sonido\\GUPS.wav"), folder + "/Sonido/Gups.wav");

    Recorder recorder;
    sound::setBackend(&recorder);
    ReproducirSonidoRel("\\Sonido\\gups.wav");
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"play " + (folder + "/Sonido/Gups.wav").toStdString()});
}

TEST_F(PathRule, ReproducirSonidoPlaysOnlyExistingFiles) {
    Recorder recorder;
    sound::setBackend(&recorder);
    sound::setBeforePlayHook([&recorder] { recorder.calls.push_back("hook"); });

    QString missing = root.path() + "\\Sonido\\Nada.wav";
    ReproducirSonido(missing);
    ReproducirSonidoRel("\\Sonidos\\Gups.wav");
    EXPECT_TRUE(recorder.calls.empty());

    QString present = root.path() + "\\Sonido\\GUPS.wav";
    const QString asPassed = present;
    ReproducirSonido(present);
    EXPECT_EQ(present, asPassed);
    ReproducirSonidoRel("\\Sonido\\clickSalir.wav");
    const std::string folder = root.path().toStdString();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"hook", "play " + folder + "/Sonido/gups.WAV", "hook",
                                                        "play " + folder + "/Sonido/ClickSalir.wav"}));
}

} // namespace
