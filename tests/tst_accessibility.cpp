// What a screen reader finds in the window: one window with every control
// reachable inside it, buttons named by their captions, labels and lists by
// what they show and described by what they are, the graph put into words as
// a run draws on it, and what the pupil did and what came out said when it
// happens.
#include "app/window/panel.h"
#include "app/desktop/spoken_announcements.h"
#include "graph/graph_description.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/form_fixture.h"
#include "driver/isotope_names.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <cmath>
#include <optional>
#include <vector>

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

// The messages a spoken notification appeared with while it lives, where Qt
// has no announcement of its own and the program shows one to be spoken.
class ShownNotifications : public QObject {
public:
    ShownNotifications() { qApp->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<SpokenNotification*>(watched))
            said << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }
};

// Every role below `node` that a screen reader takes for a window of its own.
QStringList windowRolesBelow(QAccessibleInterface* node)
{
    QStringList found;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QAccessible::Role role = child->role();
        if (role == QAccessible::Window || role == QAccessible::Border
            || role == QAccessible::Dialog || role == QAccessible::AlertMessage)
            found << child->text(QAccessible::Name) + " ("
                    + child->object()->metaObject()->className() + ")";
        found << windowRolesBelow(child);
    }
    return found;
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
    void windowIsTheOneWindowAndFramesAreNamedWithoutLayout();
    void experimentIsSaidAsItHappens();
    void counterAndReportLinesAreSaidOnDemand();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void notificationCarriesTheMessageAtTheFocus();
#endif

private:
    // The worked first close of a Ba137 run: 37 counts closed at the 5th
    // second (rate 7.3999987 counts/s, mid-time 2.5000005 s), then FINISH.
    void runToFirstClose();
    // START, then EMPTY COUNTER again and again until `closes` intervals are
    // closed, then FINISH; one draw in a thousand decays.
    void runClosing(int closes);
    // Eight closed intervals falling as 45·exp(-0.00453 t) every 50 s, fitted.
    void fitFallingRun();
    Form1& form()
    {
        return *fixture.form;
    }
    // What the handlers said to the screen reader since the last call.
    QStringList said()
    {
        QStringList words;
        for (const std::string& message : fixture.services.announcements)
            words << QString::fromStdString(message);
        fixture.services.announcements.clear();
        return words;
    }
    FormFixture fixture;
};

void tst_Accessibility::runToFirstClose()
{
    fixture.runToFirstClose(0, 37, "3  s");
    QCOMPARE(form().State.IntervalCount, std::int16_t(1));
}

void tst_Accessibility::runClosing(int closes)
{
    fixture.services.nextRandom = [n = 0]() mutable { return n++ % 1000 == 0 ? 0.0f : 0.5f; };
    bool pressing = false;
    fixture.services.onPump = [&](long) {
        RunState& state = form().State;
        if (state.IntervalCount >= closes) {
            if (state.FinishRequested != True)
                form().Command3_Click();
        } else if (state.EmptyRequested != True && !pressing) {
            // The press pumps events itself, before its request is set.
            pressing = true;
            QTest::mouseClick(form().Command2, Qt::LeftButton);
            pressing = false;
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    fixture.services.onPump = nullptr;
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
    // The curve 45.27·exp(-0.00452 t), written as the readout writes it.
    QTest::addRow("fitted")                << 12 << 0.5f       << 600.0f     << "154.9 plus or minus 5.7" << "12 points of count rate against time, the latest 0.5 counts/s at 600.0 s; fitted curve: rate equals 45.3 times e to the power of -0.0045 times t; half-life 154.9 plus or minus 5.7 seconds";
    // clang-format on
}

void tst_Accessibility::graphIsPutIntoWords()
{
    QFETCH(int, points);
    QFETCH(float, latestRate);
    QFETCH(float, latestMidTime);
    QFETCH(QString, result);
    QFETCH(QString, words);
    // Only the latest interval is put into words; older ones hold 99.
    const auto n = static_cast<std::size_t>(points);
    std::vector<float> rates(n, 99);
    std::vector<float> midTimes(n, 99);
    const std::vector<std::int16_t> counts(n, 99);
    if (points > 0) {
        rates.back() = latestRate;
        midTimes.back() = latestMidTime;
    }
    const ClosedIntervals closed{{}, counts, midTimes, rates};
    const std::optional<FitResult> fit = result.isEmpty()
        ? std::nullopt
        : std::optional<FitResult>(FitResult{154.9f, 5.7, 45.27f, -0.00452f, 23});
    QCOMPARE(QString::fromStdString(graphDescription(closed, fit, result.toStdString())), words);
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
    // The report's column header in words, its signs and layout spaces aside.
    QCOMPARE(nameOf(form().Label1), QString("time in seconds, counts"));
    QCOMPARE(nameOf(form().Picture1), QString("decay graph"));
    QCOMPARE(accessible(form().Picture1)->role(), QAccessible::Chart);
    QCOMPARE(descriptionOf(form().Picture1), QString("no points yet"));
    // The graph still takes the focus in its place in the tab order.
    QVERIFY(accessible(form().Picture1)->state().focusable);
}

void tst_Accessibility::isotopeListItemsAreReadable()
{
    QCOMPARE(listItems(form().Combo1), isotopeNames());
    QCOMPARE(nameOf(form().Combo1), QString("ISOTOPE"));
    fixture.chooseIsotopeByKeys(3);
    QCOMPARE(nameOf(form().Combo1), QString("Al28"));
}

void tst_Accessibility::displaysReadWhatTheyShowAfterAClose()
{
    runToFirstClose();
    QCOMPARE(nameOf(form().Label2), QString("5  s"));
    QCOMPARE(nameOf(form().Label4), QString("37"));
    // The edit field keeps the close's line; the list's lines are read with
    // their meaning, and the newest is the current one.
    QCOMPARE(form().Combo2->lineEdit()->text(), QString("5     37"));
    QCOMPARE(listItems(form().Combo2), QStringList({"5 s, 37 counts"}));
    QCOMPARE(form().Combo2->ListIndex(), 0);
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
    QVERIFY(result.contains(" +- "));
    QString inWords = result;
    inWords.replace(" +- ", " plus or minus ");
    // The label's name carries its frame's title and no sign read as symbols.
    QCOMPARE(nameOf(form().Label5), "half-life in seconds: " + inWords);
    // 45·exp(-0.00453·375) = 8.23 counts/s at the last mid-time, 375 s.
    const QString fitted
        = QString("; fitted curve: rate equals %1 times e to the power of %2 times t; "
                  "half-life %3 seconds")
              .arg(QString::number(form().State.FitA, 'f', 1),
                  QString::number(form().State.FitB, 'f', 4), inWords);
    QCOMPARE(descriptionOf(form().Picture1),
        "8 points of count rate against time, the latest 8.2 counts/s at 375.0 s" + fitted);

    // A new isotope leaves the drawing, and so its description, as it is;
    // the result is gone, and its label says no more than its title.
    fixture.chooseIsotopeByKeys(1);
    QVERIFY(descriptionOf(form().Picture1).endsWith(fitted));
    QCOMPARE(nameOf(form().Label5), QString("half-life in seconds"));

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

void tst_Accessibility::windowIsTheOneWindowAndFramesAreNamedWithoutLayout()
{
    // A screen reader follows the focus only inside the window it holds as
    // active: the panel and the frames must not pass for windows of their own.
    QAccessibleInterface* window = accessible(&form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("KORVELIX"));
    QVERIFY(form().windowTitle().isEmpty());
    QCOMPARE(accessible(form().Frame1)->role(), QAccessible::Pane);
    QCOMPARE(windowRolesBelow(window), QStringList());

    QCOMPARE(nameOf(form().Frame2), QString("COUNTER"));
    QCOMPARE(nameOf(form().Frame3), QString("half-life in seconds"));
    QCOMPARE(nameOf(form().Frame4), QString("Report"));
    QCOMPARE(nameOf(form().Combo2), QString("Report"));
    // The report's column header is tied to the report.
    QList<QObject*> labels;
    for (const auto& relation : accessible(form().Combo2)->relations(QAccessible::Label))
        labels << relation.first->object();
    QVERIFY(labels.contains(form().Label1));
}

void tst_Accessibility::experimentIsSaidAsItHappens()
{
    fixture.chooseIsotopeByKeys(0);
    QCOMPARE(said(), QStringList({"Ba137 chosen"}));
    QCOMPARE(QApplication::focusWidget(), form().Command1);

    runClosing(2);
    const RunState& state = form().State;
    QCOMPARE(said(),
        QStringList({"run started",
            QString("interval closed at %1 s: %2 counts")
                .arg(state.EmptyTime[1])
                .arg(state.Counts[0]),
            QString("interval closed at %1 s: %2 counts")
                .arg(state.EmptyTime[2])
                .arg(state.Counts[1]),
            "run finished: 2 intervals"}));
    // The newest line is the current one after each close.
    QCOMPARE(form().Combo2->ListIndex(), 1);

    fixture.fitFallingRun();
    QString inWords = form().Label5->text();
    inWords.replace(" +- ", " plus or minus ");
    QCOMPARE(said(), QStringList({"half-life " + inWords + " seconds"}));

    // A run that stops by itself says why.
    fixture.chooseIsotopeByKeys(0);
    said();
    fixture.services.nextRandom = [] { return 0.0f; };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(said(),
        QStringList({"run started",
            "run stopped by itself: almost every nucleus has decayed; 0 intervals"}));
}

void tst_Accessibility::counterAndReportLinesAreSaidOnDemand()
{
    QTest::keyClick(form().Combo1, Qt::Key_F2);
    // F2 types nothing into the list's edit field.
    QCOMPARE(form().Combo1->lineEdit()->text(), QString("ISOTOPE"));
    QCOMPARE(said(), QStringList({"the counter has not started"}));

    fixture.chooseIsotopeByKeys(0);
    runClosing(3);
    said();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(said(),
        QStringList({QString("%1 s, %2 counts")
                         .arg(form().Label2->text().section(' ', 0, 0), form().Label4->text())}));

    // Up in the report shows the line before in the edit field as two
    // numbers, and that line is said with its meaning: by Qt itself from
    // 6.8, else by the program.
    form().Combo2->setFocus();
    QTest::keyClick(form().Combo2, Qt::Key_Up);
    QCOMPARE(form().Combo2->ListIndex(), 1);
    const QString line = QString("%1 s, %2 counts")
                             .arg(form().State.EmptyTime[2])
                             .arg(form().State.Counts[1]);
    QCOMPARE(listItems(form().Combo2).value(1), line);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(said(), QStringList({line}));
#else
    QCOMPARE(said(), QStringList());
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void tst_Accessibility::notificationCarriesTheMessageAtTheFocus()
{
    ShownNotifications shown;
    form().Command4->setFocus();
    announce("run started");
    announce("run started");
    // Each message appears anew, in the window with the focus, as a
    // notification that takes no room and no focus.
    QCOMPARE(shown.said, QStringList({"run started", "run started"}));
    auto* note = form().findChild<SpokenNotification*>();
    QVERIFY(note != nullptr);
    QCOMPARE(accessible(note)->role(), QAccessible::Notification);
    QCOMPARE(note->size(), QSize(0, 0));
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), form().Command4);

    // With the focus in no window of the program, nothing is said.
    form().Command4->clearFocus();
    QApplication::setActiveWindow(nullptr);
    shown.said.clear();
    announce("run started");
    QCOMPARE(shown.said, QStringList());
}
#endif

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
