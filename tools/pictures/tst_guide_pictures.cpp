// The teacher's guide's pictures: each is drawn, has the size of what it
// shows, and shows what its caption says: the red error bars, one for each
// point; the blue fitted curve; the dashed magenta half-life marks; and, for
// the pairs the guide compares, the difference the caption names.
#include "pictures/guide_pictures.h"
#include "driver/whole_experiment.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr QRgb Red = 0xff0000, Blue = 0x0000ff, Magenta = 0xff00ff;
constexpr QSize WholeScreen(1024, 768);
constexpr QSize Panel(11655 / 15, 8295 / 15); // the panel's twips, 15 to a pixel

// Columns and rows of the image in which some pixel has exactly the colour.
struct Spread {
    int columns = 0;
    int rows = 0;
};

Spread spreadOf(const QImage& image, QRgb colour)
{
    QSet<int> columns, rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == colour) {
                columns.insert(x);
                rows.insert(y);
            }
    return {int(columns.size()), int(rows.size())};
}

// The middle length, in pixels, of the red bars: the red pixels of each
// column that has any.
int medianBarLength(const QImage& image)
{
    std::vector<int> lengths;
    for (int x = 0; x < image.width(); ++x) {
        int length = 0;
        for (int y = 0; y < image.height(); ++y)
            length += (image.pixel(x, y) & RGB_MASK) == Red;
        if (length > 0)
            lengths.push_back(length);
    }
    if (lengths.empty())
        return 0;
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    return lengths[lengths.size() / 2];
}

const GuidePicture& pictureNamed(const QString& fileName)
{
    for (const GuidePicture& picture : guidePictures())
        if (picture.fileName == fileName)
            return picture;
    qFatal("no picture %s", qPrintable(fileName));
}

DrawnPicture draw(const QString& fileName)
{
    WholeExperiment experiment;
    return drawGuidePicture(pictureNamed(fileName), experiment);
}

// The half-life's uncertainty as the window shows it after "+-".
double shownSigma(const DrawnPicture& drawn)
{
    return drawn.result.section(QStringLiteral(" +- "), 1).toDouble();
}

} // namespace

class tst_GuidePictures : public QObject {
    Q_OBJECT

private slots:
    void pictureShowsAWholeExperiment_data();
    void pictureShowsAWholeExperiment();
    void shorterIntervalsGiveMorePoints();
    void threeHalfLivesGiveASmallerUncertaintyThanOne();
};

void tst_GuidePictures::pictureShowsAWholeExperiment_data()
{
    QTest::addColumn<QString>("fileName");
    for (const GuidePicture& picture : guidePictures())
        QTest::addRow("%s", qPrintable(picture.fileName)) << picture.fileName;
}

void tst_GuidePictures::pictureShowsAWholeExperiment()
{
    QFETCH(QString, fileName);
    const GuidePicture& picture = pictureNamed(fileName);
    const DrawnPicture drawn = draw(fileName);
    QCOMPARE(
        drawn.image.size(), picture.crop == GuidePicture::Crop::WholeWindow ? WholeScreen : Panel);
    QVERIFY2(!drawn.result.isEmpty(), "FIT showed \"Check Data !!\" instead of a half-life");

    // Every point stands on its own vertical red bar, in a column of its own.
    QCOMPARE(spreadOf(drawn.image, Red).columns, drawn.intervals);
    // The curve runs on from the first to past the last point: many columns.
    QVERIFY(spreadOf(drawn.image, Blue).columns > 100);
    // Two dashed marks, one across and one down: magenta in many columns and rows.
    const Spread marks = spreadOf(drawn.image, Magenta);
    QVERIFY(marks.columns > 20);
    QVERIFY(marks.rows > 20);
}

void tst_GuidePictures::shorterIntervalsGiveMorePoints()
{
    const DrawnPicture every5 = draw(QStringLiteral("every-5-s.png"));
    const DrawnPicture every30 = draw(QStringLiteral("every-30-s.png"));
    // Three half-lives of Ba137 are 459 s: 91 closes every 5 s, 15 every 30 s.
    QCOMPARE(every5.intervals, 91);
    QCOMPARE(every30.intervals, 15);
    QVERIFY(spreadOf(every5.image, Red).columns > spreadOf(every30.image, Red).columns);
    // A sixth of the counts a point make a bar √6 = 2.4 times as long:
    // √(N + 1) on the count, divided by the interval's length.
    QVERIFY(medianBarLength(every5.image) > 2 * medianBarLength(every30.image));
}

void tst_GuidePictures::threeHalfLivesGiveASmallerUncertaintyThanOne()
{
    const DrawnPicture one = draw(QStringLiteral("one-half-life.png"));
    const DrawnPicture three = draw(QStringLiteral("three-half-lives.png"));
    QVERIFY(one.intervals < three.intervals);
    QVERIFY2(shownSigma(one) > 1.5 * shownSigma(three),
        qPrintable(one.result + QStringLiteral(" against ") + three.result));
}

QTEST_MAIN(tst_GuidePictures)
#include "tst_guide_pictures.moc"
