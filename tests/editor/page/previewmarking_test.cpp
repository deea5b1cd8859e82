// The preview's marking on the real page window: the report the inspector shows, the feedback
// boxes the page's rules choose, the reset, the best answers while the cheat button is held, the
// page's limit on selections for buttons and drag items, and a screenshot to look at.
#include "realpagetest.h"

#include "dragdrop.h"
#include "keptpictures.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovtext.h"
#include "pagestate.h"
#include "sleeper.h"
#include "tagtext.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using Tags = std::vector<std::pair<const char*, std::string>>;

class PreviewMarking : public RealPageTest {
protected:
    void SetUp() override
    {
        RealPageTest::SetUp();
        page->resize(800, 600);
    }

    template <typename Kind>
    Kind* stored(KindIndex kind, std::string props, const Tags& tags, const std::string& feedbackId = "0")
    {
        for (const auto& [tag, value] : tags)
            props = setTag(props, tag, value);
        auto* object = dynamic_cast<Kind*>(page->createStoredObject(kind, props, false, feedbackId));
        EXPECT_NE(object, nullptr);
        return object;
    }

    ovButton* selectButton(const std::string& name, int top, const std::string& selected, const std::string& notSelected)
    {
        return stored<ovButton>(KindIndex::button, ovButton::defaultProps(),
                                {{"id", "B" + name}, {"ButtonName", name}, {"buttonLeft", "420"}, {"buttonTop", std::to_string(top)},
                                 {"buttonMarkIfSelected", selected}, {"buttonMarkIfNotSelected", notSelected}});
    }

    // A text item 100 x 30 at home with its targets ("slot,name,mark,left,top,width,height;").
    ovDrag* dragItem(const std::string& name, QPoint home, const std::string& targets)
    {
        return stored<ovDrag>(KindIndex::drag, ovDrag::defaultProps(),
                              {{"id", "D" + name}, {"DragName", name}, {"DragLeft", std::to_string(home.x())},
                               {"DragTop", std::to_string(home.y())}, {"targets", targets}, {"DragStyle", "1"}});
    }

    ovFeedback* box(const std::string& id, const std::string& name, const std::string& member, int left)
    {
        auto* made = stored<ovFeedback>(KindIndex::feedback, ovFeedback::defaultProps(),
                                        {{"id", id}, {"FeedbackName", name}, {"FeedbackShow", "0"}, {"FeedbackLeft", std::to_string(left)},
                                         {"FeedbackTop", "300"}, {"FeedbackWidth", "200"}, {"FeedbackHeight", "80"}});
        stored<ovText>(KindIndex::text, ovText::defaultProps(id, member), {{"textLeft", "10"}, {"textTop", "10"}}, id);
        return made;
    }

    static bool shown(const ovFeedback* box) { return box->boxPanel() && box->boxPanel()->isVisible(); }
    // A select button shows its picture for "selected" (the third) when chosen or shown chosen.
    static bool shownSelected(const ovButton* button) { return button->images[2] && button->images[2]->isVisible(); }

    static void click(const ovButton* button) { QTest::mouseClick(button->images[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    static void dropAt(const ovDrag* item, QPoint to) { dragControlTo(item->itemButton(), to); }

    void setPage(const char* tag, const std::string& value) { page->document().settings = setTag(page->document().settings, tag, value); }
};

// A page to mark: an introduction (with a note of the same name in an earlier slot, which must
// never be used), a field, two select buttons and three boxes chosen by rules that name one box
// by its FeedbackName and hide another by an object's criterion.
class MarkedPage : public PreviewMarking {
protected:
    void SetUp() override
    {
        PreviewMarking::SetUp();
        stored<ovText>(KindIndex::text, ovText::defaultProps("0", "A note to myself"), {{"textName", "Intro"}, {"TextIsNote", "1"}});
        stored<ovText>(KindIndex::text, ovText::defaultProps("0", "Name the capital of France."),
                       {{"textName", "Intro"}, {"TextIsNote", "0"}});
        field = stored<ovField>(KindIndex::field, ovField::defaultProps(),
                                {{"id", "Fcap"}, {"FieldName", "Capital"}, {"fAnswers", "<ft0>1</ft0> <fa0>Paris</fa0> "},
                                 {"FieldLeft", "20"}, {"FieldTop", "60"}});
        right = selectButton("Right", 120, "1", "0");
        wrong = selectButton("Wrong", 180, "-0.5", "0");
        well = box("FBwell", "Well done", "Well done!", 420);
        again = box("FBagain", "Try again", "Have another go.", 420);
        note = box("FBnote", "Note", "Paris it is.", 20);
        setPage("ResultsText", "[Intro]");
        setPage("fbRules", "<ovrule><act>0</act><fb>Well done</fb><ob>0</ob><crit>0</crit></ovrule>"
                           "<ovrule><act>0</act><fb>FBnote</fb><ob>Fcap</ob><crit>3</crit><txt></txt><slt>,1,</slt></ovrule>"
                           "<ovrule><act>3</act><fb>FBnote</fb><ob>Bwrong</ob><crit>1</crit></ovrule>"
                           "<ovrule><act>2</act><fb>FBagain</fb><ob>0</ob><crit>0</crit></ovrule>");
        page->switchToState(pagestate::preview);
    }

    void answer(const std::string& typed, ovButton* chosen)
    {
        ASSERT_NE(field->answerEdit(), nullptr);
        field->answerEdit()->setText(QString::fromStdString(typed));
        click(chosen);
    }

    ovField* field = nullptr;
    ovButton* right = nullptr;
    ovButton* wrong = nullptr;
    ovFeedback* well = nullptr;
    ovFeedback* again = nullptr;
    ovFeedback* note = nullptr;
};

// The whole report, sums included, is what the author reads in the inspector; the rules must
// pick "Well done" (named by its FeedbackName) and the note, and leave the default away.
TEST_F(MarkedPage, MarkingShowsTheReportAndTheBoxesTheRulesChoose)
{
    answer("Paris", right);
    QTest::mouseClick(page->MarkB, Qt::LeftButton);

    // The objects' own lines stand between the expanded results text and the sums; the lowest
    // sum counts the wrong button, which was not chosen.
    EXPECT_EQ(page->preview().markingReport(), "Name the capital of France.\r\n\r\n"
                                   "text 160: Capital\r\ntext 162: Paris\r\ntext 163: 1.00\r\n\r\n"
                                   "text 98 Right\r\ntext 100\r\ntext 107 1.00\r\n\r\n"
                                   "text 98 Wrong\r\ntext 101\r\ntext 107 0.00\r\n\r\n"
                                   "text 35 2.00\r\ntext 36 -0.50\r\ntext 37: 2.00");
    EXPECT_EQ(pageHost.resultsMemo, page->preview().markingReport());
    EXPECT_TRUE(shown(well));
    EXPECT_TRUE(shown(note));
    EXPECT_FALSE(shown(again));
    EXPECT_TRUE(marking::readRecord(page->preview().marks().results, "Fcap").has_value());

    keepPicture(page->grab(), "preview-marking.png");

    // Reset hides the boxes and empties the report and the memo.
    QTest::mouseClick(page->ResetB, Qt::LeftButton);
    EXPECT_FALSE(shown(well) || shown(note) || shown(again));
    EXPECT_EQ(page->preview().markingReport(), "");
    EXPECT_EQ(pageHost.resultsMemo, "");
    EXPECT_EQ(right->answerState, 0);
    EXPECT_EQ(field->answerEdit()->text(), "");
}

// No rule of the first pass shows a box: the default one does; a second marking hides what the
// first one showed.
TEST_F(MarkedPage, TheDefaultBoxShowsWhenNoOtherDid)
{
    answer("Paris", right);
    page->preview().MarkAnswer();
    ASSERT_TRUE(shown(well));
    click(right);
    answer("Rome", wrong);
    page->Mark1->trigger();
    EXPECT_FALSE(shown(well));
    EXPECT_FALSE(shown(note));
    EXPECT_TRUE(shown(again));
    EXPECT_NE(page->preview().markingReport().find("text 35 2.00\r\ntext 36 -0.50\r\ntext 37: -0.50"), std::string::npos);
    keepPicture(page->grab(), "preview-marking-default.png");
}

// The results text's reference: a text object's text by its name, never a note's; anything that
// is not one whole reference to a text object stays as written, brackets included.
TEST_F(MarkedPage, TheResultsTextExpandsOnlyAWholeReference)
{
    const struct {
        const char* resultsText;
        const char* head;
    } rows[] = {
        {"[Intro]", "Name the capital of France.\r\n\r\n"},
        {"[Nobody]", "[Nobody]\r\n\r\n"},
        {"[Intro] first", "[Intro] first\r\n\r\n"},
        {"[]Intro]", "[]Intro]\r\n\r\n"},
        {"Intro", "Intro\r\n\r\n"},
        {"-empty45646-", ""},
    };
    for (const auto& row : rows) {
        setPage("ResultsText", row.resultsText);
        page->preview().MarkAnswer();
        EXPECT_TRUE(page->preview().markingReport().starts_with(std::string(row.head) + "text 160: Capital")) << row.resultsText;
    }
}

// Holding the cheat button shows the best answers, releasing it brings back the author's. The
// drag items all go home first: item A's best target is where the author left item B, and only
// with B gone home can A show its best answer there.
TEST_F(PreviewMarking, HoldingCheatShowsTheBestAnswersAndReleasingRestores)
{
    const std::string targets = " 0,X,1,200,200,100,100;1,Y,0,400,200,100,100;";
    ovDrag* a = dragItem("A", {10, 10}, targets);
    ovDrag* b = dragItem("B", {150, 10}, " 0,X,0,200,200,100,100;1,Y,1,400,200,100,100;");
    ovButton* right = selectButton("Right", 120, "1", "0");
    page->switchToState(pagestate::preview);
    dropAt(b, {200, 210});
    ASSERT_EQ(b->placedTarget, 0);
    ASSERT_EQ(a->placedTarget, -1);
    sleeps.clear();

    QTest::mousePress(page->CheatB, Qt::LeftButton);
    EXPECT_EQ(a->itemButton()->pos(), QPoint(200, 235)) << "A on X, where B was";
    EXPECT_EQ(b->itemButton()->pos(), QPoint(400, 235)) << "B on Y";
    EXPECT_TRUE(shownSelected(right));
    EXPECT_EQ(right->answerState, 0) << "the best answer is shown, not given";
    QTest::mouseRelease(page->CheatB, Qt::LeftButton);
    EXPECT_EQ(a->itemButton()->pos(), QPoint(10, 10));
    EXPECT_EQ(b->itemButton()->pos(), QPoint(200, 235));
    EXPECT_EQ(b->placedTarget, 0);
    EXPECT_FALSE(shownSelected(right));
    EXPECT_TRUE(sleeps.empty()) << "the button waits for its release, not for a clock";

    // The Cheat menu item shows them for a second (the pause is the injected sleep's), then the
    // author's answers come back.
    QPoint aDuringPause;
    bool rightDuringPause = false;
    platform::setSleeper([&](int ms) {
        sleeps.push_back(ms);
        aDuringPause = a->itemButton()->pos();
        rightDuringPause = shownSelected(right);
    });
    page->Cheat1->trigger();
    EXPECT_EQ(sleeps, std::vector<int>{1000});
    EXPECT_EQ(aDuringPause, QPoint(200, 235));
    EXPECT_TRUE(rightDuringPause);
    EXPECT_EQ(a->itemButton()->pos(), QPoint(10, 10));
    EXPECT_EQ(b->itemButton()->pos(), QPoint(200, 235));
    EXPECT_FALSE(shownSelected(right));
}

// numSelections 2: a third choice resets the first, choosing a chosen one again resets nothing;
// the same for drag items, whose frames count as overlapping when they just touch.
TEST_F(PreviewMarking, TheLimitOnSelectionsResetsTheOldestChoice)
{
    setPage("numSelections", "2");
    ovButton* first = selectButton("First", 20, "1", "0");
    ovButton* second = selectButton("Second", 80, "1", "0");
    ovButton* third = selectButton("Third", 140, "1", "0");
    const std::string targets = " 0,A,1,0,300,100,100;1,B,1,150,300,100,100;2,C,1,300,300,100,100;";
    ovDrag* one = dragItem("one", {10, 10}, targets);
    ovDrag* two = dragItem("two", {120, 10}, targets);
    ovDrag* three = dragItem("three", {230, 10}, targets);
    page->switchToState(pagestate::preview);

    click(first);
    click(second);
    // The first chosen again (as its best answer or its restored answer chooses it) becomes the
    // newest without resetting anything; the third then lets the second fall out.
    page->preview().registerButtonSelection(first);
    EXPECT_EQ(first->answerState, 1);
    EXPECT_EQ(second->answerState, 1) << "choosing a chosen one again resets nothing";
    click(third);
    EXPECT_EQ(second->answerState, 0) << "the oldest falls out";
    EXPECT_EQ(first->answerState, 1);
    EXPECT_EQ(third->answerState, 1);

    dropAt(one, {0, 310});
    dropAt(two, {150, 310});
    page->preview().registerDragSelection(one);
    EXPECT_EQ(two->placedTarget, 1) << "placing a placed item again resets nothing";
    dropAt(three, {300, 310});
    EXPECT_EQ(two->placedTarget, -1) << "the oldest goes home";
    EXPECT_EQ(one->placedTarget, 0);
    EXPECT_EQ(three->placedTarget, 2);

    // Item one rests at (0, 335) with 100 x 30: a frame whose left edge is its right edge
    // touches it, and so does one that meets its corner; one pixel further does not.
    EXPECT_TRUE(page->preview().dragIntersectsOther(two, 100, 335, 200, 365));
    EXPECT_TRUE(page->preview().dragIntersectsOther(two, -100, 365, 0, 395)) << "corners touch";
    EXPECT_FALSE(page->preview().dragIntersectsOther(two, 101, 335, 201, 365));
    EXPECT_FALSE(page->preview().dragIntersectsOther(one, 0, 335, 100, 365)) << "an item never overlaps itself";
}

} // namespace
