// The real program as a desktop shows it: on the bare X server it is started
// in, and on a Wayland desktop, weston with its desktop shell, once headless
// and once nested in that X display so that its pointer and keyboard reach the
// program through the compositor. The window must cover the whole screen with
// no title bar and the shell's panel hidden, the lists must drop down beside
// their boxes, and an experiment must run to its fit and readout.
#include "driver/image_probe.h"
#include "driver/skip_unless_ci.h"
#include "weston_desktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

#include <memory>

namespace {

const QRgb FormColour = qRgb(128, 255, 255);
const QRgb PanelColour = qRgb(192, 255, 255);
const QColor CurveBlue(0, 0, 255);

// Where the layout puts the controls on a screen of 1024 × 768, in pixels, each
// named as the window names it: the panel Frame1 at (1852.5, 1612.5) twips, 124
// and 108 pixels when rounded, 777 × 553 pixels large; the controls at their
// twips inside it, divided by 15. The buttons are points inside them, clicked
// as a pupil clicks: Wayland gives no control's place over AT-SPI.
const QRect Frame1(124, 108, 777, 553);
const QRect Combo1(132, 116, 121, 30);
const QPoint FirstIsotope(160, 156); // Ba137, the first line of the open list
const QPoint Command1(192, 268); // START
const QPoint Command2(192, 312); // EMPTY COUNTER
const QPoint Command3(192, 356); // FINISH
const QPoint Command5(192, 388); // FIT
const QPoint Command4(192, 516); // QUIT
const QRect Label5(140, 460, 105, 17);
const QRect Combo2(140, 620, 113, 24);
const QRect Picture1(268, 156, 627, 467);
const QPoint AboveThePanel(400, 40); // the form's colour, where no check looks

QPoint arrowOf(const QRect& box)
{
    return {box.right() - 11, box.center().y()};
}

bool coversTheScreen(const QImage& shot)
{
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    for (const QPoint corner :
        {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        if (shot.pixel(corner) != FormColour)
            return false;
    return true;
}

// What differs from the form's colour at the four corners, and from where the
// layout puts the panel's edges, pixels just inside and just outside each edge.
QStringList faultsOfTheWholeWindow(const QImage& shot)
{
    QStringList faults;
    if (shot.size() != QSize(1024, 768))
        return {QStringLiteral("the screen is %1 x %2").arg(shot.width()).arg(shot.height())};
    auto expect = [&](QPoint at, QRgb colour, const char* what) {
        if (shot.pixel(at) != colour)
            faults << QStringLiteral("%1 at (%2, %3) is %4")
                          .arg(what)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(QColor(shot.pixel(at)).name());
    };
    for (const QPoint corner : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 767), QPoint(1023, 767)})
        expect(corner, FormColour, "corner");
    const int middleY = Frame1.center().y();
    const int middleX = 600; // right of the title, where the panel shows its own colour
    expect({Frame1.left() - 1, middleY}, FormColour, "left of the panel");
    expect({Frame1.left(), middleY}, PanelColour, "panel's left edge");
    expect({Frame1.right(), middleY}, PanelColour, "panel's right edge");
    expect({Frame1.right() + 1, middleY}, FormColour, "right of the panel");
    expect({middleX, Frame1.top() - 1}, FormColour, "above the panel");
    expect({middleX, Frame1.top()}, PanelColour, "panel's top edge");
    expect({middleX, Frame1.bottom()}, PanelColour, "panel's bottom edge");
    expect({middleX, Frame1.bottom() + 1}, FormColour, "below the panel");
    return faults;
}

// Whether a button's caption is drawn in black, as an enabled button's is; a
// disabled one's is grey.
bool isEnabled(const QImage& shot, QPoint button)
{
    return countColour(shot, Qt::black, QRect(button - QPoint(40, 20), QSize(80, 40))) > 20;
}

// A pixel of the fitted curve, inside the graph's sunken border.
QPoint pointOnTheCurve(const QImage& shot)
{
    const QRect inside = Picture1.adjusted(3, 3, -3, -3);
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (shot.pixelColor(x, y) == CurveBlue)
                return {x, y};
    return {};
}

// Starts the real program on the bare X display named, or on DISPLAY.
void startOnX(QProcess& program, const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(KORVELIX_PROGRAM, {});
}

// The whole screen of the X display named, or of DISPLAY, as import takes it.
QImage shotOfX(const QString& display = {})
{
    QStringList arguments{"-window", "root", "png:-"};
    if (!display.isEmpty())
        arguments = QStringList{"-display", display} + arguments;
    QProcess import;
    import.start(QStringLiteral("import"), arguments);
    import.waitForFinished(10000);
    return QImage::fromData(import.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_DesktopWindow : public QObject {
    Q_OBJECT

private slots:
    void bareXServerShowsTheWholeWindow();
    void bareXServerZoomsTheWindowToALargerScreen();
    void headlessDesktopShowsTheWholeWindow();
    void isotopeListDropsDownUnderItsBox();
    void experimentRunsToItsFitAndReadout();
    void messageBoxGivesTheScreenBack();
    void bareXServerHandsCopiesToOtherClients();
    void nestedDesktopHandsCopiesToAnotherClient();

private:
    // A nested weston with the program shown on it; its startFailure() tells
    // why there is none.
    std::unique_ptr<WestonDesktop> nestedDesktopWithProgram();
    // A click goes where weston's pointer is, which is not yet where the X
    // pointer is, nor over a window weston has only just placed; this waits
    // until the window shows that it has the pointer at the X pointer's place.
    bool waitForThePointer(WestonDesktop& desktop);
    // Ba137 from the isotope list, by the mouse; false if START stays disabled.
    bool chooseBa137(WestonDesktop& desktop);
    // Waits for the screen to show the button enabled; false if it never does.
    bool waitUntilEnabled(WestonDesktop& desktop, QPoint button);
    // Clicks the button once the screen shows it enabled.
    bool clickWhenEnabled(WestonDesktop& desktop, QPoint button);
};

void tst_DesktopWindow::bareXServerShowsTheWholeWindow()
{
    // No window manager: the program's own size and place are what is shown.
    QProcess program;
    startOnX(program);
    auto screenshot = [] { return shotOfX(); };
    const QImage shot = waitForShot(screenshot, coversTheScreen);
    keepForLooking(shot, QStringLiteral("x11-start"));
    program.kill();
    program.waitForFinished();
    QVERIFY2(!shot.isNull(), "import took no shot of the X display");
    const QStringList faults = faultsOfTheWholeWindow(shot);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_DesktopWindow::bareXServerZoomsTheWindowToALargerScreen()
{
    // A screen of 1920 x 1080 of its own: the program zooms its window by
    // 1080 / 768 = 1.40625, on a logical screen of 1365 x 768 where the layout
    // puts the panel at (294, 108) logical pixels, 777 x 553 large.
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    QVERIFY2(server.waitForReadyRead(10000), "Xvfb gave no display number");
    const QString display = ':' + QString::fromLatin1(server.readLine()).trimmed();

    QProcess program;
    startOnX(program, display);
    auto screenshot = [&display] { return shotOfX(display); };
    const QImage shot = waitForShot(screenshot, [](const QImage& shot) {
        return coversTheScreen(shot) && shot.pixel(960, 160) == PanelColour;
    });
    keepForLooking(shot, QStringLiteral("x11-start-1920x1080"));
    program.kill();
    program.waitForFinished();
    server.terminate();
    server.waitForFinished();
    QVERIFY2(!shot.isNull(), "import took no shot of the X display");
    QCOMPARE(shot.size(), QSize(1920, 1080));
    QVERIFY(coversTheScreen(shot));

    // The panel's edges, read off the screen along its top margin and its
    // right margin, where nothing covers its colour.
    const double zoom = 1.40625;
    const QRectF expected(294 * zoom, 108 * zoom, 777 * zoom, 553 * zoom);
    auto extent = [&](QPoint from, QPoint step) {
        int first = -1, last = -1;
        for (QPoint at = from; shot.rect().contains(at); at += step)
            if (shot.pixel(at) == PanelColour) {
                last = step.x() ? at.x() : at.y();
                if (first < 0)
                    first = last;
            }
        return QPair<int, int>(first, last + 1);
    };
    const auto [left, right] = extent({0, int(expected.top()) + 4}, {1, 0});
    const auto [top, bottom] = extent({int(expected.right()) - 4, 0}, {0, 1});
    const QRectF found(QPointF(left, top), QPointF(right, bottom));
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    QVERIFY2(near(found.left(), expected.left()) && near(found.right(), expected.right())
            && near(found.top(), expected.top()) && near(found.bottom(), expected.bottom()),
        qPrintable(QStringLiteral("the panel shows at (%1, %2)-(%3, %4)")
                       .arg(found.left())
                       .arg(found.top())
                       .arg(found.right())
                       .arg(found.bottom())));
}

void tst_DesktopWindow::headlessDesktopShowsTheWholeWindow()
{
    WestonDesktop desktop(WestonDesktop::Backend::Headless);
    if (!desktop.startFailure().isEmpty())
        SKIP_UNLESS_CI(desktop.startFailure());
    desktop.startProgram(KORVELIX_PROGRAM);
    const QImage shot = desktop.waitForScreen(coversTheScreen);
    keepForLooking(shot, QStringLiteral("headless-start"));
    QVERIFY2(!shot.isNull(), "weston-screenshooter took no shot");
    const QStringList faults = faultsOfTheWholeWindow(shot);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

std::unique_ptr<WestonDesktop> tst_DesktopWindow::nestedDesktopWithProgram()
{
    auto desktop = std::make_unique<WestonDesktop>(WestonDesktop::Backend::NestedInX);
    if (!desktop->startFailure().isEmpty())
        return desktop;
    desktop->startProgram(KORVELIX_PROGRAM);
    desktop->waitForScreen(coversTheScreen);
    return desktop;
}

bool tst_DesktopWindow::waitForThePointer(WestonDesktop& desktop)
{
    // QUIT lights up under the pointer. The pointer goes off the panel and
    // then onto QUIT's right end, and the shots compare QUIT's left end, where
    // the pointer itself is not drawn.
    const QRect quitsLeftEnd(134, 502, 50, 28);
    const QPoint quitsRightEnd(236, 522);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        desktop.bringThePointerIntoStep();
        desktop.move(AboveThePanel);
        const QImage away = desktop.screenshot();
        desktop.move(quitsRightEnd);
        const QImage over = desktop.screenshot();
        desktop.move(AboveThePanel);
        if (countChanged(away, over, quitsLeftEnd) > 100)
            return true;
        QTest::qSleep(100);
    }
    return false;
}

bool tst_DesktopWindow::chooseBa137(WestonDesktop& desktop)
{
    desktop.click(arrowOf(Combo1));
    const QImage open = desktop.waitForScreen(
        [](const QImage& shot) { return shot.pixel(FirstIsotope) != PanelColour; });
    if (open.isNull() || open.pixel(FirstIsotope) == PanelColour) {
        qWarning("the isotope list never opened under its box");
        return false;
    }
    desktop.click(FirstIsotope);
    desktop.move(arrowOf(Combo1)); // the pointer, which the shots show, off the list
    return waitUntilEnabled(desktop, Command1);
}

bool tst_DesktopWindow::waitUntilEnabled(WestonDesktop& desktop, QPoint button)
{
    if (isEnabled(
            desktop.waitForScreen([&](const QImage& shot) { return isEnabled(shot, button); }),
            button))
        return true;
    qWarning("the button at (%d, %d) stayed disabled", button.x(), button.y());
    return false;
}

bool tst_DesktopWindow::clickWhenEnabled(WestonDesktop& desktop, QPoint button)
{
    if (!waitUntilEnabled(desktop, button))
        return false;
    desktop.click(button);
    return true;
}

void tst_DesktopWindow::isotopeListDropsDownUnderItsBox()
{
    const auto desktop = nestedDesktopWithProgram();
    if (!desktop->startFailure().isEmpty())
        SKIP_UNLESS_CI(desktop->startFailure());
    QVERIFY2(waitForThePointer(*desktop),
        "QUIT never lit up under the pointer: the window never took it");
    const QImage start = desktop->screenshot();
    QVERIFY2(faultsOfTheWholeWindow(start).isEmpty(),
        qPrintable(faultsOfTheWholeWindow(start).join(QStringLiteral("; "))));

    QVERIFY(chooseBa137(*desktop));
    const QImage chosen = desktop->screenshot();

    // Open again over the chosen isotope: the five lines drop down from the
    // box's bottom edge, as wide as the box, over the counter frame.
    desktop->click(arrowOf(Combo1));
    const QImage open = desktop->waitForScreen([&](const QImage& shot) {
        return changedArea(chosen, shot, Frame1).bottom() > Combo1.bottom() + 80;
    });
    keepForLooking(open, QStringLiteral("ba137-list-open"));
    const QRect list = changedArea(chosen, open, Frame1);
    QVERIFY2(qAbs(list.left() - Combo1.left()) <= 2 && qAbs(list.right() - Combo1.right()) <= 2
            && list.top() >= Combo1.top() && list.bottom() > Combo1.bottom() + 80
            && list.bottom() < Combo1.bottom() + 160,
        qPrintable(QStringLiteral("the open list changed (%1, %2) to (%3, %4)")
                       .arg(list.left())
                       .arg(list.top())
                       .arg(list.right())
                       .arg(list.bottom())));
    QVERIFY2(coversTheScreen(open), "the window left full screen when its list opened");

    // Escape closes it; what it covered (the counter's caption and display)
    // shows again.
    desktop->key(QStringLiteral("Escape"));
    // Below the box's focus frame, which Escape leaves on the box.
    const QRect underTheList(Combo1.left(), Combo1.bottom() + 4, Combo1.width(), 90);
    const QImage closed = desktop->waitForScreen(
        [&](const QImage& shot) { return changedArea(chosen, shot, underTheList).isEmpty(); });
    QVERIFY2(
        changedArea(chosen, closed, underTheList).isEmpty(), "the list stayed open after Escape");
}

void tst_DesktopWindow::experimentRunsToItsFitAndReadout()
{
    const auto desktop = nestedDesktopWithProgram();
    if (!desktop->startFailure().isEmpty())
        SKIP_UNLESS_CI(desktop->startFailure());
    QVERIFY2(waitForThePointer(*desktop),
        "QUIT never lit up under the pointer: the window never took it");
    QVERIFY(chooseBa137(*desktop));
    QVERIFY(clickWhenEnabled(*desktop, Command1));
    // Twelve intervals of a second and a half of the clock, several simulated
    // seconds each.
    QVERIFY(clickWhenEnabled(*desktop, Command2));
    for (int interval = 1; interval < 12; ++interval) {
        QTest::qSleep(1500);
        desktop->click(Command2);
    }
    QTest::qSleep(1500); // the last interval closes at its next whole second
    desktop->click(Command3);
    QVERIFY(clickWhenEnabled(*desktop, Command5));
    const QImage fitted = desktop->waitForScreen(
        [](const QImage& shot) { return countColour(shot, CurveBlue, Picture1) > 20; });
    keepForLooking(fitted, QStringLiteral("after-fit"));
    QVERIFY2(countColour(fitted, CurveBlue, Picture1) > 20, "no fitted curve on the graph");
    QVERIFY2(countColour(fitted, Qt::black, Label5) > 20, "no half-life shown");
    const QStringList faults = faultsOfTheWholeWindow(fitted);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Holding the button on the curve shows the equation next to the pointer;
    // letting go hides it.
    const QPoint onCurve = pointOnTheCurve(fitted);
    QVERIFY(!onCurve.isNull());
    desktop->press(onCurve);
    const QImage pressed = desktop->waitForScreen(
        [&](const QImage& shot) { return changedArea(fitted, shot, Picture1).width() > 40; });
    keepForLooking(pressed, QStringLiteral("readout"));
    const QRect readout = changedArea(fitted, pressed, Picture1);
    QVERIFY2(readout.width() > 40 && readout.height() < 60,
        qPrintable(QStringLiteral("the press changed %1 x %2 pixels of the graph")
                       .arg(readout.width())
                       .arg(readout.height())));
    desktop->release(onCurve);
    const QImage released = desktop->waitForScreen(
        [&](const QImage& shot) { return changedArea(fitted, shot, Picture1).width() < 40; });
    QVERIFY2(
        changedArea(fitted, released, Picture1).width() < 40, "the readout stayed after release");

    // The report list drops down beside its box, above it where the screen
    // ends below.
    desktop->click(arrowOf(Combo2));
    const QImage reportOpen = desktop->waitForScreen([&](const QImage& shot) {
        const QRect list = changedArea(released, shot, shot.rect());
        return list.top() < Combo2.top() - 40 || list.bottom() > Combo2.bottom() + 40;
    });
    keepForLooking(reportOpen, QStringLiteral("report-list-open"));
    const QRect list = changedArea(released, reportOpen, reportOpen.rect());
    QVERIFY2(qAbs(list.left() - Combo2.left()) <= 2
            && (list.top() < Combo2.top() - 40 || list.bottom() > Combo2.bottom() + 40),
        qPrintable(QStringLiteral("the open report list changed (%1, %2) to (%3, %4)")
                       .arg(list.left())
                       .arg(list.top())
                       .arg(list.right())
                       .arg(list.bottom())));
    desktop->key(QStringLiteral("Escape"));
    const QRect aboveTheBox(
        Combo2.left(), list.top(), Combo2.width(), Combo2.top() - 4 - list.top());
    const QImage reportClosed = desktop->waitForScreen(
        [&](const QImage& shot) { return changedArea(released, shot, aboveTheBox).isEmpty(); });
    QVERIFY2(changedArea(released, reportClosed, aboveTheBox).isEmpty(),
        "the report list stayed open after Escape");

    // QUIT ends the real program with success.
    desktop->click(Command4);
    QVERIFY(desktop->program().waitForFinished(5000));
    QCOMPARE(desktop->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(desktop->program().exitCode(), 0);
}

void tst_DesktopWindow::messageBoxGivesTheScreenBack()
{
    const auto desktop = nestedDesktopWithProgram();
    if (!desktop->startFailure().isEmpty())
        SKIP_UNLESS_CI(desktop->startFailure());
    QVERIFY2(waitForThePointer(*desktop),
        "QUIT never lit up under the pointer: the window never took it");
    QVERIFY(chooseBa137(*desktop));
    QVERIFY(clickWhenEnabled(*desktop, Command1));
    QVERIFY(clickWhenEnabled(*desktop, Command3));
    QVERIFY(waitUntilEnabled(*desktop, Command5));
    // The pointer rests on FIT before the shot, so that the press changes
    // only the looks of FIT, which takes the focus, and of FINISH, which loses it.
    desktop->move(Command5);
    QTest::qSleep(300);
    const QImage before = desktop->screenshot();
    desktop->click(Command5); // no interval closed: "Check Data !!"
    // Where the box opens is the compositor's choice; one that does not place
    // a dialog over its full-screen parent brings its own panel back above
    // the window while the box is open, so the rows of that panel are left out.
    const QRect belowTheShellsPanel(0, 40, 1024, 728);
    const QRect finishAndFit(140, 340, 105, 65);
    auto changedOutsideFit = [&](const QImage& shot) {
        return countChanged(before, shot, belowTheShellsPanel)
            - countChanged(before, shot, finishAndFit);
    };
    const QImage box = desktop->waitForScreen(
        [&](const QImage& shot) { return changedOutsideFit(shot) > 3000; });
    keepForLooking(box, QStringLiteral("message-box"));
    QVERIFY2(changedOutsideFit(box) > 3000, "no message box");

    // Closed with Enter, the box leaves the whole window as it was.
    desktop->key(QStringLiteral("Return"));
    const QImage after = desktop->waitForScreen(
        [&](const QImage& shot) { return changedOutsideFit(shot) == 0 && coversTheScreen(shot); });
    keepForLooking(after, QStringLiteral("message-box-closed"));
    const QStringList faults = faultsOfTheWholeWindow(after);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QCOMPARE(changedOutsideFit(after), 0);
}

namespace {

// What another client reads from the CLIPBOARD selection as `target`, once
// `shows` holds for it, for at most ten seconds; the last reading.
QByteArray readClipboardUntil(
    const QString& target, const std::function<bool(const QByteArray&)>& shows)
{
    const QDeadlineTimer deadline(10000);
    QByteArray read;
    do {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", target});
        xclip.waitForFinished(5000);
        read = xclip.readAllStandardOutput();
        if (shows(read))
            break;
        QTest::qSleep(100);
    } while (!deadline.hasExpired());
    return read;
}

void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

} // namespace

void tst_DesktopWindow::bareXServerHandsCopiesToOtherClients()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        SKIP_UNLESS_CI(QStringLiteral("xclip is not installed"));
    // A clipboard manager, which takes the clipboard over at QUIT.
    QProcess keeper;
    keeper.start(QString::fromUtf8(CLIPBOARD_KEEPER), {});
    QVERIFY2(keeper.waitForReadyRead(10000) && keeper.readLine() == "ready\n",
        "clipboard_keeper took no CLIPBOARD_MANAGER");
    QProcess program;
    startOnX(program);
    auto screenshot = [] { return shotOfX(); };
    auto click = [](QPoint at) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    };
    QVERIFY2(coversTheScreen(waitForShot(screenshot, coversTheScreen)), "the window never showed");

    // Ba137, START and two intervals closed by EMPTY COUNTER, each once the
    // screen shows the button enabled; the copy is taken during the run.
    click(arrowOf(Combo1));
    waitForShot(
        screenshot, [](const QImage& shot) { return shot.pixel(FirstIsotope) != PanelColour; });
    click(FirstIsotope);
    for (const QPoint button : {Command1, Command2}) {
        waitForShot(screenshot, [&](const QImage& shot) { return isEnabled(shot, button); });
        click(button);
    }
    QTest::qSleep(1500);
    click(Command2);
    QTest::qSleep(1500);
    xdotool({"key", "ctrl+c"});
    const QByteArray table = readClipboardUntil(
        QStringLiteral("text/plain"), [](const QByteArray& text) { return text.count('\n') >= 3; });
    const QList<QByteArray> lines = table.split('\n');
    QVERIFY2(lines.value(0)
            == "t [s]\tcounts\tinterval length [s]\tinterval middle [s]\tcount rate "
               "[counts/s]\trate error [counts/s]",
        table.constData());
    QVERIFY2(lines.size() >= 4 && lines.value(1).count('\t') == 5, table.constData());

    xdotool({"key", "ctrl+shift+c"});
    const QImage graph = QImage::fromData(readClipboardUntil(QStringLiteral("image/png"),
        [](const QByteArray& png) { return png.startsWith("\x89PNG"); }));
    QCOMPARE(graph.size(), Picture1.size());

    // The Menu key opens the copy menu beside the control with the focus.
    const QImage before = screenshot();
    xdotool({"key", "Menu"});
    const QImage menu = waitForShot(
        screenshot, [&](const QImage& shot) { return countChanged(before, shot, Frame1) > 2000; });
    keepForLooking(menu, QStringLiteral("x11-copy-menu"));
    QVERIFY2(countChanged(before, menu, Frame1) > 2000, "the Menu key opened no menu");
    // Where the menu opens, right of EMPTY COUNTER, which has the focus;
    // nothing else there changes while no interval closes.
    const QRect menuArea(200, 316, 260, 36);
    auto menuShows
        = [&](const QImage& shot) { return countChanged(before, shot, menuArea) > 1500; };
    auto menuGone = [&](const QImage& shot) { return countChanged(before, shot, menuArea) == 0; };
    xdotool({"key", "Escape"});
    QVERIFY2(menuGone(waitForShot(screenshot, menuGone)), "Escape left the menu open");
    xdotool({"key", "shift+F10"});
    QVERIFY2(menuShows(waitForShot(screenshot, menuShows)), "Shift+F10 opened no menu");
    xdotool({"key", "Escape"});
    QVERIFY2(menuGone(waitForShot(screenshot, menuGone)), "Escape left the menu open");
    // A right press on the graph is the readout's, never the menu's: given
    // two seconds, no menu comes.
    xdotool({"mousemove", "600", "400", "click", "3"});
    QVERIFY2(!menuShows(waitForShot(screenshot, menuShows, 2)), "a right press opened a menu");

    // The table copied again, then QUIT, during the run: the clipboard
    // manager has taken the table over, and gives it to another client once
    // the program has ended.
    xdotool({"key", "ctrl+c"});
    const QByteArray last = readClipboardUntil(QStringLiteral("text/plain"),
        [](const QByteArray& text) { return text.startsWith("t [s]\t"); });
    QVERIFY2(last.count('\n') >= 3, last.constData());
    click(Command4);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(keeper.waitForReadyRead(1000) || keeper.bytesAvailable() > 0);
    const QByteArray saved = keeper.readLine();
    QVERIFY2(saved.startsWith("saved ") && saved.contains(" text/plain"), saved.constData());
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", "text/plain"});
    QVERIFY(xclip.waitForFinished(5000));
    QCOMPARE(xclip.readAllStandardOutput(), last);
    keeper.kill();
    keeper.waitForFinished();
}

namespace {

// What clipboard_reader, a second client of the desktop's weston, reads from
// the clipboard as `type`; empty, with a warning, if it read nothing.
QByteArray readOnTheDesktop(WestonDesktop& desktop, const QString& type)
{
    QProcess reader;
    reader.setProcessEnvironment(desktop.clientEnvironment());
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(QString::fromUtf8(CLIPBOARD_READER), {type});
    // The reader gives up ten seconds after its window shows.
    if (!reader.waitForFinished(20000)) {
        reader.kill();
        reader.waitForFinished();
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning("clipboard_reader %s: %s", qPrintable(type),
            reader.readAllStandardError().constData());
        return {};
    }
    return reader.readAllStandardOutput();
}

} // namespace

void tst_DesktopWindow::nestedDesktopHandsCopiesToAnotherClient()
{
    const auto desktop = nestedDesktopWithProgram();
    if (!desktop->startFailure().isEmpty())
        SKIP_UNLESS_CI(desktop->startFailure());
    QVERIFY2(waitForThePointer(*desktop),
        "QUIT never lit up under the pointer: the window never took it");

    // Ba137, two intervals and FINISH. The counter is emptied first at once,
    // and again a second and a half of the clock later; each close is waited
    // for on the screen, where the report box shows the new line. (The graph
    // need not change: a second point close to the first can fall on pixels
    // its error bar and point already took.)
    QVERIFY(chooseBa137(*desktop));
    QVERIFY(clickWhenEnabled(*desktop, Command1));
    QVERIFY(waitUntilEnabled(*desktop, Command2));
    for (int interval = 1; interval <= 2; ++interval) {
        if (interval > 1)
            QTest::qSleep(1500);
        const QImage before = desktop->screenshot();
        desktop->click(Command2);
        const QImage closed = desktop->waitForScreen(
            [&](const QImage& shot) { return !changedArea(before, shot, Combo2).isEmpty(); });
        QVERIFY2(!changedArea(before, closed, Combo2).isEmpty(),
            qPrintable(QStringLiteral("interval %1 never closed").arg(interval)));
    }
    desktop->click(Command3);
    QVERIFY(waitUntilEnabled(*desktop, Command5));

    // Ctrl+C, with the focus on FINISH: the other client reads the table,
    // its header row, a row for each interval, and the isotope below a blank
    // row.
    desktop->key(QStringLiteral("ctrl+c"));
    const QByteArray table = readOnTheDesktop(*desktop, QStringLiteral("text/plain"));
    const QList<QByteArray> lines = table.split('\n');
    QVERIFY2(lines.value(0)
            == "t [s]\tcounts\tinterval length [s]\tinterval middle [s]\tcount rate "
               "[counts/s]\trate error [counts/s]",
        table.constData());
    QVERIFY2(lines.size() == 7 && lines.value(1).count('\t') == 5 && lines.value(2).count('\t') == 5
            && lines.value(3).isEmpty() && lines.value(4) == "isotope" && lines.value(5) == "Ba137"
            && lines.value(6).isEmpty(),
        table.constData());

    // The reader's window took the keyboard; a click on the form gives it
    // back to the program for Ctrl+Shift+C, and the other client reads the
    // graph as a PNG of the plot surface's size.
    desktop->click(AboveThePanel);
    desktop->key(QStringLiteral("ctrl+shift+c"));
    const QByteArray png = readOnTheDesktop(*desktop, QStringLiteral("image/png"));
    QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n"), "what was read as image/png is no PNG");
    const QImage graph = QImage::fromData(png, "PNG");
    QCOMPARE(graph.size(), Picture1.size());
    keepForLooking(graph, QStringLiteral("wayland-copied-graph"));
    // The picture is the graph as the screen shows it, the error bars on it.
    QVERIFY(countColour(graph.convertToFormat(QImage::Format_RGB32), QColor(255, 0, 0)) > 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return runWithSkips<tst_DesktopWindow>(argc, argv);
}

#include "tst_desktop_window.moc"
