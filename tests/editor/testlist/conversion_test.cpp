// Old simple sets converted from the test list window: its menu item and dialog, its open command,
// and the converted list shown with its pages, also after its folder has moved.
#include "testlistfixture.h"

#include "paths.h"
#include "testlistfile.h"

#include <QAction>
#include <QMenu>

namespace {

// Writes small set files, answers the file dialog with their paths and checks the lists that the
// test list window makes of them. Each set becomes a folder beside it, holding the list and one
// page more than the set has questions. Message boxes are answered Yes from SetUp on, so a
// conversion runs through; answers for the file dialog must be queued before the command that asks
// for them.
class ListConversion : public TestListWindow {
protected:
    std::string set(const std::string& name, int questions)
    {
        std::string records;
        // Numbering starts at 1 and the number is part of the tag name; qType is its last digit,
        // so three questions get types 1, 2 and 3 and a tenth would get 0.
        for (int n = 1; n <= questions; ++n)
            records += "<question" + std::to_string(n) + "><qType>" + std::to_string(n % 10) + "</qType><Title>Q" +
                       std::to_string(n) + "</Title></question" + std::to_string(n) + ">";
        const std::string path = root + "/" + name;
        EXPECT_TRUE(saveOvFile("<TestName>" + name + "</TestName><questionFiles>" + records + "</questionFiles>", path));
        return path;
    }

    void SetUp() override
    {
        TestListWindow::SetUp();
        boxes.answer = MessageBoxes::resultYes;
    }
};

TEST_F(ListConversion, TheMenuItemConvertsEveryChosenSetAndShowsItsList)
{
    EXPECT_EQ(window->TestMenu->actions().back(), window->ConvertLightdeckFile1) << "the last entry of the menu";
    const std::string first = set("First.ovs", 2), second = set("Second.ovs", 3);
    // Differs from root, so the check below can tell that the choice moved pageFolder to the
    // chosen files' folder.
    host->pageFolder = "/start/";
    dialogs.answers.push_back({first, second});
    window->ConvertLightdeckFile1->trigger();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Select a Lightdeck file to convert...");
    EXPECT_EQ(dialogs.asked[0].filter, "Lightdeck files|*.ovs");
    EXPECT_EQ(dialogs.asked[0].folder, "/start/");
    EXPECT_EQ(host->pageFolder, root + "/");
    ASSERT_EQ(window->lists().size(), 2u);
    EXPECT_EQ(window->lists()[0].listPath, root + "/First/First.ovl");
    EXPECT_EQ(window->lists()[1].listPath, root + "/Second/Second.ovl");
    EXPECT_EQ(window->currentList, 1);
    EXPECT_EQ(listNode(1)->childCount(), 4) << "the start page and three questions";
    EXPECT_TRUE(listNode(1)->isExpanded());
    // The name comes from the set's own TestName, which keeps the .ovs that the list's path drops.
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "TestName"), "Second.ovs");
}

// The list keeps the bare file names beside the absolute paths, so a moved folder still opens
// every page.
TEST_F(ListConversion, TheOpenCommandConvertsASetWhoseFolderThenMovesAsAWhole)
{
    const std::string path = set("Moving.ovs", 3);
    dialogs.answers.push_back({path});
    window->OpenTest();
    ASSERT_EQ(window->lists().size(), 1u);
    window->CloseFile();
    ASSERT_TRUE(window->lists().empty());

    std::filesystem::create_directories(root + "/elsewhere");
    // The folder changes both place and name, so absolute paths stored at conversion no longer
    // lead to the pages.
    std::filesystem::rename(root + "/Moving", root + "/elsewhere/Moved");
    window->openTestList(root + "/elsewhere/Moved/Moving.ovl", "x");
    ASSERT_EQ(window->lists().size(), 1u);
    window->OpenAllQuestions();
    ASSERT_EQ(host->openedPages.size(), 4u);
    for (const std::string& page : host->openedPages) {
        EXPECT_EQ(paths::folderOf(page), root + "/elsewhere/Moved/") << page;
        EXPECT_TRUE(paths::isExistingFile(page)) << page;
    }
    // The boxes are not cleared in this test, so a message while closing, reopening or opening
    // pages would raise the count.
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the conversion's first question was asked";
}

} // namespace
