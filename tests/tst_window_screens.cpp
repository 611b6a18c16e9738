// The window on a desktop of two screens, a projector at the desktop's origin
// and the primary screen, a laptop's, right of it: the window opens on the
// screen the services report and covers that screen alone.
#include "app/window/form1.h"
#include "app/window/panel.h"
#include "app/desktop/qt_runtime_services.h"
#include "driver/scripted_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class tst_WindowScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowCoversTheScreenItOpensOn_data();
    void windowCoversTheScreenItOpensOn();
    void desktopServicesOpenItOnThePrimaryScreen();
};

void tst_WindowScreens::initTestCase()
{
    // If this check fails, QtTest runs none of the tests, all of which rely on this two-screen
    // desktop.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(800, 0, 1024, 768));
}

void tst_WindowScreens::windowCoversTheScreenItOpensOn_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QString>("screenName");
    // Offsets in twips: each screen side in pixels times 15, less the frame's size, halved, as the
    // rows' comments work out.
    QTest::addColumn<float>("frameLeft");
    QTest::addColumn<float>("frameTop");
    // (15360 - 11655) / 2 and (11520 - 8295) / 2 twips, wherever the screen stands.
    QTest::addRow("primary, right of the other")
        << QRect(800, 0, 1024, 768) << "laptop" << 1852.5f << 1612.5f;
    // (12000 - 11655) / 2 and (9000 - 8295) / 2 twips.
    QTest::addRow("at the desktop's origin")
        << QRect(0, 0, 800, 600) << "projector" << 172.5f << 352.5f;
}

void tst_WindowScreens::windowCoversTheScreenItOpensOn()
{
    QFETCH(QRect, screen);
    QFETCH(QString, screenName);
    QFETCH(float, frameLeft);
    QFETCH(float, frameTop);
    ScriptedServices services;
    // The services' screen is width, height, left, top, not QRect's x, y, width, height.
    services.screen = {screen.width(), screen.height(), screen.x(), screen.y()};
    Form1 form(services);
    // The offsets are set once the form is built, before show(), and depend on the screen's size
    // alone, so the projector row gives 172.5 and 352.5 at origin (0, 0).
    QCOMPARE(form.Frame1->Left(), frameLeft);
    QCOMPARE(form.Frame1->Top(), frameTop);
    form.show();
    // The native window exists and has a screen only after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->screen()->name(), screenName);
    // Polled because the platform may settle the geometry after exposure; the outer frame,
    // decorations included, must equal the screen exactly.
    QTRY_COMPARE(form.frameGeometry(), screen);
}

void tst_WindowScreens::desktopServicesOpenItOnThePrimaryScreen()
{
    QtRuntimeServices services;
    // The desktop services must report the primary screen, the laptop at x 800, not the screen at
    // the desktop's origin.
    const ScreenSize reported = services.screenPixels();
    QCOMPARE(
        QRect(reported.leftPixels, reported.topPixels, reported.widthPixels, reported.heightPixels),
        QRect(800, 0, 1024, 768));
    Form1 form(services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->screen(), QGuiApplication::primaryScreen());
    QTRY_COMPARE(form.frameGeometry(), QRect(800, 0, 1024, 768));
}

// Creates the application object before any test runs, which the screen list and the form need.
QTEST_MAIN(tst_WindowScreens)
#include "tst_window_screens.moc"
