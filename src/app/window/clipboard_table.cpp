/*
 * Turns the window's data into clipboard contents: table rows become both tab-separated text and
 * an HTML table, numbers become text with the desktop's decimal sign, and a widget becomes a
 * picture. tableMimeData builds both formats from the same rows with the two helpers. It and
 * pictureMimeData return a new QMimeData with no parent, which the caller owns.
 */
#include "app/window/clipboard_table.h"

#include "app/runtime/number_text.h"

#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace {

QString tabSeparated(const std::vector<TableRow>& rows)
{
    QString text;
    for (const TableRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << QString::fromStdString(cell);
        // Each row, the last included, ends in a newline, so an empty row becomes a blank line.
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
        // Row 0 and any row after an empty one are headers; for rows {t, counts}, {60, 2319}, {},
        // {fit}, rows 0 and 3 use th and the empty row is a bare tr.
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

QMimeData* tableMimeData(const std::vector<TableRow>& rows)
{
    auto* data = new QMimeData;
    data->setText(tabSeparated(rows));
    data->setHtml(htmlTable(rows));
    return data;
}

NumberWriter desktopNumberWriter()
{
    // The desktop's decimal sign, unlike the window's own point: a
    // spreadsheet under a comma locale reads 149.5 as text or a date.
    const std::string decimalSign = QLocale::system().decimalPoint().toStdString();
    // The decimal sign is read once, when the writer is made, and is captured by value.
    return [decimalSign](double value, int decimals) {
        std::string text
            = FormatNumber(value, decimals > 0 ? "0." + std::string(decimals, '0') : "0");
        // Only the first point is replaced, so under a comma locale "149.5" becomes "149,5".
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, decimalSign);
        return text;
    };
}

QMimeData* pictureMimeData(QWidget* widget)
{
    QImage picture = widget->grab().toImage();
    // A ratio of 1 makes the image's logical size its pixel size.
    picture.setDevicePixelRatio(1);
    auto* data = new QMimeData;
    data->setImageData(picture);
    return data;
}
