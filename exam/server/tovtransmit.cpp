/*
 * Lays a supplied progress bar into a small frameless window and drives it through the TransmitBar
 * callbacks. The strip holds no progress of its own; position, maximum and text live in the bar.
 * PlaceAndShow and PlaceAndHide work out the strip's place anew, while HideStrip leaves it where
 * it was.
 */
#include "tovtransmit.h"

#include "codepage.h"
#include "colourtext.h"
#include "mainwindowservices.h"
#include "qtcolour.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int barHeight = 14;
constexpr int barWidth = 418;
constexpr int borderWidth = 1;
constexpr int stripHeight = barHeight + 2 * borderWidth;
constexpr int fontPixels = 11; // Tahoma 8

} // namespace

TovTransmit::TovTransmit(QWidget* mainForm, TransmitBar bar)
    : QWidget(mainForm, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ovBar(bar.widget),
      owner(mainForm), bar(std::move(bar))
{
    setObjectName(QStringLiteral("ovTransmit"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(colourOf("clWindow", "clWhite")));
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(fontPixels);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
    layout->addWidget(ovBar);
    resize(barWidth + 2 * borderWidth, stripHeight);
    PlaceAndHide();
}

void TovTransmit::UpdateProgress(std::int64_t progress, std::int64_t maximum)
{
    bar.setMaximum(maximum);
    bar.setPosition(progress);
}

void TovTransmit::StepIt()
{
    bar.step();
}

std::int64_t TovTransmit::MaxValue() const
{
    return bar.maximum();
}

void TovTransmit::SetCaption(const std::string& text)
{
    bar.setText(codepage::toQString(text));
}

void TovTransmit::SetCaptionFromTable(int n)
{
    SetCaption(mainWindow().messageText(n));
}

void TovTransmit::place()
{
    // A main window at left 100 and 1000 wide gives a strip from 290 that is 720 wide, ending 90
    // short of the right edge. Windows of 281 or narrower get a width of 1.
    const QRect window = owner->frameGeometry();
    setGeometry(window.left() + 190, window.top() + 7, std::max(1, window.width() - 280), stripHeight);
}

void TovTransmit::PlaceAndShow()
{
    // Placed before it is shown, so the strip does not appear at its old place first.
    place();
    show();
    raise();
}

void TovTransmit::PlaceAndHide()
{
    place();
    hide();
}

void TovTransmit::HideStrip()
{
    hide();
}
