// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include "designs/EmbeddedDesigns.h"
#include "games/Games.h"
#include "shell/Shell.h"
#include "sound/modPlay.h"
#include "ui/Form.h"
#include "ui/Units.h"
#include "ui/WindowManager.h"

#include <QByteArray>
#include <sys/stat.h>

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

QByteArray platformFor(const QByteArray& chosen, const QByteArray& display, const QByteArray& waylandDisplay) {
    if (!chosen.isEmpty() || display.isEmpty()) return {};
    return waylandDisplay.isEmpty() ? QByteArrayLiteral("xcb") : QByteArrayLiteral("xcb;wayland");
}

void choosePlatform() {
    const QByteArray platform = platformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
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
