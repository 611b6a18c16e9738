#include "app/desktop/repaints_in_requests.h"

#include <QByteArray>
#include <QtGlobal>

void sendRepaintsInTheirRequests()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
