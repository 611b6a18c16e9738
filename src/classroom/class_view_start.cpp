#include "classroom/class_view_start.h"

#include "classroom/class_listener.h"
#include "classroom/class_view.h"

#include <QApplication>
#include <QHostInfo>
#include <QRandomGenerator>

int runClassView(const ClassView::Announce& announce)
{
    const ClassCode code = classCodeFromNumber(QRandomGenerator::system()->generate());
    ClassView view(code, nullptr);
    view.setAnnounce(announce);
    ClassListener listener(
        code, [&view](const ClassResultMessage& result) { return view.addResult(result); });
    if (listener.listen())
        view.setAddress(QHostInfo::localHostName(), listener.port());
    else
        view.showNoFreePort();
    view.showMaximized();
    return QApplication::exec();
}
