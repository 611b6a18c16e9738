// A fresh main window on scripted run-time services, shown offscreen.
#pragma once

#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/closed_intervals.h"
#include "driver/scripted_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <memory>

// START on the window with its isotope chosen; the first `decays` draws decay,
// none after. EMPTY COUNTER is pressed once the seconds display shows
// `requestAt` (empty: at the first pump, for the display is cleared before
// START), and FINISH once `closes` intervals are closed.
inline void runWithCloses(
    Form1& form, ScriptedServices& services, int decays, const QString& requestAt, int closes = 1)
{
    services.nextRandom = [n = 0, decays]() mutable { return n++ < decays ? 0.0f : 0.5f; };
    bool requested = false;
    services.onPump = [&](long) {
        if (!requested && form.Label2->text() == requestAt) {
            requested = true;
            QTest::mouseClick(form.Command2, Qt::LeftButton);
        }
        if (form.State.IntervalCount >= closes && form.State.FinishRequested != True)
            form.Command3_Click();
    };
    form.Label2->setText(QString());
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    services.onPump = nullptr;
}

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

    // A run of the isotope whose first interval closes with `decays` counts:
    // EMPTY COUNTER is pressed at once, which closes the interval at the
    // first whole second and frames the graph, or once the seconds display
    // shows `requestAt`; FINISH right after the close.
    void runToFirstClose(int isotope, int decays, const QString& requestAt = QString())
    {
        chooseIsotopeByKeys(isotope);
        runWithCloses(*form, services, decays, requestAt);
    }

    // The falling run's eight closed intervals in place of the run's, then
    // FIT: a fit of FitA 45.27 and FitB -0.00452 that arms the readout.
    void fitFallingRun()
    {
        putStoppedRun(form->State, fallingRun(), 0);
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
