#include "languagefont.h"

#include "codepage.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace languagefont {
namespace {

constexpr int largestPointSize = 500;

} // namespace

QFont font(std::string_view name, int pointSize)
{
    QFont chosen(codepage::toQString(name));
    if (pointSize >= 1)
        chosen.setPointSize(std::min(pointSize, largestPointSize));
    return chosen;
}

void applyFontAndDirection(std::string_view fontName, int fontSize, int direction, const std::vector<QWidget*>& forms)
{
    const QFont chosen = font(fontName, fontSize);
    QApplication::setFont(chosen);
    // The widgets hear of the application's font from posted events: until those are delivered
    // they measure in the font before, and windows placed at a start (before any event is
    // handled) would be placed for sizes they no longer have once shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    for (QWidget* form : forms)
        if (form)
            form->setFont(chosen);
    QApplication::setLayoutDirection(direction == 0 ? Qt::LeftToRight : Qt::RightToLeft);
}

} // namespace languagefont
