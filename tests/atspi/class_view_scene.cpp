// The class view of class K7QX as a teacher has it, for the screen readers'
// checks: its listener on the first free port, and four results sent to it
// over loopback as pupils' programs send them, numbered in this order: three
// of Ba137 (150 ± 4, 160 ± 5 and 150 ± 2 s) and one of Tm174 (310 ± 9 s). The
// window opens once they are in, so that what a screen reader says first does
// not race them. Each line on standard input sends one more, of Ba137
// (154 ± 3 s), for what the view says of a result that arrives while the
// teacher listens. Runs in a network namespace of its own (in_namespace.sh).
#include "app/desktop/session_language.h"
#include "app/desktop/spoken_announcements.h"
#include "class_result_fixture.h"
#include "classroom/class_finder.h"
#include "classroom/class_listener.h"
#include "classroom/class_view.h"

#include <QApplication>
#include <QHostInfo>
#include <QLocale>
#include <QSocketNotifier>

#include <deque>
#include <functional>
#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    // The session's language, as korvelix --class follows it.
    const SessionLanguage language(chooseLanguage(QLocale::system().uiLanguages()));
    ClassView view(K7QX, nullptr);
    view.setAnnounce(announce);
    ClassListener listener(
        K7QX, [&view](const ClassResultMessage& result) { return view.addResult(result); });
    if (!listener.listen()) {
        std::cerr << "class_view_scene: no free port\n";
        return 1;
    }
    view.setAddress(QHostInfo::localHostName(), listener.port());

    const FoundView here{K7QX, QHostAddress(QHostAddress::LocalHost), listener.port()};
    std::deque<ClassResultMessage> waiting{fittedResult(K7QX, 1, 150, 4),
        fittedResult(K7QX, 2, 160, 5), fittedResult(K7QX, 3, 310, 9, 4),
        fittedResult(K7QX, 4, 150, 2)};
    ClassSender sender;
    // One result at a time, as the pupils' numbers must follow this order.
    std::function<void()> sendNext = [&] {
        if (waiting.empty()) {
            if (!view.isVisible()) {
                view.show();
                // On a bare X server no window manager hands the window the keyboard.
                view.activateWindow();
            }
            return;
        }
        sender.send(here, waiting.front(), [&](const ClassSender::Outcome& outcome) {
            if (!std::holds_alternative<ClassConfirmation>(outcome)) {
                std::cerr << "class_view_scene: a result did not arrive\n";
                QApplication::exit(1);
                return;
            }
            waiting.pop_front();
            sendNext();
        });
    };
    sendNext();

    std::uint64_t nextId = 5;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) <= 0) {
            input.setEnabled(false);
            return;
        }
        waiting.push_back(fittedResult(K7QX, nextId++, 154, 3));
        if (waiting.size() == 1)
            sendNext();
    });
    return QApplication::exec();
}
