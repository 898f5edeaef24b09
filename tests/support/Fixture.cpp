// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/Fixture.h"

#include "designs/EmbeddedDesigns.h"
#include "ui/DesignReader.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace testing_support {

// The Sonido folder is made before the sound module is pointed at the temporary program folder,
// and the fake player, its before-play hook and the fake clock are all installed before any window
// is made.
void RuntimeTest::SetUp() {
    ASSERT_TRUE(programFolder.isValid());
    QDir(programFolder.path()).mkdir(QStringLiteral("Sonido"));
    sound::setProgramFolder(programFolder.path());
    sound::setBackend(&sound);
    sound::setBeforePlayHook(&ui::flushScreen);
    ui::setClock(&clock);
    designs::registerAll();
    ui::installFontSubstitutions();
    // Design roots are added once per test process: the static flag keeps every later test's SetUp
    // from adding the same two folders again.
    static bool rootAdded = false;
    if (!rootAdded) {
        for (const char* dir : {"/tests/ui/designs", "/tests/shell/designs"})
            ui::addDesignRoot(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QString::fromLatin1(dir));
        rootAdded = true;
    }
    // Quitting is only counted in quits, so a test can check how often the program asked to quit.
    forms().setQuit([this] { ++quits; });
}

void RuntimeTest::TearDown() {
    // Windows are reset first, and settle() then delivers what their closing posts while the fake
    // clock and sound are still installed; only afterwards are those removed.
    forms().reset();
    settle();
    forms().setQuit(nullptr);
    ui::setClock(nullptr);
    sound::setBackend(nullptr);
    sound::setProgramFolder(QString());
}

void RuntimeTest::addSound(const QString& name) {
    // An empty file is enough; a failed open ends only this helper, since ASSERT_TRUE returns from
    // the function it is in.
    QFile f(programFolder.path() + QStringLiteral("/Sonido/") + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

void RuntimeTest::addEverySound() {
    for (const QString& name : sonido()) addSound(name);
}

void RuntimeTest::show(ui::Form& f) {
    f.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd())) << f.name().toStdString();
    settle();
    // Sounds played while the window opened are dropped, so heard() in the test starts from the
    // shown window.
    heard();
}

void RuntimeTest::wait(int ms) {
    clock.advance(ms);
    settle();
}

QPoint RuntimeTest::inWindow(ui::Form& f, QPoint clientPoint) {
    // The canvas holds the client area, and QTest input goes to the top-level QWindow, so the
    // point is mapped into that window's coordinates.
    return f.hWnd()->canvas()->mapTo(f.hWnd(), clientPoint);
}

QPoint RuntimeTest::centreOf(ui::Form& f, const QString& element) { return ui::pixelRect(f.el(element)).center(); }

void RuntimeTest::clickAt(ui::Form& f, QPoint at) {
    QTest::mouseClick(f.hWnd()->windowHandle(), Qt::LeftButton, {}, inWindow(f, at));
    settle();
}

void RuntimeTest::drag(ui::Form& f, QPoint from, QPoint to) {
    QWindow* w = f.hWnd()->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, inWindow(f, from));
    // The moves to the midpoint and then to the end put movement between press and release.
    QTest::mouseMove(w, inWindow(f, (from + to) / 2));
    QTest::mouseMove(w, inWindow(f, to));
    QTest::mouseRelease(w, Qt::LeftButton, {}, inWindow(f, to));
    settle();
}

void RuntimeTest::settle() {
    // Three passes, because what one pass delivers can post more, such as the single-shot ticks
    // FakeClock posts; deferred deletions are sent first on each pass.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QStringList sonido() {
    // Listed once per process and kept: only the .wav files of the repository's Sonido folder.
    static const QStringList files = QDir(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QStringLiteral("/Sonido"))
                                         .entryList({QStringLiteral("*.wav")}, QDir::Files);
    return files;
}

QString spelledInSonido(const QString& name) {
    // Letter case is ignored: "gups.WAV" gives "Gups.wav" when that is the folder's spelling.
    for (const QString& file : sonido())
        if (file.compare(name, Qt::CaseInsensitive) == 0) return file;
    return {};
}

Sounds spelledInSonido(const QStringList& names) {
    Sounds out;
    // A name with no file gives an empty entry, so the result keeps the length and order of names.
    for (const QString& name : names) out << spelledInSonido(name);
    return out;
}

int colourDistance(const QColor& a, const QColor& b) {
    // For (10, 20, 30) and (13, 15, 30) the differences are 3, 5 and 0, so the distance is 5.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor pixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

QImage screenImageOf(QWidget* window) {
    return window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
}

QColor screenPixelOf(QWidget* window, QPoint at) { return screenImageOf(window).pixelColor(at); }

void expectRefusals(const QString& good, const std::vector<Refusal>& refusals) {
    QString file;
    try {
        // The good design is read once without a file name to learn its window name, so each
        // changed design can be read as "<name>.form" and its message checked for that file.
        file = ui::parseDesign(good).name + QStringLiteral(".form");
    } catch (const ui::DesignError& e) {
        ADD_FAILURE() << "the good design is refused: " << e.what();
        return;
    }
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.from.toStdString() + " -> " + r.to.toStdString());
        // Only the first occurrence of from is replaced; an ASSERT failure here returns from
        // expectRefusals, skipping the remaining refusals.
        const qsizetype at = good.indexOf(r.from);
        ASSERT_GE(at, 0) << "not in the design";
        const QString bad = QString(good).replace(at, r.from.size(), r.to);
        try {
            ui::parseDesign(bad, file);
            ADD_FAILURE() << "accepted";
        } catch (const ui::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(r.message.toStdString()), std::string::npos) << e.what();
        }
    }
}

QByteArray pictureData(const QString& window, const ui::PictureRef& picture) {
    QFile f(ui::picturePath(window, picture));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString designText(const QString& window) {
    QFile f(QStringLiteral(":/designs/%1/%1.form").arg(window));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << window.toStdString();
    return QString::fromUtf8(f.readAll());
}

int engineLine(const QString& designText) {
    // Lines are counted from 1, so 0 means no line starts with "Engine "; for "Window W\nEngine X"
    // the answer is 2.
    const QStringList lines = designText.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("Engine "))) return i + 1;
    return 0;
}

} // namespace testing_support
