// How much one sender address may send a class view in a minute.
#include "classroom/sender_limits.h"

#include <QTest>

class tst_SenderLimits : public QObject {
    Q_OBJECT

private slots:
    void aWholeClassBehindOneAddressGetsThrough();
    void aFloodIsCutOffForTheRestOfItsMinute();
    void madeUpAddressesCannotGrowTheTable();
};

// Sixty pupils on one terminal server, each sending twice within the
// minute: a search asks five times, and a view gets each ask on its own port
// and by multicast on up to two interfaces (1800 datagrams); each sends its
// result three times (180 connections).
void tst_SenderLimits::aWholeClassBehindOneAddressGetsThrough()
{
    SenderLimits limits;
    const std::uint32_t server = 0x0a000005;
    for (int i = 0; i < 60 * 2 * 5 * 3; ++i)
        QVERIFY(limits.allowDatagram(server, i * 0.01));
    for (int i = 0; i < 60 * 3; ++i)
        QVERIFY(limits.allowConnection(server, 20 + i * 0.1));
}

void tst_SenderLimits::aFloodIsCutOffForTheRestOfItsMinute()
{
    SenderLimits limits({.datagramsPerMinute = 10, .connectionsPerMinute = 3, .addresses = 8});
    const std::uint32_t flood = 0x0a000007;
    const std::uint32_t pupil = 0x0a000009;
    for (int i = 0; i < 10; ++i)
        QVERIFY(limits.allowDatagram(flood, 1));
    QVERIFY(!limits.allowDatagram(flood, 1));
    QVERIFY(!limits.allowDatagram(flood, 60.9)); // the minute began at 1
    // Datagrams and connections are counted apart, and each address alone.
    QVERIFY(limits.allowConnection(flood, 2));
    QVERIFY(limits.allowDatagram(pupil, 2));
    QVERIFY(limits.allowDatagram(flood, 61));

    for (int i = 0; i < 3; ++i)
        QVERIFY(limits.allowConnection(pupil, 5));
    QVERIFY(!limits.allowConnection(pupil, 5));
}

void tst_SenderLimits::madeUpAddressesCannotGrowTheTable()
{
    SenderLimits limits({.datagramsPerMinute = 10, .connectionsPerMinute = 3, .addresses = 4});
    for (std::uint32_t address = 1; address <= 4; ++address)
        QVERIFY(limits.allowDatagram(address, 10));
    QVERIFY(!limits.allowDatagram(5, 30));
    QVERIFY(limits.allowDatagram(1, 30)); // one already counted still is
    QCOMPARE(limits.addressesCounted(), std::size_t{4});
    // Once their minute is over the old ones make room.
    QVERIFY(limits.allowDatagram(5, 70));
    QCOMPARE(limits.addressesCounted(), std::size_t{1});
}

QTEST_APPLESS_MAIN(tst_SenderLimits)
#include "tst_sender_limits.moc"
