// Taking the measurement along: the data as a table and the graph as a
// picture, onto the desktop's clipboard, by keys or by the window's menu. The
// program writes no file; the clipboard is its one way out.
#include "app/window/form1.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/number_text.h"
#include "experiment/measurement_table.h"
#include "graph/plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMimeData>

namespace {

QString tabSeparated(const std::vector<TableRow>& rows)
{
    QString text;
    for (const TableRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << QString::fromStdString(cell);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString htmlTable(const std::vector<TableRow>& rows)
{
    // The charset, so that a document reads the header's letters beyond ASCII
    // as they are meant.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool header = r == 0 || rows[r - 1].empty();
        const QLatin1String cell(header ? "th" : "td");
        html += QStringLiteral("<tr>");
        for (const std::string& text : rows[r])
            html += QStringLiteral("<%1>%2</%1>")
                        .arg(cell, QString::fromStdString(text).toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

} // namespace

void Form1::copyData()
{
    auto word = [](const QString& text) { return text.toStdString(); };
    const TableWords words{{word(tr("t [s]")), word(tr("counts")), word(tr("interval length [s]")),
                               word(tr("interval middle [s]")), word(tr("count rate [counts/s]")),
                               word(tr("rate error [counts/s]"))},
        word(tr("isotope")),
        {word(tr("half-life [s]")), word(tr("uncertainty [s]")), word(tr("A [counts/s]")),
            word(tr("B [1/s]"))}};
    // The desktop's decimal sign, unlike the window's own point: a
    // spreadsheet under a comma locale reads 149.5 as text or a date. The
    // digits are rounded as the window rounds them, so the half-life reads as
    // Label5 shows it, with no grouping (a grouped 10.000 would read as ten).
    const std::string decimalSign = QLocale::system().decimalPoint().toStdString();
    const NumberWriter write = [&decimalSign](double value, int decimals) {
        std::string text
            = FormatNumber(value, decimals > 0 ? "0." + std::string(decimals, '0') : "0");
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, decimalSign);
        return text;
    };
    const std::string_view isotope
        = m_runIsotope ? IsotopeTable[*m_runIsotope].listText : std::string_view();
    const std::vector<TableRow> rows = measurementTable(
        closedIntervals(State, State.IntervalCount), isotope, m_shownFit, words, write);
    auto* data = new QMimeData;
    data->setText(tabSeparated(rows));
    data->setHtml(htmlTable(rows));
    QGuiApplication::clipboard()->setMimeData(data);
}

void Form1::copyGraph()
{
    // Grabbed as the screen shows it, at its device pixels, with the labels
    // on the graph and the surface's border.
    QImage picture = Picture1->grab().toImage();
    picture.setDevicePixelRatio(1);
    auto* data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}
