// For the tests that open sockets: they run in a network namespace of their
// own (tests/network/in_namespace.sh), with loopback alone, so that nothing
// they send can reach the machine's own network.
#pragma once

#include <QNetworkInterface>
#include <QTest>

inline void verifyLoopbackOnly()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        QVERIFY2(interface.flags().testFlag(QNetworkInterface::IsLoopBack)
                || !interface.flags().testFlag(QNetworkInterface::IsUp),
            qPrintable(
                interface.name() + QStringLiteral(" is up: run this test in its namespace")));
}
