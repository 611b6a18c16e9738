#include "app/window/form1.h"

#include "app/window/accessible_descriptions.h"
#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/runtime/isotope_table.h"
#include "app/window/panel.h"
#include "app/runtime/runtime_services.h"
#include "app/runtime/twips.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {

const QColor WindowBackground(128, 255, 255);
const QColor PanelBackground(192, 255, 255);
const QColor GraphBackground(255, 255, 255);

// Point sizes of the layout, drawn at 96 pixels to the inch (15 twips to a
// pixel) whatever the screen reports, so the text fits the controls exactly.
// The controls are measured in Arial's metrics. Liberation Sans has them and
// comes with the package; asked for by its own name it is found even where
// fontconfig has no rule that maps Arial onto it, and Arial itself stays the
// choice where Liberation Sans is missing.
QFont arial(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void placeInTwips(
    QWidget* widget, float leftTwips, float topTwips, float widthTwips, float heightTwips)
{
    widget->setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips),
        twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The panel's backgrounds are fixed light colours, but a desktop with a dark
// colour scheme hands the program light text. The panel passes black on to
// every label, frame caption and graph label inside it; buttons and lists draw
// their text in their own roles and keep the desktop's colours, and message
// boxes, windows of their own, inherit nothing from the panel.
void writeInBlack(QWidget* panel)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
}

QLabel* makeLabel(
    QWidget* parent, const QString& caption, const QFont& font, const QColor& background)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(label, background);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(arial(12, true));
    fillBackground(frame, PanelBackground);
    return frame;
}

CaptionButton* makeButton(QWidget* parent, const QString& caption, bool enabled)
{
    auto* button = new CaptionButton(caption, parent);
    button->setFont(arial(14.25, true));
    button->setEnabled(enabled);
    button->setAutoDefault(false);
    return button;
}

GraphLabel* makeGraphLabel(PlotSurface* surface, const QString& caption, float left, float top,
    float widthTwips, float heightTwips, bool visible)
{
    auto* label = new GraphLabel(surface, left, top, widthTwips, heightTwips);
    label->setText(caption);
    label->setFont(arial(8.25, false));
    fillBackground(label, GraphBackground);
    label->setVisible(visible);
    return label;
}

} // namespace

Form1::Form1(RuntimeServices& services, QWidget* parent) :
    // No title bar, buttons or frame from anyone: the window covers the screen
    // and offers no way to close it but QUIT.
    QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services)
{
    setWindowTitle(QString());
    fillBackground(this, WindowBackground);
    resize(twipsToPixels(11880), twipsToPixels(8490));
    buildControls();
    Form_Load();
}

void Form1::buildControls()
{
    Frame1 = new Panel(120, 120, 11655, 8295, this);
    fillBackground(Frame1, PanelBackground);
    writeInBlack(Frame1);
    buildIsotopeList();
    buildCounterFrame();
    buildResultFrame();
    Command4 = makeButton(Frame1, tr("QUIT"), true);
    placeInTwips(Command4, 120, 5880, 1815, 495);
    buildReportFrame();
    buildGraph();
    Label9 = makeLabel(Frame1, QStringLiteral("KORVELIX"), arial(18, true), PanelBackground);
    placeInTwips(Label9, 4680, 120, 4095, 495);

    setTabOrders();
    connectHandlers();
    buildWindowMenu();
    buildSoundEntry();
    // The window's own keys come before any control's (window_keys.cpp).
    qApp->installEventFilter(this);
    describeControls(*this);
}

void Form1::buildIsotopeList()
{
    Combo1 = new ChoiceComboBox(Frame1);
    placeInTwips(Combo1, 120, 120, 1815, 450);
    Combo1->setFont(arial(14.25, true));
    for (const Isotope& isotope : IsotopeTable)
        Combo1->addItem(QString::fromUtf8(isotope.listText));
    Combo1->setCurrentIndex(-1);
    Combo1->setText(tr("ISOTOPE"));
}

void Form1::buildCounterFrame()
{
    //: The leading spaces place the caption over the counter; keep them.
    Frame2 = makeFrame(Frame1, tr("  COUNTER"));
    placeInTwips(Frame2, 120, 720, 1815, 3975);
    Label2 = makeLabel(Frame2, QString(), arial(18, true), WindowBackground);
    placeInTwips(Label2, 120, 360, 1575, 495);
    Label4 = makeLabel(Frame2, QString(), arial(12, true), WindowBackground);
    placeInTwips(Label4, 120, 840, 1575, 375);
    // The run sets these two texts up to a hundred times a second. A label
    // whose size may change asks its parent to lay it out again each time,
    // an event and a wake-up of the event loop; these keep their size.
    Label2->setFixedSize(Label2->size());
    Label4->setFixedSize(Label4->size());
    Command1 = makeButton(Frame2, tr("START"), false);
    placeInTwips(Command1, 120, 1440, 1575, 495);
    Command2 = makeButton(Frame2, tr("EMPTY COUNTER"), false);
    placeInTwips(Command2, 120, 1920, 1575, 855);
    Command3 = makeButton(Frame2, tr("FINISH"), false);
    placeInTwips(Command3, 120, 2760, 1575, 495);
    Command5 = makeButton(Frame2, tr("FIT"), false);
    placeInTwips(Command5, 120, 3240, 1575, 495);
}

void Form1::buildResultFrame()
{
    Frame3 = makeFrame(Frame1, tr("t 1/2   [s]"));
    placeInTwips(Frame3, 120, 4800, 1815, 975);
    Label5 = makeLabel(Frame3, QString(), arial(12, true), PanelBackground);
    placeInTwips(Label5, 120, 480, 1575, 255);
}

void Form1::buildReportFrame()
{
    //: The leading spaces centre the caption over the report; keep them.
    Frame4 = makeFrame(Frame1, tr("      Report"));
    placeInTwips(Frame4, 120, 6960, 1935, 1215);
    //: Column headers over the report's lines: the closing time and the
    //: interval's counts, each over its column.
    Label1 = makeLabel(Frame4, tr("  t [s]    counts"), arial(9.75, true), PanelBackground);
    placeInTwips(Label1, 120, 360, 1605, 375);
    Combo2 = new ChoiceComboBox(Frame4);
    placeInTwips(Combo2, 120, 720, 1695, 360);
    Combo2->setFont(arial(9.75, true));
}

void Form1::buildGraph()
{
    Picture1 = new PlotSurface(9405, 7000, Frame1);
    Picture1->move(twipsToPixels(2160), twipsToPixels(720));
    // The labels' design positions, in twips: the surface has no scale yet.
    Label10 = makeGraphLabel(Picture1, QStringLiteral("A"), 5160, 120, 2415, 250, false);
    Label10->setFont(arial(9.75, false));
    Label8 = makeGraphLabel(Picture1, tr("t [s]"), 3480, 2160, 495, 195, false);
    Label3 = makeGraphLabel(Picture1, tr("counts/s"), 3480, 1800, 855, 195, false);
    const float label6Left[4] = {360, 1680, 2760, 240};
    const float label6Top[4] = {240, 240, 240, 840};
    const float label7Left[4] = {5640, 0, 0, 0};
    const float label7Top[4] = {6120, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        Label6[k]
            = makeGraphLabel(Picture1, QString(), label6Left[k], label6Top[k], 315, 255, true);
        Label7[k]
            = makeGraphLabel(Picture1, QString(), label7Left[k], label7Top[k], 315, 195, true);
    }
    Label10->raise();
}

void Form1::setTabOrders()
{
    // The list, the run buttons, QUIT, the graph, FINISH, FIT and the report.
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Picture1);
    setTabOrder(Picture1, Command3);
    setTabOrder(Command3, Command5);
    setTabOrder(Command5, Combo2);
    Combo1->setFocus();
}

void Form1::say(const QString& words)
{
    m_services.Announce(words.toStdString());
}

void Form1::connectHandlers()
{
    connect(Combo1, &ChoiceComboBox::Click, this, &Form1::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Picture1, &PlotSurface::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &PlotSurface::MouseUp, this, &Form1::Picture1_MouseUp);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Up and Down in the closed report show a line in its edit field as two
    // bare numbers, which is all a screen reader hears of it from Qt before
    // 6.8; the line is then said once more with its meaning. Later Qt hands
    // the screen reader the line's own words.
    connect(Combo2, &ChoiceComboBox::Click, this, [this] {
        if (const int line = Combo2->ListIndex(); line >= 0)
            say(Combo2->itemData(line, Qt::AccessibleTextRole).toString());
    });
#endif
}

float Form1::Width() const
{
    return static_cast<float>(frameGeometry().width() * TwipsPerPixel);
}

float Form1::Height() const
{
    return static_cast<float>(frameGeometry().height() * TwipsPerPixel);
}

void Form1::setWidth(float twips)
{
    resize(twipsToPixels(twips), height());
}

void Form1::setHeight(float twips)
{
    resize(width(), twipsToPixels(twips));
}
