// printf for the test, measurement and picture programs, whose figures are
// read back by tests and scripts: they carry a decimal point whatever locale
// the application object has set from the desktop, since QString's own
// formatting follows no locale and the C library's does.
#pragma once

#include <QString>

#include <cstdio>

template <typename... Values>
void printWithPoint(std::FILE* stream, const char* format, Values... values)
{
    std::fputs(QString::asprintf(format, values...).toLocal8Bit().constData(), stream);
}

template <typename... Values> void printWithPoint(const char* format, Values... values)
{
    printWithPoint(stdout, format, values...);
}
