// The window's own keys and its menu. Each key is named once, in WindowKeys;
// the filter answers the keys there before whichever control has the focus,
// and the menu shows beside each entry the key of the same action.
//
// A new entry is a WindowAction, its key's row in WindowKeys, its row in
// MenuEntries, and its case in Form1::doWindowAction.
#include "app/window/form1.h"

#include "app/runtime/runtime_services.h"
#include "app/window/spoken_texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

struct KeyBinding {
    QKeyCombination key;
    WindowAction action;
};

// An action with two keys is shown in the menu with the first.
constexpr KeyBinding WindowKeys[] = {
    {Qt::CTRL | Qt::Key_C, WindowAction::CopyData},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, WindowAction::CopyGraph},
    {QKeyCombination(Qt::Key_Menu), WindowAction::OpenMenu},
    // Qt on Linux takes Shift+F10 for no context-menu key; it is one here.
    {Qt::SHIFT | Qt::Key_F10, WindowAction::OpenMenu},
    {Qt::CTRL | Qt::Key_M, WindowAction::SwitchSound},
    {Qt::CTRL | Qt::Key_Return, WindowAction::SendToClass},
    // The keypad's Enter, which Qt tells apart from Return.
    {Qt::CTRL | Qt::Key_Enter, WindowAction::SendToClass},
    // A key that types nothing, since the lists' edit fields take typing, and
    // that the desktop's screen reader leaves to the program.
    {QKeyCombination(Qt::Key_F2), WindowAction::SayCounter},
};

struct MenuEntry {
    const char* text;
    WindowAction action;
    // A line above the entry parts it from the entries of another kind.
    bool startsGroup = false;
};

// The menu's entries, in the order it shows them. It opens on its first.
constexpr MenuEntry MenuEntries[] = {
    {QT_TRANSLATE_NOOP("Form1", "Copy data"), WindowAction::CopyData},
    {QT_TRANSLATE_NOOP("Form1", "Copy graph as picture"), WindowAction::CopyGraph},
    {QT_TRANSLATE_NOOP("Form1", "Sound"), WindowAction::SwitchSound, true},
    {QT_TRANSLATE_NOOP("Form1", "Send to class"), WindowAction::SendToClass, true},
    {QT_TRANSLATE_NOOP("Form1", "Open class results"), WindowAction::OpenClassResults},
};

std::optional<WindowAction> windowActionOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(key.key()));
    for (const KeyBinding& binding : WindowKeys)
        if (binding.key == pressed)
            return binding.action;
    return std::nullopt;
}

QKeySequence keyOf(WindowAction action)
{
    for (const KeyBinding& binding : WindowKeys)
        if (binding.action == action)
            return QKeySequence(binding.key);
    return QKeySequence();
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
    // brings one too, where the button is the readout's: the keys open the
    // menu, once a press, and no context-menu event opens anything.
    if (event->type() == QEvent::ContextMenu) {
        event->accept();
        return true;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::optional<WindowAction> action = windowActionOf(key);
    if (!action)
        return QWidget::eventFilter(watched, event);
    event->accept();
    if (!key.isAutoRepeat())
        doWindowAction(*action);
    return true;
}

void Form1::doWindowAction(WindowAction action)
{
    switch (action) {
    case WindowAction::CopyData:
        copyData();
        break;
    case WindowAction::CopyGraph:
        copyGraph();
        break;
    case WindowAction::SendToClass:
        sendToClass();
        break;
    case WindowAction::OpenClassResults:
        openClassResults();
        break;
    case WindowAction::OpenMenu:
        openWindowMenu();
        break;
    case WindowAction::SwitchSound:
        switchSound();
        break;
    case WindowAction::SayCounter:
        // The counter changes many times a second and is never said by
        // itself; this says it once, as it stands.
        say(SpokenTexts::counter(Label2->text(), Label4->text()));
        break;
    }
}

void Form1::buildWindowMenu()
{
    m_windowMenu = new QMenu(this);
    for (const MenuEntry& entry : MenuEntries) {
        if (entry.startsGroup)
            m_windowMenu->addSeparator();
        QAction* item = m_windowMenu->addAction(tr(entry.text));
        const WindowAction action = entry.action;
        connect(item, &QAction::triggered, this, [this, action] { doWindowAction(action); });
        // The keys are the window's own, seen by its filter; the menu only
        // shows them, and answers them while it is open.
        item->setShortcut(keyOf(action));
        item->setShortcutContext(Qt::WidgetShortcut);
        item->setShortcutVisibleInContextMenu(true);
        if (action == WindowAction::SwitchSound)
            m_soundEntry = item;
    }
}

void Form1::openClassResults()
{
    if (!m_services.StartClassView())
        m_services.ShowMessage(
            tr("The class results could not be opened.").toStdString(), MessageStyle::OkOnly);
}

void Form1::openWindowMenu()
{
    // Beside the control the key was pressed in, where the eye already is.
    QWidget* at = focusWidget() ? focusWidget() : this;
    m_windowMenu->popup(at->mapToGlobal(at->rect().center()));
    // Opened by a key, so its first entry is chosen at once, as a desktop's
    // menus do: Enter does what it says, and a screen reader says the entry.
    m_windowMenu->setActiveAction(m_windowMenu->actions().constFirst());
}
