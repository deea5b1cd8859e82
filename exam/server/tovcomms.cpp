#include "tovcomms.h"

TovComms::TovComms(QWidget* mainForm) : QDialog(mainForm)
{
    setObjectName(QStringLiteral("ovComms"));
}
