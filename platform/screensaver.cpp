/*
 * Passes each request to an installed replacement or else to the session bus service, whose cookie
 * is kept between calls because a release must name the hold it ends.
 */
#include "screensaver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

#include <cstdint>
#include <optional>

namespace platform {
namespace {

std::function<void(bool)> replacementHolder;
// The service's cookie of the hold in force.
std::optional<std::uint32_t> heldCookie;

QDBusInterface screenSaverService()
{
    return QDBusInterface(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                          QStringLiteral("org.freedesktop.ScreenSaver"), QDBusConnection::sessionBus());
}

void holdThroughService(bool held)
{
    // Holding twice or releasing with nothing held ends here, so the release below has a cookie to
    // send.
    if (held == heldCookie.has_value() || !QDBusConnection::sessionBus().isConnected())
        return;
    QDBusInterface service = screenSaverService();
    if (!service.isValid())
        return;
    if (held) {
        const QDBusReply<std::uint32_t> cookie = service.call(
            QStringLiteral("Inhibit"), QCoreApplication::applicationName(), QStringLiteral("A test is being taken"));
        // A refused hold leaves no cookie, so the next request to hold asks again.
        if (cookie.isValid())
            heldCookie = cookie.value();
    } else {
        service.call(QStringLiteral("UnInhibit"), *heldCookie);
        heldCookie.reset();
    }
}

} // namespace

void holdScreenSaver(bool held)
{
    // A replacement gets repeated calls too; they are filtered only on the way to the service.
    if (replacementHolder)
        replacementHolder(held);
    else
        holdThroughService(held);
}

void setScreenSaverHolder(std::function<void(bool)> replacement)
{
    replacementHolder = std::move(replacement);
}

} // namespace platform
