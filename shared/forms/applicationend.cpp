/*
 * Keeps one process-wide flag, which stays set until reset.
 */
#include "applicationend.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace applicationend {
namespace {

bool endRequested = false;

} // namespace

void request()
{
    endRequested = true;
    // Queued, so quit waits for the event loop; without an application only the flag is set.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool requested()
{
    return endRequested;
}

void reset()
{
    endRequested = false;
}

} // namespace applicationend
