// A text's life on the page: the exact text a new one saves, the size it is first built at (on
// the page and in a feedback box's area), the box behind it and the frame around it, notes, the
// controls of each page state, saving, deleting and undo captions. A wrong default text or size
// is written into every new page.
#include "texttest.h"

#include "pagestate.h"

#include <QScrollArea>

#include <algorithm>
#include <cctype>

namespace {

// Written out here, not taken from the code: a new text on the page, before its first build.
const std::string newTextBeforeBuild =
    "<TextLayer>1</TextLayer><textLeft>10</textLeft><textTop>10</textTop><TextStyleAdjust>0</TextStyleAdjust>"
    "<textWidth>-1</textWidth><textHeight>-1</textHeight><TextLink>-empty45646-</TextLink>"
    "<bgColour>clWhite</bgColour><scrollbars>0</scrollbars><TextLockPosition>0</TextLockPosition><feedback>0</feedback>"
    "<TextIsSubtitle>0</TextIsSubtitle><ovString>text 400</ovString> <ovAlignment>0</ovAlignment> <ovBold>0</ovBold>"
    "<TextStyle>0</TextStyle><ovItalic>0</ovItalic> <ovUnderline>0</ovUnderline> <ovFontName>Verdana</ovFontName> "
    "<ovFontSize>10</ovFontSize> <ovFontColour>clBlack</ovFontColour>";

bool isTextId(const std::string& id)
{
    return id.size() == 12 && id[0] == 'T' &&
           std::all_of(id.begin() + 1, id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

class TextLifeCycle : public TextTest {};

TEST_F(TextLifeCycle, ANewTextSavesTheDefaultTextSizedTwoHundredTwentyByFortyAndIsHighlighted)
{
    ovText* text = host->CreateNewTextArea();
    ASSERT_NE(text, nullptr);

    const std::string id = getTag(text->props, "id");
    EXPECT_TRUE(isTextId(id)) << id;
    const std::string built = setTag(setTag(newTextBeforeBuild + "<id>" + id + "</id><textName>text 235 1</textName>",
                                            "textWidth", "220"),
                                     "textHeight", "40");
    EXPECT_EQ(text->SaveToText(), "<ovText>" + built + "</ovText>\r\n");
    EXPECT_EQ(text->textLabel->geometry(), QRect(10, 10, 220, 40));
    EXPECT_EQ(text->textLabel->text(), "text 400");
    EXPECT_EQ(host->undoSteps().back().second, "text 9");
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 10), 30) << "the red rectangle closed in";
    EXPECT_EQ(host->selection().currentObject(), text);

    host->undo();
    EXPECT_EQ(text->SaveToText(), "") << "one undo removes it";
}

TEST_F(TextLifeCycle, NewTextsAreNamedByTheirTableEntryAndTheirFeedbackBox)
{
    EXPECT_EQ(ovText::defaultName(3, "0"), "text 235 3");
    EXPECT_EQ(ovText::defaultName(12, "FBbox"), "text 129 text 235 12");
    host->CreateNewTextArea();
    EXPECT_EQ(getTag(host->CreateNewTextArea()->props, "textName"), "text 235 2");
}

// A new text made while a feedback box is selected and shown goes into the box's area.
TEST_F(TextLifeCycle, InAFeedbackBoxAreaANewTextFillsItLessTwentyPixels)
{
    ovFeedback* box = host->CreateNewFeedback();
    ASSERT_NE(box, nullptr);
    QWidget* area = box->boxPanel();
    ovText* text = host->CreateNewTextArea();
    EXPECT_EQ(text->textLabel->parentWidget(), area);
    EXPECT_EQ(text->textLabel->size(), area->size() - QSize(20, 20));
    EXPECT_EQ(tagInt(text, "textWidth"), area->width() - 20);
    EXPECT_EQ(tagInt(text, "textHeight"), area->height() - 20);
    EXPECT_EQ(getTag(text->props, "feedback"), getTag(box->props, "id"));
    EXPECT_EQ(getTag(text->props, "textName"), "text 129 text 235 1");

    // A second text in the same area finds two controls there already: the plain first size.
    ASSERT_TRUE(host->feedbackBoxes().selectById(getTag(box->props, "id"), true));
    ovText* second = host->CreateNewTextArea();
    EXPECT_EQ(second->textLabel->parentWidget(), area);
    EXPECT_EQ(second->textLabel->size(), QSize(220, 40));
}

TEST_F(TextLifeCycle, AStoredSizeBelowOneCountsAsNotSizedYet)
{
    ovText* zero = loadText(setTag(textWith({}), "textWidth", "0"));
    EXPECT_EQ(zero->textLabel->size(), QSize(220, 40));
    EXPECT_EQ(tagInt(zero, "textWidth"), 220);

    ovText* missing = loadText(removeTag(removeTag(textWith({}), "textWidth"), "textHeight"));
    EXPECT_EQ(missing->textLabel->size(), QSize(100, 100)) << "a missing size reads as 100";
}

// Pages from the style generator and other writers store a width and the height -1: the height
// then follows the words at that width, in every state that shows the text, and stays stored as
// -1 so that the exam program and the web pages size it themselves too.
TEST_F(TextLifeCycle, AHeightBelowOneBesideASetWidthFollowsTheWords)
{
    const std::string words = "Several words that wrap onto a few lines at this width";
    ovText* text = loadText(textWith({{"textWidth", "120"}, {"textHeight", "-1"}, {"ovString", words},
                                      {"textbg", "1"}, {"textbgSpace", "5"}}));
    const int wordsHigh = text->textLabel->heightForWidth(120);
    ASSERT_GT(wordsHigh, text->textLabel->fontMetrics().height()) << "the words take more than one line";
    EXPECT_EQ(text->textLabel->geometry(), QRect(10, 10, 120, wordsHigh));
    EXPECT_EQ(text->backBox->geometry(), QRect(5, 5, 130, wordsHigh + 10));
    EXPECT_EQ(text->frame->geometry(), QRect(4, 4, 132, wordsHigh + 12));
    EXPECT_EQ(tagInt(text, "textHeight"), -1);
    EXPECT_EQ(tagInt(text, "textWidth"), 120);

    // Fewer words after editing in place: the label shrinks to them.
    text->StartInPlaceEdit();
    ASSERT_NE(text->editMemo, nullptr);
    text->editMemo->setPlainText("Few");
    text->SetSelected(false);
    EXPECT_EQ(text->textLabel->height(), text->textLabel->heightForWidth(120));
    EXPECT_LT(text->textLabel->height(), wordsHigh);

    host->setState(pagestate::preview);
    ASSERT_NE(text->textLabel, nullptr);
    EXPECT_EQ(text->textLabel->height(), text->textLabel->heightForWidth(120)) << "the preview shows it too";

    ovText* scrolling = loadText(textWith({{"textWidth", "120"}, {"textHeight", "-1"}, {"ovString", words},
                                           {"ScrollText", "1"}}));
    host->setState(pagestate::preview);
    ASSERT_NE(scrolling->scrollBox, nullptr);
    EXPECT_EQ(scrolling->scrollBox->height(), wordsHigh) << "a box as high as the words: nothing to scroll";
}

TEST_F(TextLifeCycle, AnEmptyTextShowsTheDefaultTextOnTheLabelOnly)
{
    ovText* text = loadText(textWith({{"ovString", ""}}));
    EXPECT_EQ(text->textLabel->text(), "text 400");
    EXPECT_EQ(getTag(text->props, "ovString"), "") << "nothing is stored for it";
}

// The box behind the text and the frame around it, as the page shows them.
TEST_F(TextLifeCycle, TheBoxLiesMarginOutsideTheTextAndTheFrameOnePixelFurther)
{
    struct Row {
        const char* name;
        std::string textbg;
        QRect box;
        ShapeWidget::PenStyle pen;
        int penWidth;
    };
    const std::vector<Row> rows = {
        {"box without outline", "1", QRect(5, 5, 210, 60), ShapeWidget::PenStyle::Clear, 1},
        {"2-pixel outline", "3", QRect(5, 5, 210, 60), ShapeWidget::PenStyle::Solid, 2},
    };
    for (const Row& row : rows) {
        newHost();
        ovText* text = loadText(textWith({{"textWidth", "200"}, {"textHeight", "50"}, {"textbg", row.textbg},
                                          {"textbgSpace", "5"}, {"textLineColour", "clRed"}, {"textbgColour", "clYellow"}}));
        ASSERT_NE(text->backBox, nullptr) << row.name;
        EXPECT_EQ(text->backBox->geometry(), row.box) << row.name;
        EXPECT_EQ(text->backBox->penStyle(), row.pen) << row.name;
        EXPECT_EQ(text->backBox->penWidth(), row.penWidth) << row.name;
        EXPECT_EQ(text->backBox->penColour(), QColor(255, 0, 0)) << row.name;
        EXPECT_EQ(text->backBox->brushColour(), QColor(255, 255, 0)) << row.name;
        EXPECT_EQ(text->frame->geometry(), QRect(4, 4, 212, 62)) << row.name;
        EXPECT_EQ(text->textLabel->geometry(), QRect(10, 10, 200, 50)) << row.name;
    }
    ovText* plain = loadText(textWith({{"textbg", "0"}}));
    EXPECT_EQ(plain->backBox, nullptr);
    EXPECT_EQ(plain->frame->geometry(), plain->textLabel->geometry().adjusted(-1, -1, 1, 1));
}

TEST_F(TextLifeCycle, EachPageStateBuildsItsOwnControls)
{
    ovText* text = loadText(textWith({{"textbg", "1"}, {"ScrollText", "1"}}));
    struct Row {
        int state;
        bool label;
        bool frame;
        bool scrollBox;
        bool listEntry;
    };
    for (const Row& row : {Row{0, false, false, false, true}, Row{1, false, false, false, false},
                           Row{3, true, false, true, false}, Row{2, true, true, false, false}}) {
        host->setState(row.state);
        EXPECT_EQ(text->textLabel != nullptr, row.label) << "state " << row.state;
        EXPECT_EQ(text->frame != nullptr, row.frame) << "state " << row.state;
        EXPECT_EQ(text->scrollBox != nullptr, row.scrollBox) << "state " << row.state;
        EXPECT_EQ(text->backBox != nullptr, row.label) << "state " << row.state;
        EXPECT_EQ(text->listMemo != nullptr, row.listEntry) << "state " << row.state;
    }
}

TEST_F(TextLifeCycle, AScrollingTextScrollsALabelAsTallAsItsTextInABoxOfItsSize)
{
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word" + std::to_string(i) + " ";
    ovText* text = loadText(textWith({{"ScrollText", "1"}, {"textWidth", "150"}, {"textHeight", "60"}, {"ovString", words}}));
    host->setState(pagestate::preview);
    ASSERT_NE(text->scrollBox, nullptr);
    EXPECT_EQ(text->scrollBox->geometry(), QRect(10, 10, 170, 60)) << "20 pixels more for the scroll bar";
    EXPECT_EQ(text->textLabel->width(), 150);
    EXPECT_GT(text->textLabel->height(), 60) << "the whole text, to be scrolled";
}

TEST_F(TextLifeCycle, ANoteIsShownOnlyInTheEditingStateWhileShowNotesIsChecked)
{
    ovText* note = loadText(textWith({{"TextIsNote", "1"}}));
    EXPECT_TRUE(note->noteHidden);
    EXPECT_EQ(note->textLabel, nullptr);

    host->showNotesBox->setChecked(true);
    host->refreshPageView();
    EXPECT_FALSE(note->noteHidden);
    EXPECT_NE(note->textLabel, nullptr);

    host->setState(pagestate::textList);
    EXPECT_EQ(note->listMemo, nullptr) << "notes have no entry in the text list";
    host->setState(pagestate::preview);
    EXPECT_EQ(note->textLabel, nullptr) << "not in the preview";
    EXPECT_TRUE(note->noteHidden);
}

TEST_F(TextLifeCycle, ATextOfAFeedbackBoxIsBuiltOnlyWithTheBoxMembers)
{
    ovText* member = loadText(textWith({{"feedback", "FBbox"}}));
    EXPECT_EQ(member->textLabel, nullptr);
    member->BuildControls(pagestate::editing, -1, host.get(), "FBbox");
    EXPECT_NE(member->textLabel, nullptr);
}

TEST_F(TextLifeCycle, APageWithTextsReadsAndWritesBackUnchanged)
{
    const std::string page =
        "<ovBackground><bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>5</bgPosition>"
        "<bgHeight>0</bgHeight><bgWidth>0</bgWidth></ovBackground>\r\n"
        "<ovText>" + textWith({{"textWidth", "300"}, {"textHeight", "80"}, {"textbg", "2"}}) + "<id>T0123456789a</id></ovText>\r\n"
        "<ovText><groupID>gp1</groupID> " + textWith({{"textWidth", "90"}, {"textHeight", "30"}, {"TextLayer", "4"},
                                                       {"TextLockPosition", "1"}, {"ovString", "Two\r\nlines"}}) +
        "<id>Tb123456789a</id><ovA0><act>0</act><aLeft>300</aLeft><aTop>20</aTop></ovA0></ovText>\r\n";
    host->loadObjects(page);
    EXPECT_EQ(host->savedElements(), page);
    EXPECT_EQ(host->texts[1]->layer, 4);
    EXPECT_EQ(host->texts[1]->lockPosition, 1);
    EXPECT_EQ(host->texts[1]->textLabel->text(), "Two\nlines");
}

TEST_F(TextLifeCycle, ADeletedTextLeavesThePageFileAndComesBackOnUndo)
{
    ovText* text = host->CreateNewTextArea();
    host->selection().DeleteObjects();
    EXPECT_EQ(text->SaveToText(), "");
    EXPECT_EQ(text->textLabel, nullptr);
    EXPECT_TRUE(inspectorFake.called("showInspectorTab q"));
    host->undo();
    EXPECT_NE(text->textLabel, nullptr);
}

TEST_F(TextLifeCycle, AnEmptyOrUnchangedValueMakesNoUndoStep)
{
    ovText* text = loadText(textWith({}));
    const std::size_t rows = host->undoSteps().size();
    text->SetProperty("ovString", "");
    text->SetProperty("TextLayer", "1");
    EXPECT_EQ(host->undoSteps().size(), rows);
    text->SetProperty("TextLayer", "2");
    text->SetProperty("TextLayer", "2");
    EXPECT_EQ(captionsSince(rows), std::vector<std::string>{"text 241"});
}

TEST_F(TextLifeCycle, UndoCaptionsFollowTheChangedTag)
{
    ovText* text = loadText(textWith({}));
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"textTop", "text 236"},        {"textHeight", "text 237"},  {"ovString", "text 238"},
        {"ovAlignment", "text 244"},    {"ovA3", "text 519"},        {"ovUnderline", "text 247"},
        {"TextLinkNewWindow", "text 51"}, {"TextStyleAdjust", "text 330"}, {"textbgColour", "text 353"},
        {"ScrollText", "text 550"},     {"bgColour", "Text undefined"},
    };
    for (const auto& [tag, caption] : rows) {
        text->SetProperty(tag, "x" + tag);
        EXPECT_EQ(host->undoSteps().back().second, caption) << tag;
    }
}

TEST_F(TextLifeCycle, ShowingAStepThatOnlyWaitsShowsTheOneBeforeIt)
{
    ovText* text = loadText(textWith({{"textWidth", "100"}, {"textHeight", "30"}}) +
                            "<ovA0><act>0</act><aLeft>50</aLeft><aTop>60</aTop></ovA0>"
                            "<ovA1><act>0</act><aLeft>150</aLeft><aTop>160</aTop></ovA1>"
                            "<ovA2><act>12</act></ovA2>");
    text->SetSelected(true);
    text->ShowAnimationStep(2);
    EXPECT_EQ(text->textLabel->pos(), QPoint(150, 160));
    EXPECT_EQ(text->shownLeft, 150);
    text->ShowAnimationStep(7);
    EXPECT_EQ(text->textLabel->pos(), QPoint(150, 160)) << "a missing step moves nothing";
    text->ShowAnimationStep(-1);
    EXPECT_EQ(text->textLabel->pos(), QPoint(10, 10));
}

// Playback in the preview moves the label and its box together; the frame is not there.
TEST_F(TextLifeCycle, PlaybackMovesTheLabelAndItsBox)
{
    ovText* text = loadText(textWith({{"textbg", "1"}, {"textbgSpace", "4"}}) +
                            "<ovA0><act>10</act><csec>2</csec><aLeft>200</aLeft><aTop>100</aTop></ovA0>");
    host->setState(pagestate::preview);
    for (int tick = 0; tick < 3; ++tick)
        host->preview().ovAnimateCall();
    EXPECT_EQ(text->textLabel->pos(), QPoint(200, 100));
    EXPECT_EQ(text->backBox->pos(), QPoint(196, 96));
    std::int32_t left = 0;
    std::int32_t top = 0;
    text->GetContentPosition(left, top);
    EXPECT_EQ(QPoint(left, top), QPoint(200, 100));
}

} // namespace
