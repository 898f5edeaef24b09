// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the window model decides when the program ends
    app::initRuntime();
    app::start();
    return QApplication::exec();
}
