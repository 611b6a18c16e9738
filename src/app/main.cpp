#include "app/form1.h"
#include "app/qt_runtime_services.h"
#include "app/screen_zoom.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zoomToPrimaryScreen(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    QtRuntimeServices services;
    Form1 window(services);
    window.show();
    return QApplication::exec();
}
