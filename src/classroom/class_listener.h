// The class view's side of the network: it answers pupils' queries by UDP
// and takes their results over TCP, one result a connection, each confirmed
// with its number. Everything that arrives is a stranger's: read within
// bounds and a time limit, counted against its sender's allowance, dropped
// and counted when it is not a well-formed message for this class.
#pragma once

#include "classroom/class_message.h"
#include "classroom/sender_limits.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class ClassListener : public QObject {
    Q_OBJECT

public:
    // Numbers a result that has passed the parser.
    using Receive = std::function<ClassConfirmation(const ClassResultMessage&)>;

    ClassListener(const ClassCode& code, Receive receive, QObject* parent = nullptr);

    // Listens on the first of the views' ports that is free for both TCP and
    // UDP, and on the discovery group; false if none is free.
    bool listen();
    quint16 port() const { return m_port; }
    const MessageDrops& drops() const { return m_drops; }
    // Datagrams and connections refused for their sender's allowance.
    quint64 refused() const { return m_refused; }

private:
    void joinDiscoveryGroup();
    void readDatagrams(QUdpSocket* socket);
    void acceptConnections();
    void readResult(QTcpSocket* connection);

    ClassCode m_code;
    Receive m_receive;
    quint16 m_port = 0;
    QTcpServer* m_server = nullptr;
    QUdpSocket* m_ownPort = nullptr;
    QUdpSocket* m_group = nullptr;
    MessageDrops m_drops;
    SenderLimits m_limits;
    QElapsedTimer m_clock;
    quint64 m_refused = 0;
    int m_openConnections = 0;
};
