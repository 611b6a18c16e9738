// A fresh main window on scripted run-time services, shown offscreen.
#pragma once

#include "app/caption_button.h"
#include "app/choice_combo_box.h"
#include "app/form1.h"
#include "scripted_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <memory>

struct FormFixture {
    ScriptedServices services;
    std::unique_ptr<Form1> form;

    void open(ScreenSize screen = {1024, 768})
    {
        services.screen = screen;
        form = std::make_unique<Form1>(services);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Closes the window and forgets the script and what it recorded.
    void close()
    {
        form.reset();
        services = ScriptedServices();
    }

    // A choice in the isotope list with the arrow keys; the item that is
    // already chosen can only be chosen again from the drop-down list.
    void chooseIsotopeByKeys(int index)
    {
        if (form->Combo1->ListIndex() == index) {
            chooseIsotopeByMouse(index);
            return;
        }
        form->Combo1->setFocus();
        for (int at = form->Combo1->ListIndex(); at < index; ++at)
            QTest::keyClick(form->Combo1, Qt::Key_Down);
        for (int at = form->Combo1->ListIndex(); at > index; --at)
            QTest::keyClick(form->Combo1, Qt::Key_Up);
    }

    // A choice in the isotope list with the mouse, in its drop-down list.
    void chooseIsotopeByMouse(int index)
    {
        ChoiceComboBox* box = form->Combo1;
        box->showPopup();
        QAbstractItemView* view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->window()->isVisible());
    }

    // A run of the isotope whose first interval closes at the first whole
    // second with `counts` counts, which frames the graph; FINISH right after.
    void runToFirstClose(int isotope, int counts)
    {
        chooseIsotopeByKeys(isotope);
        services.nextRandom = [n = 0, counts]() mutable { return n++ < counts ? 0.0f : 0.5f; };
        services.onPump = [this](long) {
            if (form->State.IntervalCount == 0)
                form->State.EmptyRequested = True; // as EMPTY COUNTER sets it
            else if (form->State.FinishRequested != True)
                form->Command3_Click();
        };
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        services.onPump = nullptr;
    }

    // Eight closed intervals in place of the run's, falling as
    // 45·exp(-0.00453 t) every 50 s with counts to match, then FIT: a fit of
    // FitA 45.27 and FitB -0.00452 that arms the readout.
    void fitFallingRun()
    {
        RunState& state = form->State;
        state.IntervalCount = 8;
        for (int i = 0; i < 8; ++i) {
            state.MidTime[i] = 25.0f + 50.0f * i;
            state.Rate[i] = float(45.0 * std::exp(-0.00453 * state.MidTime[i]));
            state.Counts[i] = std::int16_t(std::lround(state.Rate[i] * 50));
        }
        QTest::mouseClick(form->Command5, Qt::LeftButton);
    }

    // The enabled state of START, EMPTY COUNTER, FINISH and FIT, as "1001".
    QString buttons() const
    {
        QString state;
        for (QPushButton* button :
            {static_cast<QPushButton*>(form->Command1), static_cast<QPushButton*>(form->Command2),
                static_cast<QPushButton*>(form->Command3),
                static_cast<QPushButton*>(form->Command5)})
            state += button->isEnabled() ? '1' : '0';
        return state;
    }
};
