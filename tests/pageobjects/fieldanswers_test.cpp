// The answer field's answers and preview: typing through the edit type's filter, the page's
// marking with its report and results, best/restore/reset, grid cells, emptied and dropped
// lists. A fault here shows the author a wrong trial score or loses the answers typed.
#include "fieldtest.h"

#include "answerrecord.h"
#include "choicelist.h"
#include "fieldkeytable.h"
#include "tagtext.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTableWidget>

namespace {

using Captions = std::vector<std::string>;

// The tests here share the fixture's host and helpers. Fields are built first and the host is then
// switched to state 3, the preview, because the answer boxes exist there and not while editing.
// What is typed goes through the box, MarkAnswer turns it into marks, and the checks read the
// field's stored tags, its working copy in answers, and the page's marks.
class FieldAnswers : public FieldTest {};

// The edit type is the first argument of fieldWith: 0 text, 1 no blanks, 2 decimal, 3 whole
// number. A refused key is dropped on its own and the keys after it still count, so "1.2.3x" loses
// its second point and the x but keeps the 3.
TEST_F(FieldAnswers, TypingPassesOnlyWhatTheEditTypeAllows)
{
    ovField* whole = fieldWith(3, "");
    ovField* decimal = fieldWith(2, "");
    ovField* text = fieldWith(0, "");
    ovField* noBlanks = fieldWith(1, "");
    // A second whole-number field is needed because typing adds to what a box holds: in the first
    // box a minus would no longer be the first character.
    ovField* negative = fieldWith(3, "");
    host->setState(3);

    type(whole, "1-2");
    EXPECT_EQ(boxText(whole), "12") << "a minus only as the first character";
    type(negative, "-12");
    EXPECT_EQ(boxText(negative), "-12");
    type(decimal, "1.2.3x");
    EXPECT_EQ(boxText(decimal), "1.23") << "one point, no letters";
    type(text, "say \"hi\" it's");
    EXPECT_EQ(boxText(text), "say hi its") << "quotes are refused in a text field";
    type(noBlanks, "New York");
    EXPECT_EQ(boxText(noBlanks), "NewYork");

    // Delete deletes nothing; Backspace does.
    QTest::keyClick(whole->answerEdit(), Qt::Key_Home);
    // The caret was moved to the start first. At the end of the text Delete has nothing to remove,
    // and the check would pass even if the key worked.
    QTest::keyClick(whole->answerEdit(), Qt::Key_Delete);
    EXPECT_EQ(boxText(whole), "12");
    QTest::keyClick(whole->answerEdit(), Qt::Key_End);
    QTest::keyClick(whole->answerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(boxText(whole), "1");
}

// The table the exam program's field passes too.
TEST_F(FieldAnswers, TheKeyTablePasses)
{
    // The table calls this lambda with an edit type and gets back the widget to send keys to. Each
    // call adds a new field to the same host, then enters the preview so that the field has its
    // box.
    fieldkeytable::expectKeyTable([this](int editType) -> QWidget* {
        ovField* field = fieldWith(editType, "");
        host->setState(3);
        // A multi-line field has a memo and a null answerEdit, so the memo must be tried first.
        if (field->answerMemo())
            return field->answerMemo();
        return field->answerEdit();
    });
}

TEST_F(FieldAnswers, PasteByKeyCannotBringInRefusedCharacters)
{
    // A whole-number field refuses letters as well as the quote, so an empty box afterwards shows
    // that no part of the pasted text got in.
    ovField* whole = fieldWith(3, "");
    host->setState(3);
    // The clipboard belongs to the application and not to the fixture, so the test sets its own
    // text instead of relying on what is there.
    QApplication::clipboard()->setText("abc\"");
    whole->answerEdit()->setFocus();
    QTest::keyClick(whole->answerEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxText(whole), "");
}

TEST_F(FieldAnswers, ThePageMarksEveryFieldIntoTheReportAndTheResults)
{
    // The last two arguments are the mark for a wrong answer and the mark for no answer. Slot 1 is
    // worth more but its [CS] asks for the exact case, so "  paris " misses it and matches slot 0
    // for 1 mark, after the outer blanks are trimmed.
    ovField* capital = fieldWith(0, "<ft1>2</ft1> <fa1>[CS]Paris</fa1> <ft0>1</ft0> <fa0>Paris</fa0> ", "Capital",
                                 "-0.5", "-1");
    // The answer 2-4 is a range, so a typed 3 earns the 2 marks. The placeholder as results text
    // means there is none, and the report then opens this field's block with text 158 and no
    // caption.
    ovField* number = fieldWith(3, "<ft4>2</ft4> <fa4>2-4</fa4> <ft0>1</ft0> <fa0>3</fa0> ", "-empty45646-");
    // A wrong-answer mark of -9999 takes the field out of the scoring: it adds nothing to the
    // totals, has no record and gets no tick or cross.
    ovField* excluded = fieldWith(0, "<ft0>1</ft0> <fa0>x</fa0> ", "Survey", "-9999");
    host->setState(3);
    type(capital, "  paris ");
    type(number, "3");
    type(excluded, "x");
    host->preview().MarkAnswer();

    const std::string capitalId = getTag(capital->props, "id");
    const std::string numberId = getTag(number->props, "id");
    // A record holds the highest, lowest and reached score in hundredths, then the matched slot
    // counted from one: 1 for slot 0, 5 for slot 4. Capital can reach 200, can fall to -100 (the
    // lower of -0.5 and -1) and got 100.
    EXPECT_EQ(host->preview().marks().results, marking::recordText(capitalId, {200, -100, 100, ",1"}) +
                                       marking::recordText(numberId, {200, 0, 200, "5"}))
        << "two records in table order; none for the excluded field";
    // The page's totals are sums over the two records: 100 + 200 reached, 200 + 200 at most, -100
    // + 0 at least.
    EXPECT_EQ(host->preview().marks().score, 300);
    EXPECT_EQ(host->preview().marks().maxScore, 400);
    EXPECT_EQ(host->preview().marks().minScore, -100);
    EXPECT_EQ(host->preview().marks().report, "text 160: Capital\r\ntext 162: paris\r\ntext 163: 1.00\r\n\r\n"
                                  "text 158\r\ntext 162: 3\r\ntext 163: 2.00\r\n\r\n"
                                  "text 160: Survey\r\ntext 162: x\r\n\r\n")
        << "the excluded field still writes its lines and the empty line";

    ASSERT_NE(capital->markImage(), nullptr);
    // Converting to images makes the comparison one of pixels. A partly right answer counts as a
    // cross here: 1 mark was earned where 2 were possible.
    EXPECT_EQ(capital->markImage()->pixmap().toImage(), host->preview().crossImage().toImage()) << "not the best mark: a cross";
    ASSERT_NE(number->markImage(), nullptr);
    EXPECT_EQ(number->markImage()->pixmap().toImage(), host->preview().tickImage().toImage());
    EXPECT_EQ(number->markImage()->pos(), QPoint(20 + 140, 40 - 12)) << "at the box's right edge, 12 pixels up";
    EXPECT_EQ(excluded->markImage(), nullptr);

    // Typing again takes the tick or cross away.
    type(capital, "x");
    EXPECT_EQ(capital->markImage(), nullptr);
}

TEST_F(FieldAnswers, AnEmptyAnswerScoresTheNotAnsweredMarkWithoutATick)
{
    // The wrong-answer mark 0 and the no-answer mark -1 differ on purpose of the check: a score of
    // -100 can come from the second alone.
    ovField* field = fieldWith(0, "<ft0>1</ft0> <fa0>a</fa0> ", "Q", "0", "-1");
    host->setState(3);
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().results, marking::recordText(getTag(field->props, "id"), {100, -100, -100, ",0,"}));
    EXPECT_NE(host->preview().marks().report.find("text 161\r\n"), std::string::npos);
    EXPECT_EQ(field->markImage(), nullptr);
}

TEST_F(FieldAnswers, TheCountDownFieldIsLeftOutOfMarking)
{
    // The name ovCountDown is what excludes this field. Unlike a field with the -9999 mark, it
    // leaves no lines in the report either.
    loadField("<FieldName>ovCountDown</FieldName><FieldInitialValue>5</FieldInitialValue><FieldEditType>0</FieldEditType>");
    host->setState(3);
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().report, "");
    EXPECT_EQ(host->preview().marks().results, "");
}

TEST_F(FieldAnswers, BestRestoreAndReset)
{
    // Slots 2 and 1 tie at 5 marks and "b" is expected, so the lower slot wins a tie, although the
    // stored text lists the higher slot first.
    ovField* field = loadField("<FieldEditType>0</FieldEditType><FieldName>best</FieldName>"
                               "<FieldInitialValue>start</FieldInitialValue>"
                               "<fAnswers><ft2>5</ft2> <fa2>c</fa2> <ft1>5</ft1> <fa1>b</fa1> <ft0>2</ft0> <fa0>a</fa0> </fAnswers>");
    host->setState(3);
    EXPECT_EQ(boxText(field), "start");
    type(field, "!");
    host->preview().ShowAnswers();
    EXPECT_EQ(boxText(field), "b");
    // Restoring brings back "start!", the text as typed before the answers were shown, and not the
    // initial value. That one returns with the reset below.
    host->preview().RestoreUserAnswers();
    EXPECT_EQ(boxText(field), "start!");
    // Marking first puts an image on the field; without it the null check after the reset would
    // prove nothing.
    host->preview().MarkAnswer();
    ASSERT_NE(field->markImage(), nullptr);
    host->preview().ResetQuestion();
    EXPECT_EQ(boxText(field), "start");
    EXPECT_EQ(field->markImage(), nullptr);
}

// SetTargetCell takes a row, a column (0 for the text, 1 for the mark) and the typed value. It
// changes the working copy of a selected field, which a newly created one is. Marks are cut to two
// decimals, not rounded: 1.239 gives 1.23.
TEST_F(FieldAnswers, GridCellsNormaliseMarksAndRefuseTagMarkers)
{
    ovField* field = host->CreateNewField();
    field->SetTargetCell(0, 1, "2.50");
    EXPECT_EQ(field->answers.marks[0], "2.5");
    field->SetTargetCell(0, 1, "1.239");
    EXPECT_EQ(field->answers.marks[0], "1.23");
    field->SetTargetCell(0, 1, "abc");
    EXPECT_EQ(field->answers.marks[0], "0");
    field->SetTargetCell(0, 1, "");
    EXPECT_EQ(field->answers.marks[0], "") << "clearing the cell empties the mark";

    // Stored in the field's tagged text, this value would close the answer early and bring in a
    // second FieldLeft. The inspector's grid counts rows one higher than the slots, so slot 1 is
    // its row 2.
    field->SetTargetCell(1, 0, "x</fa1><FieldLeft>9</FieldLeft>");
    EXPECT_EQ(field->answers.texts[1], "") << "refused";
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_TRUE(inspectorFake.called("setAnswersGridCell f 2 0")) << "the inspector's cell goes back";

    // A row given its mark, then a refused text, holds nothing: the page gets no answer row of
    // no text with that mark.
    field->SetTargetCell(3, 1, "1");
    field->SetTargetCell(3, 0, "<b>");
    EXPECT_EQ(field->answers.marks[3], "");
    EXPECT_TRUE(inspectorFake.called("setAnswersGridCell f 4 1")) << "the inspector's mark cell goes back";

    // Slots run from 0 to 199, so row 200 is the first one past the end and must be ignored.
    field->SetTargetCell(200, 0, "out of range");
    // Deselecting stores the pending edits, which is why the stored text can be checked next.
    // Searching for "3>" finds both ft3 and fa3.
    host->selection().deselectAll();
    EXPECT_EQ(getTag(field->props, "fAnswers").find("3>"), std::string::npos) << getTag(field->props, "fAnswers");
    // The field is no longer selected, so the edit must not reach the working copy.
    field->SetTargetCell(2, 0, "not selected");
    EXPECT_EQ(field->answers.texts[2], "");
}

TEST_F(FieldAnswers, EmptyingEveryAnswerReallyClearsTheList)
{
    ovField* field = fieldWith(0, "<ft1>1</ft1> <fa1>b</fa1> <ft0>1</ft0> <fa0>a</fa0> ");
    field->SetSelected(true);
    // Counted after selecting, so that the step found later can come from nothing but the four
    // cell edits and the deselection that stores them.
    const std::size_t rows = host->undoSteps().size();
    for (int row = 0; row < 2; ++row) {
        field->SetTargetCell(row, 0, "");
        field->SetTargetCell(row, 1, "");
    }
    host->selection().deselectAll();
    EXPECT_EQ(captionsSince(rows), Captions{"text 154"}) << "one step stores the emptied list";
    // The rebuild reads the answers again from the stored text, so it would bring back "a" and "b"
    // if the emptied list had not been written.
    host->refreshPageView();
    EXPECT_EQ(field->answers.texts[0], "") << "the old answers do not come back on the next build";

    newHost();
    // The list holds a single blank here, while FieldAnswer1 still has a value. Text with no
    // fAnswers tag would have that value converted into slot 0.
    ovField* reloaded = loadField("<FieldAnswer1>old</FieldAnswer1><FieldEditType>0</FieldEditType>"
                                  "<fAnswers> </fAnswers>");
    EXPECT_EQ(reloaded->answers.texts[0], "") << "an emptied list is not converted from older tags again";
}

TEST_F(FieldAnswers, UndoBringsBackTheAnswersTheMarkingUses)
{
    ovField* field = host->CreateNewField();
    field->SetTargetCell(0, 0, "Rome");
    field->SetTargetCell(0, 1, "1");
    // The two cell edits touch the working copy alone; storing them makes the step that undo takes
    // back. If undo changed just the stored text, "Rome" would still count when marking.
    field->StoreAnswers();
    host->undo();
    EXPECT_EQ(field->answers.texts[0], "") << "the working copy follows the step";
}

TEST_F(FieldAnswers, AListDroppedOnTheFieldReplacesAllAnswersInOneStep)
{
    ovField* field = fieldWith(0, "<ft5>1</ft5> <fa5>old</fa5> ");
    const std::size_t rows = host->undoSteps().size();
    // Each line is one answer, with an optional mark after a tab. No mark gives 0, the empty last
    // line makes no row, and the expected text has 0 for Oslo's 1.5: dropped marks are not treated
    // like typed ones, where 2.50 becomes 2.5.
    mainWindow.pasteboard = "Rome\nParis\t2\nOslo\t1.5\n\n";
    // A release is enough for a drop, because the text travels in the pasteboard and not in a drag
    // of the field.
    QTest::mouseRelease(frameOf(field), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(getTag(field->props, "fAnswers"),
              "<ft2>0</ft2> <fa2>Oslo</fa2> <ft1>2</ft1> <fa1>Paris</fa1> <ft0>0</ft0> <fa0>Rome</fa0> ");
    EXPECT_EQ(field->answers.texts[5], "");
    EXPECT_EQ(captionsSince(rows), Captions{"text 154"});
    EXPECT_TRUE(field->selected);
    EXPECT_EQ(mainWindow.pasteboard, "") << "the page's release empties the carried text";
}

TEST_F(FieldAnswers, AListDroppedOnTheTextListGridLeavesGridCopyAndStoreAgreeing)
{
    ovField* field = fieldWith(0, "<ft3>1</ft3> <fa3>kept?</fa3> <ft0>1</ft0> <fa0>first</fa0> ");
    host->setState(0);
    // This edit is left unstored on purpose, to show that the drop also replaces pending text and
    // does not store it later.
    field->listGrid()->item(4, 0)->setText("pending");
    mainWindow.pasteboard = "Rome\t1\nParis";
    field->ListMouseUp(field->listGrid());

    const std::string stored = getTag(field->props, "fAnswers");
    EXPECT_EQ(stored, "<ft1>0</ft1> <fa1>Paris</fa1> <ft0>1</ft0> <fa0>Rome</fa0> ");
    // Six rows cover the two dropped answers, the old answer in slot 3 and the pending one in slot
    // 4. For a slot without tags getTag gives an empty text, so the copy and the grid must be
    // empty there too.
    for (int row = 0; row < 6; ++row) {
        const auto slot = static_cast<std::size_t>(row);
        const std::string inStore = getTag(stored, "fa" + std::to_string(row));
        EXPECT_EQ(field->answers.texts[slot], inStore) << "row " << row;
        EXPECT_EQ(field->listGrid()->item(row, 0)->text().toStdString(), inStore) << "row " << row;
    }
    EXPECT_FALSE(field->answersChanged);
    EXPECT_EQ(mainWindow.pasteboard, "");

    // Dropped on the label instead of the grid, the same kind of text becomes the field's name.
    mainWindow.pasteboard = "Bern";
    field->ListMouseUp(field->listLabel());
    EXPECT_EQ(getTag(field->props, "FieldName"), "Bern");
    EXPECT_EQ(field->listLabel()->text(), "Bern");
}

// In the text list too, a row given its mark and then a refused text shows and keeps nothing:
// before, the grid showed the mark and leaving it stored "<ft2>1</ft2> <fa2></fa2>".
TEST_F(FieldAnswers, ARefusedTextInTheTextListLeavesItsRowEmpty)
{
    ovField* field = fieldWith(0, "<ft0>1</ft0> <fa0>first</fa0> ");
    host->setState(0);
    QTableWidget* grid = field->listGrid();
    ASSERT_NE(grid, nullptr);
    // Setting an item's text raises the table's change signals as an edit by hand does, so the
    // field handles both cells. The mark must come first, to be there when the text is refused.
    grid->item(2, 1)->setText("1");
    grid->item(2, 0)->setText("<b>");
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_EQ(grid->item(2, 0)->text(), "");
    EXPECT_EQ(grid->item(2, 1)->text(), "");
    field->ListGridExit();
    EXPECT_EQ(getTag(field->props, "fAnswers"), "<ft0>1</ft0> <fa0>first</fa0> ");
}

TEST_F(FieldAnswers, ChoiceListHasNoAnswerAndEverySlot)
{
    ovField* field = host->CreateNewField();
    const std::vector<std::string> entries = marking::choiceListEntries(field->ChoiceList());
    // One entry for no answer plus 200 slots. Slot n therefore stands at index n + 1, and entry 1
    // is the empty slot 0.
    ASSERT_EQ(entries.size(), 201u);
    EXPECT_EQ(entries[0], "text 483");
    EXPECT_EQ(entries[1], "");
}

} // namespace
