// The answer field's stored text and controls: a new field's exact text, older pages converting
// as they load, the fAnswers text the grids write, saving with userAnswer, the controls of each
// page state and the looks styles give. Stored pages and the exam program depend on these bytes.
#include "fieldtest.h"

#include "tagtext.h"

#include <QLabel>
#include <QTableWidget>

namespace {

using Captions = std::vector<std::string>;

// These tests compare stored text exactly, so a changed blank, tag order or line end fails them.
// Fields come from CreateNewField, which selects the field and adds an undo step, or from loading
// text, which adds none. The host's state then decides which controls exist: 0 the text list, 2
// the editing frame, 3 the preview box.
class FieldLifecycle : public FieldTest {};

TEST_F(FieldLifecycle, ANewFieldHasTheDefaultTextItsSlotInTheNameAndTheHint)
{
    ovField* field = host->CreateNewField();
    ASSERT_NE(field, nullptr);
    // The id is read from the field and set into the expected text below, since its value is not
    // known beforehand; its length and first letter are checked instead.
    const std::string id = getTag(field->props, "id");
    EXPECT_EQ(id.size(), 12u);
    EXPECT_EQ(id[0], 'F');
    // The default text as stored pages have it, blanks included.
    EXPECT_EQ(field->props,
              "<FieldLeft>450</FieldLeft><FieldTop>350</FieldTop><FieldWidth>140</FieldWidth><FieldHeight>25</FieldHeight>"
              "<FieldFontName>Verdana</FieldFontName><FieldEditType>0</FieldEditType>"
              "<FieldResultsText>-empty45646-</FieldResultsText><FieldLockPosition>0</FieldLockPosition>"
              "<FieldMarkIfIncorrect>0</FieldMarkIfIncorrect><FieldMarkIfNotSelected>0</FieldMarkIfNotSelected>"
              "<fAnswers></fAnswers><FieldInitialValue></FieldInitialValue><FieldStyle>0</FieldStyle>"
              "<FieldBorder>1</FieldBorder> <FieldFontSize>10</FieldFontSize> <FieldFontColour>clBlack</FieldFontColour> "
              "<FieldBackColour>clWhite</FieldBackColour><FieldFontStyle>0</FieldFontStyle><id>" +
                  id + "</id><FieldName>text 144 1</FieldName>");
    EXPECT_EQ(frameOf(field)->geometry(), QRect(450, 350, 140, 25));
    EXPECT_EQ(frameOf(field)->toolTip(), "autotext 144 1, Tab: 0");
    EXPECT_TRUE(field->selected);
    EXPECT_EQ(host->undoSteps().back().second, "text 8");

    ovField* second = host->CreateNewField();
    // The number in the name counts from one and the tab number from zero, so the second field has
    // 2 and Tab: 1.
    EXPECT_EQ(getTag(second->props, "FieldName"), "text 144 2");
    EXPECT_EQ(frameOf(second)->toolTip(), "autotext 144 2, Tab: 1");
}

TEST_F(FieldLifecycle, AFullTableMakesNoFieldAndAShortTextIsIgnored)
{
    // The loop has no body. It ends when CreateField returns null, which it does once the table
    // has no free slot.
    while (host->CreateField(ovField::defaultProps()))
        ;
    const std::size_t rows = host->undoSteps().size();
    EXPECT_EQ(host->CreateNewField(), nullptr);
    EXPECT_EQ(host->undoSteps().size(), rows) << "no undo step for a field that was not made";

    // A new host is needed because a full table also gives null, and the short text would then
    // prove nothing. With free slots, the 39 characters are the reason for the refusal.
    newHost();
    EXPECT_EQ(host->CreateField(std::string(39, 'x')), nullptr);
}

TEST_F(FieldLifecycle, OlderAnswerTagsConvertOnLoadWithoutAnUndoStep)
{
    // FieldAnswer1 to FieldAnswer3 go to slots 0 to 2, each with the one FieldMarkIfCorrect as its
    // mark. The placeholder in the second counts as no answer, so slot 1 stays empty and the
    // others keep their places.
    const std::string older = "<FieldAnswer1>12</FieldAnswer1><FieldAnswer2>-empty45646-</FieldAnswer2>"
                              "<FieldAnswer3>15</FieldAnswer3><FieldMarkIfCorrect>2</FieldMarkIfCorrect>"
                              "<FieldEditType>0</FieldEditType>";
    ovField* field = loadField(older);
    EXPECT_EQ(getTag(field->props, "fAnswers"), "<ft2>2</ft2> <fa2>15</fa2> <ft0>2</ft0> <fa0>12</fa0> ");
    EXPECT_EQ(field->answers.texts[0], "12");
    EXPECT_EQ(field->answers.texts[1], "");
    EXPECT_EQ(field->answers.texts[2], "15");
    EXPECT_EQ(field->answers.marks[2], "2");
    EXPECT_EQ(getTag(field->props, "FieldAnswer1"), "12") << "the older tags stay";
    // The conversion belongs to loading and is not an edit the author could take back.
    EXPECT_TRUE(host->undoSteps().empty());

    // With useRange the first two answers are the ends of one range. The second is the
    // placeholder, so the range stays open as "12-", and the third answer is not taken over.
    ovField* range = loadField("<useRange>1</useRange>" + older);
    EXPECT_EQ(getTag(range->props, "fAnswers"), "<ft0>2</ft0> <fa0>12-</fa0> ");

    ovField* restricted = loadField("<editRestriction>2</editRestriction><FieldName>whole number</FieldName>");
    // The older restriction numbers differ from the edit types: 2 becomes 3, the whole number.
    EXPECT_EQ(getTag(restricted->props, "FieldEditType"), "3");
}

TEST_F(FieldLifecycle, GridEditsAreStoredAsTheExactAnswerText)
{
    ovField* field = host->CreateNewField();
    // Counted after the field is made, so the one step expected below stands for all the cell
    // edits together.
    const std::size_t rows = host->undoSteps().size();
    field->SetTargetCell(0, 0, "Paris");
    field->SetTargetCell(0, 1, "1");
    field->SetTargetCell(1, 0, "paris");
    field->SetTargetCell(1, 1, "0.50");
    // Blanks alone count as no text, and without a mark the row is dropped. Row 3 is the opposite
    // case, a mark without text, which is kept.
    field->SetTargetCell(2, 0, "   ");
    field->SetTargetCell(3, 1, "1");
    EXPECT_EQ(field->answers.marks[1], "0.5") << "marks are normalised as they are typed";
    field->StoreAnswers();
    // Rows are written from the highest slot down, and a slot's mark goes before its text.
    EXPECT_EQ(getTag(field->props, "fAnswers"),
              "<ft3>1</ft3> <fa3></fa3> <ft1>0.5</ft1> <fa1>paris</fa1> <ft0>1</ft0> <fa0>Paris</fa0> ")
        << "a blank row is left out, a row with only a mark keeps it";
    EXPECT_EQ(captionsSince(rows), Captions{"text 154"});
    EXPECT_FALSE(field->answersChanged);
}

TEST_F(FieldLifecycle, SavingWritesUserAnswerEscapedAndLoadsBackTheSame)
{
    host->createBackground();
    ovField* field = fieldWith(0, "<ft0>1</ft0> <fa0>Paris</fa0> ");
    // The flag is set directly, without SetSelected, as the inspector edit is meant for a selected
    // field.
    field->selected = true;
    field->ApplyInspectorEdit("FieldInitialValue", "42");
    EXPECT_NE(host->savedText().find("<userAnswer>42</userAnswer>"), std::string::npos);

    // The box's text reaches the page text as outside input does: escaped.
    field->props = setTag(field->props, "FieldInitialValue", "R&D");
    const std::string page = host->savedText();
    EXPECT_NE(page.find("<userAnswer>R&amp;D</userAnswer>"), std::string::npos);
    EXPECT_TRUE(host->savedObjects().ends_with("</ovField>\r\n"));

    // The page is loaded into a fresh host, so the second text can come from nothing but the
    // first. If loading did not undo the escaping, &amp; would be escaped again and the two would
    // differ.
    newHost();
    host->loadObjects(page);
    EXPECT_EQ(host->savedText(), page) << "a saved page loads back to the same text";
}

TEST_F(FieldLifecycle, PreviewBoxesByEditType)
{
    ovField* line = fieldWith(0, "");
    ovField* memo = fieldWith(4, "");
    // The edit type is plain text; the name ovCountDown is what makes the box read-only. It also
    // becomes the box's object name, and the box shows the initial value.
    ovField* countDown = loadField("<FieldEditType>0</FieldEditType><FieldName>ovCountDown</FieldName>"
                                   "<FieldInitialValue>10:00</FieldInitialValue>");
    host->setState(3);
    ASSERT_NE(line->answerEdit(), nullptr);
    EXPECT_EQ(line->answerEdit()->maxLength(), 300);
    EXPECT_EQ(line->frame, nullptr) << "no editing frame in the preview";
    ASSERT_NE(memo->answerMemo(), nullptr);
    EXPECT_EQ(memo->answerEdit(), nullptr);
    EXPECT_EQ(memo->answerMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    ASSERT_NE(countDown->answerEdit(), nullptr);
    EXPECT_TRUE(countDown->answerEdit()->isReadOnly());
    EXPECT_EQ(countDown->answerEdit()->objectName(), "ovCountDown");
    EXPECT_EQ(boxText(countDown), "10:00");

    // Leaving the preview takes the boxes away and brings the frame back, so a pointer from
    // answerEdit must not be kept across a change of state.
    host->setState(2);
    EXPECT_EQ(line->answerEdit(), nullptr);
    EXPECT_NE(line->frame, nullptr);
}

TEST_F(FieldLifecycle, TextListEntryShowsTheNameAndTheWorkingCopy)
{
    ovField* field = fieldWith(0, "<ft1>0.5</ft1> <fa1>paris</fa1> <ft0>1</ft0> <fa0>Paris</fa0> ");
    host->setState(0);
    ASSERT_NE(field->listGrid(), nullptr);
    EXPECT_TRUE(field->inTextList);
    EXPECT_EQ(field->listLabel()->text(), "Capital");
    // The grid has a row for each of the 200 slots, filled or not, so a row number is also the
    // slot number.
    EXPECT_EQ(field->listGrid()->rowCount(), 200);
    EXPECT_EQ(field->listGrid()->horizontalHeaderItem(0)->text(), "text 466");
    EXPECT_EQ(field->listGrid()->item(1, 0)->text(), "paris");
    EXPECT_EQ(field->listGrid()->item(1, 1)->text(), "0.5");

    // A cell typed into the grid counts the field as selected, and leaving the grid stores it.
    const std::size_t rows = host->undoSteps().size();
    // The text list accepts this edit though selected stays false, whereas SetTargetCell ignores
    // an unselected field. The edit waits in the working copy, flagged by answersChanged, until
    // the grid is left.
    field->listGrid()->item(2, 0)->setText("Lutetia");
    EXPECT_TRUE(field->answersChanged);
    EXPECT_FALSE(field->selected);
    field->ListGridExit();
    EXPECT_EQ(captionsSince(rows), Captions{"text 154"});
    // The inner getTag takes out the answer list and the outer one looks for the slot in it.
    EXPECT_EQ(getTag(getTag(field->props, "fAnswers"), "fa2"), "Lutetia");

    host->setState(2);
    EXPECT_EQ(field->listGrid(), nullptr) << "the entry goes with the text list";
}

TEST_F(FieldLifecycle, StylesGiveTheSixLookTags)
{
    // FieldStyle 0 lets a page style replace the look. The tags here differ from those of every
    // style below, so each check shows where the value came from.
    const std::string own = "<FieldStyle>0</FieldStyle><FieldFontName>Arial</FieldFontName>"
                            "<FieldBackColour>clYellow</FieldBackColour><FieldName>styled</FieldName>";
    // The second block is there to be passed over: a field takes its look from the first ovField
    // block.
    const std::string stylePage = "<ovField><FieldFontName>Tahoma</FieldFontName><FieldFontSize>14</FieldFontSize>"
                                  "<FieldBackColour>clAqua</FieldBackColour></ovField>"
                                  "<ovField><FieldFontName>Second</FieldFontName></ovField>";
    host->setPageStyle("1", "");
    ovField* field = loadField(own);
    EXPECT_EQ(getTag(field->props, "FieldFontName"), "Arial") << "a page without style keeps the field's look";

    host->setPageStyle("0", stylePage);
    // A changed page style reaches a field already on the page when the view is built again.
    host->refreshPageView();
    EXPECT_EQ(getTag(field->props, "FieldFontName"), "Tahoma") << "from the first field block";
    EXPECT_EQ(getTag(field->props, "FieldFontSize"), "14");
    EXPECT_EQ(getTag(field->props, "FieldFontColour"), "") << "a tag the style lacks becomes empty";
    EXPECT_EQ(frameOf(field)->brushColour(), QColor(Qt::cyan));

    // The two lists belong together by position: the page names "Exam", and the text at the same
    // index supplies the look.
    mainWindow.names = {"Exam"};
    mainWindow.texts = {"<ovField><FieldFontName>Courier</FieldFontName></ovField>"};
    host->setPageStyle("Exam", "");
    host->refreshPageView();
    EXPECT_EQ(getTag(field->props, "FieldFontName"), "Courier") << "a page naming a test style";
}

} // namespace
