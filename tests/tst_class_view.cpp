// The class view with the keyboard alone: results arriving into the list, the
// summary and the picture; the isotopes changed by arrow and page keys; a
// result deleted, a new round started and the view closed only after the
// teacher has said yes; the results and the picture copied; the histogram's
// figures clear of the program's line.
#include "app/desktop/session_language.h"
#include "class_result_fixture.h"
#include "classroom/class_histogram_layout.h"
#include "classroom/class_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

constexpr std::uint8_t Ba137 = 0;
constexpr std::uint8_t Tm174 = 4;

ClassResultMessage resultOf(
    std::uint64_t id, float halfLife, double uncertainty, std::uint8_t isotope = Ba137)
{
    return fittedResult(K7QX, id, halfLife, uncertainty, isotope);
}

std::vector<NumberedResult> numbered(const QList<float>& halfLives)
{
    std::vector<NumberedResult> results;
    for (const float halfLife : halfLives) {
        const auto number = static_cast<std::uint16_t>(results.size() + 1);
        results.push_back({number, resultOf(number, halfLife, 4)});
    }
    return results;
}

} // namespace

class tst_ClassView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrivingResultsFillListAndSummary();
    void arrivingResultIsSaidAndKeepsTheList();
    void keysChangeTheIsotope_data();
    void keysChangeTheIsotope();
    void deletingAResultAsksFirst();
    void newRoundAsksFirstAndClearsAll();
    void closingAViewWithResultsAsksFirst();
    void copiesResultsAsTableAndPictureAsImage();
    void speaksEveryLanguageOfTheWindow_data();
    void speaksEveryLanguageOfTheWindow();
    void histogramFiguresStayClearOfTheProgramsLine_data();
    void histogramFiguresStayClearOfTheProgramsLine();

private:
    QListWidget* list() const { return m_view->findChild<QListWidget*>(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(list(), key, modifiers);
    }

    std::unique_ptr<ClassView> m_view;
    QStringList m_questions;
    bool m_answer = false;
};

void tst_ClassView::init()
{
    m_questions.clear();
    m_answer = false;
    m_view = std::make_unique<ClassView>(K7QX, [this](const QString& question) {
        m_questions << question;
        return m_answer;
    });
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->activateWindow();
    list()->setFocus();
}

void tst_ClassView::cleanup()
{
    m_answer = true; // so that the window closes when the test is done
    m_view.reset();
}

// Against 153 s: 150 ± 4 holds it, 160 ± 5 misses it, 155 ± 2 holds it;
// mean 155, deviation sqrt((25 + 25 + 0) / 2) = 5, error 5 / sqrt(3) = 2.89.
void tst_ClassView::arrivingResultsFillListAndSummary()
{
    QCOMPARE(m_view->summaryText(), QStringLiteral("No results yet"));
    m_view->addResult(resultOf(1, 150, 4));
    QCOMPARE(m_view->summaryText(), QStringLiteral("0 of 1 miss 153 s\nmean 150.0 s"));
    m_view->addResult(resultOf(2, 160, 5));
    m_view->addResult(resultOf(3, 155, 2));
    // A retry changes nothing.
    m_view->addResult(resultOf(2, 170, 5));
    QCOMPARE(m_view->summaryText(),
        QStringLiteral("1 of 3 miss 153 s\nmean 155.0 ± 2.9 s (standard "
                       "error), standard deviation 5.0 s"));
    QCOMPARE(list()->count(), 3);
    QCOMPARE(list()->item(1)->text(), QStringLiteral("2:  160.0 ± 5.0 s"));
    // What a screen reader says of each result and of the list, in words,
    // and the first result selected, for it to say as the list is reached.
    QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Result 1: 150.0 plus or minus 4.0 seconds, holds 153 seconds"));
    QCOMPARE(list()->item(1)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Result 2: 160.0 plus or minus 5.0 seconds, misses 153 seconds"));
    QCOMPARE(list()->accessibleName(), QStringLiteral("Results of Ba137"));
    QCOMPARE(list()->accessibleDescription(),
        QStringLiteral("1 of 3 miss 153 seconds\nmean 155.0 plus or minus 2.9 seconds (standard "
                       "error), standard deviation 5.0 seconds"));
    QCOMPARE(list()->selectedItems(), QList<QListWidgetItem*>{list()->item(0)});
}

// A result that arrives is said; the list keeps the items it had, which a
// screen reader would otherwise say again as the keyboard's.
void tst_ClassView::arrivingResultIsSaidAndKeepsTheList()
{
    QStringList said;
    m_view->setAnnounce([&said](const QString& words) { said << words; });
    m_view->addResult(resultOf(1, 150, 4));
    QListWidgetItem* first = list()->item(0);
    m_view->addResult(resultOf(2, 160, 5));
    m_view->addResult(resultOf(3, 310, 9, Tm174));
    QCOMPARE(list()->item(0), first);
    QCOMPARE(list()->currentItem(), first);
    QCOMPARE(list()->count(), 2);
    QCOMPARE(said,
        (QStringList{QStringLiteral("Result 2: 160.0 plus or minus 5.0 seconds, misses 153 seconds"),
            QStringLiteral("Result 3: 310.0 plus or minus 9.0 seconds, holds 312 seconds")}));
    QVERIFY(m_view->summaryText().startsWith(QStringLiteral("1 of 2 miss 153 s")));
}

void tst_ClassView::keysChangeTheIsotope_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("shown");

    QTest::addRow("none: the first to arrive") << QList<int>{} << int{Tm174};
    QTest::addRow("right") << QList<int>{Qt::Key_Right} << int{Ba137};
    QTest::addRow("right, right: round again")
        << QList<int>{Qt::Key_Right, Qt::Key_Right} << int{Tm174};
    QTest::addRow("left") << QList<int>{Qt::Key_Left} << int{Ba137};
    QTest::addRow("page down") << QList<int>{Qt::Key_PageDown} << int{Ba137};
    QTest::addRow("page down, page up")
        << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << int{Tm174};
    QTest::addRow("down selects, leaves the isotope") << QList<int>{Qt::Key_Down} << int{Tm174};
}

void tst_ClassView::keysChangeTheIsotope()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, shown);

    m_view->addResult(resultOf(1, 310, 9, Tm174));
    m_view->addResult(resultOf(2, 150, 4, Ba137));
    m_view->addResult(resultOf(3, 320, 9, Tm174));
    for (const int key : keys)
        press(static_cast<Qt::Key>(key));
    QCOMPARE(int{*m_view->shownIsotope()}, shown);
    QCOMPARE(list()->count(), shown == Tm174 ? 2 : 1);
    QVERIFY(m_view->summaryText().contains(
        shown == Tm174 ? QStringLiteral("miss 312 s") : QStringLiteral("miss 153 s")));
}

void tst_ClassView::deletingAResultAsksFirst()
{
    for (std::uint64_t id = 1; id <= 3; ++id)
        m_view->addResult(resultOf(id, 150 + static_cast<float>(id), 4));
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    QCOMPARE(m_questions, QStringList{QStringLiteral("Delete result 2?")});
    QCOMPARE(m_view->round().results().size(), std::size_t{3});

    m_answer = true;
    press(Qt::Key_Delete);
    QCOMPARE(m_view->round().results().size(), std::size_t{2});
    QCOMPARE(list()->item(1)->text(), QStringLiteral("3:  153.0 ± 4.0 s"));
    // The selection stays in the list's place, on the result that moved up.
    press(Qt::Key_Delete);
    QCOMPARE(m_questions.last(), QStringLiteral("Delete result 3?"));
    QCOMPARE(m_view->round().results().size(), std::size_t{1});

    // Deleting the last of an isotope shows the next that has results.
    m_view->addResult(resultOf(9, 310, 9, Tm174));
    press(Qt::Key_Up);
    press(Qt::Key_Delete);
    QCOMPARE(int{*m_view->shownIsotope()}, int{Tm174});
    press(Qt::Key_Delete);
    QVERIFY(!m_view->shownIsotope());
    QCOMPARE(m_view->summaryText(), QStringLiteral("No results yet"));
}

void tst_ClassView::newRoundAsksFirstAndClearsAll()
{
    m_view->startNewRound();
    QVERIFY(m_questions.isEmpty()); // nothing to lose
    m_view->addResult(resultOf(1, 150, 4));
    m_view->addResult(resultOf(2, 310, 9, Tm174));
    m_view->startNewRound();
    QCOMPARE(m_questions,
        QStringList{
            QStringLiteral("Start a new round? The 2 result(s) of this round will be forgotten.")});
    QCOMPARE(m_view->round().results().size(), std::size_t{2});
    m_answer = true;
    m_view->startNewRound();
    QVERIFY(m_view->round().results().empty());
    QCOMPARE(list()->count(), 0);
    QCOMPARE(m_view->addResult(resultOf(1, 150, 4)).number, 1);
}

void tst_ClassView::closingAViewWithResultsAsksFirst()
{
    m_view->addResult(resultOf(1, 150, 4));
    QVERIFY(!m_view->close());
    QVERIFY(m_view->isVisible());
    QCOMPARE(m_questions,
        QStringList{QStringLiteral("Close the class view? Its 1 result(s) will be forgotten.")});
    m_answer = true;
    QVERIFY(m_view->close());

    m_questions.clear();
    ClassView empty(K7QX, [this](const QString& question) {
        m_questions << question;
        return false;
    });
    empty.show();
    QVERIFY(empty.close());
    QVERIFY(m_questions.isEmpty());
}

void tst_ClassView::copiesResultsAsTableAndPictureAsImage()
{
    m_view->addResult(resultOf(1, 150, 4));
    m_view->addResult(resultOf(2, 310.5F, 9.25, Tm174));
    press(Qt::Key_C, Qt::ControlModifier);
    // Every isotope's results, in order of arrival; FitB = -ln 2 / 150.
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral(
            "result\tisotope\thalf-life [s]\tuncertainty [s]\tintervals\tA [counts/s]\tB [1/s]\n"
            "1\tBa137\t150.0\t4.0\t22\t45.250\t-0.004621\n"
            "2\tTm174\t310.5\t9.3\t22\t45.250\t-0.002232\n"));
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage picture = QGuiApplication::clipboard()->image();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > 300 && picture.height() > 200);
}

void tst_ClassView::speaksEveryLanguageOfTheWindow_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// A text left out of a language's catalogue would show in English.
void tst_ClassView::speaksEveryLanguageOfTheWindow()
{
    QFETCH(QString, language);
    const SessionLanguage installed(language);
    ClassView view(K7QX, [](const QString&) { return false; });
    view.addResult(resultOf(1, 150, 4));
    view.addResult(resultOf(2, 160, 5));
    const QString english
        = QStringLiteral("1 of 2 miss 153 s\nmean 155.0 ± 5.0 s (standard error), "
                         "standard deviation 7.1 s");
    QVERIFY(view.summaryText() != english);
    QVERIFY(view.summaryText().contains(QStringLiteral("153 s")));
    QVERIFY(view.windowTitle() != QStringLiteral("Class K7QX: KORVELIX class results"));
    QVERIFY(view.windowTitle().contains(QStringLiteral("K7QX")));
    QVERIFY(view.menu()->actions().constFirst()->text() != QStringLiteral("Copy results"));
}

void tst_ClassView::histogramFiguresStayClearOfTheProgramsLine_data()
{
    QTest::addColumn<QList<float>>("halfLives");
    QTest::addColumn<QSizeF>("area");

    // The teacher's guide's class: six in the bin of 152 to 154 s, the line
    // at 153 s through the middle of the tallest bar.
    const QList<float> guideClass{153.1F, 154.4F, 159.9F, 154.8F, 151.9F, 152.7F, 152.7F, 152.7F,
        153.0F, 147.1F, 152.6F, 157.4F};
    // The line through a shorter bar, whose count stands in the line's way;
    // and through a count of two figures.
    const QList<float> shortBar{147.5F, 148.2F, 148.2F, 148.2F, 148.2F, 152.5F, 153.5F, 158.1F};
    QList<float> twoFigures(12, 148.2F);
    twoFigures << QList<float>(10, 152.5F) << 158.1F;
    // The histogram's part of the picture on a 1024 x 768 screen, on a
    // 1920 x 1080 one in the zoom's pixels, and in the smallest picture.
    for (const auto& [name, size] : {std::pair{"1024 x 768", QSizeF(736, 207)},
             std::pair{"1920 x 1080", QSizeF(1157, 212)}, std::pair{"smallest", QSizeF(384, 92)}}) {
        QTest::addRow("guide's class, %s", name) << guideClass << size;
        QTest::addRow("short bar, %s", name) << shortBar << size;
        QTest::addRow("two figures, %s", name) << twoFigures << size;
    }
}

void tst_ClassView::histogramFiguresStayClearOfTheProgramsLine()
{
    QFETCH(QList<float>, halfLives);
    QFETCH(QSizeF, area);
    QFont font;
    font.setPixelSize(17); // the picture's text
    const QRectF where(QPointF(8, 400), area);
    const HistogramLayout layout = layOutHistogram(
        histogramOf(numbered(halfLives)), 153, where, 64, 180, QFontMetricsF(font));

    QVERIFY(!layout.programLine.empty());
    for (const QLineF& piece : layout.programLine) {
        for (const auto* texts : {&layout.counts, &layout.edges}) {
            for (const HistogramText& one : *texts) {
                // The line is 2.5 pixels wide.
                const bool crosses = piece.x1() >= one.rect.left() - 1.25
                    && piece.x1() <= one.rect.right() + 1.25
                    && std::min(piece.y1(), piece.y2()) < one.rect.bottom()
                    && std::max(piece.y1(), piece.y2()) > one.rect.top();
                QVERIFY2(
                    !crosses, qPrintable(QStringLiteral("the line crosses \"%1\"").arg(one.text)));
            }
        }
    }
    // Still a line to see, from the axis up.
    QCOMPARE(layout.programLine.back().p2().y(), layout.plot.bottom());
    // Every count within the picture, the tallest one's too.
    for (const HistogramText& one : layout.counts)
        QVERIFY(where.contains(one.rect));
}

QTEST_MAIN(tst_ClassView)
#include "tst_class_view.moc"
