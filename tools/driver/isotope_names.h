// The isotope list's texts, from the one table that holds them, for the tests
// that go through every isotope.
#pragma once

#include "app/runtime/isotope_table.h"

#include <QStringList>

inline QStringList isotopeNames()
{
    QStringList names;
    for (const Isotope& isotope : IsotopeTable)
        names << QString::fromUtf8(isotope.listText);
    return names;
}
