// "Open class results" on the desktop's own run-time services: the window
// starts the program again with --class, as a process of its own that the
// window's end leaves running. This program is that program too: given
// --class, it writes its parent's process id to the file
// KORVELIX_OPENED_MARK names and ends. Exits 0 when the view was started
// detached; otherwise it prints why and exits non-zero.
#include "app/desktop/qt_runtime_services.h"
#include "app/window/form1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--class") {
        QFile mark(qEnvironmentVariable("KORVELIX_OPENED_MARK"));
        if (!mark.open(QIODevice::WriteOnly))
            return 1;
        mark.write(QByteArray::number(getppid()));
        return 0;
    }
    // Started by a window of this program without --class: it must not
    // open a window of its own and start yet another copy.
    if (qEnvironmentVariableIsSet("KORVELIX_OPENED_MARK"))
        return 5;
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString markPath = folder.filePath(QStringLiteral("opened"));
    qputenv("KORVELIX_OPENED_MARK", markPath.toLocal8Bit());
    QtRuntimeServices services;
    Form1 window(services);
    window.show();

    const QList<QAction*> entries = window.windowMenu()->actions();
    QAction* open = nullptr;
    for (QAction* entry : entries)
        if (entry->text() == QStringLiteral("Open class results"))
            open = entry;
    if (open == nullptr) {
        std::puts("the menu has no entry \"Open class results\"");
        return 2;
    }
    open->trigger();
    QFile mark(markPath);
    const QDeadlineTimer deadline(10000);
    while (!(mark.exists() && mark.size() > 0) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!mark.open(QIODevice::ReadOnly)) {
        std::puts("the class view was not started");
        return 3;
    }
    if (mark.readAll().toLongLong() == getpid()) {
        std::puts("the class view is the window's child, not a process of its own");
        return 4;
    }
    return 0;
}
