// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManager.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace sonaveld::windowmanager {

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// _NET_WM_MOVERESIZE directions and sources.
constexpr uint32_t kMove = 8;
constexpr uint32_t kMoveKeyboard = 10;
constexpr uint32_t kSourceApplication = 1;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::char_traits<char>::length(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The 32-bit values of `property` on `window` (at most 1024).
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

/// The running manager's check window names itself (the desktop conventions' liveness test).
bool managerRuns(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> onRoot = values(c, root, check, XCB_ATOM_WINDOW);
    if (onRoot.empty())
        return false;
    const std::vector<uint32_t> onChild = values(c, onRoot.front(), check, XCB_ATOM_WINDOW);
    return !onChild.empty() && onChild.front() == onRoot.front();
}

bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    for (const uint32_t supported : values(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (supported == request)
            return true;
    return false;
}

} // namespace

bool mayMoveWindows()
{
    xcb_connection_t* c = connection();
    return !c || managerRuns(c, rootWindow(c));
}

namespace {

// Waits for the window's first exposure (it is mapped then, as SetInputFocus needs) and gives
// it the focus there, once. Qt's own request would go through _NET_ACTIVE_WINDOW wherever a
// manager that has gone left its list of supported requests behind.
class FocusOnFirstExposure : public QObject
{
public:
    explicit FocusOnFirstExposure(QWindow* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            if (xcb_connection_t* c = connection(); c && !managerRuns(c, rootWindow(c))) {
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(m_window->winId()),
                                    XCB_CURRENT_TIME);
                xcb_flush(c);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWindow* m_window;
};

} // namespace

void activateWhereUnmanaged(QWindow* window)
{
    if (xcb_connection_t* c = connection(); c && window && !managerRuns(c, rootWindow(c)))
        new FocusOnFirstExposure(window);
}

namespace {

// Asks the manager to move `window` (_NET_WM_MOVERESIZE); `pointer` in the screen's logical
// pixels, `button` 0 for a move by the keyboard.
bool requestMove(QWindow* window, QPoint pointer, uint32_t direction, uint32_t button)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return false;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t moveResize = atom(c, "_NET_WM_MOVERESIZE");
    if (!managerRuns(c, root) || !supports(c, root, moveResize))
        return false;
    // The X server's pixels: Qt's scale factor is the window's pixel ratio on X11.
    const QPoint native = (QPointF(pointer) * window->devicePixelRatio()).toPoint();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = moveResize;
    message.data.data32[0] = uint32_t(native.x());
    message.data.data32[1] = uint32_t(native.y());
    message.data.data32[2] = direction;
    message.data.data32[3] = button;
    message.data.data32[4] = kSourceApplication;
    if (button != 0) {
        // The press's implicit grab is ours: the manager can grab the pointer only once it is
        // let go.
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    }
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

} // namespace

bool startMove(QWindow* window, QPoint pressedAt)
{
    return requestMove(window, pressedAt, kMove, XCB_BUTTON_INDEX_1);
}

bool startKeyboardMove(QWindow* window)
{
    return requestMove(window, QCursor::pos(), kMoveKeyboard, 0);
}

std::optional<QPoint> screenPosition(const QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), rootWindow(c), 0, 0),
        nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace sonaveld::windowmanager
