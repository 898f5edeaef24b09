// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include "sound/modPlay.h"

#include <QApplication>

int main(int argc, char** argv) {
    app::withoutBusOfItsOwn();
    app::choosePlatform();
    sound::prepare(); // the audio device starts on its own thread while Qt starts and the designs load
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the window model decides when the program ends
    app::initRuntime();
    app::start();
    return QApplication::exec();
}
