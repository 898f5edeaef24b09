// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include "designs/EmbeddedDesigns.h"
#include "games/Games.h"
#include "shell/Shell.h"
#include "sound/modPlay.h"
#include "ui/Form.h"
#include "ui/Units.h"
#include "ui/WindowManager.h"

#include <QApplication>
#include <QByteArray>
#include <sys/stat.h>
#include <utility>
#include <xcb/xcb.h>

namespace app {

void withoutBusOfItsOwn() {
    // libdbus looks for the session bus in DBUS_SESSION_BUS_ADDRESS, then at $XDG_RUNTIME_DIR/bus; with neither, on
    // an X display, it forks "dbus-launch --autolaunch", which starts a bus daemon that lives on after us (and a
    // fork from a program that already runs threads is unsafe). An address of a kind that no library connects to
    // makes the session bus merely absent.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode)) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QByteArray platformFor(const QByteArray& chosen, const QByteArray& display, const QByteArray& waylandDisplay,
                       const std::function<bool(const QByteArray& display)>& answers) {
    if (!chosen.isEmpty() || display.isEmpty()) return {};
    if (waylandDisplay.isEmpty()) return QByteArrayLiteral("xcb");
    // Qt's own list of platforms to try in turn: should X refuse Qt after all, Wayland remains.
    return answers(display) ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("wayland");
}

namespace {
// The connection the X server was asked on, held until Qt has made its own: an X server whose only client it was
// would otherwise reset itself when it closed, and Qt would wait for that.
xcb_connection_t* askedOn = nullptr;
} // namespace

bool xServerAnswers(const QByteArray& display) {
    if (askedOn) xcb_disconnect(std::exchange(askedOn, nullptr));
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    askedOn = connection;
    return true;
}

void choosePlatform() {
    const QByteArray platform =
        platformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), &xServerAnswers);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

namespace {
// A request to quit the application (QCoreApplication::quit, or a session manager's at the end of the session) ends
// the program as End does. Left to Qt, it would ask each window to close and give up at the first, since the windows
// leave their closing to the window model.
class EndOnQuit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) return false;
        ui::Forms::instance().End();
        return true;
    }
};
} // namespace

int run(int& argc, char** argv) {
    QApplication application(argc, argv);
    if (askedOn) xcb_disconnect(std::exchange(askedOn, nullptr));
    QApplication::setQuitOnLastWindowClosed(false); // the window model decides when the program ends
    EndOnQuit endOnQuit;
    application.installEventFilter(&endOnQuit);
    initRuntime();
    start();
    const int status = QApplication::exec();
    // The registry outlives the application (it is a static): the windows still loaded go now, while the
    // application they were made under is still there, whichever way the loop ended.
    ui::Forms::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

void initRuntime() {
    designs::registerAll();
    ui::installFontSubstitutions();
    ui::declineWindowManagerPings();
    sound::setBeforePlayHook(&ui::flushScreen);
    shell::registerWindows();
    games::registerWindows();
}

void start() { ui::Forms::instance().byName(QStringLiteral("MenuProyecto")).Show(); }

} // namespace app
