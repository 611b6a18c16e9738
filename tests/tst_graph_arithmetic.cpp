// The graph's arithmetic, without a window: the size of a pixel and the grid
// of long axes, and which text a press on the graph reads.
#include "graph/frame_arithmetic.h"
#include "graph/readout_arithmetic.h"

#include <QString>
#include <QTest>

#include <cmath>

class tst_GraphArithmetic : public QObject {
    Q_OBJECT

private slots:
    void longAxesDoNotOverflowThePixelSize();
    void textForAPress_data();
    void textForAPress();
};

void tst_GraphArithmetic::longAxesDoNotOverflowThePixelSize()
{
    // 15 × 3000 lies beyond 16 bits; the product is formed wider.
    QCOMPARE(pixelSize(3000, 9405), float(45000.0 / 9405.0));
    QCOMPARE(pixelSize(9900, 7000), float(148500.0 / 7000.0));
    QCOMPARE(gridValues(5, 49).size(), size_t(9));
    QCOMPARE(gridValues(50, 1000).back(), 1000);
    QVERIFY(gridValues(5, 4).empty());
}

void tst_GraphArithmetic::textForAPress_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("text");
    // FitA 45.27, FitB -0.00452; a pixel is 1.6 s by 0.105 counts/s.
    const float onCurve = float(45.27f * std::exp(double(-0.00452f) * 100.0f));
    const float reach = 8 * 0.105f;
    const float beyondItsEnd = float(45.27f * std::exp(double(-0.00452f) * 2000.0f)) + 0.5f;
    // clang-format off
    QTest::addRow("on the curve")                                << 100.0f       << onCurve                       << "45.3*Exp(-0.0045*t)";
    QTest::addRow("just inside 8 pixels")                        << 100.0f       << onCurve + reach * 0.99f       << "45.3*Exp(-0.0045*t)";
    QTest::addRow("exactly 8 pixels above: no equation")         << 100.0f       << float(double(onCurve) + reach) << "";
    // Near the origin, within 5 pixels of both axes: the rate wins.
    QTest::addRow("near the origin")                             << 1.0f         << 0.2f                          << "0.2";
    QTest::addRow("left margin, 3 pixels left of the rate axis") << -4.8f        << 25.3f                         << "25.3";
    QTest::addRow("2 pixels right of the rate axis")             << 3.2f         << 25.3f                         << "25.3";
    QTest::addRow("below the time axis")                         << 700.0f       << -0.3f                         << "700.0";
    QTest::addRow("exactly 5 pixels right: no rate")             << 5 * 1.5949f  << 25.3f                         << "";
    QTest::addRow("far from all three")                          << 500.0f       << 30.0f                         << "";
    // The formula holds beyond the drawn curve, also left of the axis.
    QTest::addRow("the curve beyond its end")                    << 2000.0f      << beyondItsEnd                  << "45.3*Exp(-0.0045*t)";
    // An exponent far beyond a double's range is simply not near the curve.
    QTest::addRow("an exponent beyond range")                    << -1.0e6f      << 10.0f                         << "";
    // clang-format on
}

void tst_GraphArithmetic::textForAPress()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, text);
    const auto shown = readoutText(45.27f, -0.00452f, 1.5949f, 0.105f, x, y);
    QCOMPARE(shown ? QString::fromStdString(*shown) : QString(), text);
    // With no frame yet both pixel sizes are 0, and nothing is ever near.
    QVERIFY(!readoutText(45.27f, -0.00452f, 0, 0, x, y));
}

QTEST_APPLESS_MAIN(tst_GraphArithmetic)
#include "tst_graph_arithmetic.moc"
