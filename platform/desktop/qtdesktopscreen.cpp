#include "qtdesktop.h"
#include "qimageconversion.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace platform {
namespace {

class QtDesktopScreen final : public DesktopScreen {
public:
    ScreenRect bounds() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect all = screen ? screen->virtualGeometry() : QRect();
        return {all.x(), all.y(), all.width(), all.height()};
    }

    picture::Image grab(const ScreenRect& area) override
    {
        // The screen the area starts on; a grab of window 0 is in that screen's coordinates.
        QScreen* screen = QGuiApplication::screenAt(QPoint(area.left, area.top));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        const QPoint origin = screen->geometry().topLeft();
        const QImage copy = screen->grabWindow(0, area.left - origin.x(), area.top - origin.y(), area.width, area.height)
                                .toImage();
        if (copy.isNull())
            return {};
        return picture::fromQImage(copy.width() == area.width && copy.height() == area.height
                                       ? copy
                                       : copy.scaled(area.width, area.height));
    }

    ScreenPoint cursorPosition() const override
    {
        const QPoint at = QCursor::pos();
        return {at.x(), at.y()};
    }
};

} // namespace

std::unique_ptr<DesktopScreen> qtDesktopScreen()
{
    return std::make_unique<QtDesktopScreen>();
}

} // namespace platform
