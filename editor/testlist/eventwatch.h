#pragma once
// Runs a call when its control gets an event of one type (the class library's OnExit is a
// focus-out, OnResize a resize); the event goes on to the control as usual.

#include <QEvent>
#include <QObject>

#include <functional>

class EventWatch final : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> onEvent)
        : QObject(watched), type(type), onEvent(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            onEvent();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> onEvent;
};
