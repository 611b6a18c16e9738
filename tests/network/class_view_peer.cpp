// A class view without its window, for the tests across namespaces: listens
// with the given class code for the given seconds and prints each
// confirmation it makes, one line each.
//
// usage: class_view_peer CODE SECONDS
#include "classroom/class_listener.h"
#include "classroom/class_round.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    ClassCode code;
    if (argc != 3 || std::strlen(argv[1]) != ClassCodeLength) {
        std::cerr << "usage: class_view_peer CODE SECONDS\n";
        return 2;
    }
    std::memcpy(code.letters.data(), argv[1], ClassCodeLength);
    ClassRound round;
    ClassListener listener(code, [&round](const ClassResultMessage& result) {
        const ClassConfirmation confirmation = round.add(result);
        std::cout << "result " << confirmation.number << " id " << result.id << std::endl;
        return confirmation;
    });
    if (!isClassCode(code.letters) || !listener.listen())
        return 1;
    std::cout << "listening on " << listener.port() << std::endl;
    QTimer::singleShot(std::atoi(argv[2]) * 1000, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
