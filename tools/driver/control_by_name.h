// The window's controls by the names the layout gives them, for tables of
// cases that name a control per row.
#pragma once

#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/window/panel.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QString>

// The control named `name`; of the arrays Label6 and Label7 the first; none
// for a name the window does not have.
inline QWidget* controlByName(const Form1& form, const QString& name)
{
    const QHash<QString, QWidget*> controls{{"Frame1", form.Frame1}, {"Combo1", form.Combo1},
        {"Frame2", form.Frame2}, {"Label2", form.Label2}, {"Label4", form.Label4},
        {"Command1", form.Command1}, {"Command2", form.Command2}, {"Command3", form.Command3},
        {"Command5", form.Command5}, {"Frame3", form.Frame3}, {"Label5", form.Label5},
        {"Command4", form.Command4}, {"Frame4", form.Frame4}, {"Label1", form.Label1},
        {"Combo2", form.Combo2}, {"Picture1", form.Picture1}, {"Label10", form.Label10},
        {"Label8", form.Label8}, {"Label3", form.Label3}, {"Label6", form.Label6[0]},
        {"Label7", form.Label7[0]}, {"Label9", form.Label9}};
    return controls.value(name);
}
