// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/WindowManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

// Returns XCB_ATOM_NONE when the server gives no reply; std::free accepts the null reply too.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's WM_PROTOCOLS, which the toolkit wrote when it created the window, without _NET_WM_PING.
void withoutPing(xcb_connection_t* c, xcb_window_t window) {
    // Both atoms are interned once, through the first connection passed in, and then reused for
    // every later window.
    static const xcb_atom_t protocols = internAtom(c, "WM_PROTOCOLS");
    static const xcb_atom_t ping = internAtom(c, "_NET_WM_PING");
    if (protocols == XCB_ATOM_NONE || ping == XCB_ATOM_NONE) return;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (!reply) return;
    const auto* offered = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The value length is in bytes; for example, 12 bytes give 3 atoms.
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i)
        if (offered[i] != ping) kept.push_back(offered[i]);
    // The property is rewritten only when the ping was offered. For example, 3 atoms including the
    // ping leave 2, which replace the old list.
    if (int(kept.size()) != count) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, std::uint32_t(kept.size()),
                            kept.data());
        // Flushing sends the change at once rather than leaving it queued on the connection.
        xcb_flush(c);
    }
    std::free(reply);
}

// A window's protocols are set when its native window is created, before it is first shown; the window manager
// reads them when it takes the window on.
class PingDecliner : public QObject {
public:
    // Parented to the application object, so the filter is deleted along with it.
    explicit PingDecliner(xcb_connection_t* c) : QObject(QCoreApplication::instance()), connection_(c) {}

protected:
    // Always returns false, so every event still reaches its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::PlatformSurface ||
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
            return false;
        // Only top-level windows are stripped; child native windows keep their protocols.
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
            withoutPing(connection_, xcb_window_t(window->winId()));
        return false;
    }

private:
    xcb_connection_t* connection_;
};

} // namespace

void declineWindowManagerPings() {
    auto* app = qGuiApp;
    if (!app) return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    // The static pointer keeps a second call from installing another filter.
    static PingDecliner* decliner = nullptr;
    if (decliner) return;
    decliner = new PingDecliner(x11->connection());
    app->installEventFilter(decliner);
}

} // namespace ui
