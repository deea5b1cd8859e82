// Replace All over the pages of the open sets: what changes in a page's text objects, which page
// files are written, which are left alone and counted, and the page being edited.
#include "pagesets.h"

#include "instancelock.h"
#include "pagepasswords.h"
#include "pagereplace.h"
#include "registry.h"
#include "tagtext.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

std::string textObject(const std::string& id, const std::string& text)
{
    return "<ovText><id>" + id + "</id><ovString>" + text + "</ovString></ovText>";
}

// A text object as Replace All leaves it once its text is replaced.
std::string replacedObject(const std::string& id, const std::string& text)
{
    return "<ovText><ovString>" + text + "</ovString> <id>" + id + "</id></ovText>";
}

std::string pageOf(const std::string& settings, const std::string& objects)
{
    return "<ovQuestion><qSettings><version>2</version>" + settings + "</qSettings>" + objects +
           "<ovButton><id>B1</id></ovButton></ovQuestion>";
}

pagereplace::Query wholeWordsQuery(const std::string& find, const std::string& replacement)
{
    return {find, replacement, false, true};
}

TEST(PageReplaceTest, TheTextsOfTheFirstSixtyTextObjectsAreReplacedAndMovedLast)
{
    struct Case {
        const char* name;
        pagereplace::Query query;
        std::string text, expected;
        int count;
    };
    const Case cases[] = {
        {"whole words only, any case", wholeWordsQuery("cat", "dog"), "Cat catalog 'cat'.", "dog catalog 'dog'.", 2},
        {"every occurrence, case kept around it", {"cat", "dog", false, false}, "Cat catalog", "dog dogalog", 2},
        {"case counts", {"Cat", "dog", true, false}, "cat Cat", "cat dog", 1},
        {"a value that would hold a tag marker stays", {"b", "<b>", false, false}, "a b", "a b", 0},
    };
    for (const Case& c : cases) {
        const std::string content = "<qSettings>s</qSettings>" + textObject("T1", c.text) + "<ovButton>b</ovButton>";
        const pagereplace::Replaced replaced = pagereplace::replaceInContent(content, c.query);
        EXPECT_EQ(replaced.count, c.count) << c.name;
        if (c.count == 0) {
            EXPECT_EQ(replaced.content, content) << c.name << ": nothing replaced, nothing moved";
            continue;
        }
        EXPECT_EQ(replaced.content, "<qSettings>s</qSettings><ovButton>b</ovButton>" + replacedObject("T1", c.expected))
            << c.name;
    }

    // Of 61 text objects the first 60 are searched and moved; the 61st keeps its place, unsearched.
    std::string objects;
    for (int i = 1; i <= 61; ++i)
        objects += textObject("T" + std::to_string(i), "cat");
    const pagereplace::Replaced many = pagereplace::replaceInContent(objects + "<ovButton>b</ovButton>",
                                                                     wholeWordsQuery("cat", "dog"));
    EXPECT_EQ(many.count, 60);
    ASSERT_TRUE(many.content.starts_with(textObject("T61", "cat") + "<ovButton>b</ovButton>" + replacedObject("T1", "dog")))
        << many.content;
    EXPECT_TRUE(many.content.ends_with(replacedObject("T60", "dog")));
}

class PageReplaceFiles : public LightdeckPageSets {
protected:
    pagereplace::Tally replaceAll(pagereplace::Extent extent, const pagereplace::Query& query)
    {
        return pagereplace::replaceInSets(model, extent, query);
    }
};

// Pages that loading would refuse, and files the envelope cannot open, are never written: the
// Replace All this mends wrote every page of the range without a check, and a missing or damaged
// one as an empty page; later it still wrote a page damaged inside its objects (the last one).
TEST_F(PageReplaceFiles, OnlyPagesThatLoadingWouldOpenAreWrittenAndOnlyWhenChanged)
{
    pagepasswords::Remembered colleague(10000); // another user's salt makes the pages' digests
    const std::string found = pageOf("", textObject("T1", "the cat sat"));
    const std::string remembered = pageOf("<ovpsswrd>" + colleague.pageValue("known") + "</ovpsswrd>",
                                          textObject("T1", "cat"));
    const std::vector<std::string> pages = {
        found,
        pageOf("", textObject("T1", "no such animal")),
        pageOf("<ovpsswrd>" + colleague.pageValue("secret") + "</ovpsswrd>", textObject("T1", "cat")),
        "<ovQuestion><qSettings><version>3</version></qSettings>" + textObject("T1", "cat") + "</ovQuestion>",
        pageOf("", textObject("T1", "cat in the editor")),
        "", // missing
        found, // damaged below
        remembered,
        pageOf("", "<ovText><id>T1</id><ovString>cat</ovString></ovTex>" + textObject("T2", "cat")),
    };
    openSet(0, "a", pages);
    ASSERT_TRUE(filebytes::write(pagePath("a", 6), "ov2@@@not base64").ok);
    model.rememberedPasswords = "<p>known</p>";
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        registry.writeString("filestatus", pagePath("a", 4));
    }
    platform::InstanceLock editor("ovEditorv1Running");
    std::vector<std::string> before;
    for (int i = 0; i < 9; ++i)
        before.push_back(bytesOf(pagePath("a", i)));

    const pagereplace::Tally tally = replaceAll(pagereplace::Extent::CurrentSet, wholeWordsQuery("cat", "dog"));
    EXPECT_EQ(tally.replaced, 2);
    EXPECT_EQ(tally.skipped, 5) << "the protected, newer, listed and damaged pages";
    EXPECT_EQ(storedText(pagePath("a", 0)), "<ovQuestion><qSettings><version>2</version></qSettings><ovButton><id>B1"
                                            "</id></ovButton>" + replacedObject("T1", "the dog sat") + "</ovQuestion>");
    EXPECT_NE(storedText(pagePath("a", 7)).find("<ovString>dog</ovString>"), std::string::npos);
    for (const int untouched : {1, 2, 3, 4, 6, 8})
        EXPECT_EQ(bytesOf(pagePath("a", untouched)), before[untouched]) << "page " << untouched;
    EXPECT_FALSE(fs::exists(pagePath("a", 5))) << "a missing page is not created";
    EXPECT_EQ(model.setModified[0], 1);
}

// Range 0 is the page being edited alone, range 1 the current set, range 2 every open set.
TEST_F(PageReplaceFiles, TheRangeDecidesTheSetsAndPages)
{
    const std::string page = pageOf("", textObject("T1", "cat"));
    openSet(0, "a", {page, page});
    openSet(1, "b", {page});
    struct Case {
        pagereplace::Extent extent;
        int replaced;
    };
    for (const Case c : {Case{pagereplace::Extent::PageBeingEdited, 0}, Case{pagereplace::Extent::CurrentSet, 1},
                         Case{pagereplace::Extent::EverySet, 3}}) {
        EXPECT_EQ(replaceAll(c.extent, wholeWordsQuery("cat", "dog")).replaced, c.replaced)
            << "range " << static_cast<int>(c.extent) << " with no page being edited";
        EXPECT_EQ(replaceAll(c.extent, wholeWordsQuery("dog", "cat")).replaced, c.replaced) << "and back";
    }
    EXPECT_EQ(replaceAll(pagereplace::Extent::EverySet, wholeWordsQuery("cat", "")).replaced, 0)
        << "an empty replacement replaces nothing";
    EXPECT_EQ(getTag(storedText(pagePath("b", 0)), "ovString"), "cat");
}

// The page being edited gets the replacements of the files in its page text, whole-word rule
// included, and its save writes exactly that: its file is not written behind the page's back.
TEST_F(PageReplaceFiles, ThePageBeingEditedIsReplacedInItsTextAndWrittenByItsSave)
{
    const std::string page = pageOf("", textObject("T1", "cat catalog"));
    openSet(0, "a", {page, page});
    openSet(1, "b", {page});
    model.currentSet = 0;
    model.openPage(1);
    model.pageText = getTag(model.pageText, "ovQuestion"); // as the panel holds it
    model.currentSet = 1; // another set current: the page keeps its own

    const pagereplace::Tally tally = replaceAll(pagereplace::Extent::PageBeingEdited, wholeWordsQuery("cat", "dog"));
    EXPECT_EQ(tally.replaced, 1);
    EXPECT_TRUE(tally.pageBeingEditedChanged);
    EXPECT_NE(model.pageText.find("<ovString>dog catalog</ovString>"), std::string::npos) << model.pageText;
    EXPECT_EQ(storedText(pagePath("a", 1)), page) << "the file waits for the page's save";
    EXPECT_EQ(storedText(pagePath("b", 0)), page);
    EXPECT_EQ(model.pageModified[0][1], 1);

    EXPECT_EQ(model.savePage().outcome, MainFormModel::PageSave::Outcome::Saved);
    EXPECT_EQ(getTag(storedText(pagePath("a", 1)), "ovQuestion"), model.pageText);

    model.currentSet = 0;
    EXPECT_EQ(replaceAll(pagereplace::Extent::CurrentSet, wholeWordsQuery("cat", "dog")).replaced, 1)
        << "the set's other page";
    EXPECT_EQ(getTag(storedText(pagePath("a", 0)), "ovQuestion"), model.pageText);
}

} // namespace
