// The class view with four results, for the screen reader's check: three of
// Ba137 (150 ± 4, 160 ± 5 and 150 ± 2 s) and one of Tm174 (310 ± 9 s).
#include "class_result_fixture.h"
#include "classroom/class_view.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    ClassView view(K7QX, [](const QString&) { return true; });
    view.addResult(fittedResult(K7QX, 1, 150, 4));
    view.addResult(fittedResult(K7QX, 2, 160, 5));
    view.addResult(fittedResult(K7QX, 3, 310, 9, 4));
    view.addResult(fittedResult(K7QX, 4, 150, 2));
    view.show();
    // On a bare X server no window manager hands the window the keyboard.
    view.activateWindow();
    return QApplication::exec();
}
