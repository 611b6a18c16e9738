#include "classroom/class_view_start.h"

#include "classroom/class_listener.h"
#include "classroom/class_view.h"

#include <QApplication>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QScreen>

int runClassView(const ClassView::Announce& announce)
{
    const ClassCode code = classCodeFromNumber(QRandomGenerator::system()->generate());
    ClassView view(code, nullptr);
    view.setAnnounce(announce);
    ClassListener listener(
        code, [&view](const ClassResultMessage& result) { return view.addResult(result); });
    if (listener.listen())
        view.setAddress(QHostInfo::localHostName(), listener.port());
    else
        view.showNoFreePort();
    // A desktop's window manager maximises the view; a display without one
    // (a kiosk, a bare X server) would leave it at its smallest size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        view.setGeometry(screen->availableGeometry());
    view.showMaximized();
    return QApplication::exec();
}
