// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own start-up (the same steps as app/main.cpp) with the start-up probe on the application.
#include "app/Application.h"
#include "bench/ExposeProbe.h"
#include "sound/modPlay.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    app::withoutBusOfItsOwn();
    app::choosePlatform();
    sound::prepare(); // the audio device starts on its own thread while Qt starts and the designs load
    qAddPreRoutine(&bench::installExposeProbe); // as the application is made, before any window is
    return app::run(argc, argv);
}
