// The window on the observed desktop services, shown, with Ba137 chosen
// (about two decays a tick): where a student stands before pressing START.
#pragma once

#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/observed_services.h"

#include <QCoreApplication>

struct Ba137Window {
    ObservedServices services;
    Form1 window{services};

    Ba137Window()
    {
        window.show();
        QCoreApplication::processEvents();
        window.Combo1->setCurrentIndex(0);
        window.Combo1_Click();
    }
};
