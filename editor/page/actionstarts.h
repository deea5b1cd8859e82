#pragma once
// Every press and key that reaches a page window starts an action of the author's: the page's
// history starts the next step there (PageDocument::broadcastStep), so that what one action
// changes never joins the step of another, however its handlers reach the objects.

#include <QObject>

#include <functional>

class QWidget;

class ActionStarts final : public QObject {
public:
    // Watches the input to page and its controls, calling start before each press or key goes on.
    ActionStarts(QWidget& page, std::function<void()> start);
    ~ActionStarts() override;
    ActionStarts(const ActionStarts&) = delete;
    ActionStarts& operator=(const ActionStarts&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& page;
    std::function<void()> start;
};
