// The window's own keys, seen before whichever control has the focus: the
// copies, the copy menu, the sound, and the counter said on demand.
#include "app/window/form1.h"

#include "app/window/spoken_texts.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

enum class WindowKey { None, CopyData, CopyGraph, CopyMenu, SwitchSound, SayCounter };

WindowKey windowKeyOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key.key() == Qt::Key_C && modifiers == Qt::ControlModifier)
        return WindowKey::CopyData;
    if (key.key() == Qt::Key_C && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return WindowKey::CopyGraph;
    // Qt on Linux takes Shift+F10 for no context-menu key; it is one here.
    if ((key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        return WindowKey::CopyMenu;
    if (key.key() == Qt::Key_M && modifiers == Qt::ControlModifier)
        return WindowKey::SwitchSound;
    // A key that types nothing, since the lists' edit fields take typing, and
    // that the desktop's screen reader leaves to the program.
    if (key.key() == Qt::Key_F2 && modifiers == Qt::NoModifier)
        return WindowKey::SayCounter;
    return WindowKey::None;
}

} // namespace

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    // Only this window's controls: the open menu, a list's drop-down and a
    // message box are windows of their own and keep their keys.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    // Qt 6.4 on X11 sends a context-menu event before the Menu key's press,
    // Qt 6.8 only after a press nobody took, and a right press on the graph
    // brings one too, where the button is the readout's: the keys below open
    // the menu, once a press, and no context-menu event opens anything.
    if (event->type() == QEvent::ContextMenu) {
        event->accept();
        return true;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const WindowKey windowKey = windowKeyOf(key);
    if (windowKey == WindowKey::None)
        return QWidget::eventFilter(watched, event);
    event->accept();
    if (key.isAutoRepeat())
        return true;
    switch (windowKey) {
    case WindowKey::CopyData:
        copyData();
        break;
    case WindowKey::CopyGraph:
        copyGraph();
        break;
    case WindowKey::CopyMenu:
        openCopyMenu();
        break;
    case WindowKey::SwitchSound:
        switchSound();
        break;
    case WindowKey::SayCounter:
        // The counter changes many times a second and is never said by
        // itself; this says it once, as it stands.
        say(SpokenTexts::counter(Label2->text(), Label4->text()));
        break;
    case WindowKey::None:
        break;
    }
    return true;
}
