#include "languagefont.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Before, the windows made before a language's font was applied kept the font before until the
// event loop ran: the editor's start, which applies the font and places its tool windows in one
// go, placed them for the sizes they had in the font before (the undo history 7 pixels wider), so
// they opened elsewhere in a program's first start than when a font had been applied already.
TEST(LanguageFont, WindowsMadeBeforeMeasureInTheNewFontAtOnce)
{
    const QFont before = QApplication::font();
    QWidget mainWindow;
    QWidget tool(&mainWindow, Qt::Tool);
    QLabel caption(QStringLiteral("Undo history"), &tool);
    const int widthBefore = caption.sizeHint().width();

    const int size = before.pointSize() + 6;
    languagefont::applyFontAndDirection("DejaVu Sans", size, 0);
    EXPECT_EQ(tool.font().pointSize(), size);
    EXPECT_EQ(caption.font().pointSize(), size);
    EXPECT_GT(caption.sizeHint().width(), widthBefore);

    QApplication::setFont(before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

} // namespace
