// The messages between pupils' programs and a class view: what the parser
// takes, with which values, and what it drops and counts.
#include "app/runtime/isotope_table.h"
#include "class_result_fixture.h"
#include "classroom/class_message.h"
#include "classroom/message_bytes.h"

#include <QByteArray>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

namespace {

// A well-formed class code other than the view's K7QX, so messages carrying it pass the field
// checks and are dropped as WrongCode rather than BadField.
const ClassCode Other{{'A', 'C', 'D', 'E'}};

// A result as a pupil's fit of a Ba137 run gives it: FitB first, the
// half-life from it as the fit forms it.
ClassResultMessage ba137Result()
{
    // Each row in the data tables below changes one field of this result, so the result must
    // itself be taken by both the view checks and the mutation run.
    ClassResultMessage result;
    result.code = K7QX;
    result.id = 0x0123456789abcdefULL;
    // Isotope 0 is the Ba137 entry, the same entry the data table reads through IsotopeTable[0].
    result.isotope = 0;
    result.fitB = -0.0046364F;
    // The half-life is derived from FitB in float, about 0.693147 / 0.0046364 = 149.5 s. Any other
    // value fails the row "half-life not FitB's".
    result.halfLife = static_cast<float>(-std::numbers::ln2 / result.fitB);
    result.uncertainty = 4.03;
    // 22 intervals lies inside the accepted range of 2 to 200 that the interval rows probe.
    result.intervals = 22;
    result.fitA = 45.2F;
    return result;
}

// The message with one byte set.
QByteArray withByte(QByteArray bytes, int at, char value)
{
    // The bytes arrive by value, so the caller's copy stays unchanged. `at` must index a byte
    // inside them.
    bytes[at] = value;
    return bytes;
}

// These values are cast to float for the float fields. Each one must be refused wherever it is
// placed.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();

} // namespace

class tst_ClassMessage : public QObject {
    Q_OBJECT

private slots:
    void resultHasItsFixedLayout();
    void viewTakesOrDropsAndCounts_data();
    void viewTakesOrDropsAndCounts();
    void pupilTakesOnlyAnswersAndConfirmations_data();
    void pupilTakesOnlyAnswersAndConfirmations();
    void streamReaderLearnsEachKindsLength();
    void mutatedMessagesAreDroppedOrTakenWhole();
};

// The bytes of a result written out by hand, so that a change of the order,
// width or byte order of a field cannot pass unseen. FitB = -0.005f is
// 0xbba3d70a; the half-life float(-ln 2 / FitB) = 138.62944 is 0x430aa123
// (both by Python's struct module); 2.5 as a double is 0x4004000000000000.
void tst_ClassMessage::resultHasItsFixedLayout()
{
    // 41 bytes in all. Every multi-byte field is big-endian: the id 7 sits in the last byte of its
    // eight, and 16 intervals is 0x0010.
    const QByteArray wire = QByteArray::fromHex("4b565843"
                                                "01"
                                                "03" // KVXC, version 1, result
                                                "4b375158" // K7QX
                                                "0000000000000007" // id
                                                "03" // Al28
                                                "430aa123" // half-life
                                                "4004000000000000" // ±
                                                "0010" // 16 intervals
                                                "42200000" // FitA = 40
                                                "bba3d70a"); // FitB
    ClassResultMessage expected;
    expected.code = K7QX;
    expected.id = 7;
    expected.isotope = 3;
    // The same float that -ln 2 / -0.005F yields, so the half-life agrees with FitB and parsing
    // accepts it.
    expected.halfLife = 138.62944F;
    expected.uncertainty = 2.5;
    expected.intervals = 16;
    expected.fitA = 40;
    expected.fitB = -0.005F;

    // Writing and parsing are checked against the hand-written bytes separately. A fault shared by
    // writer and parser would still round-trip, but it would not match these bytes.
    QCOMPARE(messageBytes(expected), wire);
    const ParsedMessage parsed = parseMessage(byteSpan(wire));
    QVERIFY(std::holds_alternative<ClassMessage>(parsed));
    QVERIFY(std::get<ClassMessage>(parsed) == ClassMessage{expected});
}

void tst_ClassMessage::viewTakesOrDropsAndCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("drop"); // a MessageDrop, or -1 when the view takes it

    const auto good = ba137Result();
    // Copies the taken result and applies one change before writing it. A dropped row then points
    // at that one field.
    const auto result = [good](auto change) {
        auto result = good;
        change(result);
        return messageBytes(result);
    };
    // -1 marks a row that the view takes, because MessageDrop values are cast to ints of zero and
    // above.
    const auto taken = -1;
    const auto bad = static_cast<int>(MessageDrop::BadField);
    // Used as the reference for the eightfold limits in the half-life rows.
    const float ba137 = IsotopeTable[0].HalfLife;

    QTest::addRow("a pupil's result") << messageBytes(good) << taken;
    // A query with no code is meant for any view, so it is taken alongside one carrying this
    // view's code.
    QTest::addRow("query for any view") << messageBytes(ClassQuery{}) << taken;
    QTest::addRow("query for this view") << messageBytes(ClassQuery{K7QX}) << taken;
    // These rows sit on the lower and upper edges of the accepted ranges. The rows "one interval"
    // and "201 intervals" sit just outside them.
    QTest::addRow("result from two intervals, ± 0") << result([](auto& r) {
        r.intervals = 2;
        r.uncertainty = 0;
    }) << taken;
    QTest::addRow("result from 200 intervals")
        << result([](auto& r) { r.intervals = 200; }) << taken;
    // Isotope 4 is the highest one taken; isotope 5 is refused. FitB -0.00222 gives about 312.2 s.
    QTest::addRow("Tm174 result") << result([](auto& r) {
        r.isotope = 4;
        r.fitB = -0.00222F;
        r.halfLife = static_cast<float>(-std::numbers::ln2 / r.fitB);
    }) << taken;

    QTest::addRow("empty") << QByteArray() << static_cast<int>(MessageDrop::Truncated);
    // Six bytes: the four-byte magic, the version at byte 4 and the kind at byte 5.
    QTest::addRow("header only") << messageBytes(good).left(6)
                                 << static_cast<int>(MessageDrop::Truncated);
    QTest::addRow("last byte missing")
        << messageBytes(good).chopped(1) << static_cast<int>(MessageDrop::Truncated);
    // Removes the four code bytes, leaving only the header.
    QTest::addRow("query without its code")
        << messageBytes(ClassQuery{}).chopped(4) << static_cast<int>(MessageDrop::Truncated);
    // Extra bytes after a complete message count as TrailingBytes when the datagram is shorter
    // than a result plus one byte.
    QTest::addRow("trailing byte")
        << messageBytes(ClassQuery{K7QX}) + '\0' << static_cast<int>(MessageDrop::TrailingBytes);
    QTest::addRow("two queries in one datagram") << messageBytes(ClassQuery{})
            + messageBytes(ClassQuery{}) << static_cast<int>(MessageDrop::TrailingBytes);
    // At 42 bytes, one past a result's 41, these rows expect Oversized instead of TrailingBytes.
    QTest::addRow("a result and one byte more")
        << messageBytes(good) + '\0' << static_cast<int>(MessageDrop::Oversized);
    QTest::addRow("oversized") << messageBytes(good) + QByteArray(1000, 'x')
                               << static_cast<int>(MessageDrop::Oversized);
    // 65507 bytes is the largest UDP payload over IPv4.
    QTest::addRow("huge") << QByteArray(65507, '\xff') << static_cast<int>(MessageDrop::Oversized);
    // Text that does not open with the magic bytes.
    QTest::addRow("not ours") << QByteArray("GET / HTTP/1.0\r\n\r\n")
                              << static_cast<int>(MessageDrop::NotOurs);
    // Only version 1 is accepted, so versions on either side of it are refused.
    QTest::addRow("version 2") << withByte(messageBytes(good), 4, 2)
                               << static_cast<int>(MessageDrop::WrongVersion);
    QTest::addRow("version 0") << withByte(messageBytes(good), 4, 0)
                               << static_cast<int>(MessageDrop::WrongVersion);
    // Kind 0 and kind 5 are both outside the four kinds of message.
    QTest::addRow("kind 0") << withByte(messageBytes(good), 5, 0)
                            << static_cast<int>(MessageDrop::UnknownKind);
    QTest::addRow("kind 5") << withByte(messageBytes(good), 5, 5)
                            << static_cast<int>(MessageDrop::UnknownKind);

    // A well-formed code that is not this view's counts as WrongCode, for results and queries
    // alike.
    QTest::addRow("result for another class")
        << result([](auto& r) { r.code = Other; }) << static_cast<int>(MessageDrop::WrongCode);
    QTest::addRow("query for another class")
        << messageBytes(ClassQuery{Other}) << static_cast<int>(MessageDrop::WrongCode);
    // The view takes only queries and results. Answers and confirmations travel to pupils.
    QTest::addRow("answer sent to a view") << messageBytes(ClassAnswer{K7QX, ClassResultsFirstPort})
                                           << static_cast<int>(MessageDrop::UnexpectedKind);
    QTest::addRow("confirmation sent to a view")
        << messageBytes(ClassConfirmation{1, ConfirmationStatus::Numbered, 1})
        << static_cast<int>(MessageDrop::UnexpectedKind);

    // Bytes 6 to 9 hold the code. An 'O' there, a lower-case letter or zeros make the code
    // ill-formed, which is BadField, not WrongCode.
    QTest::addRow("code with a look-alike O") << withByte(messageBytes(good), 7, 'O') << bad;
    QTest::addRow("code in lower case") << withByte(messageBytes(good), 6, 'k') << bad;
    QTest::addRow("code missing") << withByte(
        withByte(withByte(withByte(messageBytes(good), 6, 0), 7, 0), 8, 0), 9, 0)
                                  << bad;
    // Byte 9 is the query's last code byte, so the query has a full length but only part of a
    // code.
    QTest::addRow("query code half missing")
        << withByte(messageBytes(ClassQuery{K7QX}), 9, 0) << bad;
    // Id 0 is refused here and in the pupil's confirmation rows.
    QTest::addRow("id 0") << result([](auto& r) { r.id = 0; }) << bad;
    QTest::addRow("isotope 5") << result([](auto& r) { r.isotope = 5; }) << bad;
    QTest::addRow("isotope 255") << result([](auto& r) { r.isotope = 255; }) << bad;
    QTest::addRow("half-life NaN")
        << result([](auto& r) { r.halfLife = static_cast<float>(NaN); }) << bad;
    QTest::addRow("half-life infinite")
        << result([](auto& r) { r.halfLife = static_cast<float>(Infinity); }) << bad;
    // Flipping both signs keeps the half-life consistent with FitB, so only the sign is under
    // test.
    QTest::addRow("half-life negative") << result([](auto& r) {
        r.fitB = -r.fitB;
        r.halfLife = -r.halfLife;
    }) << bad;
    // FitB -0.00056 gives about 1237.8 s. The QVERIFY checks that premise against the table, so a
    // changed table entry cannot leave the row testing something else.
    QTest::addRow("half-life eight times and more") << result([ba137](auto& r) {
        r.fitB = -0.00056F;
        r.halfLife = static_cast<float>(-std::numbers::ln2 / r.fitB);
        QVERIFY(r.halfLife > 8 * ba137);
    }) << bad;
    // FitB -0.037 gives about 18.7 s, which must fall below an eighth of the table's half-life.
    QTest::addRow("half-life an eighth and less") << result([ba137](auto& r) {
        r.fitB = -0.037F;
        r.halfLife = static_cast<float>(-std::numbers::ln2 / r.fitB);
        QVERIFY(r.halfLife < ba137 / 8);
    }) << bad;
    // 0.01 s off a value of about 149.5 s must already count as disagreeing with FitB.
    QTest::addRow("half-life not FitB's") << result([](auto& r) { r.halfLife += 0.01F; }) << bad;
    QTest::addRow("± NaN") << result([](auto& r) { r.uncertainty = NaN; }) << bad;
    QTest::addRow("± infinite") << result([](auto& r) { r.uncertainty = Infinity; }) << bad;
    QTest::addRow("± negative") << result([](auto& r) { r.uncertainty = -0.1; }) << bad;
    // 1e300 is finite and positive, but it is above any bound the parser keeps.
    QTest::addRow("± huge") << result([](auto& r) { r.uncertainty = 1e300; }) << bad;
    QTest::addRow("one interval") << result([](auto& r) { r.intervals = 1; }) << bad;
    QTest::addRow("201 intervals") << result([](auto& r) { r.intervals = 201; }) << bad;
    QTest::addRow("-1 intervals") << result([](auto& r) { r.intervals = -1; }) << bad;
    QTest::addRow("FitA 0") << result([](auto& r) { r.fitA = 0; }) << bad;
    QTest::addRow("FitA negative") << result([](auto& r) { r.fitA = -45; }) << bad;
    QTest::addRow("FitA NaN") << result([](auto& r) { r.fitA = static_cast<float>(NaN); }) << bad;
    // 3e38F is a finite float near the type's maximum, and it is still refused.
    QTest::addRow("FitA huge") << result([](auto& r) { r.fitA = 3e38F; }) << bad;
    QTest::addRow("FitB NaN") << result([](auto& r) { r.fitB = static_cast<float>(NaN); }) << bad;
    // A zero FitB would make -ln 2 / FitB infinite.
    QTest::addRow("FitB 0") << result([](auto& r) { r.fitB = 0; }) << bad;
    QTest::addRow("FitB minus infinity")
        << result([](auto& r) { r.fitB = -static_cast<float>(Infinity); }) << bad;
}

// Every datagram or frame the view reads goes through one door: taken whole
// with its values, or dropped and counted under its reason alone.
void tst_ClassMessage::viewTakesOrDropsAndCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, drop);

    MessageDrops drops;
    // Takes the bytes, the view's own code and a counter. It returns a message only when every
    // check passes, and otherwise adds one count.
    const auto taken = viewReceives(byteSpan(bytes), K7QX, drops);
    if (drop < 0) {
        QVERIFY(taken.has_value());
        // Writing back to the identical bytes shows that every field was read whole, with its
        // value unchanged.
        QCOMPARE(messageBytes(*taken), bytes);
        QCOMPARE(drops.total(), std::uint64_t{0});
    } else {
        QVERIFY(!taken.has_value());
        QCOMPARE(drops.total(), std::uint64_t{1});
        // Exactly one count, under the row's reason and no other.
        QCOMPARE(drops.of(static_cast<MessageDrop>(drop)), std::uint64_t{1});
    }
}

void tst_ClassMessage::pupilTakesOnlyAnswersAndConfirmations_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");

    // An answer names a view's port, from ClassResultsFirstPort through the port count minus one.
    // The rows expect port 22 and port 0 to fall outside that range.
    QTest::addRow("answer") << messageBytes(ClassAnswer{K7QX, ClassResultsFirstPort + 1}) << true;
    QTest::addRow("answer naming the last port")
        << messageBytes(ClassAnswer{K7QX, ClassResultsFirstPort + ClassResultsPortCount - 1})
        << true;
    QTest::addRow("answer naming a port not a view's")
        << messageBytes(ClassAnswer{K7QX, 22}) << false;
    QTest::addRow("answer naming port 0") << messageBytes(ClassAnswer{K7QX, 0}) << false;
    // '0' is not accepted as a code character.
    QTest::addRow("answer with a bad code")
        << messageBytes(ClassAnswer{{{'K', '7', 'Q', '0'}}, ClassResultsFirstPort}) << false;
    // Numbered and AlreadyHeld carry a number from 1 to ClassRoundCapacity. RoundFull and TooMany
    // carry 0.
    QTest::addRow("numbered") << messageBytes(ClassConfirmation{9, ConfirmationStatus::Numbered, 7})
                              << true;
    QTest::addRow("already held") << messageBytes(
        ClassConfirmation{9, ConfirmationStatus::AlreadyHeld, 7})
                                  << true;
    QTest::addRow("last number of a round")
        << messageBytes(ClassConfirmation{9, ConfirmationStatus::Numbered, ClassRoundCapacity})
        << true;
    QTest::addRow("refused: round full")
        << messageBytes(ClassConfirmation{9, ConfirmationStatus::RoundFull, 0}) << true;
    QTest::addRow("refused: too many")
        << messageBytes(ClassConfirmation{9, ConfirmationStatus::TooMany, 0}) << true;
    QTest::addRow("numbered 0") << messageBytes(ClassConfirmation{9, ConfirmationStatus::Numbered,
        0}) << false;
    QTest::addRow("number beyond a round")
        << messageBytes(ClassConfirmation{9, ConfirmationStatus::Numbered, ClassRoundCapacity + 1})
        << false;
    QTest::addRow("refusal with a number")
        << messageBytes(ClassConfirmation{9, ConfirmationStatus::TooMany, 3}) << false;
    // 4 is one past the four named statuses.
    QTest::addRow("unknown status")
        << messageBytes(ClassConfirmation{9, static_cast<ConfirmationStatus>(4), 0}) << false;
    QTest::addRow("confirmation of id 0")
        << messageBytes(ClassConfirmation{0, ConfirmationStatus::Numbered, 1}) << false;
    // Pupils refuse queries and results, even though these parse for a view.
    QTest::addRow("a query") << messageBytes(ClassQuery{}) << false;
    QTest::addRow("a result") << messageBytes(ba137Result()) << false;
}

void tst_ClassMessage::pupilTakesOnlyAnswersAndConfirmations()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);

    MessageDrops drops;
    const auto message = pupilReceives(byteSpan(bytes), drops);
    QCOMPARE(message.has_value(), taken);
    // A refused message is counted exactly once, and a taken one is not counted at all.
    QCOMPARE(drops.total(), std::uint64_t{taken ? 0U : 1U});
    if (taken)
        QCOMPARE(messageBytes(*message), bytes);
}

// A stream reader waits for the header, then for exactly the kind's length.
void tst_ClassMessage::streamReaderLearnsEachKindsLength()
{
    // One message of each of the four kinds.
    const ClassMessage each[] = {ClassQuery{K7QX}, ClassAnswer{K7QX, ClassResultsFirstPort},
        ba137Result(), ClassConfirmation{1, ConfirmationStatus::Numbered, 1}};
    for (const auto& message : each) {
        const QByteArray bytes = messageBytes(message);
        // The header alone must give the whole message length, so a stream reader knows how many
        // more bytes to wait for.
        QCOMPARE(messageLength(byteSpan(bytes.left(ClassMessageHeaderLength))),
            std::optional<std::size_t>(static_cast<std::size_t>(bytes.size())));
    }
    const QByteArray result = messageBytes(ba137Result());
    // Five bytes are one short of the header, so no length can be known yet.
    QVERIFY(!messageLength(byteSpan(result.left(5))));
    // The reader refuses a wrong magic, version 2 and kind 7 from the header alone, without
    // waiting for more bytes.
    QVERIFY(!messageLength(byteSpan(withByte(result, 0, 'k'))));
    QVERIFY(!messageLength(byteSpan(withByte(result, 4, 2))));
    QVERIFY(!messageLength(byteSpan(withByte(result, 5, 7))));
}

// Seeded mutations of good messages: flipped bits, bytes set to the values
// that break numbers most (0, 0x7f, 0x80, 0xff), cuts and additions. Whatever
// the parser takes must be a well-formed message that writes back to the same
// bytes; under the sanitizer build a read beyond the bytes fails the test.
void tst_ClassMessage::mutatedMessagesAreDroppedOrTakenWhole()
{
    // Both forms of query, an answer, a result and a confirmation.
    const std::vector<QByteArray> seeds
        = {messageBytes(ClassQuery{}), messageBytes(ClassQuery{K7QX}),
            messageBytes(ClassAnswer{K7QX, ClassResultsFirstPort}), messageBytes(ba137Result()),
            messageBytes(ClassConfirmation{5, ConfirmationStatus::AlreadyHeld, 3})};
    // A fixed seed makes every failing round repeat on each run.
    std::mt19937 draw(20261214);
    // Gives a value in [0, n). Every n passed here is at least 1.
    const auto below
        = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    constexpr int Rounds = 500000;
    MessageDrops viewDrops;
    MessageDrops pupilDrops;
    std::uint64_t viewTook = 0;
    std::uint64_t pupilTook = 0;
    for (int round = 0; round < Rounds; ++round) {
        QByteArray bytes = seeds[static_cast<std::size_t>(below(static_cast<int>(seeds.size())))];
        // One to four changes to each message.
        for (int change = below(4) + 1; change > 0; --change) {
            // `at` may equal the size, so an insert can append at the end and a truncate can keep
            // every byte. The three cases that set a byte check the bound first.
            const int at = below(static_cast<int>(bytes.size()) + 1);
            switch (below(6)) {
            case 0:
                if (at < bytes.size())
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                if (at < bytes.size())
                    bytes[at] = "\x00\x7f\x80\xff"[below(4)];
                break;
            case 2:
                // May cut the message down to nothing.
                bytes.truncate(at);
                break;
            case 3:
                bytes.insert(at, static_cast<char>(below(256)));
                break;
            case 4:
                // Appends 0 to 63 copies of a single byte value.
                bytes.append(QByteArray(below(64), static_cast<char>(below(256))));
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = static_cast<char>(below(256));
            }
        }
        const auto span = byteSpan(bytes);
        // Both receivers parse the same bytes. Each pair holds that receiver's outcome and a
        // pointer to its own taken-count.
        for (auto [taken, count] : {std::pair{viewReceives(span, K7QX, viewDrops), &viewTook},
                 std::pair{pupilReceives(span, pupilDrops), &pupilTook}}) {
            if (!taken)
                continue;
            ++*count;
            QCOMPARE(messageBytes(*taken), bytes);
            // A taken result must also pass isPlausibleResult, not only match its bytes.
            if (const auto* result = std::get_if<ClassResultMessage>(&*taken))
                QVERIFY(isPlausibleResult(*result));
        }
    }
    // Every round is either taken or counted once for each receiver, never both and never neither.
    QCOMPARE(viewTook + viewDrops.total(), std::uint64_t{Rounds});
    QCOMPARE(pupilTook + pupilDrops.total(), std::uint64_t{Rounds});
    // The mutations must reach past the header checks to the fields, and
    // leave some messages whole, or the run proves little.
    QVERIFY(viewDrops.of(MessageDrop::BadField) > 1000);
    // Without these floors, mutations that only ever hit the header would pass unnoticed.
    QVERIFY(pupilDrops.of(MessageDrop::BadField) > 1000);
    QVERIFY(viewTook > 1000);
    QVERIFY(pupilTook > 1000);
}

// The tests run no event loop, so no application object is created.
QTEST_APPLESS_MAIN(tst_ClassMessage)
#include "tst_class_message.moc"
