// printf for the test, measurement and picture programs, whose figures are
// read back by tests and scripts: they carry a decimal point whatever locale
// the application object has set from the desktop, since QString's own
// formatting follows no locale and the C library's does.
#pragma once

#include <QString>

#include <cstdio>

// With no values the text is printed as it stands: a format that is not a
// literal and has no arguments is what Debian's -Werror=format-security
// refuses, whether or not it holds a conversion.
template <typename... Values>
void printWithPoint(std::FILE* stream, const char* format, Values... values)
{
    if constexpr (sizeof...(Values) == 0)
        std::fputs(format, stream);
    else
        std::fputs(QString::asprintf(format, values...).toLocal8Bit().constData(), stream);
}

template <typename... Values> void printWithPoint(const char* format, Values... values)
{
    printWithPoint(stdout, format, values...);
}
