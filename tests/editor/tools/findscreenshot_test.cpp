// The editor as the author sees a found occurrence: the page, the inspector with the field that
// holds the occurrence coloured yellow and the find window beside them. Set ORVANDEL_SCREENSHOTS
// to a folder to keep the pictures ("find-occurrence.png", and the find-only layout in
// "find-only.png").
#include "findfixture.h"

#include "ovfield.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

class FindScreenshot : public FindFixture {
protected:
    // The program's windows painted where they stand.
    QImage screen() const
    {
        QImage canvas(1280, 900, QImage::Format_RGB32);
        canvas.fill(QColor(90, 110, 130));
        QPainter painter(&canvas);
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(inspector), static_cast<QWidget*>(find)})
            if (window->isVisible())
                painter.drawPixmap(window->pos(), window->grab());
        return canvas;
    }
};

TEST_F(FindScreenshot, AnOccurrenceInAYellowInspectorField)
{
    openPage("Shot.ovq", {},
             object("ovText", ovText::defaultProps("0", "Which animal purrs?"), {{"id", "T1"}, {"textName", "Title"}})
                 + object("ovField", ovField::defaultProps(), {{"id", "F1"}, {"FieldName", "The cat field"}}));
    form->setGeometry(0, 0, 1000, 700);
    inspector->move(1040, 20);
    find->move(560, 420);
    search("cat", 1, 0);
    ASSERT_EQ(shown().where, "FieldName");

    QWidget* field = inspector->control("FieldName");
    const QImage fieldPicture = field->grab().toImage();
    EXPECT_EQ(fieldPicture.pixelColor(fieldPicture.width() - 4, fieldPicture.height() / 2), QColor(255, 255, 0));
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        screen().save(QString::fromLocal8Bit(folder) + "/find-occurrence.png");
        form->showFindWindow(false);
        find->grab().save(QString::fromLocal8Bit(folder) + "/find-only.png");
    }
}

} // namespace
