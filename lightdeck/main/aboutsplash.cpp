#include "aboutsplash.h"

#include "mainformmodel.h"
#include "paths.h"
#include "programfolder.h"
#include "taboutbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWindow>

TAboutBox* makeAboutBox(QWidget* owner, const MainFormModel& model)
{
    const std::string picture = paths::join(platform::programFolder(), "Logos/LightdeckSplash.jpg");
    const bool hasPicture = paths::isExistingFile(picture);
    // The box reads nothing of the configuration: no other about text, and every click pages on.
    auto* box = new TAboutBox(owner, hasPicture ? QString::fromStdString(paths::nativePath(picture).string()) : QString(),
                              [] { return std::string(); });
    if (!hasPicture) {
        box->Splash->setPixmap(drawnSplash());
        box->Splash->resize(box->Splash->pixmap().size());
    }
    box->PBevel->hide();
    box->Bar->hide();
    box->showVersion(model.fileDescription, model.fileVersion);
    box->showCopyright(model.legalCopyright);
    return box;
}

QPixmap drawnSplash()
{
    QPixmap picture(300, 320);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 300, 230);
    sky.setColorAt(0, QColor(24, 92, 104));
    sky.setColorAt(1, QColor(236, 184, 56));
    painter.fillRect(QRect(0, 0, 300, 230), sky);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold));
    painter.drawText(QRect(0, 80, 300, 50), Qt::AlignCenter, QStringLiteral("Lightdeck"));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    painter.drawText(QRect(0, 130, 300, 30), Qt::AlignCenter, QStringLiteral("Orvandel Suite"));
    return picture;
}

void showSplash(QWidget& splash)
{
    splash.show();
    QElapsedTimer waited;
    waited.start();
    // The window is shown once the window system (and its window manager) has mapped it.
    QTimer wakeUp;
    wakeUp.start(20);
    while (splash.windowHandle() && !splash.windowHandle()->isExposed() && waited.elapsed() < splashWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash.repaint();
    QGuiApplication::sync();
}
