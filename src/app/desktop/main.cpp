#include "app/window/form1.h"
#include "app/desktop/qt_runtime_services.h"
#include "app/desktop/repaints_in_requests.h"
#include "app/desktop/screen_zoom.h"
#include "app/desktop/session_language.h"
#include "app/desktop/spoken_announcements.h"
#include "classroom/class_view_start.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    sendRepaintsInTheirRequests();
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    // The language each pupil picked at the login screen, as every desktop
    // program follows it; chosen once, before any control is made.
    const SessionLanguage language(chooseLanguage(QLocale::system().uiLanguages()));
    // The teacher's class view is a process of its own, so that nothing that
    // reaches it from the network touches a run.
    if (QCoreApplication::arguments().contains(QStringLiteral("--class")))
        return runClassView(announce);
    QtRuntimeServices services;
    Form1 window(services);
    window.show();
    return QApplication::exec();
}
