// SPDX-License-Identifier: GPL-2.0-or-later
// Shared test fixture: a program folder of our own with a Sonido folder, a sound player that only records (and
// can act while a sound "plays"), a clock moved by hand, and a fresh set of window instances for every test.
#pragma once

#include "sound/modPlay.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Printing.h"
#include "ui/Form.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class QWidget;

namespace testing_support {

// Sounds as the tests name them: the names of the files played ("Gups.wav"), in order. The player finds a file
// whatever the letter case a window gives, and plays it under the name the Sonido folder spells.
using Sounds = QStringList;

class FakeSound : public sound::Backend {
public:
    void playFile(const QByteArray& file) override {
        const QString name = QFileInfo(QFile::decodeName(file)).fileName();
        played << name;
        if (during) during(name);
    }
    Sounds played;
    std::function<void(const QString&)> during;
};

// The names of the sound files of the program's own Sonido folder.
QStringList sonido();
// A sound's name as the Sonido folder spells it, for a name as a design or a window spells it; empty when no file
// has that name.
QString spelledInSonido(const QString& name);
Sounds spelledInSonido(const QStringList& names);

class RuntimeTest : public ::testing::Test {
protected:
    using Sounds = testing_support::Sounds;

    void SetUp() override;
    void TearDown() override;

    // Makes "Sonido/<name>" exist in the program folder (empty: the fake player never reads it).
    void addSound(const QString& name);
    // Makes every sound of the program's own Sonido folder exist, under the folder's own spelling.
    void addEverySound();
    // Delivers everything queued: posted events, timer ticks and window-system input.
    static void settle();

    // Shows the window `name`, waits until it is on the screen and forgets the sounds heard so far.
    template <class W = ui::Form> W& shown(const QString& name) {
        ui::Form& f = forms().byName(name);
        show(f);
        return static_cast<W&>(f);
    }
    void show(ui::Form& f); // the same for a window at hand
    // Moves the clock on by `ms` and delivers what falls due.
    void wait(int ms);
    // The sounds heard since the last call.
    Sounds heard() { return std::exchange(sound.played, {}); }

    // Real mouse input, given in client-area pixels: it reaches whatever lies in front there.
    static QPoint inWindow(ui::Form& f, QPoint clientPoint); // in the coordinates of the top-level window
    static QPoint centreOf(ui::Form& f, const QString& element);
    static void clickAt(ui::Form& f, QPoint at);
    static void drag(ui::Form& f, QPoint from, QPoint to); // pressed at `from`, moved, released at `to`

    ui::Forms& forms() { return ui::Forms::instance(); }

    QTemporaryDir programFolder;
    FakeSound sound;
    FakeClock clock;
    int quits = 0;
};

// The element `name` of a design; a test failure, and an empty element, when the design lacks it.
inline const ui::ElementDesign& element(const ui::WindowDesign& d, const QString& name) {
    static const ui::ElementDesign none;
    const ui::ElementDesign* e = d.find(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e ? *e : none;
}

// A change that turns a design that reads into one that is refused, and a part of the message it must give, file
// and line included ("Prueba.form:7: Slots must ...").
struct Refusal {
    QString from; // a piece of the good design (its first occurrence is changed)
    QString to;
    QString message;
};
// `good` reads; with each change alone, the reader refuses it with the change's message.
void expectRefusals(const QString& good, const std::vector<Refusal>& refusals);
// The text of an embedded design and the line of its Engine block.
QString designText(const QString& window);
int engineLine(const QString& designText);
// The bytes of a design's picture file; empty if missing.
QByteArray pictureData(const QString& window, const ui::PictureRef& picture);

// How far apart two colours are: the largest difference of their red, green and blue.
int colourDistance(const QColor& a, const QColor& b);
// Pixel colour of a widget as it is drawn now.
QColor pixelOf(QWidget* widget, QPoint at);
// A shown window as it stands on the screen (the platform's own copy of the window, not a fresh rendering), and one
// pixel of it.
QImage screenImageOf(QWidget* window);
QColor screenPixelOf(QWidget* window, QPoint at);

} // namespace testing_support
