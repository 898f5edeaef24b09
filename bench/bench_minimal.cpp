// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick: the least a Qt Widgets program needs for a window like the main one: a main window with a menu bar
// of three menus above a central widget of the main window's client size.
#include "bench/ExposeProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::installExposeProbe();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("Vostremi"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Ayuda"));
    help->addAction(QStringLiteral("Objetivo"));
    help->addAction(QStringLiteral("Agradecimiento"));
    help->addAction(QStringLiteral("Acerca de..."));
    window.menuBar()->addMenu(QStringLiteral("Finalizar"));
    auto* client = new QWidget;
    client->setFixedSize(684, 522);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
