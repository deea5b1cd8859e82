// Editing a text with the mouse and the keys: the double press that opens the in-place editor,
// the edge zones measured on the label, moving and resizing with the margin between frame and
// label, the style's offsets, locks, formatting, the clipboard, pasteboard drops, the text-copy
// menu and Tab to the next text. Each case here is something an author does many times a day.
#include "texttest.h"

#include "animationsteps.h"
#include "pagestate.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>

namespace {

using Captions = std::vector<std::string>;

// Most cases follow one path: load a text, act on it through the mouse, the keys or the host's
// calls, then compare the stored tags, the widgets and the undo steps opened. deselectAll ends an
// edit in progress and takes the typed words over, so the cases use it to finish an edit.
class TextEditing : public TextTest {
protected:
    // A 200 × 50 text at (10, 10) with a 5-pixel box margin: its frame is (4, 4, 212, 62).
    ovText* boxedText(const std::string& words = "Some words")
    {
        // No position is set, so the default props put the label at (10, 10). The back box lies 5
        // pixels outside it at (5, 5, 210, 60), and the frame one pixel further out, which gives
        // (4, 4, 212, 62). Many expected numbers below rest on this.
        return loadText(textWith({{"textWidth", "200"}, {"textHeight", "50"}, {"textbg", "1"}, {"textbgSpace", "5"},
                                  {"ovString", words}}));
    }

    static void typeInto(QWidget* editor, const QString& keys) { QTest::keyClicks(editor, keys); }
};

TEST_F(TextEditing, TwoPressesWithinTheDoublePressWindowOpenTheEditorWithAllTextSelected)
{
    struct Row {
        std::int64_t gapMs;
        bool opens;
    };
    // The window's upper end is exclusive: 259 ms still opens the editor, 260 ms no longer does.
    for (const Row& row : {Row{200, true}, Row{259, true}, Row{260, false}, Row{300, false}}) {
        // Each row gets a new host, so an editor opened by the row before can't count for this
        // one. The clock belongs to the fixture and runs on.
        newHost();
        ovText* text = boxedText();
        // Ten seconds separate this press from the row before, so it can only be the first press
        // of a pair.
        pressAfter(text, 10'000);
        pressAfter(text, row.gapMs);
        EXPECT_EQ(text->editMemo != nullptr, row.opens) << row.gapMs << " ms";
        if (row.opens) {
            EXPECT_EQ(text->editMemo->toPlainText(), "Some words");
            EXPECT_EQ(text->editMemo->textCursor().selectedText(), "Some words") << "all text selected";
            EXPECT_EQ(text->EditState(), 2);
        }
    }
}

// The clock is monotonic, so a press just after midnight is measured like any other; a clock that
// went back is no double press.
TEST_F(TextEditing, AClockThatWentBackMakesNoDoublePress)
{
    ovText* text = boxedText();
    pressAfter(text, 10'000);
    // The gap comes out as -100 ms, which is below 260. A check against the upper limit alone
    // would take it for a double press.
    pressAfter(text, -100);
    EXPECT_EQ(text->editMemo, nullptr);
}

TEST_F(TextEditing, TheInPlaceEditorLiesOverTheLabelInAGreenFrame)
{
    ovText* text = boxedText();
    // The editor starts one pixel left of the label and is 8 wider. The frame then surrounds the
    // editor by the margin and the pen, 5 + 2 pixels on each side: 9 - 7 = 2, 10 - 7 = 3, 208 + 14
    // = 222, 50 + 14 = 64.
    text->StartInPlaceEdit();
    // Label (10, 10, 200, 50), margin 5.
    EXPECT_EQ(text->editMemo->geometry(), QRect(9, 10, 208, 50));
    EXPECT_EQ(text->frame->geometry(), QRect(2, 3, 222, 64));
    EXPECT_EQ(frameOf(text)->penColour(), QColor(0, 128, 0));
    EXPECT_EQ(frameOf(text)->penWidth(), 2);
    EXPECT_TRUE(text->selected);

    // Ending the edit removes the editor and brings back the one-pixel frame around the label's
    // box, not the larger one around the editor.
    host->selection().deselectAll();
    EXPECT_EQ(text->editMemo, nullptr);
    EXPECT_EQ(frameOf(text)->penWidth(), 1);
    EXPECT_EQ(text->frame->geometry(), QRect(4, 4, 212, 62));
}

TEST_F(TextEditing, TheDefaultTextStartsAnEmptyEditorAndAnEmptyEditStoresIt)
{
    // No ovString is given, so the text keeps the one from its default props.
    ovText* text = loadText(textWith({}));
    text->StartInPlaceEdit();
    EXPECT_EQ(text->editMemo->toPlainText(), "") << "the default text shows as empty";
    typeInto(text->editMemo, "New question");
    // The step count before the edit; captionsSince(rows) gives the captions opened after it, so
    // the check below also proves that the edit made exactly one step.
    const std::size_t rows = host->undoSteps().size();
    host->selection().deselectAll();
    EXPECT_EQ(getTag(text->props, "ovString"), "New question");
    EXPECT_EQ(text->textLabel->text(), "New question");
    EXPECT_EQ(captionsSince(rows), Captions{"text 238"});

    text->StartInPlaceEdit();
    // An emptied editor stores no empty string: the default text takes its place, so the next edit
    // would start empty again.
    text->editMemo->clear();
    host->selection().deselectAll();
    EXPECT_EQ(getTag(text->props, "ovString"), "text 400");
}

TEST_F(TextEditing, LineBreaksTypedInTheEditorAreStoredAsCarriageReturnLineFeed)
{
    ovText* text = loadText(textWith({}));
    text->StartInPlaceEdit();
    typeInto(text->editMemo, "one");
    QTest::keyClick(text->editMemo, Qt::Key_Return);
    typeInto(text->editMemo, "two");
    // The editor's plain text has a bare line feed between the lines, so the carriage return has
    // to be added on the way to the property text.
    EXPECT_NE(text->SaveToText().find("<ovString>one\r\ntwo</ovString>"), std::string::npos)
        << "saving takes the edit over";
    EXPECT_NE(text->editMemo, nullptr) << "and leaves the editor open";
}

// ARCHITECTURE "Files and safety": what the author types is checked where it enters the
// property text. A marker would open or close elements of the page.
TEST_F(TextEditing, TypedTextHoldingATagMarkerIsRefusedWithAMessageAndTheStoredTextStays)
{
    ovText* text = boxedText("Kept");
    text->StartInPlaceEdit();
    typeInto(text->editMemo, "Bold <b>here</b>");
    host->selection().deselectAll();
    // The refusal comes when the edit ends, not while typing, and gives one message for the whole
    // edit.
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_EQ(getTag(text->props, "ovString"), "Kept");
    EXPECT_EQ(text->textLabel->text(), "Kept");

    text->StartInPlaceEdit();
    // StartInPlaceEdit leaves the whole text selected, so the typing replaces "Kept" and the
    // stored text is exactly these words.
    typeInto(text->editMemo, "if a < b then b > a");
    host->selection().deselectAll();
    EXPECT_EQ(getTag(text->props, "ovString"), "if a < b then b > a") << "prose with angle brackets is kept";
    EXPECT_EQ(mainWindow.messages.size(), 1u);
}

// Texts are stored in the language's code page (Windows-1252 here) and shown in Unicode.
TEST_F(TextEditing, EightBitTextsAreShownAndStoredInTheCodePage)
{
    // In Windows-1252 the byte 0x80 is the euro sign, while in Latin-1 it is a control character,
    // so this text tells the two code pages apart.
    ovText* text = boxedText("caf\xE9 \x80");
    EXPECT_EQ(text->textLabel->text(), QString::fromUtf8("café €"));
    text->StartInPlaceEdit();
    EXPECT_EQ(text->editMemo->toPlainText(), QString::fromUtf8("café €"));
    text->editMemo->insertPlainText(QString::fromUtf8("Ünïcode Ω"));
    host->selection().deselectAll();
    // The literal is split because "c" is a hex digit: written in one piece, the escape would read
    // on as \xEFc.
    EXPECT_EQ(getTag(text->props, "ovString"), "\xDCn\xEF" "code ?") << "a character the code page lacks becomes ?";
}

TEST_F(TextEditing, TheEdgeZonesAreMeasuredOnTheLabel)
{
    ovText* text = boxedText();
    const int w = 200;
    const int h = 50;
    struct Row {
        QPoint at;
        int dragMode;
    };
    // Mode 2 is the right edge, 3 the bottom edge, 4 the corner and 1 the inside. The points are
    // in the frame, but the limits come from the label's 200 × 50: the right zone starts at x =
    // 191 and the bottom one at y = 44, although the frame is 212 × 62.
    for (const Row& row : {Row{{w - 9, 10}, 2}, Row{{w - 10, 10}, 1}, Row{{20, h - 6}, 3}, Row{{20, h - 7}, 1},
                           Row{{w - 9, h - 6}, 4}}) {
        // Without this pause two rows would make a double press and open the editor.
        clock.elapsed += 10'000;
        QTest::mousePress(frameOf(text), Qt::LeftButton, Qt::NoModifier, row.at);
        EXPECT_EQ(text->dragMode, row.dragMode) << row.at.x() << "," << row.at.y();
        QTest::mouseRelease(frameOf(text), Qt::LeftButton, Qt::NoModifier, row.at);
    }
}

TEST_F(TextEditing, DraggingTheRightEdgeResizesTheLabelBoxAndFrameTogether)
{
    ovText* text = boxedText();
    const std::size_t rows = host->undoSteps().size();
    // The press at x = 195 is in the right zone, which starts at 191. The new width is the
    // pointer's distance from the frame's left edge at 4, so 19 on the page asks for a width of
    // 15.
    drag(text, {195, 20}, {{4 + 15, 24}});
    EXPECT_EQ(tagInt(text, "textWidth"), 200) << "20 or less is refused";
    drag(text, {195, 20}, {{4 + 21, 24}});
    EXPECT_EQ(tagInt(text, "textWidth"), 21);
    EXPECT_EQ(text->textLabel->width(), 21);
    // The box adds the margin on both sides, 21 + 2 × 5 = 31, and the frame one pixel more on
    // each, 33.
    EXPECT_EQ(text->backBox->width(), 31);
    EXPECT_EQ(text->frame->width(), 33);
    // Two drags but one caption: the refused one opened no step.
    EXPECT_EQ(captionsSince(rows), Captions{"text 237"});

    mainWindow.snapToGrid = true;
    // The label is only 21 wide now, so its right zone starts at 21 - 9 = 12 and a press at 16
    // lies in it. Snapping goes down, not to the nearest grid line: 29 becomes 20.
    drag(text, {16, 20}, {{4 + 29, 24}});
    EXPECT_EQ(tagInt(text, "textWidth"), 21) << "29 snaps to 20, which is refused";
    drag(text, {16, 20}, {{4 + 30, 24}});
    EXPECT_EQ(tagInt(text, "textWidth"), 30);
}

TEST_F(TextEditing, AMoveStoresTheLabelsCornerAndUndoTakesItBack)
{
    ovText* text = boxedText();
    const std::size_t rows = host->undoSteps().size();
    // The pointer passes (200, 200) on its way; the position follows from the last point alone,
    // and the whole drag is one undo step.
    drag(text, {50, 20}, {{200, 200}, {300, 150}});
    // Pressed at (4 + 50, 4 + 20) = (54, 24), the label at (10, 10): it ends at (256, 136).
    EXPECT_EQ(text->textLabel->pos(), QPoint(256, 136));
    EXPECT_EQ(text->backBox->pos(), QPoint(251, 131));
    EXPECT_EQ(text->frame->pos(), QPoint(250, 130));
    EXPECT_EQ(tagInt(text, "textLeft"), 256);
    EXPECT_EQ(tagInt(text, "textTop"), 136);
    EXPECT_EQ(captionsSince(rows), Captions{"text 236"});
    EXPECT_TRUE(inspectorFake.called("setControlText textLeft 256"));

    host->undo();
    EXPECT_EQ(text->textLabel->pos(), QPoint(10, 10));
}

TEST_F(TextEditing, TheStyleOffsetMovesTheDrawingButNotTheStoredPosition)
{
    mainWindow.names = {"Shifted"};
    // The style's name and its text stand at the same place in the two lists. TextStyleAdjust 2
    // goes with the offsets ending in 2, so the label is drawn at (40 + 15, 30 + 7) = (55, 37).
    mainWindow.texts = {"<ovText><textName>Body</textName><ovFontName>Arial</ovFontName></ovText>"
                        "<textxoffset2>15</textxoffset2><textyoffset2>7</textyoffset2>"};
    ovText* text = loadText(textWith({{"TextStyle", "Shifted"}, {"TextStyleAdjust", "2"}, {"textLeft", "40"},
                                      {"textTop", "30"}, {"textWidth", "100"}, {"textHeight", "40"}}));
    EXPECT_EQ(text->textLabel->pos(), QPoint(55, 37));
    EXPECT_EQ(tagInt(text, "textLeft"), 40);

    // The frame follows the pointer, pressed 50 pixels into it; the label lies a pixel inside the
    // frame: (151 - 50 + 1, 221 - 20 + 1). Stored without the offset.
    drag(text, {50, 20}, {{151, 221}});
    EXPECT_EQ(text->textLabel->pos(), QPoint(102, 202));
    // The offset is taken off again before storing: 102 - 15 = 87 and 202 - 7 = 195. Without that,
    // each move would shift the text by the offset once more.
    EXPECT_EQ(tagInt(text, "textLeft"), 87);
    EXPECT_EQ(tagInt(text, "textTop"), 195);

    // An arrow key's move has two parts: the broadcast reports the new position to the inspector,
    // 87 - 1 = 86, and the changeSetting call below stores it.
    host->keys().arrowMoveBroadcast("arrowLeft");
    EXPECT_TRUE(inspectorFake.called("setControlText textLeft 86")) << "the box shows what will be stored";
    host->changeSetting("arrowLeft", "");
    EXPECT_EQ(tagInt(text, "textLeft"), 86);
    EXPECT_EQ(text->textLabel->pos(), QPoint(101, 202));
}

TEST_F(TextEditing, AMoveWhileAStepIsShownGoesIntoThatStep)
{
    ovText* text = loadText(textWith({{"textWidth", "100"}, {"textHeight", "30"}}) +
                            "<ovA0><act>0</act><aLeft>50</aLeft><aTop>60</aTop></ovA0>"
                            "<ovA1><act>0</act><aLeft>150</aLeft><aTop>160</aTop></ovA1>");
    text->SetSelected(true);
    // Steps count from 0, so this shows ovA1 and the label lies at (150, 160). There is no box
    // margin, so the frame is one pixel outside it.
    text->ShowAnimationStep(1);
    // The frame (149, 159) is pressed at (30, 10) and dragged 40 right, 20 down.
    drag(text, {30, 10}, {{149 + 30 + 40, 159 + 10 + 20}});
    const std::string step = animation::stepText(text->props, 1);
    // The drag's distance is added to the step's own position: 150 + 40 = 190 and 160 + 20 = 180.
    EXPECT_EQ(getTagInt(step, "aLeft", 0), 190);
    EXPECT_EQ(getTagInt(step, "aTop", 0), 180);
    EXPECT_EQ(tagInt(text, "textLeft"), 10) << "the home position stays";
    EXPECT_EQ(tagInt(text, "textWidth"), 100);
    // A move within a step has its own caption, unlike the "text 236" of an ordinary move.
    EXPECT_EQ(host->undoSteps().back().second, "text 519");
}

TEST_F(TextEditing, ALockedTextRefusesMovesResizesAndKeysAndLosesItsSelection)
{
    ovText* text = loadText(textWith({{"TextLockPosition", "1"}, {"textWidth", "100"}, {"textHeight", "30"}}));
    const std::size_t rows = host->undoSteps().size();
    drag(text, {30, 10}, {{200, 200}});
    EXPECT_FALSE(text->selected);
    // At x = 99 the press is in the right zone of the 100-pixel label, so this drag tries to
    // resize where the one before tried to move.
    drag(text, {99, 10}, {{150, 10}});
    // The refused drags took the selection away, so it is set again for the arrow key to have a
    // text to act on.
    text->SetSelected(true);
    host->keys().arrowMoveBroadcast("arrowDown");
    EXPECT_FALSE(text->selected);
    EXPECT_EQ(text->textLabel->geometry(), QRect(10, 10, 100, 30));
    EXPECT_TRUE(captionsSince(rows).empty());
    // The count covers the pauses of all refused attempts above together.
    EXPECT_GE(std::count(sleeps.begin(), sleeps.end(), 10), 30) << "the blue rectangle grew";
}

TEST_F(TextEditing, ShiftWithAPressOnASelectedTextDeselectsIt)
{
    ovText* first = boxedText();
    ovText* second = loadText(textWith({{"textLeft", "300"}}));
    pressAfter(first, 10'000);
    // The presses are ten seconds apart, so none of them opens the editor and only the selection
    // changes.
    pressAfter(second, 10'000, {20, 10}, Qt::ShiftModifier);
    EXPECT_TRUE(first->selected);
    EXPECT_TRUE(second->selected);
    pressAfter(first, 10'000, {20, 10}, Qt::ShiftModifier);
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(second->selected) << "the others stay as they are";
    pressAfter(second, 10'000);
    EXPECT_TRUE(second->selected) << "without Shift a selected text stays selected";
}

TEST_F(TextEditing, FormattingCommandsStoreTheirTagsAndLeaveTheStyle)
{
    ovText* text = loadText(textWith({{"TextStyle", "0"}}));
    text->SetSelected(true);
    text->StartInPlaceEdit();
    // The commands store the state of the inspector's button instead of toggling the tag: Bold and
    // Underline are down and give "1", Italic is up and gives "0". The alignment letters don't
    // depend on a button.
    inspectorFake.buttonsDown = {"BoldButton", "UnderlineButton"};
    struct Row {
        const char* letter;
        const char* tag;
        const char* stored;
    };
    for (const Row& row : {Row{"b", "ovBold", "1"}, Row{"i", "ovItalic", "0"}, Row{"u", "ovUnderline", "1"},
                           Row{"c", "ovAlignment", "1"}, Row{"r", "ovAlignment", "2"}, Row{"l", "ovAlignment", "0"}}) {
        host->relays().broadcastTextStyle(row.letter);
        EXPECT_EQ(getTag(text->props, row.tag), row.stored) << row.letter;
    }
    EXPECT_TRUE(text->textLabel->font().bold());
    EXPECT_TRUE(text->editMemo->font().underline());
    EXPECT_EQ(getTag(text->props, "TextStyle"), "1") << "a look edit gives the text its own look";

    host->relays().broadcastTextStyle("c");
    // The mask drops the vertical flags, which a label's alignment holds as well.
    EXPECT_EQ(text->textLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
    EXPECT_EQ(text->editMemo->textAlignment(), Qt::Alignment(Qt::AlignHCenter));
    host->relays().broadcastTextStyle("h");
    // The "1" is left from the "c" command just before, so an unchanged value shows that "h"
    // stored nothing.
    EXPECT_EQ(getTag(text->props, "ovAlignment"), "1") << "the bullets button does nothing";

    ovText* other = loadText(textWith({{"textLeft", "300"}}));
    host->relays().broadcastTextStyle("r");
    EXPECT_EQ(getTag(other->props, "ovAlignment"), "0") << "an unselected text takes no formatting";
}

TEST_F(TextEditing, FontPropertiesShowAndStoreTheValueAsGiven)
{
    ovText* text = boxedText();
    text->SetSelected(true);
    // A size that is no number is shown as 12 points, yet the tag keeps what was typed.
    host->relays().broadcastTextFont("s", "abc");
    EXPECT_EQ(text->textLabel->font().pointSize(), 12);
    EXPECT_EQ(getTag(text->props, "ovFontSize"), "abc");
    host->relays().broadcastTextFont("s", "18");
    EXPECT_EQ(text->textLabel->font().pointSize(), 18);
    // The letters have their own meaning here: "c" is the colour, while in broadcastTextStyle it
    // centres the text.
    host->relays().broadcastTextFont("c", "clRed");
    EXPECT_EQ(text->textLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(getTag(text->props, "ovFontColour"), "clRed");
    host->relays().broadcastTextFont("f", "Liberation Serif");
    EXPECT_EQ(text->textLabel->font().family(), "Liberation Serif");
    EXPECT_EQ(host->undoSteps().back().second, "text 245");
}

TEST_F(TextEditing, TheClipboardCommandsWorkInsideTheEditor)
{
    ovText* text = boxedText("alpha");
    text->StartInPlaceEdit();
    // The commands by number: 1 copies, 2 cuts, 3 pastes and 4 selects all. Copying works at once
    // because the editor opens with its whole text selected.
    text->EditorClipboard(1);
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha");
    text->EditorClipboard(2);
    EXPECT_EQ(text->editMemo->toPlainText(), "");
    text->EditorClipboard(3);
    text->EditorClipboard(3);
    EXPECT_EQ(text->editMemo->toPlainText(), "alphaalpha");
    text->EditorClipboard(4);
    EXPECT_EQ(text->editMemo->textCursor().selectedText(), "alphaalpha");
}

TEST_F(TextEditing, ACarriedPasteboardTextReplacesTheTextOnARelease)
{
    ovText* text = boxedText("Old");
    ovText* other = loadText(textWith({{"textLeft", "300"}}));
    other->SetSelected(true);
    mainWindow.pasteboard = "Carried words";
    // Only a release reaches this frame, with no press before it; the carried text alone makes it
    // a drop.
    QTest::mouseRelease(frameOf(text), Qt::LeftButton, Qt::NoModifier, {20, 10});
    EXPECT_EQ(getTag(text->props, "ovString"), "Carried words");
    EXPECT_EQ(text->textLabel->text(), "Carried words");
    EXPECT_TRUE(text->selected);
    EXPECT_FALSE(other->selected);
    // The drop empties the pasteboard, so the next release on a text is an ordinary one.
    EXPECT_EQ(mainWindow.pasteboard, "");
    EXPECT_EQ(host->undoSteps().back().second, "text 238");
}

TEST_F(TextEditing, OverTheEditorACarriedTextIsInsertedAtTheCaret)
{
    ovText* text = boxedText("Hello world");
    text->StartInPlaceEdit();
    QTextCursor caret = text->editMemo->textCursor();
    caret.setPosition(5);
    // textCursor() returns a copy, so the moved caret takes effect only once it is set back.
    text->editMemo->setTextCursor(caret);
    QApplication::clipboard()->setText(" big");
    mainWindow.pasteboard = " big";
    // The release is reported at (0, 0), yet the words go in after "Hello": the caret decides the
    // place, not the pointer.
    text->EditMemoMouseUp(Qt::LeftButton, {}, 0, 0);
    EXPECT_EQ(text->editMemo->toPlainText(), "Hello big world");
    EXPECT_EQ(getTag(text->props, "ovString"), "Hello big world");
    EXPECT_EQ(mainWindow.pasteboard, "");
    EXPECT_NE(text->editMemo, nullptr) << "the edit goes on";
}

TEST_F(TextEditing, TheRightButtonOffersTheTextForCopyingOnOneLine)
{
    ovText* text = boxedText("First line\r\nsecond line");
    clock.elapsed += 10'000;
    QTest::mousePress(frameOf(text), Qt::RightButton, Qt::NoModifier, {20, 10});
    // Each line is followed by a space in place of its line break, the last one too, hence the
    // space at the end.
    EXPECT_EQ(host->popUps().textCopyBuffer(), "First line second line ");
    EXPECT_TRUE(text->selected);
    EXPECT_TRUE(host->popUps().TextCopyPopUp->isVisible());
    host->popUps().TextCopyPopUp->hide();

    text->StartInPlaceEdit();
    QTextCursor selection = text->editMemo->textCursor();
    selection.setPosition(0);
    selection.setPosition(5, QTextCursor::KeepAnchor);
    text->editMemo->setTextCursor(selection);
    // With the editor open only its selected part is offered, again with a space after it.
    text->EditMemoMouseDown(Qt::RightButton, {}, 3, 3);
    EXPECT_EQ(host->popUps().textCopyBuffer(), "First ");
}

TEST_F(TextEditing, TabMovesTheEditToTheNextTextOnThePagesNextPaint)
{
    ovText* first = boxedText("one");
    loadText(textWith({{"TextIsNote", "1"}})); // a hidden note has no label and is passed over
    ovText* third = loadText(textWith({{"textLeft", "300"}, {"ovString", "three"}}));
    first->StartInPlaceEdit();
    typeInto(first->editMemo, "uno");
    QTest::keyClick(first->editMemo, Qt::Key_Tab);
    // The editor is still there right after the key: Tab only asks for the move, and the page's
    // paint carries it out. Until then the typed "uno" isn't stored either.
    EXPECT_EQ(first->editMemo->toPlainText(), "uno") << "Tab types nothing";

    host->page().pageArea()->grab(); // the page's next paint
    EXPECT_EQ(first->editMemo, nullptr);
    EXPECT_EQ(getTag(first->props, "ovString"), "uno");
    ASSERT_NE(third->editMemo, nullptr);
    EXPECT_EQ(third->editMemo->toPlainText(), "three");

    QTest::keyClick(third->editMemo, Qt::Key_Tab);
    host->page().pageArea()->grab();
    EXPECT_NE(first->editMemo, nullptr) << "from the end of the table back to the start";
}

TEST_F(TextEditing, TheEditorKeepsToFourThousandCharacters)
{
    ovText* text = boxedText();
    text->StartInPlaceEdit();
    // The limit holds for text inserted in one go as well as for typed keys; what goes beyond it
    // is cut off.
    text->editMemo->insertPlainText(QString(4100, QLatin1Char('x')));
    EXPECT_EQ(text->editMemo->toPlainText().size(), 4000);
}

// A step lays out only the objects it changed: Replace All changing another text built the whole
// page again, every object's controls laid out anew. The changed text shows its new words, the
// page is not built again, and the text being edited in place keeps its editor, its typing and
// the focus.
TEST_F(TextEditing, AStepChangingAnotherTextLeavesTheEditInProgressAlone)
{
    ovText* other = loadText(textWith({{"textLeft", "300"}, {"ovString", "Other words"}}));
    ovText* text = boxedText();
    pressAfter(text, 10'000);
    pressAfter(text, 200);
    ASSERT_NE(text->editMemo, nullptr);
    text->editMemo->setFocus();
    typeInto(text->editMemo, "Typed");
    // Kept to compare the pointer later: an editor built anew with the same words would pass a
    // check of the text alone.
    const TextMemo* editor = text->editMemo;
    // Loading the texts has already built the view, so the count is compared with its value here
    // and not with zero.
    const int viewsBuilt = host->pageViewsBuilt;

    host->page().editAsOneStep("Replace All", [](PageDocument& page) {
        for (DocumentObject& object : page.objects)
            if (getTag(object.props, "ovString") == "Other words")
                object.props = setTag(object.props, "ovString", "New words");
    });

    EXPECT_EQ(other->textLabel->storedText(), "New words");
    EXPECT_EQ(host->pageViewsBuilt, viewsBuilt) << "the page is not built again";
    ASSERT_EQ(text->editMemo, editor);
    EXPECT_EQ(text->editMemo->toPlainText(), "Typed");
    // The window's focusWidget is asked because it also answers when the offscreen window isn't
    // the active one, where hasFocus would be false.
    EXPECT_EQ(text->editMemo->window()->focusWidget(), editor) << "the focus stays in the editor";
}

} // namespace
