#include "tovcomms.h"

#include <QTimer>

TovComms::TovComms(QWidget* mainForm) : QDialog(mainForm), TimeOutTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ovComms"));
    TimeOutTimer->setObjectName(QStringLiteral("TimeOutTimer"));
}

void TovComms::restartTimeOut()
{
    if (!TimeOutTimer->isActive())
        return;
    TimeOutTimer->stop();
    TimeOutTimer->start();
}
