// Keys that act over every window (F1) and the hint pauses.
#include "tmainform.h"

#include "applicationhooks.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {

constexpr int hintPause = 1500;
constexpr int hintShown = 12000;

// Shows each hint for hintShown milliseconds.
class HintDuration final : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget; as both
    // ends use qApp, this object must be destroyed while the application still exists.
    HintDuration() { qApp->installEventFilter(this); }
    ~HintDuration() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        // Returning true afterwards keeps the event from the widget, whose own handling would show
        // the hint again for Qt's default time.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, {}, hintShown);
        return true;
    }
};

} // namespace

void TMainForm::installShortCutHook()
{
    shortCutHook =
        std::make_unique<ApplicationKeyHook>([this](const QKeyEvent& key) { return ApplicationShortCut(key); });
}

bool TMainForm::ApplicationShortCut(const QKeyEvent& key)
{
    // Modifiers are not tested, so Shift+F1 asks for help too.
    if (key.key() != Qt::Key_F1)
        return false;
    HelpExecute();
    return true;
}

void TMainForm::installHints()
{
    setHintPause(hintPause);
    // Kept in a member because the filter works only while the object lives.
    hintPauses = std::make_unique<HintDuration>();
}
