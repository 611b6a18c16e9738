// A fresh main window on scripted run-time services, shown offscreen.
#pragma once

#include "app/caption_button.h"
#include "app/choice_combo_box.h"
#include "app/form1.h"
#include "scripted_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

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
