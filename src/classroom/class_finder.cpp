#include "classroom/class_finder.h"

#include "classroom/message_bytes.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <utility>

namespace {

constexpr int AskEveryMilliseconds = 500;
// Each attempt at a result waits this long for its confirmation; TCP resends
// lost packets within it.
constexpr int AttemptMilliseconds = 4000;
constexpr int MostAttempts = 5;
constexpr int RetryPauseMilliseconds = 500;

} // namespace

ClassFinder::ClassFinder(QObject* parent) : QObject(parent)
{
    m_again.setInterval(AskEveryMilliseconds);
    connect(&m_again, &QTimer::timeout, this, &ClassFinder::ask);
}

void ClassFinder::find(std::optional<ClassCode> code, int milliseconds, Done done)
{
    m_code = code;
    m_host.reset();
    m_hostPort.reset();
    start(milliseconds, std::move(done));
}

void ClassFinder::findAt(
    const QHostAddress& host, std::optional<quint16> port, int milliseconds, Done done)
{
    m_code.reset();
    m_host = host;
    m_hostPort = port;
    start(milliseconds, std::move(done));
}

void ClassFinder::start(int milliseconds, Done done)
{
    m_found.clear();
    delete m_socket;
    m_socket = new QUdpSocket(this);
    m_socket->bind(QHostAddress::AnyIPv4, 0);
    // The query stays in the room's network.
    m_socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    connect(m_socket, &QUdpSocket::readyRead, this, &ClassFinder::readAnswers);
    ask();
    m_again.start();
    QTimer::singleShot(milliseconds, this, [this, done = std::move(done)] {
        m_again.stop();
        delete m_socket;
        m_socket = nullptr;
        // A copy: what is done with the views may start a search anew.
        const QList<FoundView> found = m_found;
        done(found);
    });
}

void ClassFinder::ask()
{
    const QByteArray query = messageBytes(ClassQuery{m_code});
    const auto askEachPort = [this, &query](const QHostAddress& host) {
        for (quint16 port = ClassResultsFirstPort;
             port < ClassResultsFirstPort + ClassResultsPortCount; ++port)
            m_socket->writeDatagram(query, host, port);
    };
    if (m_host) {
        if (m_hostPort)
            m_socket->writeDatagram(query, *m_host, *m_hostPort);
        else
            askEachPort(*m_host);
        return;
    }
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::CanMulticast)
            || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        // Qt sends on the default interface only unless told.
        m_socket->setMulticastInterface(interface);
        m_socket->writeDatagram(query, QHostAddress(ClassDiscoveryGroup), ClassDiscoveryPort);
    }
    // Loopback multicasts nothing: the views of this machine are asked on
    // each of their ports.
    askEachPort(QHostAddress(QHostAddress::LocalHost));
}

void ClassFinder::readAnswers()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram(ClassMessageMaxLength + 1);
        const auto message = pupilReceives(byteSpan(datagram.data()), m_drops);
        const auto* answer = message ? std::get_if<ClassAnswer>(&*message) : nullptr;
        if (!answer || (m_code && answer->code != *m_code))
            continue;
        // A view on this machine answers by loopback and by the room's
        // network alike: it is listed once.
        const bool known = std::ranges::any_of(
            m_found, [answer](const FoundView& view) { return view.code == answer->code; });
        if (!known)
            m_found.append({answer->code, QHostAddress(datagram.senderAddress().toIPv4Address()),
                answer->port});
    }
}

ClassSender::ClassSender(QObject* parent) : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &ClassSender::attempt);
}

void ClassSender::send(const FoundView& view, const ClassResultMessage& result, Done done)
{
    m_view = view;
    m_result = result;
    m_done = std::move(done);
    m_attempts = 0;
    m_closed = false;
    attempt();
}

void ClassSender::attempt()
{
    if (m_socket) {
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_attempts == MostAttempts) {
        finish(m_closed ? SendFailure::Closed : SendFailure::Unreachable);
        return;
    }
    ++m_attempts;
    m_socket = new QTcpSocket(this);
    QTcpSocket* socket = m_socket;
    socket->setReadBufferSize(ClassMessageMaxLength);
    connect(socket, &QTcpSocket::connected, this,
        [this, socket] { socket->write(messageBytes(m_result)); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() < static_cast<qint64>(ClassMessageHeaderLength))
            return;
        const auto length = messageLength(byteSpan(socket->peek(ClassMessageHeaderLength)));
        if (length && socket->bytesAvailable() < static_cast<qint64>(*length))
            return;
        MessageDrops drops;
        const auto message = pupilReceives(byteSpan(socket->read(ClassMessageMaxLength)), drops);
        const auto* confirmation = message ? std::get_if<ClassConfirmation>(&*message) : nullptr;
        if (confirmation && confirmation->id == m_result.id)
            finish(*confirmation);
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
        [this, socket](QAbstractSocket::SocketError error) {
            if (socket != m_socket)
                return;
            // Refused, or closed without a confirmation (a view that has
            // closed and another that took its port): the view has gone.
            m_closed = error == QAbstractSocket::ConnectionRefusedError
                || error == QAbstractSocket::RemoteHostClosedError;
            // Tried again after a pause, in case a flood only held the view up.
            m_limit.start(RetryPauseMilliseconds);
        });
    socket->connectToHost(m_view.host, m_view.port);
    m_limit.start(AttemptMilliseconds);
}

void ClassSender::finish(const Outcome& outcome)
{
    m_limit.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_done)
        std::exchange(m_done, nullptr)(outcome);
}
