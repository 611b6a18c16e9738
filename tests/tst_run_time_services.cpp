// The run-time services that are plain arithmetic: rounding, number texts,
// the checked arithmetic that reports failures instead of infinities, and the
// random source of the draws.
#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/number_text.h"
#include "app/runtime/random_source.h"
#include "app/desktop/zoom_arithmetic.h"
#include "driver/skip_unless_ci.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

// The slots run in the order declared; cleanup runs after each one and puts the C locale back, so
// a comma locale entered by one of the three comma-locale slots never reaches the next test. Those
// three reuse the data of their plain counterparts and call the plain test body, so the same rows
// must give the same texts.
class tst_RunTimeServices : public QObject {
    Q_OBJECT

private slots:
    void roundToIntegerIsHalfToEven_data();
    void roundToIntegerIsHalfToEven();
    void roundToIntegerFailsOutsideSixteenBits_data();
    void roundToIntegerFailsOutsideSixteenBits();
    void cleanup();
    void formatNumber_data();
    void formatNumber();
    void numberText_data();
    void numberText();
    // The same texts once the process's locale writes a decimal comma, as it
    // does once a German desktop's application object has set it.
    void formatNumberUnderACommaLocale_data() { formatNumber_data(); }
    void formatNumberUnderACommaLocale();
    void numberTextUnderACommaLocale_data() { numberText_data(); }
    void numberTextUnderACommaLocale();
    void scaleFactorTextUnderACommaLocale_data() { zoomMultipliesTheScaleAlreadySet_data(); }
    void scaleFactorTextUnderACommaLocale();
    void failuresAreReported_data();
    void failuresAreReported();
    void storesThatFitAreExact();
    void windowZoomFillsTheScreenButNeverShrinks_data();
    void windowZoomFillsTheScreenButNeverShrinks();
    void zoomCoversTheWholeScreen_data();
    void zoomCoversTheWholeScreen();
    void zoomMultipliesTheScaleAlreadySet_data();
    void zoomMultipliesTheScaleAlreadySet();
    void drawsAreUniformOnTheUnitInterval_data();
    void drawsAreUniformOnTheUnitInterval();
    void drawsDecayAsOftenAsTheProbabilitySays();
    void seedsGiveTheirOwnRepeatableSequences();
};

void tst_RunTimeServices::roundToIntegerIsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // 0.05f is slightly above 0.05 (0.05000000074505806 once widened), so the quotient is just
    // under 20, about 19.9999997, and must still come out as 20.
    QTest::addRow("one over the 32-bit tick length") << 1.0 / 0.05f << 20;
    // Exact halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, -2.5 to -2.
    QTest::addRow("half rounds down to even") << 0.5 << 0;
    QTest::addRow("one and a half rounds up to even") << 1.5 << 2;
    QTest::addRow("two and a half rounds down to even") << 2.5 << 2;
    QTest::addRow("negative half to even") << -2.5 << -2;
    // Any amount above the half rounds up.
    QTest::addRow("just above a half") << 2.5000001 << 3;
    QTest::addRow("largest 16-bit") << 32767.4 << 32767;
    // -32768.5 is a tie whose even neighbour, -32768, is still inside 16 bits, so it passes, while
    // 32767.5 goes to 32768 and fails.
    QTest::addRow("smallest 16-bit") << -32768.5 << -32768;
}

void tst_RunTimeServices::roundToIntegerIsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(RoundToInteger(value)), expected);
}

void tst_RunTimeServices::roundToIntegerFailsOutsideSixteenBits_data()
{
    QTest::addColumn<double>("value");
    // Out-of-range, infinite and NaN inputs must throw RuntimeFailure rather than return a value.
    QTest::addRow("32767.5 rounds to 32768") << 32767.5;
    QTest::addRow("below the range") << -32769.0;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void tst_RunTimeServices::roundToIntegerFailsOutsideSixteenBits()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(RuntimeFailure, RoundToInteger(value));
}

// Sets the process's locale to German, whose decimal separator is a comma.
#define ENTER_A_COMMA_LOCALE()                                                                     \
    do {                                                                                           \
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))                                                \
            SKIP_UNLESS_CI("the locale de_DE.UTF-8 is not made on this machine "                   \
                           "(scripts/ensure-locales.sh makes it)");                                \
        QCOMPARE(std::localeconv()->decimal_point, ",");                                           \
    } while (false)

// Runs after every test function, whether it passed, failed or skipped, so the process returns to
// the C locale in which the other tests expect a decimal point.
void tst_RunTimeServices::cleanup()
{
    std::setlocale(LC_ALL, "C");
}

void tst_RunTimeServices::formatNumber_data()
{
    // The pattern's digits after its point set the decimals: "0" gives none, "0.0" one, "0.0000"
    // four.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::addRow("seconds drift rounds up")                 << double(1.9999992f) << "0"      << "2";
    // A float just above 5 shows as 5 with no decimals.
    QTest::addRow("closing time")                            << double(5.000001f)  << "0"      << "5";
    QTest::addRow("count")                                   << 37.0               << "0"      << "37";
    QTest::addRow("half-life")                               << 154.92             << "0.0"    << "154.9";
    QTest::addRow("uncertainty")                             << 5.74               << "0.0"    << "5.7";
    QTest::addRow("negative half-life")                      << -154.92            << "0.0"    << "-154.9";
    QTest::addRow("amplitude")                               << double(45.27f)     << "0.0"    << "45.3";
    QTest::addRow("slope")                                   << double(-0.00452f)  << "0.0000" << "-0.0045";
    // Rounding 9.96 to one decimal carries into the units and gives 10.0, one digit longer than
    // the input's integer part.
    QTest::addRow("carry into a new digit")                  << 9.96               << "0.0"    << "10.0";
    // Unlike RoundToInteger, exact halves go away from zero here: 2.5 to 3 and -0.25 to -0.3.
    QTest::addRow("exact half goes away from zero")          << 2.5                << "0"      << "3";
    QTest::addRow("exact negative half")                     << -0.25              << "0.0"    << "-0.3";
    QTest::addRow("leading zero")                            << 0.04               << "0.0"    << "0.0";
    // A negative value that rounds to zero is written without a minus sign.
    QTest::addRow("negative rounding to zero shows no sign") << -0.04              << "0.0"    << "0.0";
    // No grouping of thousands: all seven digits stay together.
    QTest::addRow("large value, no grouping")                << 1234567.0          << "0.0"    << "1234567.0";
    // clang-format on
}

void tst_RunTimeServices::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatNumber(value, pattern.toStdString())), expected);
}

void tst_RunTimeServices::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Whole values are written with no decimal point, and negative zero as plain 0.
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative zero") << -0.0 << "0";
    QTest::addRow("count") << 9900.0 << "9900";
    QTest::addRow("negative") << -25.0 << "-25";
    QTest::addRow("label value") << 400.0 << "400";
    // Not whole: the shortest digits that read back as the same double.
    QTest::addRow("fraction") << 0.1 << "0.1";
    QTest::addRow("negative fraction") << -2.5 << "-2.5";
    // A float widened to double shows the float's error in full, since no shorter text reads back
    // as that double.
    QTest::addRow("float widened to double") << double(0.05f) << "0.05000000074505806";
    // Small values take the exponent form with two exponent digits.
    QTest::addRow("small fraction") << 1e-5 << "1e-05";
}

void tst_RunTimeServices::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberText(value)), expected);
}

void tst_RunTimeServices::formatNumberUnderACommaLocale()
{
    // The expected texts are those of the plain rows, written with a point, so FormatNumber must
    // not take the comma from the process's locale.
    ENTER_A_COMMA_LOCALE();
    formatNumber();
}

void tst_RunTimeServices::numberTextUnderACommaLocale()
{
    ENTER_A_COMMA_LOCALE();
    numberText();
}

void tst_RunTimeServices::scaleFactorTextUnderACommaLocale()
{
    // Likewise the scale factor text keeps its point under the comma locale.
    ENTER_A_COMMA_LOCALE();
    zoomMultipliesTheScaleAlreadySet();
}

void tst_RunTimeServices::failuresAreReported_data()
{
    // Each row holds a call that must throw RuntimeFailure rather than return an infinity, a NaN
    // or an out-of-range integer.
    QTest::addColumn<std::function<void()>>("operation");
    QTest::addRow("logarithm of zero") << std::function<void()>([] { checkedLog(0.0); });
    QTest::addRow("logarithm of a negative") << std::function<void()>([] { checkedLog(-1.0); });
    QTest::addRow("division by zero") << std::function<void()>([] { checkedDivide(1.0, 0.0); });
    QTest::addRow("zero over zero") << std::function<void()>([] { checkedDivide(0.0, 0.0); });
    // 710 is above the natural logarithm of the largest double, about 709.78, so the exponential
    // would overflow.
    QTest::addRow("exponential overflow") << std::function<void()>([] { checkedExp(710.0); });
    // 1e39 exceeds the largest float, about 3.4e38; a NaN also fails as a store.
    QTest::addRow("store beyond 32-bit float") << std::function<void()>([] { toSingle(1e39); });
    QTest::addRow("store of NaN") << std::function<void()>([] { toSingle(std::nan("")); });
    // 32768 is one past the largest 16-bit value, and 32767 + 1 overflows the same way in the
    // addition.
    QTest::addRow("store beyond 16 bits") << std::function<void()>([] { toInteger16(32768.0); });
    // clang-format off
    QTest::addRow("16-bit count overflows") << std::function<void()>([] { addInteger16(32767, 1); });
    // clang-format on
    QTest::addRow("square root of a negative") << std::function<void()>([] { checkedSqrt(-1.0); });
}

void tst_RunTimeServices::failuresAreReported()
{
    QFETCH(std::function<void()>, operation);
    QVERIFY_THROWS_EXCEPTION(RuntimeFailure, operation());
}

void tst_RunTimeServices::storesThatFitAreExact()
{
    // In-range stores return the nearest float, so 0.05 and FLT_MAX compare equal to their float
    // values.
    QCOMPARE(toSingle(0.05), 0.05f);
    QCOMPARE(toSingle(double(FLT_MAX)), FLT_MAX);
    QCOMPARE(toSingle(1e-50), 0.0f); // underflow is no failure
    // exp(-1000) underflows to 0 and, like the float underflow above, is accepted.
    QCOMPARE(checkedExp(-1000.0), 0.0);
    // The bounds of 16 bits are usable: -32768 stores, and 9899 + 1 gives 9900.
    QCOMPARE(int(toInteger16(-32768.0)), -32768);
    QCOMPARE(int(addInteger16(9899, 1)), 9900);
}

void tst_RunTimeServices::windowZoomFillsTheScreenButNeverShrinks_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("zoom");
    // The side that limits: 1080 / 768 and 1440 / 768, 1280 / 1024 on a 5:4 screen.
    // clang-format off
    QTest::addRow("1024 x 768") << 1024.0 << 768.0 << 1.0;
    QTest::addRow("1280 x 1024") << 1280.0 << 1024.0 << 1.25;
    QTest::addRow("1920 x 1080") << 1920.0 << 1080.0 << 1.40625;
    QTest::addRow("2560 x 1440") << 2560.0 << 1440.0 << 1.875;
    QTest::addRow("3840 x 2160") << 3840.0 << 2160.0 << 2.8125;
    // In portrait, 1080 / 1024 = 1.0546875 is smaller than 1920 / 768 = 2.5, so the width limits.
    QTest::addRow("portrait 1080 x 1920") << 1080.0 << 1920.0 << 1.0546875;
    // The zoom is the smaller of width / 1024 and height / 768, but never below 1: 800 x 600 and
    // 1280 x 720 (720 / 768 = 0.9375) both stay at 1.
    QTest::addRow("800 x 600, never smaller") << 800.0 << 600.0 << 1.0;
    QTest::addRow("wider only, 1280 x 720") << 1280.0 << 720.0 << 1.0;
    // A missing or NaN size falls back to 1.
    QTest::addRow("no size reported") << 0.0 << 0.0 << 1.0;
    QTest::addRow("not a number") << std::nan("") << 768.0 << 1.0;
    // clang-format on
}

void tst_RunTimeServices::windowZoomFillsTheScreenButNeverShrinks()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, zoom);
    QCOMPARE(windowZoom(width, height), zoom);
}

void tst_RunTimeServices::zoomCoversTheWholeScreen_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("desktopRatio");
    QTest::addColumn<double>("covering");
    // 1920 / 1.40625 = 1365.3, shown as 1365 logical pixels, 1919.5 device
    // pixels, rounded to 1920: the zoom covers. 2560 / 1.875 = 1365.3 gives
    // 2559.4, a pixel short: 2560 / 1365 does, with 1440 / it = 767.8 shown as
    // 768 and 1440.4 device pixels. At the desktop's ratio 2 on 3840 x 2160,
    // 3840 / 1367 / 2 covers both sides (1367 and 769 logical pixels). Qt
    // holds the factor as a float.
    // clang-format off
    QTest::addRow("1024 x 768") << 1.0 << 1024 << 768 << 1.0 << 1.0;
    // At 1.25 on 1280 x 1024 the zoom already covers both sides, so it comes back unchanged.
    QTest::addRow("1280 x 1024") << 1.25 << 1280 << 1024 << 1.0 << 1.25;
    QTest::addRow("1920 x 1080") << 1.40625 << 1920 << 1080 << 1.0 << 1.40625;
    QTest::addRow("2560 x 1440") << 1.875 << 2560 << 1440 << 1.0 << double(float(2560.0 / 1365));
    QTest::addRow("3840 x 2160 at ratio 2") << 1.40625 << 3840 << 2160 << 2.0 << double(float(3840.0 / 1367 / 2));
    // clang-format on
}

void tst_RunTimeServices::zoomCoversTheWholeScreen()
{
    QFETCH(double, zoom);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, desktopRatio);
    QFETCH(double, covering);
    // coveringZoom returns a factor near the zoom at which each side comes out as a whole number
    // of logical pixels that maps back to every device pixel.
    const double factor = coveringZoom(zoom, width, height, desktopRatio);
    QCOMPARE(factor, covering);
    // Never further than a logical pixel's worth from the zoom.
    QVERIFY(std::fabs(factor - zoom) < zoom / 700);
    // Round trip for each side: 1280 / 1.25 = 1024 logical pixels, which map back to 1280; 1024 /
    // 1.25 = 819.2, shown as 819, which maps back to 1023.75 and rounds to 1024.
    for (const int side : {width, height}) {
        const double logical = std::round(side / (factor * desktopRatio));
        QCOMPARE(std::lround(logical * factor * desktopRatio), long(side));
    }
}

void tst_RunTimeServices::zoomMultipliesTheScaleAlreadySet_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("already");
    QTest::addColumn<QString>("factor");
    // clang-format off
    QTest::addRow("nothing set") << 1.40625 << "" << "1.40625";
    QTest::addRow("the user's 1.5") << 1.40625 << "1.5" << "2.109375";
    // Written with 17 significant digits, enough to read back as the same double, unlike
    // NumberText's shortest form.
    QTest::addRow("a factor no double holds exactly") << 1.0 / 3 << "" << "0.33333333333333331";
    // Text that is not wholly a positive number, such as "big", "2x", "0" or "-2", is ignored, and
    // the zoom stands alone.
    QTest::addRow("not a number, as Qt ignores it") << 1.25 << "big" << "1.25";
    QTest::addRow("trailing words") << 1.25 << "2x" << "1.25";
    QTest::addRow("zero") << 1.25 << "0" << "1.25";
    QTest::addRow("negative") << 1.25 << "-2" << "1.25";
    // clang-format on
}

void tst_RunTimeServices::zoomMultipliesTheScaleAlreadySet()
{
    QFETCH(double, zoom);
    QFETCH(QString, already);
    QFETCH(QString, factor);
    QCOMPARE(QString::fromStdString(scaleFactorText(zoom, already.toStdString())), factor);
}

int main(int argc, char* argv[])
{
    return runWithSkips<tst_RunTimeServices>(argc, argv);
}
#include "tst_run_time_services.moc"

void tst_RunTimeServices::drawsAreUniformOnTheUnitInterval_data()
{
    QTest::addColumn<quint64>("seed");
    // Seed 0 must give a uniform source as well as a clock-sized seed does.
    QTest::addRow("seed 0") << quint64(0);
    QTest::addRow("a clock's nanoseconds") << quint64(1797166923123456789u);
}

// Sixty-four bins of single draws and of pairs of consecutive draws, each
// against the chi-square bound that a uniform, independent source stays
// under but for one time in a million.
void tst_RunTimeServices::drawsAreUniformOnTheUnitInterval()
{
    QFETCH(quint64, seed);
    RandomSource source(seed);
    constexpr int Bins = 64;
    constexpr int Draws = 1 << 20;
    std::array<long, Bins> single{};
    // Pair bins: the earlier draw picks one of 8 rows and the next draw one of 8 columns, giving
    // 64 bins, so the same chi-square bound serves both arrays.
    std::array<long, Bins> pairs{}; // 8 x 8 bins of (draw, next draw)
    float smallest = 1;
    float largest = 0;
    // One draw is taken before the loop, so that each draw in the loop has a predecessor to pair
    // with.
    float previous = source.nextUniform();
    for (int i = 0; i < Draws; ++i) {
        const float draw = source.nextUniform();
        QVERIFY(draw >= 0.0f && draw < 1.0f);
        smallest = std::min(smallest, draw);
        largest = std::max(largest, draw);
        // The check above keeps draw below 1, so draw * 64 indexes at most bin 63.
        ++single[static_cast<int>(draw * Bins)];
        ++pairs[static_cast<int>(previous * 8) * 8 + static_cast<int>(draw * 8)];
        previous = draw;
    }
    const auto chiSquare = [](const std::array<long, Bins>& counts) {
        // 2^20 draws over 64 bins expect 16384 in each.
        const double expected = double(Draws) / Bins;
        double sum = 0;
        for (long count : counts)
            sum += (count - expected) * (count - expected) / expected;
        return sum;
    };
    // 63 degrees of freedom: above 123 one time in a million.
    QVERIFY2(chiSquare(single) < 123, qPrintable(QString::number(chiSquare(single))));
    QVERIFY2(chiSquare(pairs) < 123, qPrintable(QString::number(chiSquare(pairs))));
    // The draws reach both ends: a draw is 24 random bits, not fewer.
    QVERIFY(smallest < 1e-5f);
    QVERIFY(largest > 1 - 1e-5f);
}

// What a run needs most: draws below a nucleus's probability to decay in a
// tick come as often as that probability says (Ba137's, 0.00022647059).
void tst_RunTimeServices::drawsDecayAsOftenAsTheProbabilitySays()
{
    // A fixed seed makes the count the same on every run.
    RandomSource source(20261213);
    // 0.693 / 153 * 0.05 = 0.00022647, so over 20 million draws about 4529 decays are expected;
    // the count must fall within five standard deviations, 5 * sqrt(4529) = 336.
    const double probability = 0.693 / 153 * double(0.05f);
    constexpr long Draws = 20'000'000;
    long decays = 0;
    for (long i = 0; i < Draws; ++i)
        decays += source.nextUniform() < probability;
    const double expected = Draws * probability;
    QVERIFY2(std::abs(decays - expected) < 5 * std::sqrt(expected),
        qPrintable(QStringLiteral("%1 decays, %2 expected").arg(decays).arg(expected)));
}

void tst_RunTimeServices::seedsGiveTheirOwnRepeatableSequences()
{
    // Takes the source by value, so reading eight draws never advances the caller's source.
    const auto firstDraws = [](RandomSource source) {
        std::array<std::uint64_t, 8> draws{};
        for (std::uint64_t& draw : draws)
            draw = source();
        return draws;
    };
    // The raw 64-bit outputs are compared here, not the uniform floats.
    QCOMPARE(firstDraws(RandomSource(7)), firstDraws(RandomSource(7)));
    // Clock readings a nanosecond apart start sequences that share no draw.
    const auto one = firstDraws(RandomSource(1797166923123456789u));
    const auto next = firstDraws(RandomSource(1797166923123456790u));
    for (std::uint64_t draw : one)
        QVERIFY(std::find(next.begin(), next.end(), draw) == next.end());
    // Reseeding starts the seed's sequence afresh.
    RandomSource source(7);
    // One draw advances the source before reseed, so the equality below shows that reseed discards
    // that position.
    source();
    source.reseed(7);
    QCOMPARE(firstDraws(source), firstDraws(RandomSource(7)));
}
