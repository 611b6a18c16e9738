// The words a screen reader says of what happened and what came out, in the
// window's language. Numbers come in as the window shows them, with its point.
#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;

class SpokenTexts {
    Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

public:
    static QString isotopeChosen(const QString& isotope);
    static QString runStarted();
    static QString intervalClosed(const QString& seconds, const QString& counts);
    static QString runFinished(int intervals);
    // The run ended without FINISH: almost every nucleus has decayed.
    static QString runStoppedByItself(int intervals);
    // "half-life 149.5 plus or minus 4.0 seconds" from the shown "149.5 +- 4.0".
    static QString result(const QString& shownResult);
    // The result frame's title in words.
    static QString resultTitle();
    // A line of the report with its meaning: "60 s, 2319 counts".
    static QString reportLine(const QString& seconds, const QString& counts);
    // The counter on demand: the seconds display and the open interval's counts.
    static QString counter(const QString& shownSeconds, const QString& shownCounts);
    // The shown result with its sign in words: "149.5 plus or minus 4.0".
    static QString inWords(const QString& shownResult);
    // Ctrl+M: the counter's clicks switched on or off.
    static QString soundOn();
    static QString soundOff();
};

// Shows the half-life result, or clears it, and gives the label a name that
// carries its title, since the frame's title is read only on the way in.
void showHalfLife(QLabel& label, const QString& shownResult);
