// The answer field in the editing state: a resize and a drag each make one undo step with the
// field's captions, inspector edits normalise marks and give the field its own look in the same
// step, the right button carries the answers, and the frame's looks. Ends with a screenshot of
// fields of every edit type while editing and in the preview.
#include "fieldtest.h"

#include "keptpictures.h"
#include "tagtext.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

namespace {

using Captions = std::vector<std::string>;

// Each test starts with one new field, already selected, so changeSetting acts on it at once.
// Tests then drive it by mouse, inspector or keys and compare its tags, its frame and the captions
// of the undo steps added since.
class FieldEditing : public FieldTest {
protected:
    void SetUp() override
    {
        // The base must be set up first, since the host used on the next line comes from it.
        FieldTest::SetUp();
        field = host->CreateNewField();
        rowsBefore = host->undoSteps().size();
    }

    ovField* field = nullptr;
    // Taken after the field is made, so captionsSince(rowsBefore) leaves out the step of its
    // creation.
    std::size_t rowsBefore = 0;
};

// drag takes the grab point inside the field and then the pointer's places on the page. The new
// width is the pointer's x less the field's left, 650 - 450 = 200, and the place passed on the way
// makes no step of its own.
TEST_F(FieldEditing, AResizeAndADragEachMakeOneUndoStep)
{
    // The field lies at (450, 350), 140 × 25: the right zone starts at x = 131.
    drag(field, {135, 10}, {{450 + 150, 360}, {450 + 200, 360}});
    EXPECT_EQ(tagInt(field, "FieldWidth"), 200);
    EXPECT_EQ(captionsSince(rowsBefore), Captions{"text 156"});

    // The grab point stays under the pointer: released at (400, 300) after a grab at (20, 10), the
    // field lies at (380, 290).
    drag(field, {20, 10}, {{300, 200}, {400, 300}});
    EXPECT_EQ(tagInt(field, "FieldLeft"), 380);
    EXPECT_EQ(tagInt(field, "FieldTop"), 290);
    EXPECT_EQ(captionsSince(rowsBefore), (Captions{"text 156", "text 157"}));

    // Steps are taken back newest first, the move and then the resize. The frame has to follow the
    // tags.
    host->undo();
    EXPECT_EQ(tagInt(field, "FieldLeft"), 450);
    EXPECT_EQ(frameOf(field)->pos(), QPoint(450, 350));
    host->undo();
    EXPECT_EQ(tagInt(field, "FieldWidth"), 140);
}

TEST_F(FieldEditing, ResizeSnapsAndIgnoresTwentyOrLess)
{
    mainWindow.snapToGrid = true;
    // The pointer asks for a width of 95 and snapping brings it down to 90.
    drag(field, {135, 10}, {{450 + 95, 360}});
    EXPECT_EQ(tagInt(field, "FieldWidth"), 90);
    // The field is now 90 wide, so the grab point moves to 85 to hit the right zone again. A width
    // of 15 is too small and leaves the tag as it was.
    drag(field, {85, 10}, {{450 + 15, 360}});
    EXPECT_EQ(tagInt(field, "FieldWidth"), 90);
    // The bottom 7 pixels change the height.
    drag(field, {40, 20}, {{490, 350 + 60}});
    // The field is 25 high, so y = 20 lies in the bottom zone, while x = 40 is clear of the right
    // one. The height becomes the pointer's distance from the top, 60.
    EXPECT_EQ(tagInt(field, "FieldHeight"), 60);
}

TEST_F(FieldEditing, InspectorMarksAreNormalised)
{
    // The last case matters most: -9999 as the wrong-answer mark keeps a field out of the scoring,
    // so normalising must leave it unchanged.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1.239", "1.23"}, {"2.50", "2.5"}, {"abc", "0"}, {"-9999", "-9999"}};
    for (const auto& c : cases) {
        host->changeSetting("FieldMarkIfIncorrect", c.typed);
        EXPECT_EQ(getTag(field->props, "FieldMarkIfIncorrect"), c.stored) << c.typed;
    }
    EXPECT_EQ(host->undoSteps().back().second, "text 150");
}

TEST_F(FieldEditing, ALookEditGivesTheFieldItsOwnLookInTheSameStep)
{
    // A new field has FieldStyle 0 and takes its look from the page's style. With aqua in place
    // first, red can survive only if the edit also sets FieldStyle to 1.
    host->setPageStyle("0", "<ovField><FieldBackColour>clAqua</FieldBackColour></ovField>");
    host->refreshPageView();
    host->changeSetting("FieldBackColour", "clRed");
    EXPECT_EQ(getTag(field->props, "FieldStyle"), "1");
    EXPECT_EQ(getTag(field->props, "FieldBackColour"), "clRed") << "the style does not take the new colour back";
    EXPECT_EQ(frameOf(field)->brushColour(), QColor(Qt::red));
    EXPECT_EQ(captionsSince(rowsBefore), Captions{"text 462"});
    host->undo();
    EXPECT_EQ(getTag(field->props, "FieldStyle"), "0") << "one step takes back both";
}

TEST_F(FieldEditing, TextValuesHoldingATagMarkerAreRefused)
{
    host->changeSetting("FieldInitialValue", "<b>");
    host->changeSetting("FieldName", "a<b>", true);
    EXPECT_EQ(getTag(field->props, "FieldInitialValue"), "");
    EXPECT_EQ(getTag(field->props, "FieldName"), "text 144 1");
    // One message for each refused value. The tags keep their former values and no undo step is
    // made.
    EXPECT_EQ(mainWindow.messages, (std::vector<int>{558, 558}));
    EXPECT_TRUE(captionsSince(rowsBefore).empty());
}

TEST_F(FieldEditing, EditTypeAndRenaming)
{
    host->changeSetting("FieldEditType", "4");
    EXPECT_TRUE(field->multiLine);
    EXPECT_EQ(host->undoSteps().back().second, "text 147");
    host->changeSetting("FieldName", "Capital", true);
    // The tab number joins the hint when the page is built, so a rename shows the name alone at
    // first.
    EXPECT_EQ(frameOf(field)->toolTip(), "autoCapital") << "the bare name until the next build";
    host->refreshPageView();
    EXPECT_EQ(frameOf(field)->toolTip(), "autoCapital, Tab: 0");
}

TEST_F(FieldEditing, RightPressSelectsAndCarriesTheAnswersWithoutDragging)
{
    host->selection().deselectAll();
    field->SetTargetCell(0, 0, "ignored while unselected");
    // SetTargetCell does nothing for an unselected field, so the working copy is written directly
    // here, and answersChanged is set by hand to say that there is something to store.
    field->answers.texts[0] = "Rome";
    field->answers.marks[0] = "1";
    field->answersChanged = true;
    QTest::mousePress(frameOf(field), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(field->selected);
    EXPECT_EQ(field->dragMode, 0);
    // The carried text is in the stored form, so it can hold "Rome" only if the press wrote the
    // working copy back before copying.
    EXPECT_EQ(host->popUps().carriedTargets(), "<ft0>1</ft0> <fa0>Rome</fa0> ") << "pending edits stored first";
    EXPECT_TRUE(host->popUps().TargetsButtonMenu->isVisible());
    host->popUps().TargetsButtonMenu->hide();
    // A move of 40 pixels from the press point would shift the field if the right button had begun
    // a drag.
    field->ControlMouseMove(Qt::NoModifier, 60, 10);
    QTest::mouseRelease(frameOf(field), Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(frameOf(field)->pos(), QPoint(450, 350));
}

TEST_F(FieldEditing, SelectionLooksAndDeselection)
{
    EXPECT_EQ(frameOf(field)->penColour(), QColor(Qt::red));
    EXPECT_TRUE(inspectorFake.called("selectFirstAnswerRow f"));
    host->selection().deselectAll();
    EXPECT_EQ(frameOf(field)->penColour(), QColor(128, 128, 128)) << "an unselected field is grey";
    EXPECT_TRUE(inspectorFake.called("hideFieldTab"));
    // The hover colour is shown on an unselected field with this setting on; EndHover must bring
    // back the grey.
    mainWindow.showEditRollovers = true;
    field->ControlMouseMove(Qt::NoModifier, 20, 10);
    EXPECT_EQ(frameOf(field)->penColour(), QColor(Qt::blue)) << "hovered";
    field->EndHover();
    EXPECT_EQ(frameOf(field)->penColour(), QColor(128, 128, 128));

    // A press with Shift on the selected field deselects it; the next arrow key leaves it alone.
    QTest::mousePress(frameOf(field), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(frameOf(field), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(field->selected);
    QTest::mousePress(frameOf(field), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 10));
    QTest::mouseRelease(frameOf(field), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 10));
    EXPECT_FALSE(field->selected);
    // The broadcast goes out to the page's fields, and a deselected one must not react. The
    // unchanged position also shows that the clicks above dragged nothing.
    host->keys().arrowMoveBroadcast("arrowLeft");
    EXPECT_EQ(frameOf(field)->pos(), QPoint(450, 350));
}

TEST_F(FieldEditing, ALockedFieldRefusesArrowKeys)
{
    host->changeSetting("FieldLockPosition", "1");
    // The field was selected when it was locked. After the key it is neither moved nor selected.
    host->keys().arrowMoveBroadcast("arrowRight");
    EXPECT_FALSE(field->selected);
    EXPECT_EQ(frameOf(field)->pos(), QPoint(450, 350));
}

// Fields of the five edit types, typed into and marked in the preview; kept as pictures (keptpictures.h).
TEST_F(FieldEditing, ScreenshotOfEveryEditType)
{
    // This removes the field made in SetUp, so the five loaded below take indexes 0 to 4. The
    // member field must not be used after it.
    host->undo();
    host->resize(520, 300);
    const char* names[] = {"Text", "No blanks", "Decimal", "Whole", "Keywords"};
    std::vector<ovField*> fields;
    // Inside the loop the name type is the edit type and hides the helper type() called further
    // down. The tops are 45 apart, and the 80 high memo comes last, ending at 280 on a page 300
    // high.
    for (int type = 0; type < 5; ++type) {
        const int top = 20 + type * 45;
        fields.push_back(loadField(
            "<FieldLeft>160</FieldLeft><FieldTop>" + std::to_string(top) +
            "</FieldTop><FieldWidth>200</FieldWidth><FieldHeight>" + (type == 4 ? "80" : "25") +
            "</FieldHeight><FieldEditType>" + std::to_string(type) + "</FieldEditType><FieldName>" + names[type] +
            "</FieldName><FieldStyle>1</FieldStyle><FieldBackColour>" + (type % 2 ? "clInfoBk" : "clWhite") +
            "</FieldBackColour><FieldFontStyle>" + (type == 2 ? "1" : "0") + "</FieldFontStyle>"
            "<fAnswers><ft0>1</ft0> <fa0>" + (type >= 2 && type <= 3 ? "1-5" : "cat") + "</fa0> </fAnswers>"));
        // The label gets the page area as its parent, which then owns and deletes it.
        auto* label = new QLabel(QString::fromLatin1(names[type]), host->page().pageArea());
        label->setGeometry(20, top, 130, 25);
        label->show();
    }
    // One field is selected so that the first picture shows both looks.
    host->fields[1]->SetSelected(true);
    ASSERT_TRUE(keepPicture(host->page().pageArea()->grab(), "field-editing.png"));

    host->setState(3);
    type(fields[0], "cat");
    type(fields[1], "c a t");
    type(fields[2], "3.5");
    type(fields[3], "7");
    type(fields[4], "A cat sat.");
    host->preview().MarkAnswer();
    ASSERT_TRUE(keepPicture(host->page().pageArea()->grab(), "field-preview.png"));
    EXPECT_EQ(boxText(fields[1]), "cat");
    // Four of the five earn 1 mark each: "cat", "c a t" typed without its blanks, 3.5 within 1-5,
    // and the keyword found in "A cat sat." The 7 lies outside its range and earns nothing.
    EXPECT_EQ(host->preview().marks().score, 400);
}

} // namespace
