// The commands of a list node's pop-up menu for its statistics, its extra settings file and its
// settings copied into another list.
#include "testlistfixture.h"

#include "recordinglauncher.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// Makes a page reference as a list holds it in memory, with the page's categories inside it, so a
// test can set them without writing page files.
std::string withCategories(const std::string& pagePath, const std::string& categories)
{
    return "<ovFileAbs>" + pagePath + "</ovFileAbs><ovFileRel> </ovFileRel><Categories>" + categories + "</Categories>";
}

// A category named twice in one page counts once; the fourth category is empty, so it and the
// fifth (which still has a page) are left out.
TEST_F(TestListWindow, TheStatisticsCountThePagesOfEachCategoryUpToTheFirstEmptyOne)
{
    openListOf("rivers", "abcd");
    // Set straight in the open list, after loading, so the statistics must come from the list in
    // memory and not from its file.
    testlistfile::List& list = window->lists()[0].list;
    list.categories = {"Rivers", "Hills", "Towns", "", "Lakes"};
    // Rivers gets 2, one from page a despite its double entry and one from page b. Hills gets 1,
    // and Towns has no page but is still listed with 0. Page d has no category set here and still
    // counts in the total of 4.
    list.references[0] = withCategories(root + "/a.ovq", "<cat>Rivers</cat><cat>Rivers</cat>");
    list.references[1] = withCategories(root + "/b.ovq", "<cat>Hills</cat><cat>Rivers</cat>");
    list.references[2] = withCategories(root + "/c.ovq", "<cat>Lakes</cat>");
    window->LIPStatsMI->trigger();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T139: 4\r\n\r\nCategories\r\n\r\nRivers: 2\r\nHills: 1\r\nTowns: 0\r\n"});

    boxes.shown.clear();
    // Without categories the heading is still shown, with nothing below it.
    openListOf("plain", "ab");
    window->ShowListStats();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T139: 2\r\n\r\nCategories\r\n\r\n"});
}

TEST_F(TestListWindow, TheSettingsFileIsTheListsOwnTextFileElseTheFolders)
{
    // The name labels the case and is also its folder, so the files of one case cannot be found by
    // another. The entries of beside and opened are file names within that folder.
    struct Case {
        const char* name;
        std::vector<std::string> beside;
        bool saved;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"both: the list's own", {"Maths.txt", "settingsFile.txt"}, true, {"Maths.txt"}},
        {"the folder's", {"settingsFile.txt"}, true, {"settingsFile.txt"}},
        {"neither: nothing", {}, true, {}},
        {"a list without a file has none", {"settingsFile.txt"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = root + "/" + c.name + "/";
        std::filesystem::create_directories(folder);
        for (const std::string& file : c.beside)
            std::ofstream(folder + file) << "<TestName>x</TestName>";
        // A new launcher for each round starts with an empty record, so opened holds only what
        // this case's command asked for.
        testenv::RecordingLauncher launcher;
        if (c.saved)
            window->openTestList(listFile(std::string(c.name) + "/Maths.ovl", {}), "x");
        else
            window->NewFile();
        window->LIPSettingsMI->trigger();
        std::vector<std::string> expected;
        for (const std::string& file : c.opened)
            expected.push_back(folder + file);
        EXPECT_EQ(launcher.opened, expected);
    }
    // Finding no settings file is silent: the command then opens nothing and shows no message.
    EXPECT_TRUE(boxes.shown.empty());
}

// Gives each list a page named after itself, so a page carried over from the copied list can be
// recognised in the stored file.
class CopiedSettings : public TestListWindow {
protected:
    // A list with its own name, examiner, categories, options and one page.
    std::string listWith(const std::string& name, const std::string& examiner, const std::string& category,
                         const std::string& options)
    {
        return listFile(name + ".ovl", {page(name + ".ovq")},
                        "<ExaminerName>" + examiner + "</ExaminerName><ovCategories><ovCategory>" + category
                            + "</ovCategory></ovCategories>" + options);
    }
};

TEST_F(CopiedSettings, PastingIntoTheCopiedListChangesNothing)
{
    window->openTestList(listWith("Alpha", "Ada", "Maths", "<shuffle>1</shuffle><TimeLimit>30</TimeLimit>"), "x");
    // Pasting is enabled only once something has been copied.
    EXPECT_FALSE(window->LIPpstSettingsMI->isEnabled());
    window->LIPcpSettingsMI->trigger();
    EXPECT_TRUE(window->LIPpstSettingsMI->isEnabled());
    const std::string copied = window->lists()[0].list.settingsText;
    EXPECT_EQ(window->copiedSettings, copied);

    window->LIPpstSettingsMI->trigger();
    // Compared element by element, because a paste may put the settings together in another order
    // without changing a value.
    EXPECT_EQ(elementsOf(window->lists()[0].list.settingsText), elementsOf(copied));
    EXPECT_TRUE(boxes.shown.empty());
}

// The pasted list keeps its own name, examiner, categories and pages; it counts as modified, so
// closing it writes the pasted options. A second target takes its own three again.
TEST_F(CopiedSettings, APasteKeepsTheTargetsNameExaminerAndCategoriesAndIsWrittenAtClose)
{
    const std::string source = listWith("Alpha", "Ada", "Maths", "<shuffle>1</shuffle><TimeLimit>30</TimeLimit>");
    const std::string target = listWith("Beta", "Bo", "Physics", "<shuffle>0</shuffle><TimeLimit>0</TimeLimit>");
    const std::string second = listWith("Gamma", "Cy", "Art", "<shuffle>0</shuffle>");
    // The order of opening fixes the indexes used below: Alpha is 0, Gamma 1 and Beta 2. Beta is
    // opened last and so is the current list when the paste comes.
    window->openTestList(source, "x");
    window->CopyListSettings();
    window->openTestList(second, "x");
    window->openTestList(target, "x");
    // From zero, a count above 0 can only come from the paste, and it is this count that makes
    // CloseFile write the list.
    window->lists()[2].changeCount = 0;

    window->PasteListSettings();
    EXPECT_GT(window->lists()[2].changeCount, 0);
    // The controls must follow the paste too: the box shows Alpha's shuffle while the name field
    // still shows Beta.
    EXPECT_TRUE(window->shuffle->isChecked());
    EXPECT_EQ(window->TestName->text(), "Beta");
    window->CloseFile();
    const std::map<std::string, std::string> stored = elementsOf(storedText(target));
    EXPECT_EQ(stored.at("shuffle"), "1");
    EXPECT_EQ(stored.at("TimeLimit"), "30");
    EXPECT_EQ(stored.at("TestName"), "Beta");
    EXPECT_EQ(stored.at("ExaminerName"), "Bo");
    EXPECT_EQ(stored.at("ovCategories"), "<ovCategory>Physics</ovCategory>");
    EXPECT_NE(stored.at("questionFiles").find("Beta.ovq"), std::string::npos);
    EXPECT_EQ(stored.at("questionFiles").find("Alpha.ovq"), std::string::npos);

    // Closing Beta makes Gamma current. The copy is still held and must not have taken on Beta's
    // values: Gamma keeps Cy as its examiner and gains the TimeLimit of 30 that its own file never
    // had.
    ASSERT_EQ(window->currentList, 1);
    window->PasteListSettings();
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "ExaminerName"), "Cy");
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "TestName"), "Gamma");
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "TimeLimit"), "30");
}

} // namespace
