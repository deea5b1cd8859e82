// A text's settings and looks: what each inspector edit stores and changes on the page, the note
// look, the look a test style gives by sub-style, its offsets, and the text-list entry. Then a
// screenshot of a page of styled texts, a note and a scrolled text to look at.
#include "texttest.h"

#include "animationsteps.h"
#include "keptpictures.h"
#include "pagestate.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A style page with model texts Title, Question and Body, and offset pair 2.
const std::string blueStyle =
    "<ovText><textName>Title</textName><ovFontName>Liberation Serif</ovFontName><ovFontSize>20</ovFontSize>"
    "<ovFontColour>clNavy</ovFontColour><ovBold>1</ovBold><ovItalic>0</ovItalic><ovUnderline>0</ovUnderline>"
    "<ovAlignment>1</ovAlignment><textbg>0</textbg><textbgSpace>0</textbgSpace></ovText>"
    "<ovText><textName>Question</textName><ovFontName>Liberation Sans</ovFontName><ovFontSize>14</ovFontSize>"
    "<ovFontColour>clMaroon</ovFontColour><ovBold>0</ovBold><ovItalic>1</ovItalic><ovUnderline>0</ovUnderline>"
    "<ovAlignment>0</ovAlignment><textbg>2</textbg><textbgSpace>6</textbgSpace><textLineColour>clNavy</textLineColour>"
    "<textbgColour>$00FFF0E0</textbgColour></ovText>"
    "<ovText><textName>Body</textName><ovFontName>DejaVu Sans</ovFontName><ovFontSize>11</ovFontSize>"
    "<ovFontColour>clBlack</ovFontColour><ovBold>0</ovBold><ovItalic>0</ovItalic><ovUnderline>0</ovUnderline>"
    "<ovAlignment>0</ovAlignment><textbg>0</textbg></ovText>"
    "<textxoffset2>15</textxoffset2><textyoffset2>5</textyoffset2>";

class TextStyle : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        mainWindow.names = {"Plain", "Blue"};
        mainWindow.texts = {"<ovShape><ShapeColor>clRed</ShapeColor></ovShape>", blueStyle};
    }

    ovText* selectedText(std::initializer_list<std::pair<const char*, std::string>> tags)
    {
        ovText* text = loadText(textWith(tags));
        host->selection().deselectAll();
        text->SetSelected(true);
        host->selection().setCurrentObject(text);
        return text;
    }
};

TEST_F(TextStyle, SubStylesAreMatchedByNameWithinTheTextsName)
{
    struct Row {
        const char* name;
        const char* subStyle; // "" for none stored
        const char* expected;
        const char* font;
    };
    for (const Row& row : {Row{"Question 1", "", "Question", "Liberation Sans"}, Row{"Extra", "", "Body", "DejaVu Sans"},
                           Row{"Main Title", "", "Title", "Liberation Serif"},
                           Row{"Question 2", "Missing", "Missing", "DejaVu Sans"},
                           Row{"Question 3", "Title", "Title", "Liberation Serif"}}) {
        std::string text = textWith({{"TextStyle", "Blue"}, {"textName", row.name}});
        if (*row.subStyle)
            text = setTag(text, "TextSubStyle", row.subStyle);
        ovText* styled = loadText(text);
        EXPECT_EQ(getTag(styled->props, "TextSubStyle"), row.expected) << row.name;
        EXPECT_EQ(getTag(styled->props, "ovFontName"), row.font) << row.name;
        EXPECT_EQ(styled->textLabel->font().family(), row.font) << row.name;
    }
}

TEST_F(TextStyle, WithoutABodyModelAMissingSubStyleTakesTheFirstModel)
{
    mainWindow.texts[1] = "<ovText><textName>Title</textName><ovFontName>Liberation Serif</ovFontName></ovText>"
                          "<ovText><textName>Question</textName><ovFontName>Liberation Sans</ovFontName></ovText>";
    ovText* text = loadText(textWith({{"TextStyle", "Blue"}, {"TextSubStyle", "Missing"}}));
    EXPECT_EQ(getTag(text->props, "ovFontName"), "Liberation Serif");
}

TEST_F(TextStyle, AStyledTextTakesTheModelsWholeLookAndItsBox)
{
    ovText* text = loadText(textWith({{"TextStyle", "Blue"}, {"textWidth", "200"}, {"textHeight", "50"}}));
    const QFont font = text->textLabel->font();
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_EQ(text->textLabel->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    ASSERT_NE(text->backBox, nullptr);
    EXPECT_EQ(text->backBox->geometry(), QRect(4, 4, 212, 62));
    EXPECT_EQ(text->backBox->brushColour(), QColor(0xE0, 0xF0, 0xFF));
    EXPECT_EQ(text->frame->geometry(), QRect(3, 3, 214, 64));
}

TEST_F(TextStyle, ATextWithItsOwnLookKeepsIt)
{
    ovText* text = loadText(textWith({{"ovFontName", "Liberation Mono"}, {"ovFontSize", "9"}}));
    EXPECT_EQ(getTag(text->props, "ovFontName"), "Liberation Mono");
    EXPECT_EQ(text->textLabel->font().pointSize(), 9);
    EXPECT_EQ(getTag(text->props, "TextSubStyle"), "");
}

TEST_F(TextStyle, ATextFollowingThePageTakesThePagesStyle)
{
    host->setPageStyle("0", blueStyle);
    ovText* text = loadText(textWith({{"TextStyle", "0"}, {"textName", "Title"}}));
    EXPECT_EQ(getTag(text->props, "ovFontName"), "Liberation Serif");
    EXPECT_EQ(text->textLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
}

TEST_F(TextStyle, OffsetsMoveTheDrawingAndAreDroppedWithTheStyle)
{
    ovText* text = selectedText({{"TextStyle", "Blue"}, {"TextStyleAdjust", "2"}, {"textName", "Extra"}});
    EXPECT_EQ(text->textLabel->pos(), QPoint(25, 15));
    EXPECT_EQ(tagInt(text, "textLeft"), 10);

    host->changeSetting("TextStyleAdjust", "1");
    EXPECT_EQ(text->textLabel->pos(), QPoint(10, 10)) << "pair 1 is not in the style";
    EXPECT_TRUE(inspectorFake.called("fillTextSubStyles"));
    host->changeSetting("TextStyleAdjust", "2");
    host->changeSetting("TextStyle", "text 44");
    EXPECT_EQ(getTag(text->props, "TextStyle"), "1") << "the list's entry for no style";
    EXPECT_EQ(text->textLabel->pos(), QPoint(10, 10)) << "no style, no offset";
    EXPECT_EQ(getTag(text->props, "ovFontName"), "DejaVu Sans") << "the look it had stays";
}

TEST_F(TextStyle, ALookEditGivesTheTextItsOwnLook)
{
    ovText* text = selectedText({{"TextStyle", "Blue"}, {"textName", "Question 1"}});
    host->changeSetting("ovFontColour", "clGreen");
    EXPECT_EQ(getTag(text->props, "TextStyle"), "1");
    EXPECT_EQ(getTag(text->props, "ovFontName"), "Liberation Sans") << "the style's look is kept";
    EXPECT_TRUE(inspectorFake.called("showTextSettings"));
    EXPECT_EQ(host->undoSteps().back().second, "text 239");
    host->undo();
    EXPECT_EQ(getTag(text->props, "ovFontColour"), "clMaroon");
}

TEST_F(TextStyle, EditsReachOnlySelectedTextsAndTagsATextTakes)
{
    ovText* text = loadText(textWith({}));
    const std::string before = text->props;
    host->changeSetting("ovFontSize", "30", true);
    EXPECT_EQ(text->props, before) << "an unselected text takes no edit";

    text->SetSelected(true);
    host->selection().setCurrentObject(text);
    host->changeSetting("ShapeColor", "clRed");
    host->changeSetting("ovFontSize", "");
    EXPECT_EQ(text->props, before) << "a tag of another kind, or an empty value";

    host->changeSetting("TextLink", "page2.html");
    EXPECT_EQ(getTag(text->props, "TextLink"), "page2.html");
    host->changeSetting("ScrollText", "1");
    EXPECT_EQ(getTag(text->props, "ScrollText"), "1") << "a tag the text may lack";
}

// A text loaded with an empty text must still take what the author types.
TEST_F(TextStyle, AnEmptyStoredTextStillTakesAnEdit)
{
    ovText* text = selectedText({{"ovString", ""}});
    host->changeSetting("ovString", "Now filled");
    EXPECT_EQ(getTag(text->props, "ovString"), "Now filled");
}

TEST_F(TextStyle, PositionAndSizeEditsMoveTheLabelBoxAndFrame)
{
    ovText* text = selectedText({{"textbg", "1"}, {"textbgSpace", "3"}, {"textWidth", "100"}, {"textHeight", "40"}});
    host->changeSetting("textLeft", "50");
    host->changeSetting("textTop", "60");
    EXPECT_EQ(text->textLabel->pos(), QPoint(50, 60));
    EXPECT_EQ(text->backBox->pos(), QPoint(47, 57));
    EXPECT_EQ(text->frame->pos(), QPoint(46, 56));
    host->changeSetting("textWidth", "120", true);
    EXPECT_EQ(text->textLabel->size(), QSize(120, 40));
    EXPECT_EQ(text->backBox->size(), QSize(126, 46));
    EXPECT_EQ(text->frame->size(), QSize(128, 48));
    host->changeSetting("TextLockPosition", "1");
    EXPECT_EQ(text->lockPosition, 1);
}

TEST_F(TextStyle, TurningTheBoxOnMakesItWithAOnePixelOutline)
{
    ovText* text = selectedText({{"textWidth", "100"}, {"textHeight", "40"}});
    ASSERT_EQ(text->backBox, nullptr);
    host->changeSetting("textbg", "2");
    ASSERT_NE(text->backBox, nullptr);
    EXPECT_EQ(text->backBox->penWidth(), 1);
    EXPECT_EQ(text->backBox->penStyle(), ShapeWidget::PenStyle::Solid);
    EXPECT_EQ(text->backBox->penColour(), QColor(0, 0, 255)) << "blue when no outline colour is stored";
    EXPECT_TRUE(inspectorFake.called("showInspectorTab t"));
    host->changeSetting("textbgSpace", "10");
    EXPECT_EQ(text->backBox->geometry(), QRect(0, 0, 120, 60));
    host->changeSetting("textbg", "0");
    EXPECT_EQ(text->backBox, nullptr);
}

TEST_F(TextStyle, MakingATextANoteGivesItTheNoteLookAndTheUsersName)
{
    ovText* text = selectedText({{"TextStyle", "Blue"}, {"ovFontSize", "30"}});
    mainWindow.user = "ann<x>";
    host->showNotesBox->setChecked(true);
    host->changeSetting("TextIsNote", "1");
    const std::vector<std::pair<const char*, const char*>> look = {
        {"TextStyle", "1"},       {"ovFontName", "Arial"}, {"textName", "text 488: annx"}, {"ovFontSize", "10"},
        {"ovFontColour", "clBlack"}, {"ovBold", "0"},       {"ovAlignment", "0"},           {"textbg", "2"},
        {"textbgSpace", "5"},     {"textLineColour", "clBlack"}, {"textbgColour", "clInfoBk"},
    };
    for (const auto& [tag, value] : look)
        EXPECT_EQ(getTag(text->props, tag), value) << tag;
    EXPECT_EQ(host->undoSteps().back().second, "text 487");
    ASSERT_NE(text->backBox, nullptr);
    EXPECT_EQ(text->backBox->penWidth(), 1);
    EXPECT_EQ(text->backBox->brushColour(), QColor(255, 255, 225));

    host->changeSetting("TextIsNote", "0");
    EXPECT_EQ(getTag(text->props, "ovFontName"), "Arial") << "unticking keeps the look";
}

TEST_F(TextStyle, ANoteMadeWhileNotesAreHiddenLeavesThePage)
{
    ovText* text = selectedText({});
    host->changeSetting("TextIsNote", "1");
    EXPECT_TRUE(text->noteHidden);
    EXPECT_EQ(text->textLabel, nullptr);
    EXPECT_TRUE(text->history.exists);
}

TEST_F(TextStyle, AnArrowKeyWhileAStepIsShownMovesThatStep)
{
    ovText* text = selectedText({});
    text->props += "<ovA0><act>0</act><aLeft>50</aLeft><aTop>60</aTop></ovA0>"
                   "<ovA1><act>0</act><aLeft>70</aLeft><aTop>80</aTop></ovA1>"
                   "<ovA2><act>0</act><aLeft>90</aLeft><aTop>100</aTop></ovA2>";
    text->SetSelected(false);
    text->SetSelected(true);
    text->ShowAnimationStep(2);
    host->keys().arrowMoveBroadcast("arrowUp");
    host->changeSetting("arrowUp", "");
    EXPECT_EQ(getTagInt(animation::stepText(text->props, 2), "aTop", 0), 99);
    EXPECT_EQ(tagInt(text, "textTop"), 10);
}

TEST_F(TextStyle, TheTextListShowsNameAndTextAndStoresWhatIsTyped)
{
    ovText* named = loadText(textWith({{"ovString", "Stored words"}}));
    ovText* fresh = loadText(textWith({{"textName", "-empty45646-"}, {"ovString", "text 400"}}));
    host->setState(pagestate::textList);
    EXPECT_EQ(named->listNameLabel->text(), "Question 1");
    EXPECT_EQ(named->listMemo->toPlainText(), "Stored words");
    EXPECT_EQ(fresh->listNameLabel->text(), "") << "the empty name";
    EXPECT_EQ(fresh->listMemo->toPlainText(), "") << "the default text shows as empty";
    EXPECT_EQ(named->listMemo->geometry().top(), named->listNameLabel->geometry().bottom() + 1 + 2);
    EXPECT_EQ(named->listMemo->height(), 70);
    EXPECT_EQ(fresh->listNameLabel->y(), named->listMemo->geometry().bottom() + 1 + 10);

    named->listMemo->selectAll();
    named->listMemo->insertPlainText("Typed in the list");
    named->ListMemoExit();
    EXPECT_EQ(getTag(named->props, "ovString"), "Typed in the list");
    EXPECT_EQ(host->undoSteps().back().second, "text 238");
    EXPECT_FALSE(named->selected);

    fresh->listMemo->insertPlainText("Not yet left");
    host->setState(pagestate::editing);
    EXPECT_EQ(getTag(fresh->props, "ovString"), "Not yet left") << "leaving the list state keeps the typing";

    host->undo();
    EXPECT_EQ(getTag(fresh->props, "ovString"), "text 400");
    EXPECT_EQ(getTag(named->props, "ovString"), "Typed in the list");
}

// Saving from a tool button leaves the memo its keyboard, so no exit comes first; the typing must
// still reach the page file. A refused typing is said once and stays in the memo.
TEST_F(TextStyle, TypingInTheListIsSavedAndARefusalIsSaidOnce)
{
    ovText* text = loadText(textWith({{"ovString", "Before"}}));
    host->setState(pagestate::textList);
    text->listMemo->selectAll();
    text->listMemo->insertPlainText("Saved while typing");
    EXPECT_NE(host->savedText().find("<ovString>Saved while typing</ovString>"), std::string::npos);

    text->listMemo->insertPlainText(" <i>");
    text->ListMemoExit();
    text->ListMemoExit();
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_EQ(getTag(text->props, "ovString"), "Saved while typing");
    EXPECT_EQ(text->listMemo->toPlainText(), "Saved while typing <i>");
}

TEST_F(TextStyle, ACarriedTextDroppedOnTheListNamesOrFillsTheText)
{
    ovText* text = loadText(textWith({{"ovString", "Start"}}));
    host->setState(pagestate::textList);
    mainWindow.pasteboard = "Carried name";
    QTest::mouseRelease(text->listNameLabel, Qt::LeftButton);
    EXPECT_EQ(getTag(text->props, "textName"), "Carried name");
    EXPECT_EQ(text->listNameLabel->text(), "Carried name");
    EXPECT_EQ(mainWindow.pasteboard, "");

    QTextCursor end = text->listMemo->textCursor();
    end.movePosition(QTextCursor::End);
    text->listMemo->setTextCursor(end);
    QApplication::clipboard()->setText(" more");
    mainWindow.pasteboard = " more";
    text->ListMouseUp(text->listMemo);
    EXPECT_EQ(getTag(text->props, "ovString"), "Start more");
    EXPECT_EQ(host->undoSteps().back().second, "text 238");

    host->undo();
    EXPECT_EQ(getTag(text->props, "ovString"), "Start") << "the unselected text kept its own undo step";
}

// Look at texts-editing.png and texts-preview.png: a title, a question on its blue box,
// a body text shifted by the style, a right-aligned underlined text of its own look, a yellow note
// (editing only) and a scrolling text with its scroll bar (preview only).
TEST_F(TextStyle, ScreenshotOfStyledTextsANoteAndAScrolledText)
{
    host->resize(640, 480);
    mainWindow.prefAnEndPoints = false;
    host->showNotesBox->setChecked(true);
    std::string longText;
    for (int i = 1; i <= 12; ++i)
        longText += "Line " + std::to_string(i) + " of a text that scrolls in the preview.\r\n";
    loadText(textWith({{"TextStyle", "Blue"}, {"textName", "Title"}, {"ovString", "Shapes and sizes"},
                       {"textLeft", "20"}, {"textTop", "15"}, {"textWidth", "600"}, {"textHeight", "40"}}));
    loadText(textWith({{"TextStyle", "Blue"}, {"textName", "Question 1"},
                       {"ovString", "Which of these shapes has the most sides?\r\nChoose one."}, {"textLeft", "30"},
                       {"textTop", "80"}, {"textWidth", "380"}, {"textHeight", "60"}}));
    loadText(textWith({{"TextStyle", "Blue"}, {"textName", "Body"}, {"TextStyleAdjust", "2"},
                       {"ovString", "The body text is shifted 15 pixels right and 5 down by the style."},
                       {"textLeft", "30"}, {"textTop", "160"}, {"textWidth", "380"}, {"textHeight", "40"}}));
    loadText(textWith({{"ovString", "Own look: right-aligned, underlined & red"}, {"ovAlignment", "2"},
                       {"ovUnderline", "1"}, {"ovFontColour", "clRed"}, {"ovFontName", "Liberation Serif"},
                       {"ovFontSize", "12"}, {"textLeft", "30"}, {"textTop", "220"}, {"textWidth", "380"},
                       {"textHeight", "30"}}));
    loadText(textWith({{"TextIsNote", "1"}, {"ovString", "Note to self: check the answer marks."}, {"ovFontName", "Arial"},
                       {"textbg", "2"}, {"textbgSpace", "5"}, {"textLineColour", "clBlack"},
                       {"textbgColour", "clInfoBk"}, {"textLeft", "440"}, {"textTop", "90"}, {"textWidth", "170"},
                       {"textHeight", "60"}}));
    ovText* scrolled = loadText(textWith({{"ScrollText", "1"}, {"ovString", longText}, {"textbg", "2"},
                                          {"textbgColour", "clWhite"}, {"textLineColour", "clGray"},
                                          {"textLeft", "30"}, {"textTop", "280"}, {"textWidth", "380"},
                                          {"textHeight", "120"}}));
    host->texts[1]->SetSelected(true);

    const QImage editing = host->page().pageArea()->grab().toImage();
    keepPicture(editing, "texts-editing.png");
    host->setState(pagestate::preview);
    QApplication::processEvents();
    ASSERT_NE(scrolled->scrollBox, nullptr);
    EXPECT_TRUE(scrolled->scrollBox->verticalScrollBar()->isVisible());
    const QImage preview = host->page().pageArea()->grab().toImage();
    keepPicture(preview, "texts-preview.png");

    // The question's box is filled with its light blue inside the margin, left of the text.
    EXPECT_EQ(editing.pixelColor(27, 110), QColor(0xE0, 0xF0, 0xFF));
    // The note's box fill in the editing state, and the white page there in the preview.
    EXPECT_EQ(editing.pixelColor(437, 150), QColor(255, 255, 225));
    EXPECT_EQ(preview.pixelColor(437, 150), QColor(255, 255, 255));
}

} // namespace
