#include "app/accessible_descriptions.h"

#include "app/choice_combo_box.h"
#include "app/form1.h"
#include "graph/graph_description.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace {

// The graph is a picture of data, not a border around other controls as a
// plain frame would be announced.
QAccessibleInterface* chartInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("PlotSurface") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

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
    // Installing the same factory again is a no-op, so every window may ask.
    QAccessible::installFactory(chartInterface);

    // Labels and combo boxes keep their shown text as their name; the
    // description says what that text is.
    describeCombo(form.Combo1, QStringLiteral("isotope of the sample"));
    describeCombo(form.Combo2,
        QStringLiteral("report: the closing time in seconds and the counts of each "
                       "counting interval"));
    form.Label1->setAccessibleDescription(
        QStringLiteral("column header of the report: time in seconds and counts"));
    form.Label2->setAccessibleDescription(QStringLiteral("elapsed time in whole seconds"));
    form.Label4->setAccessibleDescription(QStringLiteral("counts in the open counting interval"));
    form.Label5->setAccessibleDescription(
        QStringLiteral("half-life in seconds, plus or minus its uncertainty"));
    form.Label9->setAccessibleDescription(QStringLiteral("title of the program"));
    form.Label3->setAccessibleDescription(QStringLiteral("title of the rate axis"));
    form.Label8->setAccessibleDescription(QStringLiteral("title of the time axis"));
    for (GraphLabel* label : form.Label6)
        label->setAccessibleDescription(QStringLiteral("value on the time axis, in seconds"));
    for (GraphLabel* label : form.Label7)
        label->setAccessibleDescription(QStringLiteral("value on the rate axis, in counts/s"));
    form.Label10->setAccessibleDescription(
        QStringLiteral("readout under the mouse: the fitted curve's equation or the value "
                       "read off an axis"));

    form.Picture1->setAccessibleName(QStringLiteral("decay graph"));
    describeGraph(form);
}

void describeGraph(Form1& form)
{
    form.Picture1->setAccessibleDescription(
        QString::fromStdString(graphDescription(form.State, form.Label5->text().toStdString())));
}
