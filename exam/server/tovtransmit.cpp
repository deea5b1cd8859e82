#include "tovtransmit.h"

#include "codepage.h"
#include "mainwindowservices.h"
#include "tabextprogressbar.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int stripHeight = 14;

} // namespace

TovTransmit::TovTransmit(QWidget* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::FramelessWindowHint), owner(mainForm)
{
    setObjectName(QStringLiteral("ovTransmit"));
    ovBar = new TABExtProgressBar(this);
    ovBar->setObjectName(QStringLiteral("ovBar"));
    ovBar->SetMaxValue(100);
    ovBar->SetStepValue(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ovBar);
    resize(418, stripHeight);
}

void TovTransmit::UpdateProgress(std::int64_t progress, std::int64_t maximum)
{
    ovBar->SetMaxValue(maximum);
    ovBar->SetProgress(progress);
}

void TovTransmit::SetCaptionFromTable(int n)
{
    ovBar->SetText(codepage::toQString(mainWindow().messageText(n)));
}

void TovTransmit::place()
{
    const QRect window = owner->geometry();
    setGeometry(window.left() + 190, window.top() + 7, std::max(1, window.width() - 280), stripHeight);
}

void TovTransmit::PlaceAndShow()
{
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
