// Taking the measurement along: the data as a table and the graph as a
// picture, onto the desktop's clipboard, by keys or by the window's menu. The
// program writes no file; the clipboard is its one way out.
#include "app/window/form1.h"

#include "app/runtime/isotope_table.h"
#include "app/window/clipboard_table.h"
#include "graph/plot_surface.h"

#include <QApplication>
#include <QClipboard>

void Form1::copyData()
{
    auto word = [](const QString& text) { return text.toStdString(); };
    const TableWords words{{word(tr("t [s]")), word(tr("counts")), word(tr("interval length [s]")),
                               word(tr("interval middle [s]")), word(tr("count rate [counts/s]")),
                               word(tr("rate error [counts/s]"))},
        word(tr("isotope")),
        {word(tr("half-life [s]")), word(tr("uncertainty [s]")), word(tr("A [counts/s]")),
            word(tr("B [1/s]"))}};
    // The digits are rounded as the window rounds them, so the half-life
    // reads as Label5 shows it.
    const NumberWriter write = desktopNumberWriter();
    const std::string_view isotope
        = m_runIsotope ? IsotopeTable[*m_runIsotope].listText : std::string_view();
    QGuiApplication::clipboard()->setMimeData(tableMimeData(measurementTable(
        closedIntervals(State, State.IntervalCount), isotope, m_shownFit, words, write)));
}

void Form1::copyGraph()
{
    // With the labels on the graph and the surface's border.
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(Picture1));
}
