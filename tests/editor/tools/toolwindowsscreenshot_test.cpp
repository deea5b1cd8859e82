// The preferences window, the pasteboard and the character picker over the editor, captioned from
// the language file. Set ORVANDEL_SCREENSHOTS to a folder to keep the picture ("tool-windows.png").
#include "toolwindowsfixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

class ToolWindowsScreenshot : public ToolWindowsFixture {};

// The three windows are placed by hand at fixed spots, so the picture comes out the same on each
// run. The checks on titles and captions run whether or not a picture is asked for.
TEST_F(ToolWindowsScreenshot, TheThreeWindowsOverTheEditor)
{
    openPage("Shot.ovq", {}, object("ovText", ovText::defaultProps("0", "Caf\xE9 or tea?"), {{"id", "T1"}, {"textName", "Title"}}));
    form->setGeometry(0, 0, 1000, 700);
    pasteboard->setGeometry(620, 60, 260, 300);
    pasteboard->PasteBoard->setPlainText("Which of these is a mammal?\nThe whale\nThe shark");
    characters->setGeometry(300, 260, 300, 420);
    // The list's type is spelled out because the three pointers have different classes, and a
    // mixed braced list has no type of its own.
    for (QWidget* window : std::initializer_list<QWidget*>{preferences, pasteboard, characters})
        window->show();
    // Only the position is set, so the window keeps its own width, which the caption check below
    // measures against.
    preferences->move(660, 400);
    QApplication::processEvents();

    EXPECT_EQ(preferences->windowTitle(), "Preferences");
    EXPECT_EQ(pasteboard->windowTitle(), "Pasteboard");
    EXPECT_EQ(characters->windowTitle(), "Characters");
    EXPECT_EQ(box("ShowDragTargets")->text(), "Show drag targets");
    EXPECT_FALSE(box("ListOpensWith")->toolTip().isEmpty());
    // Every box's caption fits inside the window.
    for (QCheckBox* each : preferences->findChildren<QCheckBox*>())
        EXPECT_LE(each->geometry().left() + each->sizeHint().width(), preferences->width()) << each->objectName().toStdString();

    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QImage canvas(1280, 900, QImage::Format_RGB32);
        canvas.fill(QColor(90, 110, 130));
        QPainter painter(&canvas);
        // Later windows paint over earlier ones: the editor lies at the bottom, the preferences on
        // top. Hidden windows are left out.
        for (QWidget* window : std::initializer_list<QWidget*>{form.get(), inspector, characters, pasteboard, preferences})
            if (window->isVisible())
                painter.drawPixmap(window->pos(), window->grab());
        painter.end();
        canvas.save(QString::fromLocal8Bit(folder) + "/tool-windows.png");
    }
}

} // namespace
