// Class views and pupils' programs on one machine, over loopback, inside a
// network namespace that the test's wrapper makes (tests/network/): views
// found by their code and port, results numbered once and confirmed, and
// whatever is not a well-formed message for the class dropped and counted
// while the results stay as they were.
#include "class_result_fixture.h"
#include "classroom/class_finder.h"
#include "classroom/class_listener.h"
#include "classroom/class_round.h"
#include "classroom/message_bytes.h"
#include "network/loopback_only.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

ClassResultMessage resultFor(const ClassCode& code, std::uint64_t id, float halfLife = 150)
{
    return fittedResult(code, id, halfLife);
}

// A view's listener with its round.
struct View {
    explicit View(const ClassCode& code) :
        listener(code, [this](const ClassResultMessage& result) { return round.add(result); })
    {
    }
    ClassRound round;
    ClassListener listener;
};

QList<FoundView> findViews(std::optional<ClassCode> code = std::nullopt)
{
    ClassFinder finder;
    std::optional<QList<FoundView>> found;
    finder.find(code, 1000, [&found](const QList<FoundView>& views) { found = views; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), 5000); }();
    return found.value_or(QList<FoundView>{});
}

ClassSender::Outcome sendTo(const FoundView& view, const ClassResultMessage& result)
{
    ClassSender sender;
    std::optional<ClassSender::Outcome> outcome;
    sender.send(view, result, [&outcome](const ClassSender::Outcome& o) { outcome = o; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000); }();
    return outcome.value_or(SendFailure::Unreachable);
}

ClassConfirmation confirmationOf(const ClassSender::Outcome& outcome)
{
    const auto* confirmation = std::get_if<ClassConfirmation>(&outcome);
    return confirmation ? *confirmation : ClassConfirmation{};
}

} // namespace

class tst_ClassNetwork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pupilsFindTheViewAndTheirResultsAreNumbered();
    void twoViewsOnOneMachineEachGetTheirOwn();
    void aClosedViewIsNamedAsTheReason();
    void strangersBytesAreDroppedAndCounted();
    void aSilentConnectionIsClosedAfterItsTime();
    void aBurstOfQueriesIsAnsweredInFull();
};

void tst_ClassNetwork::initTestCase()
{
    verifyLoopbackOnly();
}

void tst_ClassNetwork::pupilsFindTheViewAndTheirResultsAreNumbered()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    QCOMPARE(view.listener.port(), ClassResultsFirstPort);

    const QList<FoundView> found = findViews();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].code, K7QX);
    QCOMPARE(found[0].port, ClassResultsFirstPort);

    for (std::uint64_t id = 1; id <= 3; ++id)
        QCOMPARE(confirmationOf(sendTo(found[0], resultFor(K7QX, id))),
            (ClassConfirmation{id, ConfirmationStatus::Numbered, static_cast<std::uint16_t>(id)}));
    // The same result again, as after a lost confirmation.
    QCOMPARE(confirmationOf(sendTo(found[0], resultFor(K7QX, 2))),
        (ClassConfirmation{2, ConfirmationStatus::AlreadyHeld, 2}));
    QCOMPARE(view.round.results().size(), std::size_t{3});
    QCOMPARE(view.listener.drops().total(), std::uint64_t{0});
}

void tst_ClassNetwork::twoViewsOnOneMachineEachGetTheirOwn()
{
    View first(K7QX);
    View second(M4RT);
    QVERIFY(first.listener.listen());
    QVERIFY(second.listener.listen());
    QCOMPARE(second.listener.port(), ClassResultsFirstPort + 1);

    QCOMPARE(findViews().size(), 2);
    const QList<FoundView> chosen = findViews(M4RT);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0].port, second.listener.port());
    QCOMPARE(confirmationOf(sendTo(chosen[0], resultFor(M4RT, 7))).number, 1);
    QCOMPARE(second.round.results().size(), std::size_t{1});
    QVERIFY(first.round.results().empty());

    // A result for the class whose view had this port before: that view
    // has closed. Each of the sender's attempts is dropped.
    QCOMPARE(sendTo(chosen[0], resultFor(K7QX, 8)), ClassSender::Outcome(SendFailure::Closed));
    QVERIFY(second.listener.drops().of(MessageDrop::WrongCode) > 0);
    QCOMPARE(second.round.results().size(), std::size_t{1});
}

void tst_ClassNetwork::aClosedViewIsNamedAsTheReason()
{
    FoundView gone;
    {
        View view(K7QX);
        QVERIFY(view.listener.listen());
        gone = findViews().value(0);
    }
    QCOMPARE(gone.code, K7QX);
    QCOMPARE(sendTo(gone, resultFor(K7QX, 1)), ClassSender::Outcome(SendFailure::Closed));
}

void tst_ClassNetwork::strangersBytesAreDroppedAndCounted()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    const quint16 port = view.listener.port();
    sendTo(findViews().value(0), resultFor(K7QX, 1));

    QUdpSocket udp;
    const QHostAddress local(QHostAddress::LocalHost);
    udp.writeDatagram(QByteArray("hello"), local, port);
    udp.writeDatagram(QByteArray(2000, 'x'), local, port);
    udp.writeDatagram(messageBytes(resultFor(K7QX, 2)), local, port); // a result by UDP
    udp.writeDatagram(messageBytes(ClassQuery{M4RT}), local, port);
    const QList<QByteArray> streams = {QByteArray("GET / HTTP/1.0\r\n\r\n"),
        messageBytes(ClassQuery{}), messageBytes(resultFor(M4RT, 3)),
        messageBytes(resultFor(K7QX, 4)).chopped(1) + '\xff' + 'x',
        messageBytes(resultFor(K7QX, 5, 0.5F))};
    std::vector<std::unique_ptr<QTcpSocket>> connections;
    for (const QByteArray& bytes : streams) {
        connections.push_back(std::make_unique<QTcpSocket>());
        connections.back()->connectToHost(local, port);
        QVERIFY(connections.back()->waitForConnected(2000));
        connections.back()->write(bytes);
    }
    for (const auto& connection : connections)
        QTRY_COMPARE(connection->state(), QAbstractSocket::UnconnectedState);
    const MessageDrops& drops = view.listener.drops();
    QTRY_COMPARE(drops.total(), std::uint64_t{9});
    QCOMPARE(drops.of(MessageDrop::Truncated), std::uint64_t{1}); // "hello"
    QCOMPARE(drops.of(MessageDrop::Oversized), std::uint64_t{1}); // read as its first 42 bytes
    QCOMPARE(drops.of(MessageDrop::NotOurs), std::uint64_t{1}); // GET
    QCOMPARE(drops.of(MessageDrop::UnexpectedKind), std::uint64_t{2});
    QCOMPARE(drops.of(MessageDrop::WrongCode), std::uint64_t{2});
    QCOMPARE(drops.of(MessageDrop::BadField), std::uint64_t{2}); // the changed last byte, 0.5 s
    QCOMPARE(view.round.results().size(), std::size_t{1});
}

void tst_ClassNetwork::aSilentConnectionIsClosedAfterItsTime()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    QTcpSocket silent;
    silent.connectToHost(QHostAddress(QHostAddress::LocalHost), view.listener.port());
    QVERIFY(silent.waitForConnected(2000));
    silent.write(messageBytes(resultFor(K7QX, 1)).left(20));
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 6000);
    QCOMPARE(view.listener.drops().of(MessageDrop::Truncated), std::uint64_t{1});
    QVERIFY(view.round.results().empty());
}

// The view reads a few datagrams a turn of its event loop; the rest of a
// burst (as many as the sockets' buffers hold) waits for the next turns,
// none left unread when the burst is over.
void tst_ClassNetwork::aBurstOfQueriesIsAnsweredInFull()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    QUdpSocket pupil;
    QVERIFY(pupil.bind(QHostAddress(QHostAddress::LocalHost), 0));
    constexpr int Burst = 150;
    for (int i = 0; i < Burst; ++i)
        pupil.writeDatagram(messageBytes(ClassQuery{}), QHostAddress(QHostAddress::LocalHost),
            view.listener.port());
    int answers = 0;
    QTRY_COMPARE_WITH_TIMEOUT(
        [&] {
            while (pupil.hasPendingDatagrams()) {
                pupil.receiveDatagram();
                ++answers;
            }
            return answers;
        }(),
        Burst, 5000);
}

QTEST_GUILESS_MAIN(tst_ClassNetwork)
#include "tst_class_network.moc"
