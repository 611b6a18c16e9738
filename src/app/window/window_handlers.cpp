// Start-up, the isotope choice and the buttons that only set a request flag
// or end the program.
#include "app/window/form1.h"

#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/runtime/isotope_table.h"
#include "app/window/panel.h"
#include "app/runtime/runtime_services.h"
#include "app/runtime/twips.h"
#include "app/window/spoken_texts.h"

#include <QLabel>

void Form1::Form_Load()
{
    State.EmptyRequested = False;
    const ScreenSize screen = m_services.screenPixels();
    setHeight(static_cast<float>(screen.heightPixels * TwipsPerPixel));
    setWidth(static_cast<float>(screen.widthPixels * TwipsPerPixel));
    // The outer size is read back from the window, although the panel sits in
    // its client area; the halving is done in 64 bits and may end in .5.
    Frame1->setLeft(static_cast<float>((static_cast<double>(Width()) - Frame1->Width()) / 2));
    Frame1->setTop(static_cast<float>((static_cast<double>(Height()) - Frame1->Height()) / 2));
    // Centred on the screen with its new size, so it covers the whole screen.
    move(screen.leftPixels + (screen.widthPixels - width()) / 2,
        screen.topPixels + (screen.heightPixels - height()) / 2);
    // Where the window system places windows itself (a Wayland compositor, an
    // X11 window manager) the move above is only a wish, and a normal window
    // lands below the desktop's panel; full screen is the one state they all
    // honour as covering the screen the window is on.
    setWindowState(Qt::WindowFullScreen);
}

void Form1::Combo1_Click()
{
    // The list index is read from the box for each row in turn; nothing here
    // pumps events, so every reading gives the same index, and an index that
    // matches no row (nothing chosen) leaves the fields as they are.
    for (int row = 0; row < static_cast<int>(IsotopeTable.size()); ++row) {
        if (Combo1->ListIndex() == row) {
            State.HalfLife = IsotopeTable[row].HalfLife;
            State.XMax = IsotopeTable[row].XMax;
            State.XStep = IsotopeTable[row].XStep;
            State.YStep = IsotopeTable[row].YStep;
            m_chosenIsotope = static_cast<std::size_t>(row);
            break;
        }
    }
    Command1->setEnabled(true);
    Command5->setEnabled(false);
    Combo2->Clear();
    showFit(std::nullopt);
    Command1->setFocus();
    // The focus has left the list for START, so the choice is said in words.
    if (m_chosenIsotope)
        say(SpokenTexts::isotopeChosen(QString::fromUtf8(IsotopeTable[*m_chosenIsotope].listText)));
}

void Form1::Command4_Click()
{
    m_services.EndProgram();
}

void Form1::closeEvent(QCloseEvent*)
{
    m_services.EndProgram();
}

void Form1::Command2_Click()
{
    m_services.PumpEvents();
    State.EmptyRequested = True;
    Command2->setFocus();
    Command3->setEnabled(true);
}

void Form1::Command3_Click()
{
    State.FinishRequested = True;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command5->setEnabled(true);
}
