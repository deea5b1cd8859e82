// The answer button in the preview: clicks choose as a candidate's would, the page's limit on
// selections resets the oldest, true/false halves split at the middle, sounds play through the
// media layer, and the page marks buttons into its sums, report and results. A fault here gives
// the author a wrong trial score or a button that does not answer.
#include "buttontest.h"

#include "answerrecord.h"
#include "choicelist.h"
#include "fakemediabackend.h"
#include "keptpictures.h"
#include "tagtext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The unnamed namespace at the end of the file uses this fixture too: within one translation unit,
// all unnamed namespaces at the same level are one.
class ButtonAnswers : public ButtonTest {};

// The marks are texts in whole marks, the sums integers in hundredths: "1" becomes 100 and
// "-10000" becomes -1000000. recorded tells whether the results hold an entry for the button.
struct SelectCase {
    const char* name;
    const char* selectedMark;
    const char* notSelectedMark;
    bool select;
    std::int32_t score, maxScore, minScore;
    bool recorded;
    const char* markShown; // "tick", "cross" or ""
};

TEST_F(ButtonAnswers, SelectButtonMarkingCases)
{
    // In the third row the score equals the maximum, yet a cross is shown, because the minimum is
    // 0 too and nothing could be gained. The last two rows separate the special mark -9999 from
    // -10000, which counts as an ordinary mark: with "1" and "-9999" the button is left out even
    // when selected.
    const SelectCase cases[] = {
        {"1/0 selected", "1", "0", true, 100, 100, 0, true, "tick"},
        {"1/0 not selected", "1", "0", false, 0, 100, 0, true, ""},
        {"0/0 selected: min equals max", "0", "0", true, 0, 0, 0, true, "cross"},
        {"-9999 not selected, selected: left out", "1", "-9999", true, 0, 0, 0, false, ""},
        {"-10000 and -9999: marked as usual", "-10000", "-9999", true, -1000000, 0, 0, true, "cross"},
    };
    for (const SelectCase& c : cases) {
        // Each case gets its own host, so that the sums hold the marks of this one button only.
        newHost();
        ovButton* button = selectButton(c.selectedMark, c.notSelectedMark);
        host->setState(3);
        // The click has to come after state 3 is set, because entering the preview starts from no
        // answer.
        if (c.select)
            click(button);
        host->preview().MarkAnswer();
        EXPECT_EQ(host->preview().marks().score, c.score) << c.name;
        EXPECT_EQ(host->preview().marks().maxScore, c.maxScore) << c.name;
        EXPECT_EQ(host->preview().marks().minScore, c.minScore) << c.name;
        // The record is looked up by the button's id tag. A button left out of the marking has no
        // record at all, rather than one with zeros.
        const auto record = marking::readRecord(host->preview().marks().results, getTag(button->props, "id"));
        EXPECT_EQ(record.has_value(), c.recorded) << c.name;
        if (record) {
            EXPECT_EQ(record->rowMatched, c.select ? "1" : "0") << c.name;
        }
        // Compares the picture's pixels with the preview's tick and cross. "other" matches no
        // expected value, so a wrong picture fails the case instead of passing for one of the two.
        const std::string mark = !button->markImage ? ""
                                 : button->markImage->pixmap().toImage() == host->preview().tickImage().toImage() ? "tick"
                                 : button->markImage->pixmap().toImage() == host->preview().crossImage().toImage() ? "cross"
                                                                                                          : "other";
        EXPECT_EQ(mark, c.markShown) << c.name;
    }
}

TEST_F(ButtonAnswers, ASelectButtonHandsBackItsTwoMarks)
{
    ovButton* button = selectButton("1", "0");
    host->setState(3);
    click(button);
    // The last two start at -1, which is neither of the expected marks, so 100 and 0 can only come
    // from the call.
    std::int32_t score = 0, maxScore = 0, minScore = 0, selected = -1, notSelected = -1;
    std::string report, results;
    // Called on the button itself and not through the preview, so what comes back is this button's
    // part alone, before any page limit applies.
    button->MarkAnswer(score, maxScore, minScore, report, results, selected, notSelected);
    EXPECT_EQ(score, 100);
    EXPECT_EQ(maxScore, 100) << "marked on its own, its own sums";
    EXPECT_EQ(minScore, 0);
    EXPECT_EQ(selected, 100);
    EXPECT_EQ(notSelected, 0);
    // The mark of 100 hundredths appears in the report as 1.00, with two decimals.
    EXPECT_EQ(report, "text 98 Pick\r\ntext 100\r\ntext 107 1.00\r\n\r\n");
    EXPECT_EQ(results, marking::recordText(getTag(button->props, "id"), {100, 0, 100, "1"}));
    // The tick's lower edge lies 5 pixels below the button's, its left edge 15 pixels inside.
    const QRect picture = button->images[0]->geometry();
    // QRect::bottom() is the last row inside the rectangle, for both pictures alike, so the
    // difference is exactly 5.
    EXPECT_EQ(button->markImage->geometry().bottom(), picture.bottom() + 5);
    // QRect::right() is the last column inside the button, so 1 is added to reach its outer edge
    // before going 15 pixels back in.
    EXPECT_EQ(button->markImage->x(), picture.right() + 1 - 15);
}

TEST_F(ButtonAnswers, TheLimitOnSelectionsResetsTheOldest)
{
    host->setPageSetting("numSelections", "2");
    ovButton* first = selectButton("1", "0", 20, 20);
    ovButton* second = selectButton("1", "0", 60, 20);
    ovButton* third = selectButton("1", "0", 100, 20);
    host->setState(3);
    // With a limit of 2 the third choice is one too many, and the first, as the oldest, goes back
    // to 0.
    click(first);
    click(second);
    click(third);
    EXPECT_EQ(first->answerState, 0);
    EXPECT_FALSE(shown(first, 2)) << "the selected picture of the reset button is hidden";
    EXPECT_EQ(second->answerState, 1);
    EXPECT_EQ(third->answerState, 1);
    EXPECT_TRUE(shown(third, 2));

    click(third); // deselected: leaves the order, so choosing the first again resets nothing
    click(first);
    // Had the third button stayed in the order after it was deselected, choosing the first again
    // would have reset the second here.
    EXPECT_EQ(second->answerState, 1);
    EXPECT_EQ(first->answerState, 1);
    EXPECT_EQ(third->answerState, 0);

    // The limit is changed while the preview runs and holds from the next click on. The first and
    // second buttons are still chosen, so the third makes three.
    host->setPageSetting("numSelections", "0");
    click(third);
    EXPECT_EQ(first->answerState + second->answerState + third->answerState, 3) << "no limit: all three";
}

TEST_F(ButtonAnswers, TheSelectButtonsOfAPageCountUnderItsLimit)
{
    struct Case {
        const char* name;
        std::vector<const char*> selectedMarks;
        const char* limit;
        std::int32_t maxScore, minScore;
    };
    // Three marks of -1 with limit 2 give a minimum of 2 × -100 = -200, and a maximum of 0 for
    // choosing none. The last two rows fix the border of the limit: at 10 the maximum is 10 × 100
    // = 1000, at 11 it is no longer applied and all fifteen count, 1500.
    const Case cases[] = {
        {"three buttons 1, 0, 0 with limit 1", {"1", "0", "0"}, "1", 100, 0},
        {"the same without a limit", {"1", "0", "0"}, "0", 100, 0},
        {"wrong choices lower the minimum at most twice", {"-1", "-1", "-1"}, "2", 0, -200},
        {"fifteen right buttons, limit 11: from 11 on every button counts",
         std::vector<const char*>(15, "1"), "11", 1500, 0},
        {"fifteen right buttons, limit 10: ten count", std::vector<const char*>(15, "1"), "10", 1000, 0},
    };
    for (const Case& c : cases) {
        newHost();
        host->setPageSetting("numSelections", c.limit);
        int left = 0;
        for (const char* mark : c.selectedMarks) {
            selectButton(mark, "0", left, 20);
            left += 30;
        }
        host->setState(3);
        // Nothing is clicked: the maximum and minimum come from the buttons' marks and the limit,
        // not from an answer.
        host->preview().MarkAnswer();
        EXPECT_EQ(host->preview().marks().maxScore, c.maxScore) << c.name;
        EXPECT_EQ(host->preview().marks().minScore, c.minScore) << c.name;
    }
}

TEST_F(ButtonAnswers, A100PixelTrueFalseButtonSplitsAtItsMiddle)
{
    FakeMediaBackend media;
    QTemporaryDir folder;
    // Writes just the start of a WAV file, which is enough for the player to accept it; the fake
    // backend records commands.
    const auto sound = [&](const char* name) {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The length has to be given, because the text contains zero bytes: without it the array
        // would end after "RIFF". 4 + 4 + 4 + 4 bytes make 16.
        file.write(QByteArray("RIFF\0\0\0\0WAVEfmt ", 16));
        return path.toStdString();
    };
    const std::string trueSound = sound("true.wav");
    const std::string falseSound = sound("false.wav");
    ovButton* button = trueFalseButton("1", "0", "0", 20, 80,
                                       "<ButtonSound2>" + trueSound + "</ButtonSound2><ButtonSound3>" + falseSound +
                                           "</ButtonSound3><ButtonSound2Rel>0</ButtonSound2Rel>"
                                           "<ButtonSound3Rel>0</ButtonSound3Rel><ButtonName>Claim</ButtonName>");
    host->setState(3);
    ASSERT_EQ(button->images[0]->width(), 100) << "the standard true/false picture is 100 pixels wide";
    // Half of the width of 100. The dividing pixel itself still belongs to the True half, as the
    // presses at 50 and 51 show.
    EXPECT_EQ(button->splitX, 50);

    QLabel* picture = button->images[0];
    // Press and release are sent separately so that the moment between them can be checked:
    // picture and sound come with the press, before the release.
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(shownSlots(button), "3") << "the True picture shows on the press";
    EXPECT_EQ(media.commands, (std::vector<std::string>{"open " + trueSound, "seek 0", "play"}));
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(button->answerState, 1) << "x 50 is the True half";

    click(button, 10);
    EXPECT_EQ(button->answerState, 0) << "the chosen half again takes the choice back";
    // Chooses True once more, so that the click at 51 tests a direct change from True to False and
    // not a choice from nothing.
    click(button, 10);
    // Forgets the commands of the earlier clicks, so that the search below can find the False
    // sound only if this click played it.
    media.commands.clear();
    click(button, 51);
    EXPECT_EQ(button->answerState, 2) << "x 51 is the False half";
    EXPECT_EQ(shownSlots(button), "4");
    EXPECT_NE(std::find(media.commands.begin(), media.commands.end(), "open " + falseSound), media.commands.end());

    // The pointer over the True half while False is chosen shows the seventh picture.
    QTest::mouseMove(picture, QPoint(10, 10));
    // Slots count from 0, so the seventh picture is slot 6. Slot 4, the chosen False picture,
    // stays visible under the hover pictures.
    EXPECT_EQ(shownSlots(button), "1 4 6");
    host->forEachObject([](ovObject& object) { object.EndHover(); });
    EXPECT_EQ(shownSlots(button), "4") << "hover pictures go when the pointer leaves";
    mainWindow.soundPlayer().closeMedia(); // before the fake backend goes
}

TEST_F(ButtonAnswers, ASoundThatIsMissingOrNotASoundIsNotPlayed)
{
    FakeMediaBackend media;
    QTemporaryDir folder;
    const std::string fake = folder.filePath("fake.wav").toStdString();
    QFile file(QString::fromStdString(fake));
    file.open(QIODevice::WriteOnly);
    file.write("not a sound at all");
    // Closing writes the buffered bytes to disk. The file exists and is named .wav, so only its
    // content can tell that it is not a sound.
    file.close();
    ovButton* button = selectButton("1", "0", 20, 20, "<ButtonSound1>" + fake + "</ButtonSound1>");
    ovButton* missing = selectButton("1", "0", 60, 20, "<ButtonSound1>/no/such/click.wav</ButtonSound1>");
    host->setState(3);
    click(button);
    click(missing);
    EXPECT_TRUE(media.commands.empty());
    // The missing sound must not stop the click: the button is chosen all the same.
    EXPECT_EQ(button->answerState, 1);
}

// pressAt is an x position within the button: on the standard width of 100, 10 lies in the True
// half and 90 in the False half. outcomeLine is the line expected in the report right below the
// button's name.
struct TrueFalseCase {
    const char* name;
    const char* t;
    const char* f;
    const char* x;
    int pressAt; // -1: no press
    std::int32_t score, maxScore, minScore;
    const char* outcomeLine;
    const char* markShown;
};

TEST_F(ButtonAnswers, TrueFalseMarkingCases)
{
    // In the fourth row making no choice earns the full 200, yet no tick appears: the picture
    // needs a choice. In the last row -9999 takes the button out of all three sums, although True
    // was pressed, but its outcome still stands in the report.
    const TrueFalseCase cases[] = {
        {"True chosen, 1/0/0", "1", "0", "0", 10, 100, 100, 0, "text 105", "tick"},
        {"False chosen, 1/0/0", "1", "0", "0", 90, 0, 100, 0, "text 106", "cross"},
        {"no choice, 1/0/0", "1", "0", "0", -1, 0, 100, 0, "text 104", ""},
        {"no choice marked best", "0", "0", "2", -1, 200, 200, 0, "text 104", ""},
        {"-9999 leaves it out", "1", "0", "-9999", 10, 0, 0, 0, "text 105", ""},
    };
    for (const TrueFalseCase& c : cases) {
        newHost();
        ovButton* button = trueFalseButton(c.t, c.f, c.x);
        host->setState(3);
        if (c.pressAt >= 0)
            click(button, c.pressAt);
        host->preview().MarkAnswer();
        EXPECT_EQ(host->preview().marks().score, c.score) << c.name;
        EXPECT_EQ(host->preview().marks().maxScore, c.maxScore) << c.name;
        EXPECT_EQ(host->preview().marks().minScore, c.minScore) << c.name;
        // Name and outcome are searched as one text, so the outcome line must directly follow the
        // line of this button.
        EXPECT_NE(host->preview().marks().report.find(std::string("text 102 Claim\r\n") + c.outcomeLine + "\r\n"), std::string::npos)
            << c.name << ": " << host->preview().marks().report;
        const std::string mark = !button->markImage ? ""
                                 : button->markImage->pixmap().toImage() == host->preview().tickImage().toImage() ? "tick"
                                 : button->markImage->pixmap().toImage() == host->preview().crossImage().toImage() ? "cross"
                                                                                                          : "other";
        EXPECT_EQ(mark, c.markShown) << c.name;
    }
}

TEST_F(ButtonAnswers, BestAnswersAndBack)
{
    ovButton* tied = trueFalseButton("1", "1", "0", 20, 80);
    // True is worth more than False here, 2 against 1, but leaving the button alone is worth 3, so
    // the best answer shows no picture.
    ovButton* none = trueFalseButton("2", "1", "3", 20, 130);
    ovButton* select = selectButton("1", "0", 200, 20);
    host->setState(3);
    click(tied, 10);
    host->preview().ShowAnswers();
    EXPECT_EQ(shownSlots(tied), "4") << "T equal to F: False";
    EXPECT_EQ(shownSlots(none), "") << "T below X: nothing";
    EXPECT_EQ(shownSlots(select), "2");
    EXPECT_EQ(tied->answerState, 1) << "showing the best answer changes no answer";
    // Rebuilds the pictures from the answers, which were left as they were: the tied button
    // returns to its True picture, and the select button, never clicked, to none.
    host->preview().RestoreUserAnswers();
    EXPECT_EQ(shownSlots(tied), "3");
    EXPECT_EQ(shownSlots(select), "");

    host->preview().MarkAnswer();
    // The mark picture has to be there first, or its absence after ResetQuestion would prove
    // nothing.
    ASSERT_TRUE(tied->markImage);
    host->preview().ResetQuestion();
    EXPECT_EQ(tied->answerState, 0);
    EXPECT_FALSE(tied->markImage);
    EXPECT_EQ(shownSlots(tied), "");
}

TEST_F(ButtonAnswers, OutcomeListsComeFromTheLanguageFile)
{
    ovButton* select = selectButton("1", "0");
    ovButton* trueFalse = trueFalseButton("1", "0", "0");
    // A select button has two outcomes and a true/false button three; both lists begin with the
    // same text.
    EXPECT_EQ(marking::choiceListEntries(select->ChoiceList()), (std::vector<std::string>{"text 270", "text 271"}));
    EXPECT_EQ(marking::choiceListEntries(trueFalse->ChoiceList()),
              (std::vector<std::string>{"text 270", "text 272", "text 273"}));
}

TEST_F(ButtonAnswers, PreviewStartsFromNoAnswer)
{
    ovButton* button = trueFalseButton("1", "0", "0");
    host->setState(3);
    click(button, 10);
    // Goes out of the preview and back in without ResetQuestion, so the change of state alone has
    // to clear the answer.
    host->setState(2);
    host->setState(3);
    EXPECT_EQ(button->answerState, 0);
    EXPECT_EQ(shownSlots(button), "");
}

} // namespace

namespace {

// For the eye: select and true/false buttons of the standard style, "Round" and "Hotspot" (over a
// shape), and a menu, in the editing state and in the preview with answers given and marked.
TEST_F(ButtonAnswers, ScreenshotOfAPageInEditingAndPreview)
{
    host->resize(520, 300);
    host->CreateShape("<ShapeLeft>300</ShapeLeft><ShapeTop>20</ShapeTop><ShapeWidth>180</ShapeWidth>"
                      "<ShapeHeight>110</ShapeHeight><ShapeShape>1</ShapeShape><ShapeColor>$00E8D8C0</ShapeColor>"
                      "<ShapeLayer>8</ShapeLayer><ShapeStyle>0</ShapeStyle><feedback>0</feedback>");
    ovButton* first = selectButton("1", "0", 20, 20);
    selectButton("0", "0", 60, 20);
    ovButton* round = loadButton(buttonText(0, 100, 20, "<ButtonName>Round</ButtonName>", "Round"));
    // At 350, 50 the button starts inside the shape, which covers x 300 to 480 and y 20 to 130, so
    // the picture shows how it looks on top of one.
    ovButton* hotspot = loadButton(buttonText(0, 350, 50, "<ButtonName>Spot</ButtonName>", "Hotspot"));
    ovButton* claim = trueFalseButton("1", "0", "0", 20, 80);
    ovButton* roundClaim = loadButton(buttonText(1, 140, 75, "<buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected>"
                                                             "<buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected>",
                                                 "Round"));
    trueFalseButton("1", "0", "0", 20, 130);
    ovMenu* menu = menuWith("<mt2>1</mt2> <mi2>Paris</mi2> <mt0>0</mt0> <mi0>\"Rome\"</mi0> ", "0", "Capital");
    host->refreshPageView();
    keepPicture(host->page().pageArea()->grab(), "buttons-editing.png");

    host->setState(3);
    click(first);
    click(round);
    click(hotspot);
    click(claim, 10);
    click(roundClaim, 70);
    menu->menuBox()->setCurrentIndex(1);
    host->preview().MarkAnswer();
    keepPicture(host->page().pageArea()->grab(), "buttons-preview.png");
    // The only checked value of this test: four marks in hundredths, summed over the page's
    // buttons and its menu. The two kept pictures are there to be looked at.
    EXPECT_EQ(host->preview().marks().score, 400);
}

} // namespace
