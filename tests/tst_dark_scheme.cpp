// The window under the desktop's colour scheme: the text on the panel's fixed
// light backgrounds stays black whatever the scheme, while the buttons, the
// lists and the message boxes take the scheme's own colours; everything stays
// readable under a light and under a dark scheme.
#include "app/desktop/qt_runtime_services.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/control_by_name.h"
#include "driver/form_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

const QColor WindowBackground(128, 255, 255);
const QColor PanelBackground(192, 255, 255);
const QColor GraphBackground(255, 255, 255);

// The least contrast text may have with its background (WCAG level AA).
constexpr double LeastReadableContrast = 4.5;
// Under this contrast two colours are shades of one: the style's gradient
// lightens a dark scheme's button by half again, while a light scheme's
// button, or the panel, stands several times apart from a dark one.
constexpr double SameShade = 2.0;

// Relative luminance of an sRGB colour, as WCAG defines it.
double luminance(const QColor& colour)
{
    auto linear = [](int component) {
        const double value = component / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
        + 0.0722 * linear(colour.blue());
}

// WCAG contrast ratio, 1 for equal colours up to 21 for black on white.
double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// What an area of the screen shows: the colour most of its pixels have, and
// the one that stands out from it most, the core of the text's strokes.
struct Ink {
    QColor background;
    QColor text;
};

Ink inkIn(const QImage& image, QRect area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            background = colour;
            most = count;
        }
    Ink ink{QColor(background), QColor(background)};
    for (const auto& [colour, count] : counts)
        if (contrast(QColor(colour), ink.background) > contrast(ink.text, ink.background))
            ink.text = QColor(colour);
    return ink;
}

// A dark desktop scheme as a desktop hands it to the program: light text on
// dark window, fields and buttons, greyed text on disabled controls.
QPalette darkScheme()
{
    QPalette scheme;
    scheme.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
    scheme.setColor(QPalette::WindowText, Qt::white);
    scheme.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    scheme.setColor(QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a));
    scheme.setColor(QPalette::Text, Qt::white);
    scheme.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    scheme.setColor(QPalette::ButtonText, Qt::white);
    scheme.setColor(QPalette::Light, QColor(0x97, 0x97, 0x97));
    scheme.setColor(QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b));
    scheme.setColor(QPalette::Mid, QColor(0x4a, 0x49, 0x47));
    scheme.setColor(QPalette::Dark, QColor(0x30, 0x2f, 0x2e));
    scheme.setColor(QPalette::Shadow, QColor(0xe7, 0xe4, 0xe0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        scheme.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return scheme;
}

} // namespace

class tst_DarkScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_desktopScheme = QApplication::palette(); }
    void cleanup();

    void textOnLightBackgroundsIsDark_data();
    void textOnLightBackgroundsIsDark();
    void controlsShowTheSchemesColours_data();
    void controlsShowTheSchemesColours();
    void disabledButtonsLookDisabled_data() { schemes(); }
    void disabledButtonsLookDisabled();
    void messageBoxFollowsTheScheme_data() { schemes(); }
    void messageBoxFollowsTheScheme();

private:
    // The schemes the window is tried under: the platform's own, a light
    // one; a dark one from the start; and a dark one the desktop switches to
    // while the window is open.
    static QStringList schemeNames() { return {"default", "dark", "dark once open"}; }
    static void schemes();
    // Opens the window under the scheme, on a fitted Ba137 run whose
    // equation the readout shows, every text of the window filled in.
    void openFittedUnder(const QString& scheme);
    // What the area of a control shows, in its own coordinates.
    Ink inkOf(const QWidget* control, QRect area) const;
    Ink inkOf(const QWidget* control) const { return inkOf(control, control->rect()); }
    QWidget* control(const QString& name) const;
    Form1& form() const { return *fixture.form; }

    FormFixture fixture;
    QPalette m_desktopScheme;
    QImage m_window;
};

void tst_DarkScheme::cleanup()
{
    fixture.close();
    m_window = QImage();
    QApplication::setPalette(m_desktopScheme);
}

void tst_DarkScheme::schemes()
{
    QTest::addColumn<QString>("scheme");
    for (const QString& scheme : schemeNames())
        QTest::newRow(qPrintable(scheme)) << scheme;
}

void tst_DarkScheme::openFittedUnder(const QString& scheme)
{
    if (scheme == "dark")
        QApplication::setPalette(darkScheme());
    fixture.open();
    if (scheme == "dark once open")
        QApplication::setPalette(darkScheme());

    // A first close of 45 counts frames the graph (1000 s, rate up to 49).
    fixture.runToFirstClose(0, 45);
    fixture.fitFallingRun();
    QVERIFY(fixture.services.messages.empty());
    const RunState& state = form().State;
    const QPoint onCurve
        = form().Picture1->toClientPixels(100, state.FitA * std::exp(state.FitB * 100.0)).toPoint()
        + form().Picture1->contentsRect().topLeft();
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, onCurve);
    QVERIFY(form().Label10->isVisible());
    m_window = form().grab().toImage();
}

Ink tst_DarkScheme::inkOf(const QWidget* control, QRect area) const
{
    return inkIn(m_window, area.translated(control->mapTo(&form(), QPoint(0, 0))));
}

QWidget* tst_DarkScheme::control(const QString& name) const
{
    // A list's text is drawn by its editor.
    QWidget* control = controlByName(form(), name);
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return control;
}

void tst_DarkScheme::textOnLightBackgroundsIsDark_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("background");
    // clang-format off
    const QList<std::tuple<const char*, const char*, QColor>> texts{
        {"title",             "Label9",  PanelBackground},
        {"counter caption",   "Frame2",  PanelBackground},
        {"half-life caption", "Frame3",  PanelBackground},
        {"seconds display",   "Label2",  WindowBackground},
        {"counter",           "Label4",  WindowBackground},
        {"half-life",         "Label5",  PanelBackground},
        {"report header",     "Label1",  PanelBackground},
        {"time value",        "Label6",  GraphBackground},
        {"rate axis title",   "Label3",  GraphBackground},
        {"readout",           "Label10", GraphBackground},
    };
    // clang-format on
    for (const QString& scheme : schemeNames())
        for (const auto& [text, name, background] : texts)
            QTest::addRow("%s: %s", qPrintable(scheme), text) << scheme << name << background;
}

void tst_DarkScheme::textOnLightBackgroundsIsDark()
{
    QFETCH(QString, scheme);
    QFETCH(QString, control);
    QFETCH(QColor, background);
    openFittedUnder(scheme);
    if (QTest::currentTestFailed())
        return;
    const QWidget* shown = this->control(control);
    // A frame's caption stands above the first control inside it.
    const auto* frame = qobject_cast<const QGroupBox*>(shown);
    const Ink ink = frame ? inkOf(frame, QRect(0, 0, frame->width(), frame->childrenRect().top()))
                          : inkOf(shown);
    QCOMPARE(ink.background, background);
    QVERIFY2(luminance(ink.text) < luminance(ink.background), qPrintable(ink.text.name()));
    QVERIFY2(contrast(ink.text, ink.background) >= LeastReadableContrast,
        qPrintable(QString("%1 on %2").arg(ink.text.name(), ink.background.name())));
}

void tst_DarkScheme::controlsShowTheSchemesColours_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("backgroundRole");
    // clang-format off
    const QList<std::tuple<const char*, const char*, QPalette::ColorRole>> controls{
        {"QUIT",         "Command4", QPalette::Button},
        {"FIT",          "Command5", QPalette::Button},
        {"isotope list", "Combo1",   QPalette::Base},
        {"report list",  "Combo2",   QPalette::Base},
    };
    // clang-format on
    for (const QString& scheme : schemeNames())
        for (const auto& [caption, name, role] : controls)
            QTest::addRow("%s: %s", qPrintable(scheme), caption) << scheme << name << role;
}

void tst_DarkScheme::controlsShowTheSchemesColours()
{
    QFETCH(QString, scheme);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, backgroundRole);
    openFittedUnder(scheme);
    if (QTest::currentTestFailed())
        return;
    const QWidget* shown = this->control(control);
    // Inside the button's edge and the focus frame the style draws there.
    const Ink ink = inkOf(shown, shown->rect().adjusted(4, 4, -4, -4));
    const QColor schemesColour = QApplication::palette().color(backgroundRole);
    QVERIFY2(contrast(ink.background, schemesColour) < SameShade,
        qPrintable(QString("%1 for %2").arg(ink.background.name(), schemesColour.name())));
    QVERIFY2(contrast(ink.text, ink.background) >= LeastReadableContrast,
        qPrintable(QString("%1 on %2").arg(ink.text.name(), ink.background.name())));
}

void tst_DarkScheme::disabledButtonsLookDisabled()
{
    QFETCH(QString, scheme);
    openFittedUnder(scheme);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!form().Command1->isEnabled());
    QVERIFY(form().Command5->isEnabled());
    const QRect inside = form().Command1->rect().adjusted(4, 4, -4, -4);
    const Ink disabled = inkOf(form().Command1, inside);
    const Ink enabled = inkOf(form().Command5, inside);
    QVERIFY(disabled.text != enabled.text);
    QVERIFY(
        contrast(disabled.text, disabled.background) < contrast(enabled.text, enabled.background));
}

void tst_DarkScheme::messageBoxFollowsTheScheme()
{
    QFETCH(QString, scheme);
    openFittedUnder(scheme);
    if (QTest::currentTestFailed())
        return;
    Ink box;
    Ink message;
    // The box is modal: it is read, and closed, from inside its own loop.
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        reader.stop();
        const QImage image = shown->grab().toImage();
        box = inkIn(image, QRect(0, 0, 4, 4));
        const auto* text = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (text)
            message = inkIn(image, text->geometry());
        shown->accept();
    });
    reader.start(10);
    QtRuntimeServices services;
    services.ShowMessage("Select an isotope !", MessageStyle::Critical);
    const QColor schemesColour = QApplication::palette().color(QPalette::Window);
    QCOMPARE(box.background, schemesColour);
    QCOMPARE(message.background, schemesColour);
    QVERIFY2(contrast(message.text, message.background) >= LeastReadableContrast,
        qPrintable(QString("%1 on %2").arg(message.text.name(), message.background.name())));
}

QTEST_MAIN(tst_DarkScheme)
#include "tst_dark_scheme.moc"
