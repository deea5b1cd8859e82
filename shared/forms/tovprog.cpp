/*
 * Shows how far a long job has come, as a label and a bar that is a child widget resized in whole
 * pixels. initProgress sets the range and the pixels per count without drawing. The other progress
 * methods store a position, rewrite the label as needed and end in drawProgressBar, which does
 * nothing while the window is hidden. A job therefore sets the range first and then calls
 * showProgress, the one method here that makes the window visible.
 */
#include "tovprog.h"

#include "codepage.h"
#include "formpictures.h"
#include "qtcolour.h"
#include "showontop.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

constexpr QSize progressClientSize(345, 62);
// Width of the bar at the maximum: the 330 pixels of the bevel less one on either side.
constexpr int fullBar = 328;

// The bar darkens what lies beneath it: its colour is combined with the background by AND.
class MaskBar final : public QWidget {
public:
    explicit MaskBar(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.fillRect(rect(), toQColor(11780033));
    }
};

} // namespace

TovProg::TovProg(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("ovProg");
    setFixedSize(progressClientSize);
    QFont font("Verdana");
    font.setPixelSize(12);
    setFont(font);

    ProgressLabel = new QLabel("Progress", this);
    ProgressLabel->setObjectName("ProgressLabel");
    ProgressLabel->setGeometry(8, 7, 330, 18);
    ProgressLabel->setTextFormat(Qt::PlainText);

    Background = new QLabel(this);
    Background->setObjectName("Background");
    Background->setGeometry(QRect(QPoint(0, 0), progressClientSize));
    Background->setPixmap(progressWindowPicture(progressClientSize, QRect(8, 30, 330, 25)));
    // Siblings stack in the order of their creation, so without this the picture would cover the
    // label made before it.
    Background->lower();

    PBevel = new QFrame(this);
    PBevel->setObjectName("PBevel");
    PBevel->setGeometry(8, 30, 330, 25);
    PBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Bar = new MaskBar(this);
    Bar->setObjectName("Bar");
    Bar->setGeometry(9, 31, fullBar, 23);
}

void TovProg::initProgress(std::int32_t newPosition, std::int32_t newMaximum)
{
    maximum = newMaximum < 1 ? 1 : newMaximum;
    position = newPosition;
    // A maximum of 656 gives 0.5 pixels per count, so position 101 comes to 50.5 and is drawn as
    // 50.
    scale = static_cast<double>(fullBar) / maximum;
}

void TovProg::showProgress(std::int32_t newPosition, const std::string& caption, const std::string& label)
{
    if (!caption.empty())
        captionText = caption;
    setWindowTitle(codepage::toQString(captionText));
    if (!label.empty()) {
        labelText = label;
        showLabel(labelText);
    }
    if (newPosition >= 0)
        position = newPosition;
    // The window has to be visible before drawProgressBar is called. The immediate repaint fills
    // it without waiting for the event loop, which a long job may not reach for some time.
    if (!isVisible()) {
        centreOnOwner();
        showOnTop(*this);
        repaint();
    }
    drawProgressBar();
}

void TovProg::stepProgress()
{
    ++position;
    // Puts the plain text back after setProgressCount, whose count goes to the label but not into
    // labelText.
    showLabel(labelText);
    drawProgressBar();
}

void TovProg::setProgressCount(std::int32_t newPosition)
{
    position = newPosition;
    showLabel(labelText + ": " + std::to_string(position) + " - " + std::to_string(maximum));
    drawProgressBar();
}

void TovProg::setProgressPosition(std::int32_t newPosition)
{
    position = newPosition;
    showLabel(labelText);
    drawProgressBar();
}

void TovProg::drawProgressBar()
{
    if (!isVisible())
        return;
    const double exact = std::trunc(position * scale);
    // Limited while still a double, so a position far past the maximum cannot overflow the cast; a
    // negative one gives an empty bar.
    const int width = exact < 1 ? 0 : exact > fullBar ? fullBar : static_cast<int>(exact);
    // Steps smaller than a pixel cost no repaint.
    if (width == Bar->width())
        return;
    Bar->resize(width, Bar->height());
    // Covers the full width rather than the new one, so a bar that shrank leaves no remains.
    repaint(QRect(Bar->pos(), QSize(fullBar, Bar->height()))); // what lies beneath, then the bar
}

void TovProg::showLabel(const std::string& text)
{
    ProgressLabel->setText(codepage::toQString(text));
}

void TovProg::centreOnOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    else
        return;
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}
