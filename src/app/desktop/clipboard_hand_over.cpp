// Qt hands the clipboard to a clipboard manager when its X11 platform is torn
// down with the application object. The program ends with std::_Exit instead,
// from whatever handler QUIT came in (see EndProgram), so it asks the manager
// itself, as Qt would and as desktop clipboard managers expect: it converts
// the CLIPBOARD_MANAGER selection to the target SAVE_TARGETS, and the manager
// then reads every target of the CLIPBOARD from Qt, which answers it from
// its event loop, and says in a SelectionNotify to the requesting window that
// it is done.
#include "app/desktop/clipboard_hand_over.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Qt's own patience with a clipboard manager, QXcbClipboard's clipboard_timeout.
constexpr int ManagerMilliseconds = 5000;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Ends the loop when the manager's answer to the window's request comes.
class AnswerOfTheManager : public QAbstractNativeEventFilter {
public:
    AnswerOfTheManager(xcb_window_t requestor, QEventLoop& loop) :
        m_requestor(requestor), m_loop(loop)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_SELECTION_NOTIFY
            || reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor
                != m_requestor)
            return false;
        m_loop.quit();
        return true;
    }

private:
    xcb_window_t m_requestor;
    QEventLoop& m_loop;
};

} // namespace

void handTheClipboardToItsManager()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !QGuiApplication::clipboard()->ownsClipboard())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t manager = atomNamed(connection, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atomNamed(connection, "SAVE_TARGETS");
    const xcb_atom_t property = atomNamed(connection, "KORVELIX_SAVE_TARGETS");
    if (manager == XCB_ATOM_NONE || saveTargets == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, manager), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return;

    // A window of its own to ask from, with no property on it: the manager
    // then saves every target the clipboard offers.
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor,
        xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    QEventLoop loop;
    AnswerOfTheManager answer(requestor, loop);
    qApp->installNativeEventFilter(&answer);
    xcb_convert_selection(
        connection, requestor, manager, saveTargets, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    // Only what the hand-over needs runs meanwhile: the windows are hidden
    // and input waits, so no handler of the window is called from here.
    QTimer::singleShot(ManagerMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    qApp->removeNativeEventFilter(&answer);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
}
