// SPDX-License-Identifier: GPL-2.0-or-later
// The Sonido folder of the repository holds a playable WAV file for every row of the sound table
// (tools/sounds/sounds.tsv), and every sound name the program writes (as tests/designs/check_sounds.py lists them
// from the designs and the sources) reaches its row's file through the path rule, whatever its letter case.
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"

#include <QFile>
#include <QProcess>
#include <QtGlobal>
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SonidoFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(repository.isEmpty()) << "VOSTREMI_SOURCE_DIR is not set";
        sound::setProgramFolder(repository);
    }
    void TearDown() override { sound::setProgramFolder({}); }

    // The file a sound name reaches, as the program asks for it.
    QString fileOf(const QString& name) const { return soundtest::resolvePath(repository + "\\Sonido\\" + name); }

    // The first column of the table: the file names.
    QStringList tableNames() const {
        QFile table(repository + "/tools/sounds/sounds.tsv");
        if (!table.open(QIODevice::ReadOnly)) return {};
        QStringList names;
        for (const QString& row : QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts))
            if (!row.startsWith('#')) names << row.section('\t', 0, 0);
        return names;
    }

    QStringList namesInTheProgram() const {
        QProcess lister;
        lister.start(QStringLiteral(VOSTREMI_PYTHON),
                     {repository + "/tests/designs/check_sounds.py", QStringLiteral("--names")});
        if (!lister.waitForFinished(60000) || lister.exitStatus() != QProcess::NormalExit || lister.exitCode() != 0)
            return {};
        return QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    const QString repository = qEnvironmentVariable("VOSTREMI_SOURCE_DIR");
};

TEST_F(SonidoFolder, HoldsAPlayableFileForEveryRowOfTheTable) {
    const QStringList names = tableNames();
    ASSERT_FALSE(names.isEmpty()) << "no rows in tools/sounds/sounds.tsv";
    std::vector<std::string> missing, unplayable;
    for (const QString& name : names) {
        const QString file = fileOf(name);
        if (file.isEmpty()) {
            missing.push_back(name.toStdString());
            continue;
        }
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.toUtf8().constData(), &spec, &data, &length) || length == 0)
            unplayable.push_back(name.toStdString());
        if (data) SDL_FreeWAV(data);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << missing.size() << " rows have no file";
    EXPECT_EQ(unplayable, std::vector<std::string>{}) << "not a WAV file with sound in it";
}

TEST_F(SonidoFolder, EverySpellingTheProgramWritesReachesTheFileOfItsRow) {
    const QStringList rows = tableNames();
    const QStringList spellings = namesInTheProgram();
    ASSERT_FALSE(spellings.isEmpty()) << "check_sounds.py --names listed nothing";
    std::vector<std::string> astray;
    for (const QString& spelling : spellings) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&spelling](const QString& r) {
            return r.compare(spelling, Qt::CaseInsensitive) == 0;
        });
        const QString file = fileOf(spelling);
        if (row == rows.end() || file.isEmpty() || file != fileOf(*row)) astray.push_back(spelling.toStdString());
    }
    EXPECT_EQ(astray, std::vector<std::string>{}) << "names that reach no file, or another file than their row's";
}

} // namespace
