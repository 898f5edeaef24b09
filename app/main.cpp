// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include "sound/modPlay.h"

int main(int argc, char** argv) {
    app::withoutBusOfItsOwn();
    app::choosePlatform();
    sound::prepare(); // the audio device starts on its own thread while Qt starts and the designs load
    return app::run(argc, argv);
}
