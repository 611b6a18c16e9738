// QUIT pressed inside a running decay loop, on the desktop's own run-time
// services: the program must end at once with success, and the suspended run
// must never resume. Exits 0 when it ended as it should; a run that resumed
// prints so and exits non-zero. With the argument "close" the window is closed
// from the desktop instead, which must end the program the same way.
#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/desktop/qt_runtime_services.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtRuntimeServices services;
    Form1 window(services);
    window.show();

    QTimer::singleShot(0, &window, [&] {
        window.Combo1->setCurrentIndex(2);
        window.Combo1_Click();
        // Pressed from the event pump of the run, half a second in.
        const bool closeWindow = argc > 1 && QByteArray(argv[1]) == "close";
        QTimer::singleShot(500, &window, [&, closeWindow] {
            if (closeWindow)
                window.close();
            else
                window.Command4->click();
        });
        window.Command1->click();
        std::puts("the run resumed after QUIT");
        std::fflush(stdout);
        QApplication::exit(3);
    });
    QTimer::singleShot(10000, &window, [] {
        std::puts("QUIT did not end the program");
        QApplication::exit(4);
    });
    return QApplication::exec();
}
