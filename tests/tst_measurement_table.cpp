// The table Ctrl+C copies, built from a run's intervals without a window: its
// rows, their cells' decimals, and the isotope and the fit below a blank row.
#include "experiment/measurement_table.h"

#include <QTest>

#include <cstdio>

namespace {

const TableWords Words{{"t", "n", "len", "mid", "r", "dr"}, "iso", {"T", "dT", "A", "B"}};

// Numbers with a decimal comma, as a German desktop's.
std::string withComma(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written(text);
    for (char& c : written)
        if (c == '.')
            c = ',';
    return written;
}

using Rows = std::vector<TableRow>;

} // namespace

class tst_MeasurementTable : public QObject {
    Q_OBJECT

private slots:
    void beforeAnyRunTheHeaderStandsAlone();
    void theRunsIsotopeFollowsBeforeAnyClose();
    void intervalsAndFitInTheirColumns();
    void intervalOfNoLengthKeepsItsOwnCells();
};

void tst_MeasurementTable::beforeAnyRunTheHeaderStandsAlone()
{
    RunState state;
    QCOMPARE(measurementTable(closedIntervals(state, 0), "", std::nullopt, Words, withComma),
        (Rows{{"t", "n", "len", "mid", "r", "dr"}}));
}

void tst_MeasurementTable::theRunsIsotopeFollowsBeforeAnyClose()
{
    RunState state;
    state.Counts[0] = 17; // counting, not closed
    QCOMPARE(measurementTable(closedIntervals(state, 0), "Bi 211", std::nullopt, Words, withComma),
        (Rows{{"t", "n", "len", "mid", "r", "dr"}, {}, {"iso"}, {"Bi 211"}}));
}

void tst_MeasurementTable::intervalsAndFitInTheirColumns()
{
    // Closed at 5.000001 with 37 counts and at 25 with 60: lengths 5.000001
    // and 19.999999, rates 37 / 5.000001 = 7.39999852 and 3.0, errors
    // sqrt(38) / 5.000001 = 1.2328826 and sqrt(61) / 20 = 0.3905125.
    RunState state;
    state.IntervalCount = 2;
    state.EmptyTime[1] = 5.0000010f;
    state.EmptyTime[2] = 25.0f;
    state.Counts[0] = 37;
    state.Counts[1] = 60;
    state.Counts[2] = 4; // the open interval
    const FitResult fit{149.54f, 3.96, 45.2681f, -0.0045213f, 2};
    QCOMPARE(measurementTable(closedIntervals(state, 2), "Ba137", fit, Words, withComma),
        (Rows{{"t", "n", "len", "mid", "r", "dr"}, {"5", "37", "5,0", "2,5", "7,400", "1,233"},
            {"25", "60", "20,0", "15,0", "3,000", "0,391"}, {}, {"iso", "T", "dT", "A", "B"},
            {"Ba137", "149,5", "4,0", "45,268", "-0,004521"}}));
}

void tst_MeasurementTable::intervalOfNoLengthKeepsItsOwnCells()
{
    // No run closes an interval of no length; a state that has one still
    // copies its time and counts, rather than stop the copy.
    RunState state;
    state.IntervalCount = 1;
    state.Counts[0] = 3;
    QCOMPARE(measurementTable(closedIntervals(state, 1), "Al28", std::nullopt, Words, withComma),
        (Rows{{"t", "n", "len", "mid", "r", "dr"}, {"0", "3", "", "", "", ""}, {}, {"iso"},
            {"Al28"}}));
}

QTEST_APPLESS_MAIN(tst_MeasurementTable)
#include "tst_measurement_table.moc"
