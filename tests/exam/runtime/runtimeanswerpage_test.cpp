// A question page of answer buttons and a menu as the candidate sees it after marking, with the
// button pictures the program ships: select buttons chosen and not, a true/false button in each
// state, and a menu, each tick or cross in its place. Set ORVANDEL_SCREENSHOTS to a folder to keep
// the painted page there as answerpage.png.
#include "imagewidget.h"
#include "picturefile.h"
#include "runtimetest.h"
#include "testenvironment.h"

#include <QDir>

#include <cstdlib>

namespace {

using RuntimeAnswerPage = RuntimeTest;

std::string selectButton(int n, int x, int y, int answer, const char* selectedMark)
{
    return "<ovButton><id>B" + std::to_string(n) + "</id><buttonType>0</buttonType><buttonLeft>" + std::to_string(x) +
           "</buttonLeft><buttonTop>" + std::to_string(y) + "</buttonTop><s1>s1.gif</s1><s2>s2.gif</s2><s3>s3.gif</s3>"
           "<buttonMarkIfSelected>" + selectedMark + "</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
           "<userAnswer>" + std::to_string(answer) + "</userAnswer></ovButton>";
}

std::string trueFalseButton(int n, int y, int answer)
{
    std::string props = "<id>B" + std::to_string(n) + "</id><buttonType>1</buttonType><buttonLeft>360</buttonLeft><buttonTop>" +
                        std::to_string(y) + "</buttonTop><buttonMarkIfSelected>1</buttonMarkIfSelected>"
                        "<buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>0</buttonMarkIfFalseSelected>"
                        "<buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection><userAnswer>" + std::to_string(answer) + "</userAnswer>";
    for (int k = 1; k <= 7; ++k)
        props += "<tf" + std::to_string(k) + ">tf" + std::to_string(k) + ".gif</tf" + std::to_string(k) + ">";
    return "<ovButton>" + props + "</ovButton>";
}

TEST_F(RuntimeAnswerPage, MarkedAnswersShowTheirTicksAndCrosses)
{
    host->mediaFolder = testenv::programFolder() + "buttons/";
    // The tick and cross the program ships, as the window loads them for a page.
    for (auto [picture, name] : {std::pair{&host->tick, "tick.gif"}, std::pair{&host->cross, "cross.gif"}}) {
        QImage loaded;
        ASSERT_EQ(loadPictureFile(loaded, host->mediaFolder + name).status, PictureFileLoad::Status::Loaded) << name;
        *picture = QPixmap::fromImage(loaded);
    }
    const std::string menu =
        "<ovMenu><id>M1</id><MenuLeft>560</MenuLeft><MenuTop>80</MenuTop><MenuWidth>160</MenuWidth>"
        "<MenuFontName>Verdana</MenuFontName><MenuFontSize>11</MenuFontSize><MenuBackColour>clCream</MenuBackColour>"
        "<MenuFontColour>clNavy</MenuFontColour><MenuMarkIfNotSelected>0</MenuMarkIfNotSelected>"
        "<mItems><mt1>0</mt1> <mi1>Blue</mi1> <mt0>1</mt0> <mi0>Red</mi0> </mItems><userAnswer>1</userAnswer></ovMenu>";
    host->buildPage("<numSelections>3</numSelections>" + selectButton(1, 60, 80, 1, "1") + selectButton(2, 60, 160, 1, "-1") +
                    selectButton(3, 60, 240, 0, "1") + trueFalseButton(4, 80, 1) + trueFalseButton(5, 160, 2) +
                    trueFalseButton(6, 240, 0) + menu);
    ASSERT_EQ(host->buttons.size(), 6u);
    host->markPage();

    const auto markOf = [](const QLabel* mark) { return mark ? mark->pixmap().toImage() : QImage(); };
    EXPECT_EQ(markOf(host->buttons[0]->markPicture()), host->tick.toImage()) << "chosen, right";
    EXPECT_EQ(markOf(host->buttons[1]->markPicture()), host->cross.toImage()) << "chosen, wrong";
    EXPECT_FALSE(host->buttons[2]->markPicture()) << "not chosen";
    EXPECT_EQ(markOf(host->buttons[3]->markPicture()), host->tick.toImage()) << "True, right";
    EXPECT_EQ(markOf(host->buttons[4]->markPicture()), host->cross.toImage()) << "False, wrong";
    EXPECT_FALSE(host->buttons[5]->markPicture()) << "no choice";
    EXPECT_EQ(markOf(host->menus[0]->markPicture()), host->cross.toImage()) << "Blue, wrong";

    // Each tick or cross lies in front of everything, where its kind places it.
    const QImage painted = host->paintedPage();
    for (const auto& button : host->buttons) {
        if (const QLabel* mark = button->markPicture()) {
            const ImageWidget* first = button->picture(1);
            EXPECT_EQ(mark->geometry().topLeft(),
                      first->geometry().bottomRight() + QPoint(1 - 15, 1 - mark->height() + 5));
            EXPECT_TRUE(mark->isVisible() && host->childAt(mark->geometry().center()) == mark) << "in front";
        }
    }
    const QLabel* menuMark = host->menus[0]->markPicture();
    EXPECT_EQ(menuMark->geometry().topLeft(), QPoint(560 + 160, 80 - 12));

    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        painted.save(QString::fromLocal8Bit(folder) + "/answerpage.png");
    }
}

} // namespace
