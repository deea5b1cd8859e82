// A shape's life on the page: the exact text a new one saves, what loading keeps, the controls it
// has in each page state, deletion with undo, and a page text that must read and write back
// unchanged (anything else corrupts every saved page).
#include "shapetest.h"

#include <algorithm>
#include <cctype>

namespace {

// Written out here, not taken from the code: the text a new shape saves.
const std::string newShapeText =
    "<ShapeLayer>5</ShapeLayer><ShapeLeft>10</ShapeLeft><ShapeTop>100</ShapeTop><ShapeWidth>100</ShapeWidth>"
    "<ShapeHeight>100</ShapeHeight><ShapeShape>0</ShapeShape><ShapePenWidth>1</ShapePenWidth>"
    "<ShapePenColour>clMaroon</ShapePenColour><ShapePenStyle>0</ShapePenStyle><SStyle>0</SStyle>"
    "<ShapeColor>0x00A09E5F</ShapeColor><ShapeStyle>0</ShapeStyle><ShapeTransparent>0</ShapeTransparent>"
    "<ShapeLockPosition>0</ShapeLockPosition><feedback>0</feedback>";

// "S" and 11 base-62 digits.
bool isShapeId(const std::string& id)
{
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    // "S0123456789a" passes with its 12 characters, while "Sown" fails on its length.
    return id.size() == 12 && id[0] == 'S' &&
           std::all_of(id.begin() + 1, id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Adds nothing to ShapeTest and, unlike the editing fixture, creates no shape: each test makes or
// loads the ones it needs, because the way a shape comes to the page is part of what is tested.
class ShapeLifeCycle : public ShapeTest {};

TEST_F(ShapeLifeCycle, ANewShapeSavesTheDefaultTextWithItsIdAndNameAndIsHighlighted)
{
    ovShape* shape = host->CreateNewShape();
    ASSERT_NE(shape, nullptr);

    // The id differs from shape to shape, so it is checked for its form and then put into the
    // expected text.
    const std::string id = getTag(shape->props, "id");
    EXPECT_TRUE(isShapeId(id)) << id;
    // Comparing the whole text fixes the order of the tags too: the defaults first, then the id,
    // then the name, with a CRLF after the closing tag.
    EXPECT_EQ(shape->SaveToText(),
              "<ovShape>" + newShapeText + "<id>" + id + "</id><ShapeName>text 210</ShapeName></ovShape>\r\n");
    EXPECT_EQ(host->undoSteps().back().second, "text 11");
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 10), 30) << "the red rectangle closed in";
    EXPECT_TRUE(shape->selected);
    EXPECT_EQ(host->selection().currentObject(), shape);
    EXPECT_EQ(shape->shapeControl()->geometry(), QRect(10, 100, 100, 100));

    // Undoing the creation does not free the object. The pointer stays usable, and an empty saved
    // text is how a removed shape drops out of the page.
    host->undo();
    EXPECT_EQ(shape->SaveToText(), "") << "one undo removes it";
    host->redo();
    EXPECT_NE(shape->SaveToText(), "");
}

TEST_F(ShapeLifeCycle, LoadingAddsAnIdOnlyWhenThereIsNone)
{
    ovShape* without = loadShape(newShapeText);
    const std::string id = getTag(without->props, "id");
    EXPECT_TRUE(isShapeId(id)) << id;
    EXPECT_EQ(getTag(without->SaveToText(), "id"), id) << "kept when saved";

    // An id that is already there is kept even though "Sown" doesn't have the form of a generated
    // one, and the rest of the text stays untouched as well.
    ovShape* with = loadShape(newShapeText + "<id>Sown</id>");
    EXPECT_EQ(with->props, newShapeText + "<id>Sown</id>");
    // This element has 24 characters. The refusal shows as a null pointer, which callers have to
    // expect.
    EXPECT_EQ(host->CreateShape("<ShapeLeft>1</ShapeLeft>"), nullptr) << "an element under 40 characters";
}

TEST_F(ShapeLifeCycle, APageTextWithTwoShapesAndABackgroundReadsAndWritesBackUnchanged)
{
    // The second shape deviates from the default text on purpose: its groupID comes first and is
    // followed by a space, its colours are written in different ways and it carries an animation
    // step. Writing the tags anew from the fields in a fixed order would lose such details.
    const std::string page =
        "<ovBackground><bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>5</bgPosition>"
        "<bgHeight>0</bgHeight><bgWidth>0</bgWidth></ovBackground>\r\n"
        "<ovShape>" + newShapeText + "<id>S0123456789a</id><ShapeName>Frame</ShapeName></ovShape>\r\n"
        "<ovShape><groupID>gp7</groupID> <ShapeLayer>3</ShapeLayer><ShapeLeft>40</ShapeLeft><ShapeTop>5</ShapeTop>"
        "<ShapeWidth>30</ShapeWidth><ShapeHeight>60</ShapeHeight><ShapeShape>2</ShapeShape><ShapePenWidth>0</ShapePenWidth>"
        "<ShapePenColour>$000000FF</ShapePenColour><ShapePenStyle>3</ShapePenStyle><SStyle>1</SStyle>"
        "<ShapeColor>clAqua</ShapeColor><ShapeStyle>4</ShapeStyle><ShapeTransparent>1</ShapeTransparent>"
        "<ShapeLockPosition>1</ShapeLockPosition><feedback>0</feedback><id>Sb123456789a</id><ShapeName>Ring</ShapeName>"
        "<ovA0><act>3</act><csec>150</csec><aLeft>300</aLeft><aTop>20</aTop></ovA0></ovShape>\r\n";

    host->loadObjects(page);
    EXPECT_EQ(host->savedElements(), page);
    // The fields are checked as well, since text that is merely passed through would satisfy the
    // comparison above without having been read.
    EXPECT_EQ(host->shapes[1]->layer, 3);
    EXPECT_EQ(host->shapes[1]->lockPosition, 1);
    EXPECT_EQ(host->shapes[1]->groupID, "gp7");
}

TEST_F(ShapeLifeCycle, EachPageStateBuildsItsOwnControls)
{
    ovShape* shape = host->CreateNewShape();
    struct Row {
        int state;
        bool content;
        bool frame;
    };
    // State 2 comes last because it is the one with both content and frame, so the shape selected
    // after the loop has its controls until state 1 frees them.
    for (const Row& row : {Row{0, false, false}, Row{1, false, false}, Row{3, true, false}, Row{2, true, true}}) {
        host->setState(row.state);
        EXPECT_EQ(shape->shapeControl() != nullptr, row.content) << "state " << row.state;
        EXPECT_EQ(shape->frame != nullptr, row.frame) << "state " << row.state;
    }
    shape->SetSelected(true);
    host->setState(1);
    EXPECT_FALSE(shape->selected) << "freeing the controls drops the selection";
}

TEST_F(ShapeLifeCycle, BackInTheEditingStateTheSelectionLookReturns)
{
    ovShape* shape = loadShape(newShapeText);
    host->setState(3);
    host->setState(2);
    // The field is set directly instead of through SetSelected, so the frame gets no new look
    // here. The red frame below can then come only from the rebuild reading the flag.
    shape->selected = true; // a selected object built again shows the selection look
    host->refreshPageView();
    EXPECT_EQ(frameOf(shape)->penStyle(), ShapeWidget::PenStyle::Solid);
    EXPECT_EQ(frameOf(shape)->penColour(), QColor(255, 0, 0));
}

TEST_F(ShapeLifeCycle, ChangingThePageStateShowsTheHomePositionAgain)
{
    ovShape* shape = loadShape(newShapeText + "<ovA0><act>0</act><aLeft>300</aLeft><aTop>20</aTop></ovA0>");
    shape->SetSelected(true);
    // Step 0 shows the shape at (300, 20), away from its home at (10, 100), so a position left
    // over from the step would be noticed after the state changes.
    shape->ShowAnimationStep(0);
    ASSERT_EQ(shape->shapeControl()->pos(), QPoint(300, 20));
    host->setState(3);
    host->setState(2);
    // -1 means that no step is shown; 0 is already the first step.
    EXPECT_EQ(shape->shownStep, -1);
    EXPECT_EQ(shape->shapeControl()->pos(), QPoint(10, 100));
}

TEST_F(ShapeLifeCycle, AMemberOfAFeedbackBoxIsNotBuiltOnThePage)
{
    // The feedback tag names the box the shape belongs to, where the default text has 0.
    ovShape* member = loadShape(setTag(newShapeText, "feedback", "FBbox"));
    EXPECT_EQ(member->shapeControl(), nullptr);
    // Naming the same box in the last argument is what gets the member built. The ordinary page
    // build leaves it out, as the null control above shows.
    member->BuildControls(2, -1, host.get(), "FBbox");
    EXPECT_NE(member->shapeControl(), nullptr) << "built when the box's members are shown";
}

TEST_F(ShapeLifeCycle, ADeletedShapeLeavesThePageFileAndComesBackOnUndo)
{
    ovShape* kept = loadShape(newShapeText + "<id>Skept</id>");
    // Creating the shape leaves it selected, so the deletion takes this one and not the loaded
    // one.
    ovShape* doomed = host->CreateNewShape();
    host->selection().DeleteObjects();

    EXPECT_EQ(doomed->shapeControl(), nullptr);
    // Equality with the text of the kept shape shows that the deleted one leaves nothing behind,
    // not even an empty element.
    EXPECT_EQ(host->savedObjects(), kept->SaveToText());
    host->undo();
    // The same object is brought back with its controls, so pointers to a deleted shape stay valid
    // for undo.
    EXPECT_NE(doomed->shapeControl(), nullptr);
    EXPECT_NE(host->savedText().find(getTag(doomed->props, "id")), std::string::npos);
}

} // namespace
