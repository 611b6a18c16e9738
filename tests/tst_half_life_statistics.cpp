// The fitted half-life over whole experiments through the real handlers: the
// counter emptied every 20 simulated seconds for three half-lives, FINISH and
// FIT. Its mean over a few seeded runs lies near the nominal half-life; the
// small biases of the run and the fit are well inside the margin.
#include "app/runtime/isotope_table.h"
#include "driver/whole_experiment.h"

#include <QTest>

namespace {

constexpr int RunsPerIsotope = 8;
constexpr double Margin = 0.05;

} // namespace

class tst_HalfLifeStatistics : public QObject {
    Q_OBJECT

private slots:
    void meanFittedHalfLifeIsNominal_data();
    void meanFittedHalfLifeIsNominal();
};

void tst_HalfLifeStatistics::meanFittedHalfLifeIsNominal_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(IsotopeTable.size()); ++row)
        QTest::addRow("%s", IsotopeTable[row].listText.data()) << row;
}

void tst_HalfLifeStatistics::meanFittedHalfLifeIsNominal()
{
    QFETCH(int, row);
    WholeExperiment experiment;
    const double nominal = IsotopeTable[row].HalfLife;
    double sum = 0;
    for (int run = 0; run < RunsPerIsotope; ++run) {
        const ExperimentResult result = experiment.run(row, 7000u + 100u * row + run);
        QVERIFY2(result.fitted, "FIT showed \"Check Data !!\"");
        // One interval every 20 s for three half-lives, the last one left open.
        QCOMPARE(result.intervals, static_cast<int>(3 * nominal) / 20);
        sum += result.fittedHalfLife;
    }
    const double mean = sum / RunsPerIsotope;
    QVERIFY2(qAbs(mean / nominal - 1) < Margin,
        qPrintable(
            QStringLiteral("mean fitted half-life %1 s, nominal %2 s").arg(mean).arg(nominal)));
}

QTEST_MAIN(tst_HalfLifeStatistics)
#include "tst_half_life_statistics.moc"
