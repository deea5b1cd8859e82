#include "tovcomms.h"

#include <QTimer>

namespace {

std::function<void(TovComms&)>& tovCommsModalHook()
{
    static std::function<void(TovComms&)> hook;
    return hook;
}

} // namespace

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

void TovComms::LogOff(int mode)
{
    sessionActive = false;
    TimeOutTimer->stop();
    emit loggedOff(mode);
}

void TovComms::showLogOn()
{
    if (tovCommsModalHook())
        QTimer::singleShot(0, this, [this] {
            const auto hook = tovCommsModalHook(); // the hook may replace itself
            hook(*this);
            if (isVisible())
                reject();
        });
    exec();
}

void TovComms::setModalHook(std::function<void(TovComms&)> hook)
{
    tovCommsModalHook() = std::move(hook);
}
