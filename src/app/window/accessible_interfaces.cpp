#include "app/window/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace {

// A plain top-level widget reaches the screen reader as a nameless filler and
// a frame as a border, which AT-SPI calls a frame: a top-level window of its
// own. A screen reader follows the focus only inside the window it holds as
// active, so the panel that holds every control must be a pane inside the
// one window, and that window must be a window.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("Panel"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // The graph is a picture of data, not a border around other controls.
    if (className == QLatin1String("PlotSurface"))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    if (className == QLatin1String("SpokenNotification"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Installing the same factory again is a no-op.
    QAccessible::installFactory(interfaceFor);
}

Q_COREAPP_STARTUP_FUNCTION(installAccessibleInterfaces)
