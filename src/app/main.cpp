#include "app/form1.h"
#include "app/qt_runtime_services.h"
#include "app/screen_zoom.h"
#include "app/session_language.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    // On X, Qt hands each repaint to the server in shared memory and, before
    // it paints the same place again, waits for the server to be done with
    // it. The counter is painted up to sixty times a second, so that was a
    // round trip a frame, paid by the program and its X server, and on a
    // class's server by every pupil's pair. Sent inside the request, the few
    // kilobytes of a label's repaint cost far less; Qt's own switch, unless
    // the user has set it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    // The language each pupil picked at the login screen, as every desktop
    // program follows it; chosen once, before any control is made.
    const SessionLanguage language(chooseLanguage(QLocale::system().uiLanguages()));
    QtRuntimeServices services;
    Form1 window(services);
    window.show();
    return QApplication::exec();
}
