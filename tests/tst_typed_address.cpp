// The address a pupil types where the network hides the class view: the
// forms the view's own line can be copied in, and what no view could be.
#include "classroom/typed_address.h"

#include <QTest>

// Registers the optional result type with Qt's meta-type system, so QTest::addColumn and QFETCH
// can carry it as a column of the data table.
Q_DECLARE_METATYPE(std::optional<TypedAddress>)

class tst_TypedAddress : public QObject {
    Q_OBJECT

private slots:
    void readsHostAndPort_data();
    void readsHostAndPort();
};

void tst_TypedAddress::readsHostAndPort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<TypedAddress>>("expected");
    // Builds an accepted result; a null port stands for a host typed without one.
    const auto at = [](const char* host, std::optional<std::uint16_t> port) {
        return std::optional<TypedAddress>(TypedAddress{host, port});
    };
    // A default-constructed optional, the result expected of every row that must be refused.
    const std::optional<TypedAddress> refused;
    QTest::addRow("name alone") << "lab-pc12" << at("lab-pc12", std::nullopt);
    QTest::addRow("name:port") << "lab-pc12.school.example:38641"
                               << at("lab-pc12.school.example", 38641);
    // Spaces before, after and between the parts are expected to be skipped, and a run of spaces
    // separates host from port as a colon does.
    QTest::addRow("address and port, spaces around") << "  10.0.3.7   38656 "
                                                     << at("10.0.3.7", 38656);
    QTest::addRow("the view's line, English") << "lab-pc12  port 38642" << at("lab-pc12", 38642);
    QTest::addRow("the view's line, another language's word")
        << "10.0.3.7 Porta 38642" << at("10.0.3.7", 38642);
    QTest::addRow("empty") << "   " << refused;
    QTest::addRow("port below the views'") << "10.0.3.7:80" << refused;
    // With the accepted rows, 38641 through 38656 pass and 38657 does not.
    QTest::addRow("port above the views'") << "10.0.3.7:38657" << refused;
    QTest::addRow("port not a number") << "10.0.3.7:http" << refused;
    // The value 38641 lies in range, so this row is refused for its length alone.
    QTest::addRow("port too long") << "10.0.3.7:0000038641" << refused;
    QTest::addRow("address part over 255") << "10.0.300.7 38641" << refused;
    QTest::addRow("address of three parts") << "10.0.3 38641" << refused;
    QTest::addRow("name with a hyphen at its end") << "lab-.school 38641" << refused;
    QTest::addRow("name with an empty label") << "lab..school 38641" << refused;
    QTest::addRow("name with a slash") << "lab/pc 38641" << refused;
    QTest::addRow("IPv6") << "[::1]:38641" << refused;
    QTest::addRow("a number between host and port") << "lab 12 38641" << refused;
    QTest::addRow("words after the port") << "lab port 38641 now" << refused;
}

void tst_TypedAddress::readsHostAndPort()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<TypedAddress>, expected);
    // The parser takes bytes: the text goes to UTF-8 in a named local so the string_view below
    // points into storage that lives through the call.
    const QByteArray bytes = typed.toUtf8();
    QCOMPARE(parseTypedAddress(std::string_view(bytes.constData(), bytes.size())), expected);
}

// No application object is made, since the parser needs neither screens nor an event loop.
QTEST_APPLESS_MAIN(tst_TypedAddress)
#include "tst_typed_address.moc"
