// The editor as the author sees a doubtful word: the page, the inspector with the field that holds
// the word coloured yellow, and the spelling window beside them with the word, its context and
// the suggestions. Set ORVANDEL_SCREENSHOTS to a folder to keep the picture ("spelling.png").
#include "spellfixture.h"

#include "ovbutton.h"
#include "ovtext.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

class SpellScreenshot : public SpellFixture {};

TEST_F(SpellScreenshot, ADoubtfulNameInAYellowInspectorField)
{
    openPage("Shot.ovq", {},
             object("ovText", ovText::defaultProps("0"), {{"id", "T1"}, {"textName", "the"}, {"ovString", "The cat sat."}})
                 + object("ovButton", ovButton::defaultProps(),
                          {{"id", "B1"}, {"ButtonName", "The colur cat"}, {"buttonLeft", "40"}, {"buttonTop", "120"}, {"buttonWidth", "32"}, {"buttonHeight", "32"}, {"buttonStretch", "1"}}));
    form->setGeometry(0, 0, 1000, 700);
    inspector->move(1040, 20);
    spell->move(560, 380);
    startRun();
    ASSERT_EQ(prompted(), "colur");
    ASSERT_EQ(markedControl(), "ButtonName");

    QWidget* field = inspector->control("ButtonName");
    const QImage fieldPicture = field->grab().toImage();
    EXPECT_EQ(fieldPicture.pixelColor(fieldPicture.width() - 4, fieldPicture.height() / 2), QColor(255, 255, 0));
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QImage canvas(1280, 900, QImage::Format_RGB32);
        canvas.fill(QColor(90, 110, 130));
        QPainter painter(&canvas);
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(inspector), static_cast<QWidget*>(spell)})
            painter.drawPixmap(window->pos(), window->grab());
        canvas.save(QString::fromLocal8Bit(folder) + "/spelling.png");
    }
}

} // namespace
