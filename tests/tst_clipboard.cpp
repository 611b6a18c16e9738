// Taking the measurement along: Ctrl+C puts the closed intervals, their
// isotope and the fit on the clipboard as a table, Ctrl+Shift+C the graph as
// a picture, and the Menu key or Shift+F10 opens a menu of both, from
// whichever control has the focus. ctest runs this program under the C
// locale, under a German desktop (numbers with a decimal comma, the header in
// German) and at the zoom of a 1920 x 1080 screen.
#include "app/desktop/session_language.h"
#include "driver/control_by_name.h"
#include "driver/form_fixture.h"
#include "driver/skip_unless_ci.h"
#include "driver/whole_experiment.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>

namespace {

using Table = QList<QStringList>;

Table cellsOfText(const QString& text)
{
    Table rows;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.value(lines.size() - 1).isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        rows << (line.isEmpty() ? QStringList() : line.split(QLatin1Char('\t')));
    return rows;
}

Table cellsOfHtml(const QString& html)
{
    Table rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (const auto& r : row.globalMatch(html)) {
        QStringList cells;
        for (const auto& c : cell.globalMatch(r.captured(1)))
            cells << c.captured(1);
        rows << cells;
    }
    return rows;
}

QString translated(const char* source)
{
    return QCoreApplication::translate("Form1", source);
}

// A number as the desktop's spreadsheet wants it: written with a point, as
// the window writes it, then given the desktop's decimal sign.
QString desktopNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// The table a run of `isotope` must copy, worked out here from the report's
// lines, the graph's points and the result as the window shows them.
Table expectedTable(Form1& form, const QString& isotope, bool withFit)
{
    const RunState& state = form.State;
    Table rows{{translated("t [s]"), translated("counts"), translated("interval length [s]"),
        translated("interval middle [s]"), translated("count rate [counts/s]"),
        translated("rate error [counts/s]")}};
    for (int i = 0; i < state.IntervalCount; ++i) {
        QStringList row = form.Combo2->itemText(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const float length = float(double(state.EmptyTime[i + 1]) - state.EmptyTime[i]);
        // The error bar's half height: the square root of the count plus one.
        const double error = std::sqrt(state.Counts[i] + 1.0) / length;
        row << desktopNumber(length, 1) << desktopNumber(state.MidTime[i], 1)
            << desktopNumber(state.Rate[i], 3) << desktopNumber(error, 3);
        rows << row;
    }
    QStringList header{translated("isotope")};
    QStringList values{isotope};
    if (withFit) {
        const QStringList shown = form.Label5->text().split(QStringLiteral(" +- "));
        header << translated("half-life [s]") << translated("uncertainty [s]")
               << translated("A [counts/s]") << translated("B [1/s]");
        values << desktopNumber(shown.value(0).toDouble(), 1)
               << desktopNumber(shown.value(1).toDouble(), 1) << desktopNumber(state.FitA, 3)
               << desktopNumber(state.FitB, 6);
    }
    return rows << QStringList() << header << values;
}

const QMimeData& clipboard()
{
    return *QGuiApplication::clipboard()->mimeData();
}

void pressCopy(Qt::KeyboardModifiers extra = {})
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no control has the focus");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | extra);
}

} // namespace

class tst_Clipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { fixture.close(); }

    void copiesTheTableFromEveryControl_data();
    void copiesTheTableFromEveryControl();
    void copiesWhatHasClosedDuringARun();
    void choiceDuringARunLeavesTheRunsIsotope();
    void copiesTheGraphAsDrawn();
    void menuOpensOncePerKeyPress_data();
    void menuOpensOncePerKeyPress();
    void menuEntriesCopyAsTheKeysDo();
    void openClassResultsStartsTheViewOrSaysWhy();

private:
    // A seeded Ba137 experiment, emptied every 20 s for three half-lives,
    // fitted, on a shown window.
    Form1& fittedExperiment();

    std::unique_ptr<SessionLanguage> m_language;
    std::unique_ptr<WholeExperiment> m_experiment;
    FormFixture fixture;
};

void tst_Clipboard::initTestCase()
{
    // ctest names the desktop locale a run is under; where it is not made,
    // that run has nothing to test.
    const QString expected = qEnvironmentVariable("KORVELIX_DESKTOP_LOCALE");
    if (!expected.isEmpty() && QLocale::system().name() != expected)
        SKIP_UNLESS_CI(QStringLiteral("the locale %1 is not made on this machine").arg(expected));
    // The window's language as the program chooses it at start.
    m_language = std::make_unique<SessionLanguage>(chooseLanguage(QLocale::system().uiLanguages()));
}

Form1& tst_Clipboard::fittedExperiment()
{
    m_experiment = std::make_unique<WholeExperiment>();
    const ExperimentResult result = m_experiment->run(0, 20261212);
    Form1& form = m_experiment->form();
    form.show();
    QApplication::setActiveWindow(&form);
    [&] { QVERIFY(result.fitted && QTest::qWaitForWindowActive(&form)); }();
    return form;
}

void tst_Clipboard::copiesTheTableFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("selected");
    // Every control that takes the focus after FIT; the lists' edit fields,
    // with their text selected, bring a copy of their own.
    for (const char* name : {"Combo1", "Command5", "Command4", "Picture1", "Combo2"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
    QTest::addRow("Combo1, its text selected") << "Combo1" << true;
    QTest::addRow("Combo2, its text selected") << "Combo2" << true;
}

void tst_Clipboard::copiesTheTableFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(bool, selected);
    Form1& form = fittedExperiment();
    QWidget* target = controlByName(form, control);
    target->setFocus();
    QTRY_VERIFY2(target->hasFocus(), "the control never took the focus");
    if (selected) {
        QLineEdit* field = static_cast<QComboBox*>(target)->lineEdit();
        field->setText(QStringLiteral("selected"));
        field->selectAll();
    }
    pressCopy();

    const Table expected = expectedTable(form, QStringLiteral("Ba137"), true);
    QCOMPARE(expected.size(), 1 + form.State.IntervalCount + 3);
    QVERIFY(form.State.IntervalCount > 20);
    QCOMPARE(cellsOfText(clipboard().text()), expected);
    QVERIFY(clipboard().text().endsWith(QLatin1Char('\n')));
    QCOMPARE(cellsOfHtml(clipboard().html()), expected);

    // The desktop's decimal sign in the clipboard, the point in the window.
    const QString sign = QLocale::system().decimalPoint();
    QVERIFY(expected.last().join(QString()).contains(sign));
    QVERIFY(form.Label5->text().contains(QLatin1Char('.')));
    QVERIFY(!form.Label5->text().contains(QLatin1Char(',')));
    if (QLocale::system().language() == QLocale::German) {
        QCOMPARE(expected.first().value(4), QStringLiteral("Zählrate [Impulse/s]"));
        QVERIFY(!clipboard().text().contains(QLatin1Char('.')));
    }
}

void tst_Clipboard::copiesWhatHasClosedDuringARun()
{
    fixture.open();
    fixture.chooseIsotopeByKeys(0);
    Form1& form = *fixture.form;
    QStringList copies;
    int copiedAt = -1;
    // Ctrl+C at the first pump, before any close, and at the first pump
    // after the second close; EMPTY COUNTER as soon as nothing is asked, so
    // that each interval closes at the next whole second.
    bool inside = false; // EMPTY COUNTER pumps too
    fixture.services.onPump = [&](long) {
        if (inside)
            return;
        inside = true;
        const int closed = form.State.IntervalCount;
        if ((closed == 0 && copies.isEmpty()) || (closed == 2 && copiedAt != 2)) {
            copiedAt = closed;
            pressCopy();
            copies << clipboard().text();
        }
        if (closed >= 2)
            form.Command3_Click();
        else if (form.State.EmptyRequested != True)
            form.Command2_Click();
        inside = false;
    };
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    fixture.services.onPump = nullptr;

    QCOMPARE(copies.size(), 2);
    const Table expected = expectedTable(form, QStringLiteral("Ba137"), false);
    QCOMPARE(cellsOfText(copies[1]), expected);
    QCOMPARE(cellsOfText(copies[1]).size(), 1 + 2 + 3);
    // Before any close: the header, and the block naming the isotope.
    QCOMPARE(cellsOfText(copies[0]), expected.mid(0, 1) + expected.mid(3));
}

void tst_Clipboard::choiceDuringARunLeavesTheRunsIsotope()
{
    fixture.open();
    fixture.chooseIsotopeByKeys(0);
    Form1& form = *fixture.form;
    QList<Table> copies;
    bool inside = false;
    fixture.services.onPump = [&](long) {
        if (inside)
            return;
        inside = true;
        if (form.State.IntervalCount == 0 && form.State.EmptyRequested != True) {
            form.Command2_Click();
        } else if (form.State.IntervalCount == 1 && copies.isEmpty()) {
            pressCopy();
            copies << cellsOfText(clipboard().text());
            // Pb 201 chosen while the Ba137 run goes on counting.
            fixture.chooseIsotopeByKeys(2);
            pressCopy();
            copies << cellsOfText(clipboard().text());
            form.Command3_Click();
        }
        inside = false;
    };
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    fixture.services.onPump = nullptr;

    QCOMPARE(form.State.HalfLife, 61.0f);
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies[0].size(), 1 + 1 + 3);
    QCOMPARE(copies[0].last(), QStringList{"Ba137"});
    QCOMPARE(copies[0].value(3), QStringList{translated("isotope")});
    QCOMPARE(copies[1], copies[0]);
}

void tst_Clipboard::copiesTheGraphAsDrawn()
{
    Form1& form = fittedExperiment();
    form.Picture1->setFocus();
    pressCopy(Qt::ShiftModifier);
    const QImage copied = qvariant_cast<QImage>(clipboard().imageData());
    QImage grabbed = form.Picture1->grab().toImage();
    grabbed.setDevicePixelRatio(1); // a picture on the clipboard is its pixels
    const QSize device = (QSizeF(form.Picture1->size()) * form.devicePixelRatio()).toSize();
    QCOMPARE(copied.size(), device);
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
        grabbed.convertToFormat(QImage::Format_RGB32));
    // The curve is on it, not only the axes.
    int blue = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            blue += copied.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY2(blue > 100, "no fitted curve on the copied graph");
}

void tst_Clipboard::menuOpensOncePerKeyPress_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("menus");
    QTest::addRow("Menu key") << "Menu" << 1;
    QTest::addRow("Shift+F10") << "Shift+F10" << 1;
    // Qt 6.4 on X11 sends the key's context-menu event before its press.
    QTest::addRow("keyboard context-menu event, then the Menu key") << "event+Menu" << 1;
    // Any button on the graph is the readout's; Qt 6.4 follows a right
    // press with a context-menu event.
    QTest::addRow("right button on the graph") << "right" << 0;
    QTest::addRow("Menu key held down") << "held" << 1;
}

void tst_Clipboard::menuOpensOncePerKeyPress()
{
    QFETCH(QString, how);
    QFETCH(int, menus);
    fixture.open();
    Form1& form = *fixture.form;
    QSignalSpy shown(form.windowMenu(), &QMenu::aboutToShow);
    const QList<QWidget*> controls{form.Combo1, form.Command4, form.Picture1, form.Combo2};
    for (QWidget* control : controls) {
        control->setFocus();
        QTRY_VERIFY2(QApplication::focusWidget(), "no control took the focus");
        QWidget* focus = QApplication::focusWidget();
        const int before = shown.size();
        if (how == "Menu")
            QTest::keyClick(focus, Qt::Key_Menu);
        else if (how == "Shift+F10")
            QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        else if (how == "event+Menu") {
            QContextMenuEvent event(
                QContextMenuEvent::Keyboard, QPoint(2, 2), focus->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(focus, &event);
            QTest::keyClick(focus, Qt::Key_Menu);
        } else if (how == "held") {
            QTest::keyPress(focus, Qt::Key_Menu);
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(focus, &repeat);
            QTest::keyRelease(focus, Qt::Key_Menu);
        } else {
            const QPoint at = form.Picture1->rect().center();
            QTest::mousePress(form.Picture1, Qt::RightButton, {}, at);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, form.Picture1->mapToGlobal(at));
            QApplication::sendEvent(form.Picture1, &event);
            QTest::mouseRelease(form.Picture1, Qt::RightButton, {}, at);
        }
        if (menus > 0)
            QTRY_VERIFY2(form.windowMenu()->isVisible(), "the menu never opened");
        QCOMPARE(shown.size() - before, menus);
        form.windowMenu()->hide();
        QTRY_VERIFY(!form.windowMenu()->isVisible());
    }
}

void tst_Clipboard::menuEntriesCopyAsTheKeysDo()
{
    Form1& form = fittedExperiment();
    const QList<QAction*> entries = form.windowMenu()->actions();
    // The copies, then Sound, then the class's two entries, each group after
    // a separator.
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries[0]->text(), translated("Copy data"));
    QCOMPARE(entries[1]->text(), translated("Copy graph as picture"));
    QCOMPARE(entries[3]->text(), translated("Sound"));
    QCOMPARE(entries[5]->text(), translated("Send to class"));
    QCOMPARE(entries[6]->text(), translated("Open class results"));
    // The keys are shown beside the entries.
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(entries[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QVERIFY(entries[0]->isShortcutVisibleInContextMenu());

    form.Combo2->setFocus();
    pressCopy();
    const QString byKey = clipboard().text();
    QGuiApplication::clipboard()->clear();
    entries[0]->trigger();
    QCOMPARE(clipboard().text(), byKey);

    pressCopy(Qt::ShiftModifier);
    const QImage pictureByKey = qvariant_cast<QImage>(clipboard().imageData());
    QGuiApplication::clipboard()->clear();
    entries[1]->trigger();
    QCOMPARE(qvariant_cast<QImage>(clipboard().imageData()), pictureByKey);
}

void tst_Clipboard::openClassResultsStartsTheViewOrSaysWhy()
{
    fixture.open();
    Form1& form = *fixture.form;
    QAction* open = form.windowMenu()->actions().value(6);
    QVERIFY(open != nullptr);
    open->trigger();
    QCOMPARE(fixture.services.classViewsStarted, 1);
    QVERIFY(fixture.services.messages.empty());

    fixture.services.classViewStarts = false;
    open->trigger();
    QCOMPARE(fixture.services.classViewsStarted, 2);
    QCOMPARE(fixture.services.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(fixture.services.messages[0].text),
        translated("The class results could not be opened."));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return runWithSkips<tst_Clipboard>(argc, argv);
}

#include "tst_clipboard.moc"
