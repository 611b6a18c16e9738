#include "app/desktop/spoken_announcements.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt before 6.8 has no announcement, and its bridge hands a changed name or
// description to the screen reader without the words. A screen reader speaks
// a notification, words and all, as it appears; so the window keeps one of no
// size, named with the message and shown anew for each.
QWidget& notificationOf(QWidget& window)
{
    auto* note = window.findChild<SpokenNotification*>(QString(), Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new SpokenNotification(&window);
        note->setFixedSize(0, 0);
        note->setFocusPolicy(Qt::NoFocus);
    }
    return *note;
}
#endif

} // namespace

void announce(const QString& message)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(focus, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    QWidget& note = notificationOf(*focus->window());
    note.hide();
    note.setAccessibleName(message);
    note.show();
#endif
}
