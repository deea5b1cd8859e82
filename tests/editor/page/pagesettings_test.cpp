// changeSetting on the real page window: each of the sixteen page-setting tags with what it
// stores, the history row it adds (or none) and what follows; the style change in each page
// state; the single-object tags; cleaning and refusing the author's values.
#include "realpagetest.h"

#include "animationsteps.h"
#include "approvaltag.h"
#include "ovbackground.h"
#include "ovshape.h"
#include "ovtext.h"
#include "pagepassworddigest.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QAction>

#include <functional>

namespace {

// What a row's steps work on.
struct Scene {
    // References only: the fixture owns the page and both fakes, so a row's functions work on the
    // very objects the test checks afterwards.
    TMDIChild& page;
    FakeEditorMainWindow& main;
    FakePropertyPanel& inspector;
};

// One call of changeSetting with what is expected of it. An empty string expected in stored means
// that getTag reads nothing for that tag, as for windowSize, which is turned into xSize and ySize
// and not kept itself.
struct SettingRow {
    const char* name;
    std::string tag;
    std::string value;
    std::function<void(Scene&)> prepare;                      // before the call; may be empty
    std::vector<std::pair<std::string, std::string>> stored;  // settings afterwards
    int caption;                                              // language text of the row added; 0: none
    std::function<void(Scene&)> after;                        // what follows; may be empty
};

// gtest names a row by this in its listings.
void PrintTo(const SettingRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string title(const TMDIChild& page)
{
    return page.windowTitle().toStdString();
}

// Counts the protection marks in a window caption, so that a mark added twice shows up as 2 and
// not merely as present.
int marks(const std::string& caption)
{
    int count = 0;
    // The search goes on one character after each hit. The mark starts with a blank and holds no
    // other, so two hits can't overlap: "A (p) (p)" gives 2.
    for (std::size_t at = caption.find(" (p)"); at != std::string::npos; at = caption.find(" (p)", at + 1))
        ++count;
    return count;
}

// Goes through changeSetting itself, so it adds a history row of its own; the test reads the
// history number only after prepare for this reason.
void protect(Scene& scene, const char* password)
{
    scene.page.page().changeSetting("ovpsswrdadd", password);
}

// Gives the page a place on disk, from which the relative path is worked out: with the page in
// /docs, /docs/pics/tick.gif is also stored as pics/tick.gif.
void placeFile(Scene& scene)
{
    scene.page.document().filePath = "/docs/page.ovq";
}

// Stores the value as given, without changeSetting's translation: qFinish "3" stays 3 here, while
// changeSetting would store it as 1.
void setting(Scene& scene, const char* tag, const char* value)
{
    scene.page.setPageSetting(tag, value);
}

// Rows without prepare start from the fixture's untouched page, so they also depend on its initial
// settings, such as 640 by 434, ySnap 30 and QuestionStyle 0. Some values are list entries, not
// the value to store: qFinish stores the entry less 2, so 0 gives -2 and 5 gives 3, and unreadable
// text counts as entry 0. For QuestionStyle, 1 is no style and the named styles begin at 2, so 3
// picks the second name and 4 is beyond a list of two.
const std::vector<SettingRow> rows = {
    {"ResultsText", "ResultsText", "Well done", {}, {{"ResultsText", "Well done"}}, 16, {}},
    {"APresentValueAddsNothing", "ResultsText", "-empty45646-", {}, {{"ResultsText", "-empty45646-"}}, 0, {}},
    {"APasswordIsKeptAsItsDigest", "ovpsswrdadd", " Open \"Sesame\" ", {}, {}, 497,
     [](Scene& scene) {
         // The password comes in under ovpsswrdadd but is kept under ovpsswrd, so the digest is
         // read from there.
         const std::string stored = getTag(scene.page.document().settings, "ovpsswrd");
         EXPECT_TRUE(pagepasswords::isDigestForm(stored)) << stored;
         EXPECT_TRUE(pagepasswords::opens(stored, "open \"sesame\"")) << "kept as typed, quotes and all";
         // The first letter is left out so that the search finds the typed word in the settings
         // whether it was kept with a capital S or in lower case.
         EXPECT_EQ(scene.page.document().settings.find("esame"), std::string::npos);
         EXPECT_TRUE(scene.page.PRemoveMIC->isEnabled());
         EXPECT_TRUE(title(scene.page).ends_with(" (p)"));
     }},
    {"ASecondPasswordReplacesTheFirstUnderOneMark", "ovpsswrdadd", "second", [](Scene& scene) { protect(scene, "first"); },
     {}, 497,
     [](Scene& scene) {
         const std::string stored = getTag(scene.page.document().settings, "ovpsswrd");
         EXPECT_TRUE(pagepasswords::opens(stored, "second"));
         EXPECT_FALSE(pagepasswords::opens(stored, "first"));
         EXPECT_EQ(marks(title(scene.page)), 1);
     }},
    {"RemovingFromAnUnprotectedPageAddsARowAndKeepsTheCaption", "ovpsswrdremove", "",
     [](Scene& scene) { scene.page.setWindowTitle("Plain"); }, {}, 498,
     [](Scene& scene) {
         // Without a mark to take off, the caption has to stay as it is, although the removal
         // still adds its history row.
         EXPECT_EQ(title(scene.page), "Plain");
         EXPECT_FALSE(scene.page.PRemoveMIC->isEnabled());
     }},
    {"RemovingThePassword", "ovpsswrdremove", "", [](Scene& scene) { protect(scene, "pw"); }, {}, 498,
     [](Scene& scene) {
         // The text searched for also begins ovpsswrdadd and ovpsswrdremove, so this shows that
         // none of the three tags is left behind.
         EXPECT_EQ(scene.page.document().settings.find("ovpsswrd"), std::string::npos);
         EXPECT_EQ(marks(title(scene.page)), 0);
         EXPECT_FALSE(scene.page.PRemoveMIC->isEnabled());
     }},
    {"TickPicture", "tickFileAbs", "/docs/pics/tick.gif", placeFile,
     {{"tickFileAbs", "/docs/pics/tick.gif"}, {"tickFileRel", "pics/tick.gif"}}, 17, {}},
    {"CrossPicture", "crossFileAbs", "/docs/pics/cross.gif", placeFile,
     {{"crossFileAbs", "/docs/pics/cross.gif"}, {"crossFileRel", "pics/cross.gif"}}, 19, {}},
    {"FinishFirstEntryStoresMinusTwo", "qFinish", "0", [](Scene& scene) { setting(scene, "qFinish", "3"); },
     {{"qFinish", "-2"}}, 329, {}},
    {"FinishUnreadableStoresMinusTwo", "qFinish", "abc", [](Scene& scene) { setting(scene, "qFinish", "3"); },
     {{"qFinish", "-2"}}, 329, {}},
    {"FinishAlreadyStored", "qFinish", "0", {}, {{"qFinish", "-2"}}, 0, {}},
    {"FinishEntry", "qFinish", "5", {}, {{"qFinish", "3"}}, 329, {}},
    {"PreTest", "isPreTest", "1", {}, {{"isPreTest", "1"}}, 62, {}},
    {"QuestionSound", "questionAudioAbs", "/docs/sounds/a.mp3", placeFile,
     {{"questionAudioAbs", "/docs/sounds/a.mp3"}, {"questionAudioRel", "sounds/a.mp3"}}, 20,
     [](Scene& scene) { EXPECT_TRUE(scene.inspector.called("showPageSettings")); }},
    {"OwnSizeOnlyShowsTheStoredSize", "windowSize", "0", {}, {{"xSize", "640"}, {"ySize", "434"}}, 0,
     [](Scene& scene) { EXPECT_TRUE(scene.inspector.called("showPageSettings")); }},
    {"SizeOfAnEntry", "windowSize", "1", {}, {{"xSize", "800"}, {"ySize", "554"}, {"windowSize", ""}}, 21,
     [](Scene& scene) { EXPECT_EQ(scene.page.pageCanvas->size(), QSize(800, 554)); }},
    {"SizeAlreadyThere", "windowSize", "1",
     [](Scene& scene) {
         // The same size as entry 1 of the list, so choosing that entry changes nothing and adds
         // no row.
         setting(scene, "xSize", "800");
         setting(scene, "ySize", "554");
     },
     {{"xSize", "800"}}, 0, {}},
    {"SizeOfNoEntry", "windowSize", "9", {}, {{"xSize", "640"}}, 0, {}},
    {"BackgroundColourLeavesPictureAndStyle", "bgColour", "clRed",
     [](Scene& scene) {
         // The picture is kept in the background's own text, not in the page settings, and so has
         // to be set and checked there.
         scene.page.background->props = setTag(scene.page.background->props, "bgFilePathAbs", "/docs/back.png");
         // The style brings a background colour of its own. If it outlived the change, the canvas
         // could show blue instead of the red just chosen.
         scene.page.setPageStyle("Exam", "<bgColour>clBlue</bgColour>");
     },
     {{"bgColour", "clRed"}, {"QuestionStyle", "1"}}, 22,
     [](Scene& scene) {
         // A page without a style has the name "1" and an empty style text, the same name that the
         // NoStyle row stores.
         EXPECT_EQ(scene.page.document().styleName, "1");
         EXPECT_EQ(scene.page.document().styleText, "");
         // Both paths read "0" when there is no picture; clearing just one would leave the other
         // pointing at the old file.
         EXPECT_EQ(getTag(scene.page.background->props, "bgFilePathAbs"), "0");
         EXPECT_EQ(getTag(scene.page.background->props, "bgFilePathRel"), "0");
         EXPECT_EQ(scene.page.pageCanvas->palette().color(QPalette::Window), QColor(Qt::red));
     }},
    {"BackgroundColourWhileClosing", "bgColour", "clRed", [](Scene& scene) { scene.page.closing = true; },
     {{"bgColour", "clWhite"}}, 0, {}},
    {"NegativeSnapIsNotStored", "ySnap", "-5", {}, {{"ySnap", "30"}}, 0, {}},
    {"VerticalSnap", "ySnap", "15", {}, {{"ySnap", "15"}}, 23, [](Scene& scene) { EXPECT_EQ(scene.page.page().ySnap(), 15); }},
    {"HorizontalSnap", "xSnap", "15", {}, {{"xSnap", "15"}}, 24, [](Scene& scene) { EXPECT_EQ(scene.page.page().xSnap(), 15); }},
    {"GridColour", "gridColour", "clBlue", {}, {{"gridColour", "clBlue"}}, 25, {}},
    {"GridColourWhileClosing", "gridColour", "clBlue", [](Scene& scene) { scene.page.closing = true; },
     {{"gridColour", "clGray"}}, 0, {}},
    {"Selections", "numSelections", "2", {}, {{"numSelections", "2"}}, 26, {}},
    {"ApprovalOfTheUser", "Approval", "46000.5", {}, {{"Approvaltester", "46000.5"}, {"Approval", ""}}, 489, {}},
    {"ApprovalAlreadyGiven", "Approval", "0", [](Scene& scene) { setting(scene, "Approvaltester", "0"); },
     {{"Approvaltester", "0"}}, 0, {}},
    {"NoStyle", "QuestionStyle", "1", {}, {{"QuestionStyle", "1"}}, 470,
     [](Scene& scene) { EXPECT_EQ(scene.page.document().styleName, "1"); }},
    {"NamedStyle", "QuestionStyle", "3", [](Scene& scene) { scene.main.names = {"Red", "Exam"}; },
     {{"QuestionStyle", "Exam"}}, 470, [](Scene& scene) { EXPECT_EQ(scene.page.document().styleName, "Exam"); }},
    {"StyleBeyondTheList", "QuestionStyle", "4", [](Scene& scene) { scene.main.names = {"Red", "Exam"}; },
     {{"QuestionStyle", "0"}}, 0, {}},
    {"NoStyleIndex", "QuestionStyle", "x", {}, {{"QuestionStyle", "0"}}, 0, {}},
};

// RealPageTest is already a gtest fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class PageSettings : public RealPageTest, public testing::WithParamInterface<SettingRow> {};

TEST_P(PageSettings, StoresAddsItsRowAndFollowsUp)
{
    const SettingRow& row = GetParam();
    Scene scene{*page, mainWindow, inspectorFake};
    if (row.prepare)
        row.prepare(scene);
    // Read after prepare, so that rows added by the preparation don't count as the call's own.
    const std::int32_t before = page->document().numbers.current();
    // A showPageSettings from the preparation would otherwise satisfy the check made in after.
    inspectorFake.calls.clear();

    page->page().changeSetting(row.tag, row.value);

    // Only the listed tags are compared; a row with an empty list leaves its checks to the caption
    // and to after.
    for (const auto& [tag, value] : row.stored)
        EXPECT_EQ(getTag(page->document().settings, tag), value) << tag;
    if (row.caption == 0) {
        EXPECT_EQ(page->document().numbers.current(), before) << "no history row";
    } else {
        // Exactly one row may be added. These assertions end the test on failure, so after runs
        // only when the history is as expected.
        ASSERT_EQ(page->document().numbers.current(), before + 1);
        // The history number is not a position in the list; rowOf turns it into one, and a
        // negative result must not reach row().
        const int added = page->document().rows.rowOf(page->document().numbers.current());
        ASSERT_GE(added, 0);
        EXPECT_EQ(page->document().rows.row(added).caption, "text " + std::to_string(row.caption));
    }
    if (row.after)
        row.after(scene);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryTag, PageSettings, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<SettingRow>& info) { return std::string(info.param.name); });

class PageSettingEdits : public RealPageTest {
protected:
    ovShape* newShape() { return dynamic_cast<ovShape*>(page->createNewObject(KindIndex::shape)); }
    ovText* newText() { return dynamic_cast<ovText*>(page->createNewObject(KindIndex::text)); }
};

// Undo takes back the background picture that the colour removed and the page's style.
TEST_F(PageSettingEdits, UndoingABackgroundColourBringsBackPictureAndStyle)
{
    // Written straight into the text, past the history, so the colour change below is the step
    // that the single undo takes back.
    page->background->props = setTag(page->background->props, "bgFilePathAbs", "/docs/back.png");
    page->page().changeSetting("bgColour", "clRed");
    page->UndoClick();
    // One undo has to restore three places together: the background's text, the page settings and
    // the style name held by the document.
    EXPECT_EQ(getTag(page->background->props, "bgFilePathAbs"), "/docs/back.png");
    EXPECT_EQ(getTag(page->document().settings, "QuestionStyle"), "0");
    EXPECT_EQ(getTag(page->document().settings, "bgColour"), "clWhite");
    EXPECT_EQ(page->document().styleName, "0");
}

TEST_F(PageSettingEdits, UndoingAStyleChangeBringsBackTheStyle)
{
    // Names and texts belong together by position. Entry 2 is the first named style, so it takes
    // "Exam" and the text beside it.
    mainWindow.names = {"Exam"};
    mainWindow.texts = {"<bgColour>clLime</bgColour>"};
    page->page().changeSetting("QuestionStyle", "2");
    EXPECT_EQ(page->document().styleName, "Exam");
    EXPECT_EQ(page->document().styleText, "<bgColour>clLime</bgColour>");
    page->UndoClick();
    EXPECT_EQ(getTag(page->document().settings, "QuestionStyle"), "0");
    EXPECT_EQ(page->document().styleName, "0");
    EXPECT_EQ(page->document().styleText, "");
}

// While editing or previewing, a new style goes on to the objects and the view is built again
// (a control moved by hand goes back where the page says); in the text list and the feedback
// view the style is applied and nothing is built.
TEST_F(PageSettingEdits, AStyleChangeRebuildsTheViewOnlyWhileEditingOrPreviewing)
{
    // The states are in ascending order here, which the comparison with editing further down
    // relies on.
    for (int state : {pagestate::textList, pagestate::feedback, pagestate::editing, pagestate::preview}) {
        // Each state gets a new page, so no style or history is carried over. The main window's
        // activePage must follow at once, since the assignment destroys the page it pointed to.
        page = std::make_unique<TMDIChild>(pageHost);
        mainWindow.activePage = &page->page();
        page->show();
        ovShape* shape = newShape();
        page->switchToState(state);
        // Moves only the control and leaves the shape's stored position alone. A view that wasn't
        // built again would still have it at 300, 300.
        if (shape->shapeControl())
            shape->shapeControl()->move(300, 300);
        const std::int32_t before = page->document().numbers.current();

        page->page().changeSetting("QuestionStyle", "1");

        EXPECT_EQ(page->document().numbers.current(), before + 1) << state;
        EXPECT_EQ(page->document().styleName, "1") << state;
        EXPECT_FALSE(shape->selected) << state;
        const bool built = state >= pagestate::editing;
        // In the text list and the feedback view the shape must have no control at all; in the
        // other two the assertion guards the use of the pointer below.
        ASSERT_EQ(shape->shapeControl() != nullptr, built) << state;
        if (built) {
            const QPoint stored(getTagInt(shape->props, "ShapeLeft", -1), getTagInt(shape->props, "ShapeTop", -1));
            EXPECT_EQ(shape->shapeControl()->pos(), stored) << state;
        }
    }
}

TEST_F(PageSettingEdits, ANameGoesToTheCurrentTextUnlessAllAreAsked)
{
    ovText* first = newText();
    ovText* second = newText();
    // Selecting the first text as well doesn't make it the current one: the text made last stays
    // current, and the single change goes to it.
    first->SetSelected(true);
    ASSERT_EQ(page->selection().currentObject(), second);

    page->page().changeSetting("textName", "Intro");
    EXPECT_EQ(getTag(second->props, "textName"), "Intro");
    EXPECT_NE(getTag(first->props, "textName"), "Intro");

    // The window's own changeSetting takes a third argument; true sends the value to both selected
    // texts instead of the current one alone.
    page->changeSetting("textName", "Both", true);
    EXPECT_EQ(getTag(first->props, "textName"), "Both");
    EXPECT_EQ(getTag(second->props, "textName"), "Both");
}

TEST_F(PageSettingEdits, QuotesAndDoubledBlanksArriveCleaned)
{
    // Three cleanings in one value: the outer blanks go, the quotes go, and the three blanks
    // between the words become one.
    page->page().changeSetting("ResultsText", "  \"Well\"   done  ");
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "Well done");
    page->page().changeSetting("ResultsText", "x < 5");
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "x < 5") << "prose keeps its angle brackets";
}

// A value holding a tag marker could close the element it is stored in; it is refused once, for
// the page and for every object alike, and the inspector shows the stored value again. A marker
// made by the cleaning itself (quotes removed) is refused too.
TEST_F(PageSettingEdits, ATagMarkerIsRefusedOnceAndAddsNoRow)
{
    ovText* first = newText();
    ovText* second = newText();
    first->SetSelected(true);
    const std::int32_t before = page->document().numbers.current();
    // Whole texts are kept for comparison, so that a refused value which changed some other tag
    // would be noticed too.
    const std::string settings = page->document().settings;
    const std::string firstText = first->props;

    inspectorFake.calls.clear();
    page->page().changeSetting("ResultsText", "</ResultsText>");
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_TRUE(inspectorFake.called("showPageSettings"));

    inspectorFake.calls.clear();
    // As typed this holds no marker, because the quotes stand between the brackets and the letter.
    // Without them it reads <b>, so the check has to look at the cleaned value.
    page->changeSetting("textName", "<\"b\">", true);
    EXPECT_EQ(mainWindow.messages, (std::vector<int>{558, 558})) << "once for both selected texts";
    EXPECT_TRUE(inspectorFake.called("showTextSettings"));

    EXPECT_EQ(page->document().numbers.current(), before);
    EXPECT_EQ(page->document().settings, settings);
    EXPECT_EQ(first->props, firstText);
    EXPECT_NE(getTag(second->props, "textName"), "<b>");
}

TEST_F(PageSettingEdits, AnAnimationStepCommandStillWorks)
{
    ovShape* shape = newShape();
    const std::int32_t before = page->document().numbers.current();
    // The value of a step command is made of tags by design, so the marker refusal must let it
    // through: step 0 is stored, one row is added and no message appears.
    page->page().changeSetting("anChange", "<s>0</s><csec>100</csec><act>0</act>");
    EXPECT_FALSE(animation::stepText(shape->props, 0).empty());
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_TRUE(mainWindow.messages.empty());
}

TEST_F(PageSettingEdits, ADroppedListGoesToTheFirstSelectedObjectOfTheGridsKind)
{
    ovObject* first = page->createNewObject(KindIndex::field);
    ovObject* second = page->createNewObject(KindIndex::field);
    first->SetSelected(true);
    // Two lines are two answers; the first is stored as fa0 inside the field's fAnswers.
    mainWindow.pasteboard = "Paris\r\nRome";
    page->relays().pasteTargetList("MenuTargetGrid");
    // The two fields still agree in their first answer, so the list meant for menus went to
    // neither of them alone.
    EXPECT_EQ(getTag(getTag(first->props, "fAnswers"), "fa0"), getTag(getTag(second->props, "fAnswers"), "fa0"))
        << "no menu is selected";
    page->relays().pasteTargetList("FieldTargetGrid");
    // The first field gets the list although it was selected last and the other was made later; a
    // dropped list doesn't follow the order of selection.
    EXPECT_EQ(getTag(getTag(first->props, "fAnswers"), "fa0"), "Paris");
    EXPECT_NE(getTag(getTag(second->props, "fAnswers"), "fa0"), "Paris");
}

TEST(ApprovalTag, EveryByteOutsideLettersDigitsAndUnderscoreBecomesAnUnderscore)
{
    EXPECT_EQ(approvalTag("a.b c"), "Approvala_b_c");
    EXPECT_EQ(approvalTag("Jo_9"), "ApprovalJo_9");
    // The rule works on bytes: "<", ">" and the byte E9 each become one underscore around the x,
    // even though E9 is a letter in Latin-1.
    EXPECT_EQ(approvalTag("<x>\xE9"), "Approval_x__");
}

} // namespace
