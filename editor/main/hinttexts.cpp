/*
 * Catches tool tip events through an event filter on the application, takes the widget's tool tip
 * as a hint to resolve, and shows the result instead of Qt's own tip.
 */
#include "hinttexts.h"

#include "applicationhooks.h"
#include "codepage.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int hintPause = 2000;
constexpr int hintShown = 12000;

} // namespace

HintTexts::HintTexts(std::function<HintSources()> hintSources, QObject* parent)
    : QObject(parent), sources(std::move(hintSources))
{
    setHintPause(hintPause);
    qApp->installEventFilter(this);
}

HintTexts::~HintTexts()
{
    qApp->removeEventFilter(this);
}

QString HintTexts::resolveHint(const QString& hint) const
{
    // The leading :: calls the free function; without it the name would mean this member. Hints
    // are resolved in 8-bit text, hence the conversion both ways.
    const std::string shown = ::resolveHint(codepage::fromUtf8(hint.toStdString()), sources());
    return QString::fromStdString(codepage::toUtf8(shown)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

bool HintTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->toolTip().isEmpty())
        return false;
    const QString shown = resolveHint(widget->toolTip());
    // Returning true with nothing shown keeps Qt from displaying the raw hint, such as its bare
    // number.
    if (shown.isEmpty())
        return true;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, widget, {}, hintShown);
    return true;
}
