// The page being edited without a window: how the editors find and move an object in the page
// text, the marks a button's choice shows and writes, the lists a grid writes back, opening a
// page and writing it back.
#include "pagesets.h"

#include "choicemarks.h"
#include "envelope.h"
#include "gridlists.h"
#include "instancelock.h"
#include "mainformmodel.h"
#include "menumarking.h"
#include "pagepasswords.h"
#include "pagescan.h"
#include "tagtext.h"
#include "textoperations.h"

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

// --- The scan ---

// The examined elements go back behind the rest in their order: the sought one last, marked as
// shown, those after it where they were.
TEST(PageScanTest, TheSoughtElementAndThoseBeforeItMoveBehindTheRest)
{
    std::string page = "<qSettings>s</qSettings> <ovText><textName>Choice 1</textName></ovText> <ovButton>b</ovButton> "
                       "<ovText><id>T2</id><textName>Choice 2</textName></ovText> "
                       "<ovText><textName>Choice 3</textName></ovText>";
    const auto scan = pagescan::takeElement(
        page, "ovText", [](std::string_view content) { return pagescan::isUnshown(content, "textName", "Choice 2"); },
        [](std::string& content) {
            content = pagescan::markedShown(content);
            return true;
        });
    EXPECT_EQ(scan, pagescan::Scan::Taken);
    EXPECT_EQ(page, "<qSettings>s</qSettings><ovButton>b</ovButton><ovText><textName>Choice 3</textName></ovText>"
                    "<ovText><textName>Choice 1</textName></ovText>"
                    "<ovText><dsplyed>1</dsplyed> <id>T2</id><textName>Choice 2</textName></ovText>");

    // Shown now, it is not found again; a declined element leaves the page as it was.
    const std::string before = page;
    EXPECT_EQ(pagescan::takeElement(
                  page, "ovText", [](std::string_view content) { return pagescan::isUnshown(content, "textName", "Choice 2"); },
                  [](std::string&) { return true; }),
              pagescan::Scan::NotFound);
    const std::string moved = page;
    EXPECT_EQ(pagescan::takeElement(
                  page, "ovText", [](std::string_view content) { return pagescan::isUnshown(content, "textName", "Choice 3"); },
                  [](std::string&) { return false; }),
              pagescan::Scan::Declined);
    EXPECT_EQ(page, moved);
}

// An empty element is an element too, and the hundred-and-first is looked at like the first.
// Before, a scan looked at a hundred: what it found, and the order it left, hung on the order an
// earlier scan had left, so a page of more texts was written in another order at every save.
TEST(PageScanTest, EveryElementIsExamined)
{
    std::string page = "<ovText></ovText>";
    for (int i = 1; i <= 100; ++i)
        page += "<ovText><id>T" + std::to_string(i) + "</id></ovText>";
    const std::string whole = page;
    const auto isLast = [](std::string_view content) { return getTagView(content, "id") == "T100"; };
    EXPECT_EQ(pagescan::takeElement(page, "ovText", isLast, [](std::string&) { return true; }), pagescan::Scan::Taken);
    EXPECT_EQ(page, whole) << "the last was sought: the elements keep their order";
    const auto isNone = [](std::string_view content) { return getTagView(content, "id") == "T101"; };
    EXPECT_EQ(pagescan::takeElement(page, "ovText", isNone, [](std::string&) { return true; }), pagescan::Scan::NotFound);
    EXPECT_EQ(page, whole);
}

// Values set where their elements stand, the rest of the text as it was; where the flat search
// finds no whole element, in front as setTag sets them.
TEST(PageScanTest, ValuesAreSetWhereTheyStand)
{
    struct Case {
        const char* shows;
        const char* text;
        pagescan::TagValues values;
        const char* changed;
    };
    const Case cases[] = {
        {"in place, the blanks kept", "<a>1</a> <b>2</b>  <c>3</c> ", {{"b", "9"}}, "<a>1</a> <b>9</b>  <c>3</c> "},
        {"emptied", "<a>1</a><b>2</b>", {{"a", ""}}, "<a></a><b>2</b>"},
        {"the first of two", "<b>1</b><b>2</b>", {{"b", "9"}}, "<b>9</b><b>2</b>"},
        {"an element not held goes in front", " <a>1</a> ", {{"b", "2"}}, "<b>2</b>  <a>1</a> "},
        {"in turn", "<a>1</a><b>2</b>", {{"b", "8"}, {"c", "9"}, {"a", "7"}}, "<c>9</c> <a>7</a><b>8</b>"},
        {"a close marker before the open one", "</b><a>1</a><b>2</b>", {{"b", "9"}}, "<b>9</b> </b><a>1</a>"},
        {"no close marker", "<a>1</a><b>2", {{"b", "9"}}, "<b>9</b> <a>1</a><b>2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagescan::withValues(c.text, c.values), c.changed) << c.shows;
}

// --- A button's marking choice ---

TEST(ChoiceMarksTest, TheChoiceTheMarksShow)
{
    struct Case {
        const char* button;
        int choice;
    };
    const Case cases[] = {
        {"<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>", 0},
        {"<buttonMarkIfSelected>0</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>", 1},
        {"<buttonMarkIfSelected>0.5</buttonMarkIfSelected><buttonMarkIfNotSelected>0.50</buttonMarkIfNotSelected>", 1},
        {"<buttonMarkIfSelected>0.009</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>", 1},
        {"<buttonType>x</buttonType><buttonMarkIfSelected>2</buttonMarkIfSelected>", 0},
        {"", 1},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected>"
         "<buttonMarkIfFalseSelected>0</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection>",
         0},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected>"
         "<buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>1</buttonMarkIfNoTFSelection>",
         2},
        {"<buttonType>2</buttonType><buttonMarkIfNoTFSelection>1</buttonMarkIfNoTFSelection>", 1},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>"
         "<buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>1</buttonMarkIfNoTFSelection>",
         0},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>-1</buttonMarkIfTrueSelected>", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choicemarks::shownChoice(c.button), c.choice) << c.button;
}

TEST(ChoiceMarksTest, AChoiceWritesTheMarksOfItsKindOnly)
{
    const std::string select = "<buttonType>0</buttonType><buttonMarkIfTrueSelected>5</buttonMarkIfTrueSelected>";
    EXPECT_EQ(choicemarks::withChoice(select, 0), "<buttonMarkIfNotSelected>0</buttonMarkIfNotSelected> "
                                                  "<buttonMarkIfSelected>1</buttonMarkIfSelected> " + select);
    EXPECT_EQ(choicemarks::withChoice(select, 1), "<buttonMarkIfNotSelected>0</buttonMarkIfNotSelected> "
                                                  "<buttonMarkIfSelected>0</buttonMarkIfSelected> " + select);
    struct Case {
        int choice;
        const char* marks; // true, false, no answer
    };
    const Case cases[] = {{0, "100"}, {1, "001"}, {2, "010"}, {7, "010"}};
    for (const Case& c : cases) {
        const std::string button = choicemarks::withChoice("<buttonType>1</buttonType>", c.choice);
        const std::string marks = getTag(button, "buttonMarkIfTrueSelected") + getTag(button, "buttonMarkIfFalseSelected") +
                                  getTag(button, "buttonMarkIfNoTFSelection");
        EXPECT_EQ(marks, c.marks) << c.choice;
        EXPECT_EQ(button.find("buttonMarkIfSelected"), std::string::npos);
        EXPECT_EQ(choicemarks::shownChoice(button), c.choice == 7 ? 2 : c.choice) << "the choice written reads back";
    }
}

// --- A grid's list ---

TEST(GridListsTest, WhatTheRowsOfAGridStore)
{
    struct Case {
        const char* shows;
        const char* stored;
        std::vector<std::pair<const char*, const char*>> rows; // text and mark of rows 1, 2, ...
        std::optional<std::string> list;
    };
    const Case cases[] = {
        {"rows 1 and 3 give records 0 and 2, highest first", "", {{"a", "2"}, {"", ""}, {"c", "1"}},
         "<mt2>1</mt2> <mi2>c</mi2> <mt0>2</mt0> <mi0>a</mi0> "},
        {"an item without a mark gets 0", "", {{"a", ""}}, "<mt0>0</mt0> <mi0>a</mi0> "},
        {"a mark alone keeps an empty item", "", {{"", "2"}}, "<mt0>2</mt0> <mi0></mi0> "},
        {"marks cut to hundredths", "", {{"a", "1.999"}, {"b", "-0.5"}, {"c", "abc"}},
         "<mt2>0</mt2> <mi2>c</mi2> <mt1>-0.5</mt1> <mi1>b</mi1> <mt0>1.99</mt0> <mi0>a</mi0> "},
        {"blanks and control characters around a cell go", "", {{" \ta \r", " 1 "}}, "<mt0>1</mt0> <mi0>a</mi0> "},
        {"every row emptied stores one blank", "<mi0>a</mi0><mt0>1</mt0>", {}, " "},
        {"rows as stored change nothing", "<mi0>a</mi0><mt0>1.999</mt0><mi3>d</mi3>", {{"a", "1.999"}, {}, {}, {"d", ""}},
         std::nullopt},
        {"an unchanged cell keeps its stored mark", "<mi0>a</mi0><mt0>1.999</mt0>", {{"a", "1.999"}, {"b", "3"}},
         "<mt1>3</mt1> <mi1>b</mi1> <mt0>1.999</mt0> <mi0>a</mi0> "},
    };
    for (const Case& c : cases) {
        marking::AnswerSlots rows;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            rows.texts[i] = c.rows[i].first ? c.rows[i].first : "";
            rows.marks[i] = c.rows[i].second ? c.rows[i].second : "";
        }
        EXPECT_EQ(gridlists::editedList(c.stored, rows, marking::menuListTags), c.list) << c.shows;
    }
    // The editor's field reads the emptied list as no answers.
    EXPECT_EQ(marking::usedSlotCount(marking::readAnswerList(" ", marking::fieldListTags)), 0u);
}

// --- Opening and writing the page ---

class LightdeckPages : public LightdeckPageSets {
protected:
    // Opens page q of the current set and takes its content out of the root, as the panel's
    // generator does before the editors change it.
    MainFormModel::PageOpening show(int q)
    {
        MainFormModel::PageOpening opening = model.openPage(q);
        model.pageText = getTag(model.pageText, "ovQuestion");
        return opening;
    }
};

const std::string plainPage = "<ovQuestion><qSettings><version>2</version></qSettings>"
                              "<ovText><id>T1</id><textName>Title</textName><ovString>Q</ovString></ovText> </ovQuestion>";

TEST_F(LightdeckPages, PagesThatAreRefusedLeaveNoPageBeingEdited)
{
    openSet(0, "a", {"<ovQuestion><qSettings><version>3</version></qSettings></ovQuestion>", plainPage});
    using Outcome = MainFormModel::PageOpening::Outcome;
    EXPECT_EQ(model.openPage(0).outcome, Outcome::NewerVersion);
    EXPECT_EQ(model.currentQuestion, -1);
    EXPECT_EQ(model.pageText, "");
    EXPECT_EQ(model.pageFile, "");

    const MainFormModel::PageOpening opened = model.openPage(1);
    EXPECT_EQ(opened.outcome, Outcome::Opened);
    EXPECT_EQ(opened.path, pagePath("a", 1));
    EXPECT_EQ(model.pageText, plainPage);
    EXPECT_FALSE(model.pageReadOnly);
    EXPECT_TRUE(model.isPageBeingEdited(1));
}

// A page whose file is gone, cannot be unwrapped, is cut short or loses a part to a broken
// marker is refused, also while the editor has files open: no page is being edited, so nothing
// can be written over the file. Before, such a page opened empty (or, cut short, as if whole).
TEST_F(LightdeckPages, MissingAndDamagedPagesAreRefused)
{
    using Outcome = MainFormModel::PageOpening::Outcome;
    const std::string cutShort = envelope::wrap(plainPage, envelope::fileTypeOf(".ovq"));
    const struct {
        const char* shows;
        std::optional<std::string> bytes; // none: no file
        Outcome outcome;
    } rows[] = {
        {"no file", std::nullopt, Outcome::Missing},
        {"no envelope", "ov2@@@not base64", Outcome::Damaged},
        {"cut short", cutShort.substr(0, cutShort.size() * 2 / 3), Outcome::Damaged},
        {"a broken close marker", envelope::wrap(replaceAll(plainPage, "</ovText>", "</ovTex>"), envelope::fileTypeOf(".ovq")),
         Outcome::Damaged},
    };
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        registry.writeString("filestatus", pagePath("a", 1));
    }
    platform::InstanceLock editor("ovEditorv1Running");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shows);
        openSet(0, "a", {plainPage});
        if (row.bytes) {
            ASSERT_TRUE(filebytes::write(pagePath("a", 0), *row.bytes).ok);
        } else {
            std::filesystem::remove(pagePath("a", 0));
        }
        const MainFormModel::PageOpening opening = model.openPage(0);
        EXPECT_EQ(opening.outcome, row.outcome);
        EXPECT_EQ(opening.path, pagePath("a", 0)) << "named by its reference when it is gone";
        EXPECT_EQ(model.currentQuestion, -1);
        EXPECT_EQ(model.pageText, "");
        model.countPageChange();
        EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Nothing);
        EXPECT_EQ(filebytes::read(pagePath("a", 0)), row.bytes) << "nothing written";
    }
}

// Text objects go behind the rest, all of them in their order (a hundred of them once went, so the
// texts came in another order at every save); the file's name shows in its text; the root holds
// no blank; a page without changes is not written.
TEST_F(LightdeckPages, APageIsWrittenOnlyWhenChangedWithItsTextObjectsLast)
{
    std::string objects;
    for (int i = 1; i <= 101; ++i)
        objects += "<ovText><id>T" + std::to_string(i) + "</id><textName>" + (i == 2 ? "OVFileNameDisplay" : "t") +
                   "</textName><ovString>old</ovString></ovText>";
    openSet(0, "a", {"<ovQuestion><qSettings><version>2</version></qSettings>" + objects +
                     "<ovButton><id>B1</id></ovButton> </ovQuestion>"});
    const std::string bytes = bytesOf(pagePath("a", 0));
    show(0);
    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Nothing);
    EXPECT_EQ(bytesOf(pagePath("a", 0)), bytes) << "a page only looked at stays byte for byte";

    model.countPageChange();
    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Saved);
    EXPECT_EQ(model.pageModified[0][0], 0);
    const std::string text = storedText(pagePath("a", 0));
    ASSERT_TRUE(text.starts_with("<ovQuestion><qSettings><version>2</version></qSettings><ovButton>")) << text;
    EXPECT_TRUE(text.ends_with("<ovText><id>T101</id><textName>t</textName><ovString>old</ovString></ovText></ovQuestion>"))
        << "no blank before the root's end";
    EXPECT_LT(text.find("<id>T1</id>"), text.find("<id>T3</id>"));
    EXPECT_NE(text.find("<ovText><id>T2</id><textName>OVFileNameDisplay</textName><ovString>p0</ovString></ovText>"),
              std::string::npos)
        << "the name where the text stood";
}

// The page keeps its set: with another set made current (as the tree's press does before it
// loads a page), the edit is written to the page's own file and its own counter is cleared.
TEST_F(LightdeckPages, ThePageBeingEditedKeepsItsSet)
{
    openSet(0, "a", {plainPage});
    openSet(1, "b", {plainPage});
    model.currentSet = 0;
    show(0);
    model.changePageObject("ovText", "T1", {{"ovString", "edited"}});
    EXPECT_EQ(model.pageModified[0][0], 1);
    model.currentSet = 1;
    EXPECT_FALSE(model.isPageBeingEdited(0)) << "page 0 of set b is not the page being edited";
    model.countPageChange();
    EXPECT_EQ(model.pageModified[0][0], 2);
    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Saved);
    EXPECT_EQ(model.pageModified[0][0], 0);
    EXPECT_NE(storedText(pagePath("a", 0)).find("edited"), std::string::npos);
    EXPECT_EQ(storedText(pagePath("b", 0)), plainPage);

    // Closing a set before the page's own moves the page down with its set.
    model.currentSet = 1;
    show(0);
    model.currentSet = 0;
    model.closeCurrentSet();
    ASSERT_EQ(model.currentSet, 0);
    EXPECT_TRUE(model.isPageBeingEdited(0));
    model.changePageObject("ovText", "T1", {{"ovString", "b edited"}});
    EXPECT_EQ(model.pageModified[0][0], 1) << "the counters moved down with the set";
    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Saved);
    EXPECT_NE(storedText(pagePath("b", 0)).find("b edited"), std::string::npos);
    model.closeCurrentSet();
    EXPECT_EQ(model.currentQuestion, -1) << "the page ends with its set";
}

// Older pages kept the password itself: it opens them, stays while the page is only looked at,
// and becomes the digest when the page is written.
TEST_F(LightdeckPages, AnOlderPlainPasswordBecomesItsDigestWhenThePageIsWritten)
{
    const std::string page = "<ovQuestion><qSettings><version>2</version><ovpsswrd>Secret</ovpsswrd><numSelections>1"
                             "</numSelections></qSettings><ovButton><id>B1</id></ovButton></ovQuestion>";
    openSet(0, "a", {page});
    const MainFormModel::PageOpening opened = show(0);
    EXPECT_EQ(opened.password, "Secret");
    EXPECT_FALSE(model.pagePasswordRemembered("Secret"));
    model.rememberedPasswords = "<p>other</p><p>  SECRET </p>";
    EXPECT_TRUE(model.pagePasswordRemembered("Secret")) << "typed in this run, in any letter case";
    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Nothing);
    EXPECT_EQ(storedText(pagePath("a", 0)), page);

    model.countPageChange();
    model.savePage();
    const std::string written = storedText(pagePath("a", 0));
    const std::string digest = getTag(written, "ovpsswrd");
    EXPECT_TRUE(pagepasswords::isDigestForm(digest)) << digest;
    EXPECT_TRUE(pagepasswords::opens(digest, "secret"));
    EXPECT_NE(written.find("<qSettings><version>2</version><ovpsswrd>pbkdf2"), std::string::npos)
        << "the password keeps its place";
    MainFormModel later;
    later.pagePasswords = model.pagePasswords;
    EXPECT_TRUE(later.pagePasswordRemembered(digest)) << "the remembered digest opens it in a later run";
}

TEST_F(LightdeckPages, AFailedWriteKeepsThePageChanged)
{
    openSet(0, "a", {plainPage});
    show(0);
    model.countPageChange();
    fs::remove(pagePath("a", 0));
    fs::create_directory(pagePath("a", 0)); // a folder now stands where the page was
    const MainFormModel::PageSave saved = model.savePage();
    EXPECT_EQ(saved.outcome, MainFormModel::PageSave::Outcome::Failed);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_EQ(model.pageModified[0][0], 1);
}

// A handler counts its change even when no object has its id, and does nothing without a page.
TEST_F(LightdeckPages, HandlersCountEveryChange)
{
    openSet(0, "a", {plainPage});
    model.changePageObject("ovText", "T1", [](std::string_view) {
        ADD_FAILURE() << "no page is being edited";
        return pagescan::TagValues();
    });
    model.openPage(0);
    const std::string page = model.pageText;
    bool changed = false;
    model.changePageObject("ovText", "T9", [&changed](std::string_view) {
        changed = true;
        return pagescan::TagValues();
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(model.pageText, page);
    EXPECT_EQ(model.pageModified[0][0], 1);
}

// An edit changes the object's values where they stand: the objects keep their order (the page's
// stacking and its answers' order), and the object its blanks and its mark, so a value typed and
// put back leaves the page as it was. Before, the edited object moved behind the others of its kind
// and the value to the front of the object, and the blank behind the mark went.
TEST_F(LightdeckPages, AnEditChangesOnlyTheValuesWhereTheyStand)
{
    const std::string shown = "<qSettings><version>2</version></qSettings> "
                              "<ovText><dsplyed>1</dsplyed> <id>T1</id><textName>Title</textName><ovString>Q</ovString> "
                              "<textLeft>5</textLeft></ovText> "
                              "<ovText><dsplyed>1</dsplyed> <id>T2</id><textName>Choice 1</textName><ovString>A</ovString></ovText>"
                              "<ovField><id>F1</id><fAnswers><fa0>x</fa0></fAnswers></ovField>";
    openSet(0, "a", {plainPage});
    model.openPage(0);
    model.pageText = shown;
    model.changePageObject("ovText", "T1", {{"ovString", "Q!"}});
    EXPECT_EQ(model.pageText, replaceAll(shown, ">Q<", ">Q!<"));
    model.changePageObject("ovText", "T1", {{"ovString", "Q"}});
    EXPECT_EQ(model.pageText, shown) << "put back, as it was";

    // A value the object does not hold yet is set in front of it; the others keep their places.
    model.changePageObject("ovField", "F1", {{"FieldEditType", "2"}, {"fAnswers", "<fa0>y</fa0>"}});
    EXPECT_EQ(model.pageText, replaceAll(replaceAll(shown, "<ovField><id>", "<ovField><FieldEditType>2</FieldEditType> <id>"),
                                         "<fa0>x</fa0>", "<fa0>y</fa0>"));
    EXPECT_EQ(model.pageModified[0][0], 3);
}

} // namespace
