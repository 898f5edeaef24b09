// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/Fixture.h"

#include "designs/EmbeddedDesigns.h"
#include "ui/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace testing_support {

void RuntimeTest::SetUp() {
    ASSERT_TRUE(programFolder.isValid());
    QDir(programFolder.path()).mkdir(QStringLiteral("Sonido"));
    sound::setProgramFolder(programFolder.path());
    sound::setBackend(&sound);
    sound::setBeforePlayHook(&ui::flushScreen);
    ui::setClock(&clock);
    designs::registerAll();
    ui::installFontSubstitutions();
    static bool rootAdded = false;
    if (!rootAdded) {
        for (const char* dir : {"/tests/ui/designs", "/tests/shell/designs"})
            ui::addDesignRoot(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QString::fromLatin1(dir));
        rootAdded = true;
    }
    forms().setQuit([this] { ++quits; });
}

void RuntimeTest::TearDown() {
    forms().reset();
    settle();
    forms().setQuit(nullptr);
    ui::setClock(nullptr);
    sound::setBackend(nullptr);
    sound::setProgramFolder(QString());
}

void RuntimeTest::addSound(const QString& name) {
    QFile f(programFolder.path() + QStringLiteral("/Sonido/") + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

void RuntimeTest::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QColor pixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

QColor screenPixelOf(QWidget* window, QPoint at) {
    const QPixmap shot = window->windowHandle()->screen()->grabWindow(window->winId());
    return shot.toImage().pixelColor(at);
}

} // namespace testing_support
