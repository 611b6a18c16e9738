// What a table or a picture becomes on the clipboard, shared by the window's
// copies and the class view's.
#pragma once

#include "experiment/measurement_table.h"

#include <QMimeData>

class QWidget;

// The rows as tab-separated text for a spreadsheet and as an HTML table for a
// document; a row after an empty one is a header row.
QMimeData* tableMimeData(const std::vector<TableRow>& rows);

// Numbers rounded as the window rounds them, with the desktop's decimal sign
// and no grouping (a grouped 10.000 would read as ten).
NumberWriter desktopNumberWriter();

// The widget as the screen shows it, at its device pixels.
QMimeData* pictureMimeData(QWidget* widget);
