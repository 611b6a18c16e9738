#include "app/form1.h"
#include "app/qt_runtime_services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    QtRuntimeServices services;
    Form1 window(services);
    window.show();
    return QApplication::exec();
}
