#include "app/window/spoken_texts.h"

#include <QLabel>

QString SpokenTexts::isotopeChosen(const QString& isotope)
{
    //: Said when an isotope is chosen from the list; %1 is its name as listed.
    return tr("%1 chosen").arg(isotope);
}

QString SpokenTexts::runStarted()
{
    return tr("run started");
}

QString SpokenTexts::intervalClosed(const QString& seconds, const QString& counts)
{
    //: %1 is the closing time in whole seconds, %2 the interval's counts.
    return tr("interval closed at %1 s: %2 counts").arg(seconds, counts);
}

QString SpokenTexts::runFinished(int intervals)
{
    return tr("run finished: %n intervals", nullptr, intervals);
}

QString SpokenTexts::runStoppedByItself(int intervals)
{
    return tr("run stopped by itself: almost every nucleus has decayed; %n intervals", nullptr,
        intervals);
}

QString SpokenTexts::result(const QString& shownResult)
{
    //: %1 is the half-life and its uncertainty in words, e.g. "149.5 plus or minus 4.0".
    return tr("half-life %1 seconds").arg(inWords(shownResult));
}

QString SpokenTexts::resultTitle()
{
    //: The result frame's title "t 1/2   [s]" as a screen reader says it.
    return tr("half-life in seconds");
}

QString SpokenTexts::reportLine(const QString& seconds, const QString& counts)
{
    return tr("%1 s, %2 counts").arg(seconds, counts);
}

QString SpokenTexts::counter(const QString& shownSeconds, const QString& shownCounts)
{
    if (shownCounts.isEmpty())
        return tr("the counter has not started");
    // The seconds display holds its unit already, two spaces after the number.
    return tr("%1, %2 counts").arg(shownSeconds.simplified(), shownCounts);
}

QString SpokenTexts::soundOn()
{
    return tr("sound on");
}

QString SpokenTexts::soundOff()
{
    return tr("sound off");
}

QString SpokenTexts::inWords(const QString& shownResult)
{
    //: The spoken form of the "+-" between the half-life and its uncertainty;
    //: keep the spaces at both ends.
    return QString(shownResult).replace(QStringLiteral(" +- "), tr(" plus or minus "));
}

void showHalfLife(QLabel& label, const QString& shownResult)
{
    label.setText(shownResult);
    const QString title = SpokenTexts::resultTitle();
    label.setAccessibleName(shownResult.isEmpty()
            ? title
            : QStringLiteral("%1: %2").arg(title, SpokenTexts::inWords(shownResult)));
}
