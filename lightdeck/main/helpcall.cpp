// Keys that act over every window (F1) and the hint pauses.
#include "tmainform.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QToolTip>

namespace {

constexpr int hintPause = 1500;
constexpr int hintShown = 12000;

class ApplicationShortCutHook final : public QObject {
public:
    explicit ApplicationShortCutHook(TMainForm& form) : form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && form.ApplicationShortCut(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm& form;
};

class HintPauseStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return hintPause;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Shows each hint for hintShown milliseconds.
class HintDuration final : public QObject {
public:
    HintDuration() { qApp->installEventFilter(this); }
    ~HintDuration() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, {}, hintShown);
        return true;
    }
};

} // namespace

void TMainForm::installShortCutHook()
{
    shortCutHook = std::make_unique<ApplicationShortCutHook>(*this);
    qApp->installEventFilter(shortCutHook.get());
}

bool TMainForm::ApplicationShortCut(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_F1)
        return false;
    HelpExecute();
    return true;
}

void TMainForm::installHints()
{
    QApplication::setStyle(new HintPauseStyle);
    hintPauses = std::make_unique<HintDuration>();
}
