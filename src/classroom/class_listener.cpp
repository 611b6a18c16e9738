#include "classroom/class_listener.h"

#include "classroom/message_bytes.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {

// A pupil's program sends its 41 bytes at once; a connection that has not
// sent a whole message within this time is closed.
constexpr int ReadLimitMilliseconds = 3000;
// Connections open at once, from all senders: a class's worth and more.
constexpr int MostOpenConnections = 128;
// Datagrams read in one turn of the event loop: under a flood the socket is
// never empty, and the window's keys and paints must get their turns.
constexpr int DatagramsATurn = 64;

} // namespace

ClassListener::ClassListener(const ClassCode& code, Receive receive, QObject* parent) :
    QObject(parent), m_code(code), m_receive(std::move(receive))
{
    m_clock.start();
}

bool ClassListener::listen()
{
    for (quint16 port = ClassResultsFirstPort; port < ClassResultsFirstPort + ClassResultsPortCount;
         ++port) {
        auto* server = new QTcpServer(this);
        auto* ownPort = new QUdpSocket(this);
        if (server->listen(QHostAddress::AnyIPv4, port)
            && ownPort->bind(QHostAddress::AnyIPv4, port)) {
            m_server = server;
            m_ownPort = ownPort;
            m_port = port;
            break;
        }
        delete server;
        delete ownPort;
    }
    if (!m_server)
        return false;
    // No more connections wait to be accepted than the view keeps open.
    m_server->setMaxPendingConnections(MostOpenConnections);
    connect(m_server, &QTcpServer::newConnection, this, &ClassListener::acceptConnections);
    connect(m_ownPort, &QUdpSocket::readyRead, this, [this] { readDatagrams(m_ownPort); });
    joinDiscoveryGroup();
    return true;
}

void ClassListener::joinDiscoveryGroup()
{
    // Every view of the machine shares the group's port; each gets its own
    // copy of a multicast query.
    m_group = new QUdpSocket(this);
    if (!m_group->bind(QHostAddress::AnyIPv4, ClassDiscoveryPort,
            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return;
    const QHostAddress group(ClassDiscoveryGroup);
    // Qt joins on the default interface only unless told: the room's network
    // may be any of them.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::CanMulticast)
            && flags.testFlag(QNetworkInterface::IsUp)
            && flags.testFlag(QNetworkInterface::IsRunning))
            m_group->joinMulticastGroup(group, interface);
    }
    connect(m_group, &QUdpSocket::readyRead, this, [this] { readDatagrams(m_group); });
}

void ClassListener::readDatagrams(QUdpSocket* socket)
{
    // What is left is read in a later turn: the socket tells again.
    for (int read = 0; read < DatagramsATurn && socket->hasPendingDatagrams(); ++read) {
        // At most one byte more than the largest message is read: enough to
        // tell it is oversized, and the rest is discarded unread.
        const QNetworkDatagram datagram = socket->receiveDatagram(ClassMessageMaxLength + 1);
        const QHostAddress sender = datagram.senderAddress();
        bool isIPv4 = false;
        const quint32 address = sender.toIPv4Address(&isIPv4);
        if (!isIPv4 || !m_limits.allowDatagram(address, m_clock.elapsed() / 1000.0)) {
            ++m_refused;
            continue;
        }
        const auto message = viewReceives(byteSpan(datagram.data()), m_code, m_drops);
        if (!message)
            continue;
        if (!std::holds_alternative<ClassQuery>(*message)) {
            m_drops.count(MessageDrop::UnexpectedKind); // a result comes by TCP
            continue;
        }
        socket->writeDatagram(messageBytes(ClassAnswer{m_code, m_port}), sender,
            static_cast<quint16>(datagram.senderPort()));
    }
}

void ClassListener::acceptConnections()
{
    while (QTcpSocket* connection = m_server->nextPendingConnection()) {
        bool isIPv4 = false;
        const quint32 address = connection->peerAddress().toIPv4Address(&isIPv4);
        if (!isIPv4 || m_openConnections >= MostOpenConnections
            || !m_limits.allowConnection(address, m_clock.elapsed() / 1000.0)) {
            ++m_refused;
            connection->abort();
            connection->deleteLater();
            continue;
        }
        ++m_openConnections;
        // Never more than one message is buffered.
        connection->setReadBufferSize(ClassMessageMaxLength);
        connect(connection, &QTcpSocket::readyRead, this,
            [this, connection] { readResult(connection); });
        connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QObject::destroyed, this, [this] { --m_openConnections; });
        QTimer::singleShot(ReadLimitMilliseconds, connection, [this, connection] {
            if (connection->property("answered").toBool())
                return;
            m_drops.count(MessageDrop::Truncated);
            connection->abort();
            connection->deleteLater();
        });
        if (connection->bytesAvailable() > 0)
            readResult(connection);
    }
}

void ClassListener::readResult(QTcpSocket* connection)
{
    if (connection->property("answered").toBool()) {
        // One result a connection: anything after it is not read.
        connection->abort();
        connection->deleteLater();
        return;
    }
    const QByteArray header = connection->peek(ClassMessageHeaderLength);
    if (header.size() < static_cast<qsizetype>(ClassMessageHeaderLength))
        return;
    const auto length = messageLength(byteSpan(header));
    if (length && connection->bytesAvailable() < static_cast<qint64>(*length))
        return;
    // A header not of ours is read as it stands, so the parser says why.
    const QByteArray bytes
        = connection->read(length ? static_cast<qint64>(*length) : header.size());
    const auto message = viewReceives(byteSpan(bytes), m_code, m_drops);
    const auto* result = message ? std::get_if<ClassResultMessage>(&*message) : nullptr;
    if (!result) {
        if (message)
            m_drops.count(MessageDrop::UnexpectedKind); // a query comes by UDP
        connection->abort();
        connection->deleteLater();
        return;
    }
    connection->setProperty("answered", true);
    connection->write(messageBytes(m_receive(*result)));
    connection->disconnectFromHost();
}
