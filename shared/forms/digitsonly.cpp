#include "digitsonly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool isDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isDigitKey(const QKeyEvent& key)
{
    const QString text = key.text();
    return (text.size() == 1 && isDigits(text)) || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
}

// An input method may only commit digits, and never shows text it has not committed yet.
bool isDigitInput(const QInputMethodEvent& input)
{
    return input.preeditString().isEmpty() && isDigits(input.commitString());
}

// Whether the box may let event change its text.
bool mayChange(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return isDigitKey(static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() != Qt::MiddleButton;
    case QEvent::InputMethod:
        return isDigitInput(static_cast<const QInputMethodEvent&>(event));
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return false;
    default:
        return true;
    }
}

class DigitsOnly final : public QObject {
public:
    explicit DigitsOnly(QLineEdit& box) : QObject(&box), box(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (mayChange(*event) || box.isReadOnly())
            return false;
        // A read-only line edit still takes an input method's text: such input goes nowhere.
        if (event->type() == QEvent::InputMethod)
            return true;
        // The box handles the event itself, read-only: navigation, selection and copying still
        // work, and an ignored key still goes on to the box's parent.
        box.setReadOnly(true);
        static_cast<QObject&>(box).event(event);
        box.setReadOnly(false);
        return true;
    }

private:
    QLineEdit& box;
};

} // namespace

void acceptDigitsOnly(QLineEdit& box)
{
    new DigitsOnly(box);
}
