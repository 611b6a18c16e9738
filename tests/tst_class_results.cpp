// The results a class view holds: numbered once each in their order of
// arrival, deleted one by one or all for a new round, and what they say
// together for each isotope.
#include "class_result_fixture.h"
#include "classroom/class_round.h"
#include "classroom/class_statistics.h"

#include <QList>
#include <QTest>

#include <cstdint>

namespace {

// A result of an isotope with a half-life and ±; the id tells results apart.
ClassResultMessage resultOf(
    std::uint64_t id, double halfLife, double uncertainty = 3, std::uint8_t isotope = 0)
{
    return fittedResult(K7QX, id, static_cast<float>(halfLife), uncertainty, isotope);
}

QList<int> numbersOf(const std::vector<NumberedResult>& results)
{
    QList<int> numbers;
    for (const auto& one : results)
        numbers.append(one.number);
    return numbers;
}

std::vector<NumberedResult> numbered(
    const QList<double>& halfLives, const QList<double>& uncertainties)
{
    std::vector<NumberedResult> results;
    for (qsizetype i = 0; i < halfLives.size(); ++i)
        results.push_back({static_cast<std::uint16_t>(i + 1),
            resultOf(static_cast<std::uint64_t>(i + 1), halfLives[i], uncertainties.value(i, 1))});
    return results;
}

} // namespace

class tst_ClassResults : public QObject {
    Q_OBJECT

private slots:
    void resultsAreNumberedOnceInOrderOfArrival();
    void deletedNumbersAreNotGivenAgain();
    void fullRoundRefusesNewResultsButAnswersRetries();
    void resultsAreKeptPerIsotope();
    void summaryCountsMissesAndSpread_data();
    void summaryCountsMissesAndSpread();
    void histogramBinsTheHalfLives_data();
    void histogramBinsTheHalfLives();
};

void tst_ClassResults::resultsAreNumberedOnceInOrderOfArrival()
{
    ClassRound round;
    QCOMPARE(
        round.add(resultOf(11, 150)), (ClassConfirmation{11, ConfirmationStatus::Numbered, 1}));
    QCOMPARE(
        round.add(resultOf(22, 155)), (ClassConfirmation{22, ConfirmationStatus::Numbered, 2}));
    // A retry after a lost confirmation: the same id, whatever it carries.
    QCOMPARE(
        round.add(resultOf(11, 150)), (ClassConfirmation{11, ConfirmationStatus::AlreadyHeld, 1}));
    QCOMPARE(
        round.add(resultOf(11, 170)), (ClassConfirmation{11, ConfirmationStatus::AlreadyHeld, 1}));
    QCOMPARE(
        round.add(resultOf(33, 149)), (ClassConfirmation{33, ConfirmationStatus::Numbered, 3}));
    QCOMPARE(numbersOf(round.results()), (QList<int>{1, 2, 3}));
    QCOMPARE(round.results()[0].result.halfLife, 150.0F);

    round.startNewRound();
    QVERIFY(round.results().empty());
    // A new round holds nothing of the last: the same id is new in it.
    QCOMPARE(
        round.add(resultOf(22, 155)), (ClassConfirmation{22, ConfirmationStatus::Numbered, 1}));
}

// A pupil told "result 2" keeps that number when the teacher deletes another.
void tst_ClassResults::deletedNumbersAreNotGivenAgain()
{
    ClassRound round;
    for (std::uint64_t id = 1; id <= 3; ++id)
        round.add(resultOf(id, 150));
    QVERIFY(round.remove(3));
    QVERIFY(!round.remove(3));
    QVERIFY(!round.remove(9));
    QVERIFY(round.remove(1));
    QCOMPARE(round.add(resultOf(4, 150)).number, 4);
    QCOMPARE(numbersOf(round.results()), (QList<int>{2, 4}));
}

void tst_ClassResults::fullRoundRefusesNewResultsButAnswersRetries()
{
    ClassRound round;
    for (std::uint64_t id = 1; id <= ClassRoundCapacity; ++id)
        QCOMPARE(round.add(resultOf(id, 150)).status, ConfirmationStatus::Numbered);
    QCOMPARE(round.add(resultOf(9999, 150)),
        (ClassConfirmation{9999, ConfirmationStatus::RoundFull, 0}));
    QCOMPARE(
        round.add(resultOf(7, 150)), (ClassConfirmation{7, ConfirmationStatus::AlreadyHeld, 7}));
    // Deleting one does not make room: its number is spent.
    round.remove(7);
    QCOMPARE(round.add(resultOf(9999, 150)).status, ConfirmationStatus::RoundFull);
    QCOMPARE(round.results().size(), std::size_t{ClassRoundCapacity - 1});
}

void tst_ClassResults::resultsAreKeptPerIsotope()
{
    ClassRound round;
    round.add(resultOf(1, 310, 9, 4)); // Tm174
    round.add(resultOf(2, 150, 4, 0)); // Ba137
    round.add(resultOf(3, 320, 9, 4));
    round.add(resultOf(4, 62, 2, 2)); // Pb 201
    QCOMPARE(round.isotopesWithResults(), (std::vector<std::uint8_t>{0, 2, 4}));
    QCOMPARE(numbersOf(round.resultsOf(4)), (QList<int>{1, 3}));
    QCOMPARE(numbersOf(round.resultsOf(0)), (QList<int>{2}));
    QVERIFY(round.resultsOf(1).empty());
    round.remove(4);
    QCOMPARE(round.isotopesWithResults(), (std::vector<std::uint8_t>{0, 4}));
}

void tst_ClassResults::summaryCountsMissesAndSpread_data()
{
    QTest::addColumn<QList<double>>("halfLives");
    QTest::addColumn<QList<double>>("uncertainties");
    QTest::addColumn<int>("misses");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("deviation"); // -1: none
    QTest::addColumn<double>("standardError"); // -1: none

    // Against 153 s: 150 ± 4 holds it, 160 ± 5 and 145 ± 2 miss it, 148 ± 5
    // ends on it and holds it. Mean 603 / 4 = 150.75; squared deviations
    // 0.5625 + 85.5625 + 7.5625 + 33.0625 = 126.75, over 3 is 42.25, so the
    // deviation is 6.5 and the error of the mean 6.5 / 2.
    QTest::addRow("four results") << QList<double>{150, 160, 148, 145} << QList<double>{4, 5, 5, 2}
                                  << 2 << 150.75 << 6.5 << 3.25;
    QTest::addRow("ranges ending on it from either side")
        << QList<double>{150, 156} << QList<double>{3, 3} << 0 << 153.0 << 4.2426406871192848
        << 3.0;
    QTest::addRow("ranges a tenth short of it")
        << QList<double>{149.9, 156.1} << QList<double>{3, 3} << 2 << 153.0 << 4.384062043356595
        << 3.1;
    QTest::addRow("± 0 on it") << QList<double>{153} << QList<double>{0} << 0 << 153.0 << -1.0
                               << -1.0;
    QTest::addRow("one result") << QList<double>{160} << QList<double>{5} << 1 << 160.0 << -1.0
                                << -1.0;
    QTest::addRow("none") << QList<double>{} << QList<double>{} << 0 << 0.0 << -1.0 << -1.0;
}

void tst_ClassResults::summaryCountsMissesAndSpread()
{
    QFETCH(QList<double>, halfLives);
    QFETCH(QList<double>, uncertainties);
    QFETCH(int, misses);
    QFETCH(double, mean);
    QFETCH(double, deviation);
    QFETCH(double, standardError);

    const auto results = numbered(halfLives, uncertainties);
    const ClassSummary summary = summarize(results, 153);
    QCOMPARE(summary.count, halfLives.size());
    QCOMPARE(summary.misses, misses);
    // The half-lives are floats: 149.9 and 156.1 come in a few millionths off.
    QVERIFY(qAbs(summary.mean - mean) < 1e-5);
    QCOMPARE(summary.standardDeviation.has_value(), deviation >= 0);
    QCOMPARE(summary.standardError.has_value(), standardError >= 0);
    if (deviation >= 0) {
        QVERIFY(qAbs(*summary.standardDeviation - deviation) < 1e-5);
        QVERIFY(qAbs(*summary.standardError - standardError) < 1e-5);
    }
}

void tst_ClassResults::histogramBinsTheHalfLives_data()
{
    QTest::addColumn<QList<double>>("halfLives");
    QTest::addColumn<double>("firstEdge");
    QTest::addColumn<double>("binWidth");
    QTest::addColumn<QList<int>>("counts");

    // 145 to 160 spans 16 one-second bins and 9 of two seconds, more than a
    // small class's 8; five seconds take 4: [145, 150) [150, 155) [155, 160)
    // [160, 165). A value on an edge goes to the bin above it.
    QTest::addRow("four spread") << QList<double>{150, 160, 148, 145} << 145.0 << 5.0
                                 << QList<int>{2, 1, 0, 1};
    QTest::addRow("all alike") << QList<double>{153, 153, 153} << 153.0 << 1.0 << QList<int>{3};
    QTest::addRow("tenths within a second")
        << QList<double>{152.1, 152.9, 153.5} << 152.0 << 1.0 << QList<int>{2, 1};
    QTest::addRow("one far off") << QList<double>{150, 151, 1100} << 0.0 << 200.0
                                 << QList<int>{2, 0, 0, 0, 0, 1};
    // 200 results: up to ceil(sqrt(200)) = 15 bins. 140.0, 140.1, ... 159.9
    // span 20 one-second bins and 10 of two seconds, 20 results each.
    QList<double> twoHundred;
    for (int tenths = 1400; tenths < 1600; ++tenths)
        twoHundred.append(tenths / 10.0);
    QTest::addRow("two hundred") << twoHundred << 140.0 << 2.0 << QList<int>(10, 20);
    QTest::addRow("none") << QList<double>{} << 0.0 << 1.0 << QList<int>{};
}

void tst_ClassResults::histogramBinsTheHalfLives()
{
    QFETCH(QList<double>, halfLives);
    QFETCH(double, firstEdge);
    QFETCH(double, binWidth);
    QFETCH(QList<int>, counts);

    const Histogram histogram = histogramOf(numbered(halfLives, {}));
    QCOMPARE(histogram.firstEdge, firstEdge);
    QCOMPARE(histogram.binWidth, binWidth);
    QCOMPARE(QList<int>(histogram.counts.begin(), histogram.counts.end()), counts);
}

QTEST_APPLESS_MAIN(tst_ClassResults)
#include "tst_class_results.moc"
