// The page order of a test list as the tree changes it, the captions of its pages and the
// settings of a new list.
#include "defaultsettings.h"
#include "ovfile.h"
#include "pagestates.h"
#include "questionpage.h"
#include "questioncaption.h"
#include "questionorder.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using questionorder::Marks;

// References named by letters: "abcde" holds pages a to e.
std::vector<std::string> pages(const std::string& names)
{
    // Each character becomes a reference of its own, one letter long, so "abc" gives three
    // references and "" gives an empty list.
    std::vector<std::string> references;
    for (const char name : names)
        references.emplace_back(1, name);
    return references;
}

// The inverse of pages(). Nothing is put between the references, so one string comparison checks
// both their order and their number, as long as each is a single letter.
std::string names(const std::vector<std::string>& references)
{
    std::string text;
    for (const std::string& reference : references)
        text += reference;
    return text;
}

// Marks as text: "01100" marks positions 1 and 2.
Marks marks(const std::string& text)
{
    // Any character but '1' counts as unmarked, and the length of the text is the number of marks,
    // so it has to be as long as the list the marks are used with.
    Marks result;
    for (const char c : text)
        result.push_back(c == '1');
    return result;
}

// The inverse of marks(): a failed comparison then prints "00110" rather than a list of booleans.
std::string text(const Marks& marks)
{
    std::string result;
    for (const bool mark : marks)
        result += mark ? '1' : '0';
    return result;
}

// Each case moves the marked pages as one block, in their list order, and expects the returned
// marks to have moved along with them. "abcde" with a and e marked and an insert position of 3
// keeps b and c in front, then puts a and e, then d: "bcaed", marked "00110".
TEST(QuestionOrder, MovingTheMarkedPages)
{
    struct Case {
        const char* name;
        const char* before;
        const char* marked;
        // A position in the list as it was before the move, from 0 to the number of pages. A drop
        // on c, which is at position 2, is 3, and 5 is past the end of "abcde".
        std::size_t insertAt;
        const char* after;
        const char* afterMarks;
    };
    const Case cases[] = {
        {"to the top", "abcde", "00101", 0, "ceabd", "11000"},
        // Regression: the page at the insert position was unmarked, so with the first page
        // selected it fell behind the others it was moved with and lost its selection.
        {"to the top with the first page among them", "abcde", "10110", 0, "acdbe", "11100"},
        {"to the bottom", "abcde", "11000", 5, "cdeab", "00011"},
        {"after a page (dropped on c)", "abcde", "10001", 3, "bcaed", "00110"},
        {"after itself: nothing moves", "abcde", "00110", 4, "abcde", "00110"},
        {"after the next page, which is marked too", "abcde", "00011", 3, "abcde", "00011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> references = pages(c.before);
        // The list is reordered in place and the marks for the new order are returned, so both
        // results are checked against the case.
        const Marks moved = questionorder::moveMarked(references, c.insertAt, marks(c.marked));
        EXPECT_EQ(names(references), c.after);
        EXPECT_EQ(text(moved), c.afterMarks);
    }
}

// A move has to work in a list that is already at its limit, without dropping a page. With pages 0
// and 500 marked and sent to the end of 1000, the other 998 close up: "1" comes first, and the two
// moved pages take positions 998 and 999 in their old order.
TEST(QuestionOrder, MovingToTheBottomOfAFullListKeepsEveryPage)
{
    std::vector<std::string> references;
    for (std::size_t i = 0; i < testlistfile::maxReferences; ++i)
        references.push_back(std::to_string(i));
    Marks marked(references.size(), false);
    marked[0] = marked[500] = true;
    const Marks moved = questionorder::moveMarked(references, references.size(), marked);
    // An assertion that ends the test, because the lines after it index positions 998 and 999 and
    // would read past the end of a shorter list.
    ASSERT_EQ(references.size(), testlistfile::maxReferences);
    EXPECT_EQ(references[998], "0");
    EXPECT_EQ(references[999], "500");
    EXPECT_EQ(references[0], "1");
    EXPECT_TRUE(moved[998] && moved[999]);
}

// Removing b, c and d from "abcde" leaves "ae". Marks for the old positions 1, 2 and 3 are then
// built for the new length of 2, where only position 1 still exists, so the selection falls on the
// page that moved up.
TEST(QuestionOrder, DeletingClosesUpAndTheSameMarksSelectWhatMovedUp)
{
    std::vector<std::string> references = pages("abcde");
    const Marks deleted = marks("01110");
    questionorder::deleteMarked(references, deleted);
    EXPECT_EQ(names(references), "ae");
    // The marks kept for the new nodes: position 1 (now e) is selected; 2 and 3 lie beyond the end.
    EXPECT_EQ(text(questionorder::marksAt(references.size(), {1, 2, 3})), "01");
}

// Copies are added only up to the limit and the rest are dropped: with one place free, 3 copies
// add 1; with none free, 2 copies add 0.
TEST(QuestionOrder, CopiesFillTheRoomThereIsAndAreMarked)
{
    struct Case {
        const char* name;
        std::size_t present;
        std::size_t copied;
        std::size_t added;
    };
    const Case cases[] = {
        {"into a list with room", 3, 2, 2},
        {"into a list with room for one", testlistfile::maxReferences - 1, 3, 1},
        {"into a full list", testlistfile::maxReferences, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> references(c.present, "x");
        // The returned marks cover the whole list after the copying, not just the copies. That is
        // why their number is compared with the list's size, and the marked ones are counted
        // separately.
        const Marks added = questionorder::append(references, std::vector<std::string>(c.copied, "copy"));
        EXPECT_EQ(references.size(), c.present + c.added);
        EXPECT_EQ(static_cast<std::size_t>(std::count(added.begin(), added.end(), true)), c.added);
        EXPECT_EQ(added.size(), references.size());
    }
}

// The caption is the file name without its folder and ending, followed by one pair of brackets
// that holds the state of the file and the categories together, as in "lakes (file not found
// Water)". The brackets are left out when there is nothing to put in them.
TEST(QuestionCaption, WhatAPageNodeSays)
{
    QTemporaryDir folder;
    const std::string whole = questionpage::pageText(questionpage::newPageSettings, "");
    const std::string present = folder.path().toStdString() + "/rivers.ovq";
    ASSERT_TRUE(saveOvFile(whole, present));
    const std::string missing = folder.path().toStdString() + "/lakes.ovq";
    const std::string damaged = folder.path().toStdString() + "/seas.ovq";
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // four bytes are written before a case reads it.
    std::ofstream(damaged) << "page";
    const std::string newer = folder.path().toStdString() + "/bays.ovq";
    std::string newerText = whole;
    // "<version>2</version>" is 20 characters long, so the replacement swaps exactly that element.
    // If the text did not hold it, find would give npos and replace would throw.
    ASSERT_TRUE(saveOvFile(newerText.replace(newerText.find("<version>2</version>"), 20, "<version>3</version>"), newer));
    const std::vector<std::string> listCategories{"Water", "Europe"};
    // One object serves all the cases. The files do not change between them, so it makes no
    // difference whether a state was just read or kept from an earlier case.
    PageStates states;
    struct Case {
        const char* name;
        std::string reference;
        const char* caption;
    };
    const Case cases[] = {
        {"a page that is there", "<ovFileAbs>" + present + "</ovFileAbs>", "rivers"},
        {"a missing page", "<ovFileAbs>" + missing + "</ovFileAbs>", "lakes (file not found)"},
        {"a damaged page", "<ovFileAbs>" + damaged + "</ovFileAbs>", "seas (damaged)"},
        {"a page of a newer version", "<ovFileAbs>" + newer + "</ovFileAbs>", "bays (newer)"},
        {"categories the list has",
         "<ovFileAbs>" + present + "</ovFileAbs><Categories><cat> Water </cat><cat>Europe</cat></Categories>",
         "rivers (Water Europe)"},
        {"categories the list no longer has are not shown",
         "<ovFileAbs>" + present + "</ovFileAbs><Categories><cat>Deserts</cat></Categories>", "rivers"},
        {"a missing page with a category", "<ovFileAbs>" + missing + "</ovFileAbs><Categories><cat>Water</cat></Categories>",
         "lakes (file not found Water)"},
        {"categories end at the first empty one",
         "<ovFileAbs>" + present + "</ovFileAbs><Categories><cat>Water</cat><cat></cat><cat>Europe</cat></Categories>",
         "rivers (Water)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state of the file is looked up first, by the absolute path in the reference, and
        // handed to caption() together with the words for the three states that are not whole.
        const questionpage::PageFileState page = states.of(getTag(c.reference, "ovFileAbs"));
        EXPECT_EQ(questioncaption::caption(c.reference, listCategories, {"file not found", "damaged", "newer"}, page),
                  c.caption);
    }
}

// The tree's rebuilds read a page file again only when its modification time or size changed, or
// it came or went; a file changed under the same time and size keeps what was read of it.
TEST(PageStates, AFileIsReadAgainOnlyWhenItChanged)
{
    namespace fs = std::filesystem;
    using State = questionpage::PageFileState;
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/rivers.ovq";
    const std::string whole = questionpage::pageText(questionpage::newPageSettings, "");
    std::string newer = whole;
    newer.replace(newer.find("<version>2</version>"), 20, "<version>3</version>");
    // The step that keeps time and size proves something only if both versions of the page are
    // equally long; with another length the file would be read again because of its size.
    ASSERT_EQ(newer.size(), whole.size());
    // A failed ASSERT_TRUE inside the lambda leaves only the lambda, not the test, so the step's
    // state is still checked afterwards.
    const auto write = [&](const std::string& text) { ASSERT_TRUE(saveOvFile(text, path)); };
    const auto keepTime = [&](const std::string& text) {
        // Writing sets a new modification time, so the old one is taken first and put back
        // afterwards. The file has to exist already, since last_write_time throws for a missing
        // one.
        const fs::file_time_type before = fs::last_write_time(path);
        write(text);
        fs::last_write_time(path, before);
    };
    const auto laterTime = [&](const std::string& text) {
        // The time is moved on by a full second explicitly, because two writes in quick succession
        // can get the same time on a file system with coarse time stamps.
        const fs::file_time_type before = fs::last_write_time(path);
        write(text);
        fs::last_write_time(path, before + std::chrono::seconds(1));
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        State state;
    };
    // The steps build on each other and their order matters. The third puts version 3 on disk
    // unnoticed, so the state stays Whole; the fourth writes the same bytes with a later time, and
    // only then does NewerVersion show. "page" then keeps the time but has another size.
    const Step steps[] = {
        {"missing", [] {}, State::Missing},
        {"made", [&] { write(whole); }, State::Whole},
        {"newer, same time and size: not read again", [&] { keepTime(newer); }, State::Whole},
        {"the same bytes, a later time", [&] { laterTime(newer); }, State::NewerVersion},
        {"damaged, same time, another size", [&] { keepTime("page"); }, State::Damaged},
        {"removed", [&] { fs::remove(path); }, State::Missing},
    };
    // It has to outlive the steps: a new object for each step would have nothing kept, and would
    // read the newer file in the third step.
    PageStates states;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(states.of(path), step.state);
    }
}

TEST(DefaultSettings, ANewListTakesTheConfigurationsSettingsOrTheBuiltInOnes)
{
    // Puts the number into the text, 295 giving "text295", so the expected rules show which text
    // went into which place.
    const auto text = [](int n) { return "text" + std::to_string(n); };
    // The configuration here has no defaultQuestionListSettings element, which selects the
    // built-in settings.
    const std::string builtIn = defaultsettings::newListSettings("<other>1</other>", text);
    EXPECT_TRUE(builtIn.starts_with("<creator>ed3</creator><version>1</version>"));
    EXPECT_EQ(getTag(builtIn, "questionFiles"), " ");
    EXPECT_EQ(getTag(builtIn, "TestName"), "0");
    EXPECT_EQ(getTag(builtIn, "sliderStatus"), "3");
    // Three rules, none of them enabled. The comparison signs are stored as they are, unescaped,
    // so reading displayRules has to get past a bare "<" inside it.
    EXPECT_EQ(getTag(builtIn, "displayRules"),
              "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat>text295</oCat><oComp><</oComp><oScore>40</oScore>"
              "<oText>text296</oText></dRule>"
              "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat>text295</oCat><oComp><=</oComp><oScore>70</oScore>"
              "<oText>text297</oText></dRule>"
              "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat>text295</oCat><oComp>></oComp><oScore>70</oScore>"
              "<oText>text298</oText></dRule>");

    // The content of the configuration's element replaces the built-in settings rather than being
    // merged with them: creator is empty afterwards. The display rules are the exception checked
    // here: the configuration has none, and the built-in ones are still filled in.
    const std::string configured = defaultsettings::newListSettings(
        "<defaultQuestionListSettings><TestName>Quiz</TestName><questionFiles><ovQuestionRef><ovFileAbs>/p/a.ovq"
        "</ovFileAbs></ovQuestionRef></questionFiles></defaultQuestionListSettings>",
        text);
    EXPECT_EQ(getTag(configured, "TestName"), "Quiz");
    EXPECT_EQ(getTag(configured, "creator"), "");
    EXPECT_EQ(testlistfile::referencesOf(getTag(configured, "questionFiles")).size(), 1u);
    EXPECT_NE(getTag(configured, "displayRules").find("text298"), std::string::npos);
}

} // namespace
