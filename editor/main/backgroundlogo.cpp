// The logo in the bottom right corner of the empty area behind the page windows. Painting starts
// after the main window has painted once; a missing logo picture switches it off for the run.
#include "tmainform.h"

#include "paths.h"
#include "picturefile.h"
#include "taboutbox.h"

#include <QEvent>
#include <QPainter>

namespace {

// Repaints the background when the area behind the page windows changes size.
class BackgroundResizeWatch final : public QObject {
public:
    BackgroundResizeWatch(QWidget& area, TMainForm& form) : QObject(&area), form(form) { area.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            form.FormBackgroundResize();
        return false;
    }

private:
    TMainForm& form;
};

} // namespace

void TMainForm::watchBackground()
{
    new BackgroundResizeWatch(*resource.ClientArea->viewport(), *this);
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    FormPaint();
}

void TMainForm::FormPaint()
{
    if (paintState != 0)
        return;
    paintState = 2;
    FormBackgroundPaint();
}

void TMainForm::FormBackgroundResize()
{
    FormBackgroundPaint();
}

void TMainForm::FormBackgroundPaint()
{
    if (paintState < 2)
        return;
    if (!logoImage) {
        const QString file = TAboutBox::logoPicture("EditorBackground");
        QImage picture;
        if (file.isEmpty()
            || loadPictureFile(picture, paths::storedPath(file.toStdString())).status != PictureFileLoad::Status::Loaded) {
            paintState = 1;
            return;
        }
        logoImage = QPixmap::fromImage(picture);
    }
    const QSize area = resource.ClientArea->viewport()->size();
    if (area.isEmpty())
        return;
    QPixmap canvas(area);
    canvas.fill(resource.ClientArea->palette().color(QPalette::Dark));
    QPainter painter(&canvas);
    painter.drawPixmap(area.width() - (logoImage->width() + 10), area.height() - (logoImage->height() + 35), *logoImage);
    painter.end();
    resource.ClientArea->setBackground(canvas);
}
