#include "qtdesktop.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace platform {
namespace {

// Two one-pixel frames side by side make a ring two pixels wide.
constexpr int ringWidth = 2;

class FramesWindow final : public QWidget {
public:
    FramesWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               | Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("ScreenFrames"));
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

class QtScreenFrames final : public ScreenFrames {
public:
    ~QtScreenFrames() override { delete window; }

    void show(const ScreenRect& area) override
    {
        if (!window)
            window = new FramesWindow;
        const QRect outer(area.left - ringWidth, area.top - ringWidth, area.width + 2 * ringWidth,
                          area.height + 2 * ringWidth);
        window->setGeometry(outer);
        // Only the ring is the window: what lies inside it stays visible without a compositor.
        window->setMask(QRegion(0, 0, outer.width(), outer.height())
                            .subtracted(QRegion(ringWidth, ringWidth, area.width, area.height)));
        window->show();
        window->raise();
    }

    void hide() override
    {
        if (window)
            window->hide();
    }

private:
    FramesWindow* window = nullptr;
};

} // namespace

std::unique_ptr<ScreenFrames> qtScreenFrames()
{
    return std::make_unique<QtScreenFrames>();
}

} // namespace platform
