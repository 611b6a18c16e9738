// A pupil's program's side of the network: finding the class views of the
// room and of the same machine, and sending one result to the one chosen.
// Nothing here is made before the pupil first sends, so a program that never
// sends opens no socket.
#pragma once

#include "classroom/class_message.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <variant>

class QTcpSocket;
class QUdpSocket;

// A view that answered: its code and where it takes results.
struct FoundView {
    ClassCode code;
    QHostAddress host;
    quint16 port = 0;
};

class ClassFinder : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QList<FoundView>& views)>;

    explicit ClassFinder(QObject* parent = nullptr);

    // Asks for the views, or the one of the code, again every half second in
    // case a query is lost, and after `milliseconds` hands over every view
    // that answered, each once.
    void find(std::optional<ClassCode> code, int milliseconds, Done done);
    // Asks the views at one address alone, on the port given or on each of
    // the views' ports: the address a pupil typed, where the network hides
    // the view from the query to the room.
    void findAt(const QHostAddress& host, std::optional<quint16> port, int milliseconds, Done done);

private:
    void start(int milliseconds, Done done);
    void ask();
    void readAnswers();

    QUdpSocket* m_socket = nullptr;
    QTimer m_again;
    std::optional<ClassCode> m_code;
    // Set while only the views at one address are asked.
    std::optional<QHostAddress> m_host;
    std::optional<quint16> m_hostPort;
    QList<FoundView> m_found;
    MessageDrops m_drops;
};

// Why a result did not reach a view.
enum class SendFailure {
    Closed, // nothing listens at the address any more: the view has closed
    Unreachable, // no answer: the network or a firewall hides the view
};

class ClassSender : public QObject {
    Q_OBJECT

public:
    using Outcome = std::variant<ClassConfirmation, SendFailure>;
    using Done = std::function<void(const Outcome& outcome)>;

    explicit ClassSender(QObject* parent = nullptr);

    // Sends the result to the view and hands over its confirmation; a lost
    // connection is tried again, which the view counts once (the result's id).
    void send(const FoundView& view, const ClassResultMessage& result, Done done);

private:
    void attempt();
    void finish(const Outcome& outcome);

    FoundView m_view;
    ClassResultMessage m_result;
    Done m_done;
    QTcpSocket* m_socket = nullptr;
    QTimer m_limit;
    int m_attempts = 0;
    bool m_closed = false;
};
