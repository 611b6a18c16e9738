// What a screen reader finds in the window: every control reachable, buttons
// named by their captions, labels and lists by what they show and described
// by what they are, and the graph put into words as a run draws on it.
#include "graph/graph_description.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "shared/form_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QSet>

#include <cmath>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

// Every object a screen reader reaches by walking down from the window.
void collectReachable(QAccessibleInterface* node, QSet<QObject*>& found)
{
    if (node->object())
        found.insert(node->object());
    for (int i = 0; i < node->childCount(); ++i)
        collectReachable(node->child(i), found);
}

// The items a screen reader reads in a combo box's list.
QStringList listItems(QComboBox* box)
{
    QStringList items;
    QAccessibleInterface* combo = accessible(box);
    for (int i = 0; i < combo->childCount(); ++i) {
        QAccessibleInterface* list = combo->child(i);
        if (list->role() != QAccessible::List)
            continue;
        for (int k = 0; k < list->childCount(); ++k)
            if (list->child(k)->role() == QAccessible::ListItem)
                items << list->child(k)->text(QAccessible::Name);
    }
    return items;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void graphIsPutIntoWords_data();
    void graphIsPutIntoWords();
    void everyControlIsReachableNamedAndDescribed();
    void isotopeListItemsAreReadable();
    void displaysReadWhatTheyShowAfterAClose();
    void graphDescriptionFollowsTheRunAndTheFit();
    void readoutIsReadableWhileShown();

private:
    // The worked first close of a Ba137 run: 37 counts closed at the 5th
    // second (rate 7.3999987 counts/s, mid-time 2.5000005 s), then FINISH.
    void runToFirstClose();
    // Eight closed intervals falling as 45·exp(-0.00453 t) every 50 s, fitted.
    void fitFallingRun();
    Form1& form() { return *fixture.form; }
    FormFixture fixture;
};

void tst_Accessibility::runToFirstClose()
{
    fixture.runToFirstClose(0, 37, "3  s");
    QCOMPARE(form().State.IntervalCount, std::int16_t(1));
}

void tst_Accessibility::fitFallingRun()
{
    runToFirstClose();
    fixture.fitFallingRun();
    QVERIFY(fixture.services.messages.empty());
    QVERIFY(!form().Label5->text().isEmpty());
}

void tst_Accessibility::graphIsPutIntoWords_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("latestRate");
    QTest::addColumn<float>("latestMidTime");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("words");
    // clang-format off
    QTest::addRow("nothing drawn")         << 0  << 0.0f       << 0.0f       << ""             << "no points yet";
    QTest::addRow("one point")             << 1  << 7.3999987f << 2.5000005f << ""             << "1 point of count rate against time, the latest 7.4 counts/s at 2.5 s";
    // 12.25 is exact in a float, so its half rounds away from zero.
    QTest::addRow("the latest of several") << 3  << 12.25f     << 37.5f      << ""             << "3 points of count rate against time, the latest 12.3 counts/s at 37.5 s";
    QTest::addRow("fitted")                << 12 << 0.5f       << 600.0f     << "154.9 +- 5.7" << "12 points of count rate against time, the latest 0.5 counts/s at 600.0 s; fitted half-life 154.9 +- 5.7 s";
    // clang-format on
}

void tst_Accessibility::graphIsPutIntoWords()
{
    QFETCH(int, points);
    QFETCH(float, latestRate);
    QFETCH(float, latestMidTime);
    QFETCH(QString, result);
    QFETCH(QString, words);
    RunState state;
    state.IntervalCount = std::int16_t(points);
    for (int i = 0; i < IntervalSlots; ++i) {
        state.Rate[i] = 99; // the open interval and older ones must not be read
        state.MidTime[i] = 99;
    }
    if (points > 0) {
        state.Rate[points - 1] = latestRate;
        state.MidTime[points - 1] = latestMidTime;
    }
    QCOMPARE(QString::fromStdString(graphDescription(state, result.toStdString())), words);
}

void tst_Accessibility::everyControlIsReachableNamedAndDescribed()
{
    QSet<QObject*> reachable;
    collectReachable(accessible(form().window()), reachable);
    int controls = 0;
    for (QWidget* widget : form().findChildren<QWidget*>()) {
        const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
        const bool display = qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)
            || qobject_cast<PlotSurface*>(widget);
        if (!button && !display)
            continue;
        ++controls;
        QVERIFY2(reachable.contains(widget), widget->metaObject()->className());
        if (button)
            QCOMPARE(nameOf(widget), static_cast<QAbstractButton*>(widget)->text());
        else
            QVERIFY2(!descriptionOf(widget).isEmpty(), qPrintable(nameOf(widget)));
    }
    // Five buttons, two lists, the graph and its eleven labels, five more labels.
    QCOMPARE(controls, 5 + 2 + 1 + 11 + 5);

    QCOMPARE(nameOf(form().Command2), QString("EMPTY COUNTER"));
    QCOMPARE(nameOf(form().Label9), QString("KORVELIX"));
    QCOMPARE(nameOf(form().Label1), QString("  t [s]    counts"));
    QCOMPARE(nameOf(form().Picture1), QString("decay graph"));
    QCOMPARE(accessible(form().Picture1)->role(), QAccessible::Chart);
    QCOMPARE(descriptionOf(form().Picture1), QString("no points yet"));
    // The graph still takes the focus in its place in the tab order.
    QVERIFY(accessible(form().Picture1)->state().focusable);
}

void tst_Accessibility::isotopeListItemsAreReadable()
{
    QCOMPARE(listItems(form().Combo1), QStringList({"Ba137", "Bi 211", "Pb 201", "Al28", "Tm174"}));
    QCOMPARE(nameOf(form().Combo1), QString("ISOTOPE"));
    fixture.chooseIsotopeByKeys(3);
    QCOMPARE(nameOf(form().Combo1), QString("Al28"));
}

void tst_Accessibility::displaysReadWhatTheyShowAfterAClose()
{
    runToFirstClose();
    QCOMPARE(nameOf(form().Label2), QString("5  s"));
    QCOMPARE(nameOf(form().Label4), QString("37"));
    QCOMPARE(nameOf(form().Combo2), QString("5     37"));
    QCOMPARE(listItems(form().Combo2), QStringList({"5       37"}));
    // The frame's value labels and titles, now placed and filled in.
    QList<GraphLabel*> graphLabels{form().Label3, form().Label8};
    graphLabels << QList<GraphLabel*>(form().Label6.begin(), form().Label6.end())
                << QList<GraphLabel*>(form().Label7.begin(), form().Label7.end());
    for (GraphLabel* label : graphLabels) {
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(nameOf(label), label->text());
        QVERIFY(!accessible(label)->state().invisible);
    }
    QCOMPARE(descriptionOf(form().Picture1),
        QString("1 point of count rate against time, the latest 7.4 counts/s at 2.5 s"));
}

void tst_Accessibility::graphDescriptionFollowsTheRunAndTheFit()
{
    fitFallingRun();
    const QString result = form().Label5->text();
    QCOMPARE(nameOf(form().Label5), result);
    // 45·exp(-0.00453·375) = 8.23 counts/s at the last mid-time, 375 s.
    QCOMPARE(descriptionOf(form().Picture1),
        "8 points of count rate against time, the latest 8.2 counts/s at 375.0 s; "
        "fitted half-life "
            + result + " s");

    // A new isotope leaves the drawing, and so its description, as it is.
    fixture.chooseIsotopeByKeys(1);
    QVERIFY(descriptionOf(form().Picture1).endsWith(result + " s"));

    // A new run clears the graph: its description must not count the old
    // run's points while the new one goes on.
    QString duringRun;
    fixture.services.onPump = [&](long) {
        duringRun = descriptionOf(form().Picture1);
        form().State.FinishRequested = True;
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    fixture.services.onPump = nullptr;
    QCOMPARE(duringRun, QString("no points yet"));
}

void tst_Accessibility::readoutIsReadableWhileShown()
{
    fitFallingRun();
    const RunState& state = form().State;
    const QPoint onCurve
        = form().Picture1->toClientPixels(200, state.FitA * std::exp(state.FitB * 200.0)).toPoint()
        + form().Picture1->contentsRect().topLeft();
    QAccessibleInterface* readout = accessible(form().Label10);
    QVERIFY(readout->state().invisible);
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, onCurve);
    QVERIFY(!readout->state().invisible);
    QVERIFY(form().Label10->text().contains("*Exp("));
    QCOMPARE(readout->text(QAccessible::Name), form().Label10->text());
    QVERIFY(!readout->text(QAccessible::Description).isEmpty());
    QTest::mouseRelease(form().Picture1, Qt::LeftButton, {}, onCurve);
    QVERIFY(readout->state().invisible);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
