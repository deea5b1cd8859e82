// The test list window's lists: creating, opening, saving, saving as and closing them, the
// current list and its read-only mark, and the faults that must not come back (a failed save
// counted as saved, one read-only list blocking the others, a damaged file opened as empty).
#include "testlistfixture.h"

#include "codepage.h"
#include "filebytes.h"
#include "registry.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

using Boxes = AnsweredMessageBoxes;

// The caption is the window's name, ": " and the list's (a window manager may cut a long caption
// in its title bar). Before, it was the list's name alone.
TEST_F(TestListWindow, ANewListIsUnsavedAndModifiedAndSavedUnderTheNameChosen)
{
    window->NewFile();
    ASSERT_EQ(window->lists().size(), 1u);
    EXPECT_EQ(window->currentList, 0);
    EXPECT_EQ(caption(), "T312: T313");
    EXPECT_EQ(listNode(0)->text(0), "T304");
    EXPECT_EQ(window->lists()[0].changeCount, 2); // new, and its output choice when shown
    EXPECT_TRUE(window->SaveTest1->isEnabled());
    EXPECT_FALSE(window->readOnly);

    host->pageFolder = root + "/";
    dialogs.answers.push_back({root + "/Rivers.txt"});
    window->SaveTest1->trigger();
    // The dialog proposed the numbered name in the page folder; the extension became ".ovl".
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].fileName, "T305 1");
    EXPECT_EQ(dialogs.asked[0].folder, root + "/");
    const std::string path = root + "/Rivers.ovl";
    EXPECT_EQ(window->lists()[0].listPath, path);
    EXPECT_EQ(window->lists()[0].changeCount, 0);
    EXPECT_EQ(caption(), "T312: Rivers");
    EXPECT_EQ(listNode(0)->text(0), "Rivers");
    EXPECT_EQ(window->TestName->text(), "Rivers");
    EXPECT_EQ(host->recent[0], path);
    EXPECT_EQ(host->openFiles, std::set<std::string>{path});
    // Never read back, the list keeps the version of a new list.
    const std::string stored = storedText(path);
    EXPECT_EQ(getTag(stored, "version"), "1");
    EXPECT_EQ(getTag(stored, "TestName"), "Rivers");
    EXPECT_EQ(getTag(stored, "creator"), "ed3");
}

TEST_F(TestListWindow, CancellingTheSaveDialogWritesNothing)
{
    window->NewFile();
    window->SaveTest();
    EXPECT_EQ(window->lists()[0].listPath, "");
    EXPECT_EQ(window->lists()[0].changeCount, 2);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestListWindow, AnOpenedListShowsItsPagesAndIsHeldAsVersionTwo)
{
    const std::string path = openListOf("rivers", "abc");
    ASSERT_EQ(window->lists().size(), 1u);
    EXPECT_EQ(caption(), "T312: rivers");
    EXPECT_EQ(listNode(0)->text(0), "rivers");
    EXPECT_TRUE(listNode(0)->isExpanded());
    EXPECT_EQ(pagesOf(0), "abc");
    EXPECT_EQ(window->lists()[0].changeCount, 0);
    EXPECT_EQ(getTag(window->lists()[0].list.settingsText, "version"), "2");
    EXPECT_EQ(host->recent[0], path);
    EXPECT_TRUE(host->openFiles.count(path));
    // The relative paths were made when the pages were found.
    EXPECT_EQ(getTag(window->lists()[0].list.references[1], "ovFileRel"), "b.ovq");

    window->openTestList(path, "x");
    EXPECT_EQ(window->lists().size(), 1u); // already open: only selected
}

TEST_F(TestListWindow, OpeningAnAlreadyOpenListSelectsIt)
{
    const std::string first = openListOf("first", "a");
    openListOf("second", "b");
    EXPECT_EQ(window->currentList, 1);
    window->openTestList(first, "x");
    EXPECT_EQ(window->lists().size(), 2u);
    EXPECT_EQ(window->currentList, 0);
    EXPECT_EQ(caption(), "T312: first");
}

TEST_F(TestListWindow, ListsThatCannotBeOpened)
{
    const std::string damaged = root + "/damaged.ovl";
    ASSERT_TRUE(filebytes::write(damaged, "ov2 not a list at all").ok);
    const std::string newer = root + "/newer.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> <version>3</version> </ovTestList>", newer));
    const std::string elsewhere = listFile("elsewhere.ovl", {});
    host->inOtherEditor.insert(elsewhere);
    struct Case {
        const char* name;
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        // Regression: a damaged file opened as an empty list, and a later save wrote over it.
        {"a damaged file", damaged, "T311\r\n" + damaged},
        {"a list of a later version", newer, "T303"},
        {"a list open in the simple set editor", elsewhere, "T514\r\n" + elsewhere},
        {"a missing file", root + "/missing.ovl", "T301"},
    };
    openListOf("kept", "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        window->openTestList(c.path, "x");
        EXPECT_EQ(boxes.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(window->lists().size(), 1u);
        EXPECT_EQ(window->currentList, 0);
        EXPECT_EQ(caption(), "T312: kept");
    }
    EXPECT_EQ(filebytes::read(damaged).value(), "ov2 not a list at all");
}

TEST_F(TestListWindow, ARefusedListLeavesNoCurrentListWhenItWouldHaveBeenTheFirst)
{
    const std::string newer = root + "/newer.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> <version>3</version> </ovTestList>", newer));
    window->openTestList(newer, "x");
    EXPECT_EQ(window->currentList, -1);
    EXPECT_FALSE(window->TestPages->isEnabled());
}

TEST_F(TestListWindow, SaveAsWritesTheListUnderItsNewNameAndLeavesTheOldFile)
{
    const std::string old = openListOf("rivers", "ab");
    const std::string before = filebytes::read(old).value();
    window->TestName->setText("Rivers of Europe");
    dialogs.answers.push_back({root + "/copies/rivers2.ovl"});
    std::filesystem::create_directories(root + "/copies");
    window->SaveTestAs1->trigger();
    const std::string renamed = root + "/copies/rivers2.ovl";
    EXPECT_EQ(window->lists()[0].listPath, renamed);
    EXPECT_EQ(dialogs.asked.at(0).fileName, "Rivers of Europe"); // the name typed is proposed
    EXPECT_EQ(filebytes::read(old).value(), before);
    EXPECT_EQ(getTag(storedText(renamed), "TestName"), "Rivers of Europe");
    // The pages are found from the new place.
    EXPECT_EQ(getTag(window->lists()[0].list.references[0], "ovFileRel"), "../a.ovq");
    EXPECT_EQ(host->openFiles, std::set<std::string>{renamed});
    EXPECT_EQ(host->pageFolder, root + "/copies/");
}

TEST_F(TestListWindow, ClosingAListSelectsThePreviousOneOrTheNewFirst)
{
    struct Case {
        const char* name;
        int lists;
        int closed;
        int current;                        // afterwards
        std::vector<std::string> remaining; // list names
    };
    const Case cases[] = {
        {"the first of three", 3, 0, 0, {"l1", "l2"}},
        {"the middle one", 3, 1, 0, {"l0", "l2"}},
        {"the last one", 3, 2, 1, {"l0", "l1"}},
        {"the only one", 1, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (!window->lists().empty())
            window->CloseFile();
        for (int i = 0; i < c.lists; ++i)
            openListOf("l" + std::to_string(i), "a");
        click(listNode(c.closed));
        ASSERT_EQ(window->currentList, c.closed);
        window->CloseTest1->trigger();
        EXPECT_EQ(window->currentList, c.current);
        std::vector<std::string> remaining;
        for (int i = 0; i < window->TestTree->topLevelItemCount(); ++i)
            remaining.push_back(listNode(i)->text(0).toStdString());
        EXPECT_EQ(remaining, c.remaining);
        ASSERT_EQ(window->lists().size(), c.remaining.size());
        for (std::size_t i = 0; i < c.remaining.size(); ++i)
            EXPECT_EQ(window->lists()[i].listPath, root + "/" + c.remaining[i] + ".ovl");
        if (c.current >= 0) {
            EXPECT_EQ(caption(), "T312: " + c.remaining[static_cast<std::size_t>(c.current)]);
            EXPECT_TRUE(listNode(c.current)->isSelected());
        } else {
            EXPECT_EQ(caption(), "T312");
            EXPECT_FALSE(window->TestPages->isEnabled());
            EXPECT_FALSE(window->CloseTest1->isEnabled());
        }
    }
}

TEST_F(TestListWindow, ClosingWritesAModifiedListAndDropsANeverSavedOneWithoutAsking)
{
    const std::string path = openListOf("rivers", "ab");
    window->TestName->setText("Rivers");
    window->GrabTextFieldEntries();
    window->lists()[0].changeCount = 1;
    window->NewFile();
    window->CloseFile(); // the new list, never saved
    EXPECT_EQ(window->lists().size(), 1u);
    window->CloseFile();
    EXPECT_TRUE(window->lists().empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(getTag(storedText(path), "TestName"), "Rivers");
    EXPECT_TRUE(host->openFiles.empty());
}

// Save all wrote every open list: a list only looked at was written again and its date moved. It
// writes what closing would write: the new list (asking for its name) and the one typed in, the
// typing not yet taken into its settings.
TEST_F(TestListWindow, SaveAllWritesTheListsWithChangesAndLeavesTheOthers)
{
    window->NewFile();
    const std::string untouched = openListOf("lakes", "a");
    const std::string typed = openListOf("rivers", "b");
    const std::string before = filebytes::read(untouched).value();
    window->TestName->setFocus();
    QTest::keyClicks(window->TestName, "Rivers");
    dialogs.answers.push_back({root + "/new.ovl"});
    window->saveChangedLists();

    EXPECT_EQ(filebytes::read(untouched).value(), before);
    EXPECT_EQ(getTag(storedText(typed), "TestName"), "Rivers");
    EXPECT_EQ(window->lists()[0].listPath, root + "/new.ovl");
    EXPECT_TRUE(std::filesystem::exists(root + "/new.ovl"));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(window->hasChangesToSave(slot)) << slot;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestListWindow, AReadOnlyListShowsItsMarkAndOnlyItsOwnSavingIsRefused)
{
    const std::string other = openListOf("other", "a");
    const std::string locked = openListOf("locked", "b");
    window->CloseFile();
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    window->openTestList(locked, "x");
    ASSERT_EQ(window->currentList, 1);
    EXPECT_TRUE(window->readOnly);
    EXPECT_EQ(listNode(1)->text(0), "locked (T333)");
    EXPECT_EQ(caption(), "T312: locked (T333)");
    EXPECT_FALSE(window->SaveTest1->isEnabled());
    EXPECT_FALSE(window->TestName->isEnabled());
    EXPECT_TRUE(window->SaveTestAs1->isEnabled());

    window->SaveTest();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T332\r\n\r\n" + locked});
    EXPECT_FALSE(window->WriteTestList(1));
    // Regression: while a read-only list was current no other list could be written.
    window->lists()[0].list.settingsText = setTag(window->lists()[0].list.settingsText, "ExaminerName", "Ada");
    window->lists()[0].changeCount = 2;
    EXPECT_TRUE(window->WriteTestList(0));
    EXPECT_EQ(getTag(storedText(other), "ExaminerName"), "Ada");

    // Save As to a writable place clears the mark.
    dialogs.answers.push_back({root + "/unlocked.ovl"});
    window->SaveTestAs();
    EXPECT_FALSE(window->readOnly);
    EXPECT_EQ(caption(), "T312: unlocked");
    EXPECT_EQ(listNode(1)->text(0), "unlocked");
    EXPECT_TRUE(window->SaveTest1->isEnabled());
}

TEST_F(TestListWindow, AFailedWriteIsReportedAndTheListStaysModified)
{
    std::filesystem::create_directories(root + "/gone");
    window->NewFile();
    dialogs.answers.push_back({root + "/gone/quiz.ovl"});
    window->SaveTestAs();
    ASSERT_EQ(window->lists()[0].changeCount, 0);
    window->lists()[0].changeCount = 3;
    std::filesystem::remove_all(root + "/gone");

    // Regression: the save result was not looked at, and the list counted as saved.
    EXPECT_FALSE(window->WriteTestList(0));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T334\r\n" + root + "/gone/quiz.ovl"});
    EXPECT_EQ(window->lists()[0].changeCount, 3);

    // Closing asks before the changes are lost: No keeps the list open, Yes closes it.
    boxes.shown.clear();
    boxes.answer = MessageBoxes::resultNo;
    window->CloseFile();
    EXPECT_EQ(window->lists().size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1], "T334\r\n" + root + "/gone/quiz.ovl\r\nT335");
    EXPECT_FALSE(window->RememberOpenLists());
    boxes.answer = MessageBoxes::resultYes;
    window->CloseFile();
    EXPECT_TRUE(window->lists().empty());
}

TEST_F(TestListWindow, NoMoreThanAHundredListsAreOpen)
{
    for (int i = 0; i < TTest::maxLists; ++i)
        window->NewFile();
    EXPECT_TRUE(boxes.shown.empty());
    window->NewFile();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T302"});
    EXPECT_EQ(window->lists().size(), static_cast<std::size_t>(TTest::maxLists));
    window->openTestList(listFile("one-more.ovl", {}), "x");
    EXPECT_EQ(boxes.shown.back(), "T302");
}

TEST_F(TestListWindow, TheTestNameTypedIsKeptAndCountsAsAChange)
{
    openListOf("rivers", "a");
    window->TestName->setFocus();
    QTest::keyClicks(window->TestName, "Rivers \"old\"  and new ");
    EXPECT_GT(window->lists()[0].changeCount, 0);
    window->GrabTextFieldEntries();
    EXPECT_EQ(getTag(window->lists()[0].list.settingsText, "TestName"), "Rivers old and new");
    window->TestName->clear();
    window->GrabTextFieldEntries();
    EXPECT_EQ(getTag(window->lists()[0].list.settingsText, "TestName"), "0");
}

TEST_F(TestListWindow, TheRecentListsPutTheNewestFirstOnce)
{
    struct Case {
        const char* name;
        std::array<std::string, 10> before;
        std::string added;
        std::array<std::string, 10> after;
    };
    const Case cases[] = {
        {"into an empty list", {}, "/l/a.ovl", {"/l/a.ovl"}},
        {"before the others, up to the first empty entry",
         {"/l/a.ovl", "/l/b.ovl", "", "/l/z.ovl"}, "/l/c.ovl", {"/l/c.ovl", "/l/a.ovl", "/l/b.ovl", "/l/z.ovl"}},
        {"once: its old entry is emptied and filled again",
         {"/l/a.ovl", "/l/b.ovl", "/l/c.ovl"}, "/l/b.ovl", {"/l/b.ovl", "/l/a.ovl", "/l/c.ovl"}},
        {"the last falls off a full list",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "/l/n.ovl", {"/l/n.ovl", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"a path without a file name is not added", {"/l/a.ovl"}, "/l/", {"/l/a.ovl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->recent = c.before;
        window->addRecentList(c.added);
        EXPECT_EQ(host->recent, c.after);
    }
}

TEST_F(TestListWindow, OpenListsAreRememberedAndReopenedPastAnEntryOfANeverSavedList)
{
    const std::string first = openListOf("first", "a");
    const std::string second = openListOf("second", "b");
    listNode(0)->setExpanded(false);
    window->ExaminerName->setText("Ada");
    window->lists()[1].changeCount = 1;
    window->NewFile(); // the edits of the list left go into it
    ASSERT_TRUE(window->RememberOpenLists());
    EXPECT_EQ(getTag(storedText(second), "ExaminerName"), "Ada");
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", false));
    const std::string remembered = registry.readString("lastTestFiles", "");
    // The never-saved list without pages is dropped: no empty entry.
    EXPECT_EQ(remembered, "<f>" + first + "</f><e>0</e><f>" + second + "</f><e>1</e>");

    // Regression: the empty entry of the never-saved list stopped the reopening of the lists after it.
    const std::string third = listFile("third.ovl", {});
    window = std::make_unique<TTest>(std::make_unique<FakeListHost>(), nullptr);
    window->reopenTestLists("<f>" + first + "</f><e>0</e><f></f><e>1</e><f>" + root + "/gone.ovl</f><e>1</e><f>"
                                + third + "</f><e>1</e>",
                            0);
    ASSERT_EQ(window->lists().size(), 2u);
    EXPECT_EQ(window->lists()[1].listPath, third);
    EXPECT_FALSE(listNode(0)->isExpanded());
    EXPECT_TRUE(listNode(1)->isExpanded());
    EXPECT_EQ(window->currentList, 0);
}

} // namespace
