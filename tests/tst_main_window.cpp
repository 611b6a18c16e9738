// The main window: its layout, start-up, the isotope choice and the buttons
// that only set flags or end the program.
#include "app/window/panel.h"
#include "app/desktop/qt_runtime_services.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/control_by_name.h"
#include "driver/form_fixture.h"
#include "driver/isotope_names.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

class tst_MainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void loadSizesWindowAndCentresPanel_data();
    void loadSizesWindowAndCentresPanel();
    void windowCoversTheScreenWithThePanelCentred();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void controlsShowTheirCaptionsAndStartStates();
    void tabVisitsOnlyEnabledControlsInOrder();
    void choosingAnIsotopeLoadsItsRow_data();
    void choosingAnIsotopeLoadsItsRow();
    void choosingPreparesANewRun();
    void typingIntoTheListsChangesNothing_data();
    void typingIntoTheListsChangesNothing();
    void requestButtonsFollowTheTable();
    void quitEndsTheProgram();

private:
    FormFixture fixture;
};

void tst_MainWindow::loadSizesWindowAndCentresPanel_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<float>("frameLeft");
    QTest::addColumn<float>("frameTop");
    // (15360 - 11655) / 2 and (11520 - 8295) / 2 twips.
    QTest::addRow("1024 x 768") << 1024 << 768 << 1852.5f << 1612.5f;
    // A screen smaller than the panel cuts it equally on opposite sides.
    QTest::addRow("640 x 480") << 640 << 480 << -1027.5f << -547.5f;
}

void tst_MainWindow::loadSizesWindowAndCentresPanel()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(float, frameLeft);
    QFETCH(float, frameTop);
    fixture.form.reset();
    fixture.services.screen = {screenWidth, screenHeight};
    Form1 form(fixture.services);
    // Load runs before the window is shown, when its outer size is all it has.
    QCOMPARE(form.Width(), float(screenWidth * 15));
    QCOMPARE(form.Height(), float(screenHeight * 15));
    QCOMPARE(form.Frame1->Left(), frameLeft);
    QCOMPARE(form.Frame1->Top(), frameTop);
    QCOMPARE(form.Frame1->x(), qRound(frameLeft / 15));
    QCOMPARE(form.Frame1->y(), qRound(frameTop / 15));
}

void tst_MainWindow::windowCoversTheScreenWithThePanelCentred()
{
    // ctest runs this program on a configured offscreen screen of each size;
    // the panel's place is the one above, rounded half away from zero.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPoint panelAt;
    if (screen.size() == QSize(1024, 768))
        panelAt = {124, 108}; // 1852.5 and 1612.5 twips
    else if (screen.size() == QSize(640, 480))
        panelAt = {-69, -37}; // -1027.5 and -547.5 twips
    else
        QFAIL(qPrintable(QString("no figures for a screen of %1 x %2; run on a configured one")
                             .arg(screen.width())
                             .arg(screen.height())));
    // The desktop's own services, which read the size from the screen.
    fixture.form.reset();
    QtRuntimeServices services;
    Form1 form(services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Full screen, without a frame.
    QVERIFY(form.isFullScreen());
    QTRY_COMPARE(form.frameGeometry(), screen);
    QCOMPARE(form.geometry(), screen);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form.windowTitle().isEmpty());
    QVERIFY(!(form.windowFlags()
        & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(form.Frame1->geometry(), QRect(panelAt, QSize(777, 553))); // 11655 x 8295 twips
    QCOMPARE(form.Frame1->mapToGlobal(QPoint(0, 0)), screen.topLeft() + panelAt);
}

void tst_MainWindow::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    auto row = [](const char* name, int left, int top, int width, int height) {
        QTest::addRow("%s", name) << QString(name) << QRect(left, top, width, height);
    };
    row("Combo1", 120, 120, 1815, 450);
    row("Frame2", 120, 720, 1815, 3975);
    row("Label2", 120, 360, 1575, 495);
    row("Label4", 120, 840, 1575, 375);
    row("Command1", 120, 1440, 1575, 495);
    row("Command2", 120, 1920, 1575, 855);
    row("Command3", 120, 2760, 1575, 495);
    row("Command5", 120, 3240, 1575, 495);
    row("Frame3", 120, 4800, 1815, 975);
    row("Label5", 120, 480, 1575, 255);
    row("Command4", 120, 5880, 1815, 495);
    row("Frame4", 120, 6960, 1935, 1215);
    row("Label1", 120, 360, 1605, 375);
    row("Combo2", 120, 720, 1695, 360);
    row("Picture1", 2160, 720, 9405, 7000);
    row("Label9", 4680, 120, 4095, 495);
}

void tst_MainWindow::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    auto px = [](int t) { return qRound(t / 15.0); };
    QCOMPARE(controlByName(*fixture.form, control)->geometry(),
        QRect(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())));
}

void tst_MainWindow::controlsShowTheirCaptionsAndStartStates()
{
    const Form1& form = *fixture.form;
    QCOMPARE(form.Combo1->currentText(), QString("ISOTOPE"));
    QCOMPARE(form.Combo1->ListIndex(), -1);
    QStringList items;
    for (int i = 0; i < form.Combo1->count(); ++i)
        items << form.Combo1->itemText(i);
    QCOMPARE(items, isotopeNames());
    QCOMPARE(form.Frame2->title(), QString("  COUNTER"));
    QCOMPARE(form.Frame3->title(), QString("t 1/2   [s]"));
    QCOMPARE(form.Frame4->title(), QString("      Report"));
    QCOMPARE(form.Label1->text(), QString("  t [s]    counts"));
    QCOMPARE(form.Label9->text(), QString("KORVELIX"));
    QCOMPARE(form.Command2->text(), QString("EMPTY COUNTER"));
    QCOMPARE(form.Command4->text(), QString("QUIT"));
    QCOMPARE(form.Command1->font().family(), QString("Liberation Sans"));
    QCOMPARE(form.Command1->font().pixelSize(), 19); // 14.25 pt at 96 dpi
    QVERIFY(form.Command1->font().bold());
    QVERIFY(!form.Label10->font().bold());
    QCOMPARE(form.Label2->palette().color(QPalette::Window), QColor(128, 255, 255));
    QCOMPARE(form.Label5->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(128, 255, 255));
    QCOMPARE(fixture.buttons(), QString("0000"));
    QVERIFY(form.Command4->isEnabled());
    QVERIFY(!form.Label10->isVisible());
    QVERIFY(!form.Label3->isVisible());
    QVERIFY(!form.Label8->isVisible());
    QCOMPARE(form.Picture1->MousePointer(), std::int16_t(0));
    QCOMPARE(form.State.HalfLife, 0.0f);
    QCOMPARE(form.State.XMax, std::int16_t(0));
    // The graph's labels stand at their design positions, in twips.
    QCOMPARE(form.Label10->pos(), form.Picture1->contentsRect().topLeft() + QPoint(344, 8));
}

void tst_MainWindow::tabVisitsOnlyEnabledControlsInOrder()
{
    Form1& form = *fixture.form;
    QTRY_COMPARE(QApplication::focusWidget(), form.Combo1);
    const QList<QWidget*> expected{form.Command4, form.Picture1, form.Combo2, form.Combo1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void tst_MainWindow::choosingAnIsotopeLoadsItsRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<float>("halfLife");
    QTest::addColumn<int>("xMax");
    QTest::addColumn<int>("xStep");
    QTest::addColumn<int>("yStep");
    QTest::addRow("Ba137 by mouse") << 0 << true << 153.0f << 1000 << 50 << 5;
    QTest::addRow("Bi 211 by keys") << 1 << false << 128.0f << 1000 << 50 << 5;
    QTest::addRow("Pb 201 by mouse") << 2 << true << 61.0f << 500 << 20 << 5;
    QTest::addRow("Al28 by keys") << 3 << false << 138.0f << 1000 << 50 << 5;
    QTest::addRow("Tm174 by keys") << 4 << false << 312.0f << 1200 << 50 << 2;
}

void tst_MainWindow::choosingAnIsotopeLoadsItsRow()
{
    QFETCH(int, index);
    QFETCH(bool, byMouse);
    QFETCH(float, halfLife);
    QFETCH(int, xMax);
    QFETCH(int, xStep);
    QFETCH(int, yStep);
    if (byMouse)
        fixture.chooseIsotopeByMouse(index);
    else
        fixture.chooseIsotopeByKeys(index);
    const RunState& state = fixture.form->State;
    QCOMPARE(state.HalfLife, halfLife);
    QCOMPARE(int(state.XMax), xMax);
    QCOMPARE(int(state.XStep), xStep);
    QCOMPARE(int(state.YStep), yStep);
    QCOMPARE(fixture.buttons(), QString("1000"));
    QCOMPARE(QApplication::focusWidget(), fixture.form->Command1);
}

void tst_MainWindow::choosingPreparesANewRun()
{
    Form1& form = *fixture.form;
    form.Combo2->AddItem("5       37");
    form.Label5->setText("154.9 +- 5.7");
    form.Command5->setEnabled(true);
    form.State.IntervalCount = 3;
    form.State.Counts[1] = 12;

    fixture.chooseIsotopeByMouse(2);
    fixture.chooseIsotopeByMouse(2); // the same choice again does it all again
    form.Combo2->AddItem("5       37");
    form.Label5->setText("154.9 +- 5.7");
    form.Command5->setEnabled(true);
    form.Command1->setEnabled(false);
    form.Command4->setFocus();
    fixture.chooseIsotopeByMouse(2);

    QCOMPARE(form.State.HalfLife, 61.0f);
    QCOMPARE(fixture.buttons(), QString("1000"));
    QCOMPARE(form.Combo2->count(), 0);
    QVERIFY(form.Combo2->currentText().isEmpty());
    QVERIFY(form.Label5->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    // The closed intervals of the last run stay until the next START.
    QCOMPARE(form.State.IntervalCount, std::int16_t(3));
    QCOMPARE(form.State.Counts[1], std::int16_t(12));
}

void tst_MainWindow::typingIntoTheListsChangesNothing_data()
{
    QTest::addColumn<bool>("isotopeList");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveByTab");
    // An item's text typed and confirmed is typing, not a choice.
    QTest::addRow("an isotope's name and Enter") << true << "Pb 201" << false;
    QTest::addRow("an isotope's name, then Tab away") << true << "Tm174" << true;
    QTest::addRow("other text and Enter") << true << QString::fromUtf8("Uran ☢ 238") << false;
    QTest::addRow("report: text and Enter") << false << "Ba137" << false;
}

void tst_MainWindow::typingIntoTheListsChangesNothing()
{
    QFETCH(bool, isotopeList);
    QFETCH(QString, typed);
    QFETCH(bool, leaveByTab);
    Form1& form = *fixture.form;
    ChoiceComboBox* box = isotopeList ? form.Combo1 : form.Combo2;
    const int items = box->count();
    box->setFocus();
    box->lineEdit()->selectAll();
    for (const QChar character : typed) // any character, not only Latin-1
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), {});
    QCOMPARE(box->currentText(), typed);
    QTest::keyClick(box, leaveByTab ? Qt::Key_Tab : Qt::Key_Return);
    QCOMPARE(box->count(), items);
    QCOMPARE(form.State.HalfLife, 0.0f);
    QCOMPARE(form.State.XMax, std::int16_t(0));
    QCOMPARE(form.Combo1->ListIndex(), -1);
    QCOMPARE(fixture.buttons(), QString("0000"));
}

void tst_MainWindow::requestButtonsFollowTheTable()
{
    Form1& form = *fixture.form;
    fixture.chooseIsotopeByKeys(0);
    QCOMPARE(fixture.buttons(), QString("1000"));
    // As a run leaves them, so the buttons can be pressed for real.
    form.Command1->setEnabled(false);
    form.Command2->setEnabled(true);

    long pumpsBefore = fixture.services.pumps;
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.State.EmptyRequested, True);
    QVERIFY(fixture.services.pumps > pumpsBefore); // waiting events run first
    QCOMPARE(fixture.buttons(), QString("0110"));
    QCOMPARE(QApplication::focusWidget(), form.Command2);

    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QCOMPARE(form.State.FinishRequested, True);
    QCOMPARE(fixture.buttons(), QString("0011"));
    // FINISH stays enabled; pressing it again changes nothing more.
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QCOMPARE(form.State.FinishRequested, True);
    QCOMPARE(fixture.buttons(), QString("0011"));
    QVERIFY(form.Combo1->isEnabled());
    QVERIFY(form.Command4->isEnabled());
}

void tst_MainWindow::quitEndsTheProgram()
{
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, fixture.form->Command4_Click());
    QVERIFY(fixture.services.ended);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
