#include "app/window/accessible_descriptions.h"

#include "analysis/decay_fit_arithmetic.h"
#include "app/window/accessible_interfaces.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/window/spoken_texts.h"
#include "graph/graph_description.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// The words a screen reader says follow the desktop's language as the captions
// do, each found in the catalogue under this one context.
class AccessibleDescriptions {
    Q_DECLARE_TR_FUNCTIONS(AccessibleDescriptions)
};

namespace {

// The edit field of a combo box is a child a screen reader may land on, so it
// says the same as its box.
void describeCombo(ChoiceComboBox* box, const QString& description)
{
    box->setAccessibleDescription(description);
    box->lineEdit()->setAccessibleDescription(description);
}

} // namespace

void describeControls(Form1& form)
{
    installAccessibleInterfaces();

    // Labels and combo boxes keep their shown text as their name; the
    // description says what that text is.
    describeCombo(form.Combo1, AccessibleDescriptions::tr("isotope of the sample"));
    // The report is named by its frame and tied to its column header.
    form.Combo2->setAccessibleName(form.Frame4->title().trimmed());
    form.Label1->setBuddy(form.Combo2);
    form.Label1->setAccessibleName(AccessibleDescriptions::tr("time in seconds, counts"));
    showHalfLife(*form.Label5, QString());
    describeCombo(form.Combo2,
        AccessibleDescriptions::tr("report: the closing time in seconds and the counts of each "
                                   "counting interval"));
    form.Label1->setAccessibleDescription(
        AccessibleDescriptions::tr("column header of the report: time in seconds and counts"));
    form.Label2->setAccessibleDescription(
        AccessibleDescriptions::tr("elapsed time in whole seconds"));
    form.Label4->setAccessibleDescription(
        AccessibleDescriptions::tr("counts in the open counting interval"));
    form.Label5->setAccessibleDescription(
        AccessibleDescriptions::tr("half-life in seconds, plus or minus its uncertainty"));
    form.Label9->setAccessibleDescription(AccessibleDescriptions::tr("title of the program"));
    form.Label3->setAccessibleDescription(AccessibleDescriptions::tr("title of the rate axis"));
    form.Label8->setAccessibleDescription(AccessibleDescriptions::tr("title of the time axis"));
    for (GraphLabel* label : form.Label6)
        label->setAccessibleDescription(
            AccessibleDescriptions::tr("value on the time axis, in seconds"));
    for (GraphLabel* label : form.Label7)
        label->setAccessibleDescription(
            AccessibleDescriptions::tr("value on the rate axis, in counts/s"));
    form.Label10->setAccessibleDescription(AccessibleDescriptions::tr(
        "readout under the mouse: the fitted curve's equation or the value "
        "read off an axis"));

    // The caption stays empty, as the window shows none; the screen reader
    // names the window all the same.
    form.setAccessibleName(QStringLiteral("KORVELIX"));
    // The frames' titles without the spaces that place them on the screen,
    // and the result's in words, where its symbols would be read one by one.
    form.Frame2->setAccessibleName(form.Frame2->title().trimmed());
    form.Frame3->setAccessibleName(SpokenTexts::resultTitle());
    form.Frame4->setAccessibleName(form.Frame4->title().trimmed());
    form.Picture1->setAccessibleName(AccessibleDescriptions::tr("decay graph"));
    describeGraph(form);
}

void describeGraph(Form1& form)
{
    GraphPhrases phrases;
    phrases.noPoints = AccessibleDescriptions::tr("no points yet").toStdString();
    phrases.onePoint = AccessibleDescriptions::tr(
        "1 point of count rate against time, the latest %1 counts/s at %2 s")
                           .toStdString();
    // The count picks the plural form where a language has several; %n is
    // in place already when the phrase reaches the sentence.
    phrases.points = AccessibleDescriptions::tr(
        "%n points of count rate against time, the latest %1 counts/s at %2 s", nullptr,
        form.State.IntervalCount)
                         .toStdString();
    //: %1 and %2 are the fitted curve's numbers as the graph's readout shows
    //: them, %3 the half-life with its uncertainty in words.
    phrases.fit = AccessibleDescriptions::tr("; fitted curve: rate equals %1 times e to the power "
                                             "of %2 times t; half-life %3 seconds")
                      .toStdString();
    const std::optional<FitResult>& fit = form.shownFit();
    const std::string shownResult = fit ? halfLifeText(fit->halfLife, fit->uncertainty) : "";
    const std::string halfLifeWords
        = SpokenTexts::inWords(QString::fromStdString(shownResult)).toStdString();
    form.Picture1->setAccessibleDescription(QString::fromStdString(graphDescription(
        closedIntervals(form.State, form.State.IntervalCount), fit, halfLifeWords, phrases)));
}
