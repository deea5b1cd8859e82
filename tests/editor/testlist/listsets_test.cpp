// Sets of open lists and the reopening of lists: switching sets through the Sets menu, what is
// stored for each set, lists never saved offered the save dialog once, and open-lists texts that
// were cut or mangled.
#include "testlistfixture.h"

#include "filebytes.h"
#include "listsetfiles.h"
#include "listsetsfolder.h"
#include "paths.h"
#include "registry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

std::string entry(const std::string& path, const char* expanded)
{
    return "<f>" + path + "</f><e>" + expanded + "</e>";
}

class ListSets : public TestListWindow {
protected:
    void SetUp() override
    {
        TestListWindow::SetUp();
        listsets::makeFolder();
    }

    static void writeSet(const std::string& name, const std::string& openLists)
    {
        ASSERT_TRUE(filebytes::write(listsets::setFile(name), openLists).ok);
    }

    static std::string setText(const std::string& name)
    {
        return filebytes::read(listsets::setFile(name)).value_or("(none)");
    }

    // The Sets menu as its captions, the checked one in brackets.
    std::string setsMenu() const
    {
        std::string shown;
        for (const QAction* item : window->TISetsMI->actions())
            shown += item->isChecked() ? "[" + item->text().toStdString() + "]" : item->text().toStdString();
        return shown;
    }

    QAction* setItem(const std::string& name) const
    {
        for (QAction* item : window->TISetsMI->actions())
            if (item->text().toStdString() == name)
                return item;
        return nullptr;
    }

    std::vector<std::string> openPaths() const
    {
        std::vector<std::string> paths;
        for (const ListSlot& slot : window->lists())
            paths.push_back(slot.listPath);
        return paths;
    }

    // A new list holding one page, never saved.
    void newListWithAPage()
    {
        window->NewFile();
        window->addQuestionFile(page("new.ovq"));
    }

    static std::string lastTestFiles()
    {
        platform::Registry registry;
        if (!registry.openKey("Software\\Orvandel\\Editor", false))
            return "(no key)";
        return registry.readString("lastTestFiles", "(none)");
    }
};

TEST_F(ListSets, TheSetsMenuListsTheSetsWithTheCurrentOneCheckedAndIsHiddenWithoutSets)
{
    EXPECT_FALSE(window->TISetsMI->menuAction()->isVisible());
    writeSet("Spring", "");
    writeSet("Autumn", "");
    filebytes::write(listsets::folder() + "notes.lst", "");
    listsets::writeCurrentSetName("Spring");
    window->languageChanged();
    EXPECT_TRUE(window->TISetsMI->menuAction()->isVisible());
    EXPECT_EQ(window->currentSetName, "Spring");
    EXPECT_EQ(setsMenu(), "Autumn[Spring]");
}

// Choosing set B while A is current: A's set file gets A's lists (the modified one written, the
// never-saved one offered the save dialog once and dropped on Cancel), "B" becomes current, every
// list of A goes and B's lists open with their expanded nodes. Choosing B again does nothing; an
// item captioned "&A" stands for the set A.
TEST_F(ListSets, ChoosingASetStoresTheOldSetClosesAllItsListsAndOpensTheNewOnes)
{
    const std::string a1 = openListOf("a1", "p");
    const std::string a2 = openListOf("a2", "q");
    const std::string b1 = listFile("b1.ovl", {page("r.ovq")});
    const std::string b2 = listFile("b2.ovl", {page("s.ovq")});
    writeSet("A", "");
    writeSet("B", entry(b1, "0") + entry(b2, "1"));
    listsets::writeCurrentSetName("A");
    window->languageChanged();
    listNode(0)->setExpanded(false);
    window->ExaminerName->setFocus();
    QTest::keyClicks(window->ExaminerName, "Ada");
    newListWithAPage();
    ASSERT_EQ(window->lists().size(), 3u);

    setItem("B")->trigger();
    EXPECT_EQ(dialogs.asked.size(), 1u) << "the never-saved list with a page is offered the dialog once";
    EXPECT_EQ(getTag(storedText(a2), "ExaminerName"), "Ada");
    EXPECT_EQ(setText("A"), entry(a1, "0") + entry(a2, "1"));
    EXPECT_EQ(filebytes::read(listsets::folder() + "currentset"), "B");
    EXPECT_EQ(openPaths(), (std::vector<std::string>{b1, b2}));
    EXPECT_FALSE(listNode(0)->isExpanded());
    EXPECT_TRUE(listNode(1)->isExpanded());
    EXPECT_EQ(host->openFiles, (std::set<std::string>{b1, b2}));
    EXPECT_EQ(setsMenu(), "A[B]");
    EXPECT_EQ(lastTestFiles(), "(no key)") << "with a set current, the registry is left alone";

    setItem("B")->trigger();
    QAction sameSet("&B");
    window->ChangeSet(&sameSet);
    EXPECT_EQ(openPaths(), (std::vector<std::string>{b1, b2}));
    EXPECT_EQ(setText("B"), entry(b1, "0") + entry(b2, "1"));

    QAction ampersand("&A");
    window->ChangeSet(&ampersand);
    EXPECT_EQ(window->currentSetName, "A");
    EXPECT_EQ(openPaths(), (std::vector<std::string>{a1, a2}));
    EXPECT_EQ(setsMenu(), "[A]B");
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(ListSets, TheListsOpenWithoutASetAreStoredInTheRegistryAndASetWhoseListsMovedOpensNone)
{
    const std::string kept = openListOf("kept", "p");
    writeSet("Moved", entry(root + "/gone/one.ovl", "1") + entry(root + "/gone/two.ovl", "0"));
    window->languageChanged();
    EXPECT_EQ(setsMenu(), "Moved");

    setItem("Moved")->trigger();
    EXPECT_EQ(lastTestFiles(), entry(kept, "1"));
    EXPECT_TRUE(window->lists().empty());
    EXPECT_EQ(window->currentList, -1);
    EXPECT_EQ(caption(), "T312");
    EXPECT_TRUE(boxes.shown.empty());
}

// Before, a set file that could not be written was not reported, and the set change closed the
// old set's lists, so which lists it held was lost. Now the reason is said, the set stays the
// current one with its lists open, and the modified list is still written to its own file.
TEST_F(ListSets, ASetFileThatCannotBeWrittenIsSaidAndLosesNoList)
{
    const std::string list = openListOf("list", "p");
    writeSet("A", "");
    writeSet("B", "");
    listsets::writeCurrentSetName("A");
    window->languageChanged();
    window->ExaminerName->setFocus();
    QTest::keyClicks(window->ExaminerName, "Bo");
    QAction* toB = setItem("B");
    // The set's file cannot replace a folder of its name.
    std::filesystem::remove(listsets::setFile("A"));
    std::filesystem::create_directories(listsets::setFile("A") + "/taken");

    toB->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with(window->text(573) + "\r\n" + listsets::setFile("A") + "\r\n"))
        << boxes.shown[0];
    EXPECT_GT(boxes.shown[0].size(), (window->text(573) + "\r\n" + listsets::setFile("A") + "\r\n").size())
        << "the reason";
    EXPECT_EQ(getTag(storedText(list), "ExaminerName"), "Bo");
    EXPECT_EQ(openPaths(), std::vector<std::string>{list});
    EXPECT_EQ(window->currentSetName, "A");
}

// Regression: a list never saved was dropped without a word however many pages it held.
TEST_F(ListSets, ClosingANeverSavedListWithPagesOffersTheSaveDialogOnce)
{
    struct Case {
        const char* name;
        bool withPage;
        std::vector<std::string> answer; // none: the author cancels
        std::size_t dialogs;
        bool saved;
    };
    const Case cases[] = {
        {"a new list without pages goes silently", false, {}, 0, false},
        {"Cancel drops the list", true, {}, 1, false},
        {"a file chosen keeps the list", true, {"/kept.ovl"}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.asked.clear();
        for (const std::string& answer : c.answer)
            dialogs.answers.push_back({root + answer});
        if (c.withPage)
            newListWithAPage();
        else
            window->NewFile();
        window->CloseFile();
        EXPECT_TRUE(window->lists().empty());
        EXPECT_EQ(dialogs.asked.size(), c.dialogs);
        EXPECT_EQ(paths::isExistingFile(root + "/kept.ovl"), c.saved);
        EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_EQ(testlistfile::openFile(root + "/kept.ovl").list.references.size(), 1u);
}

// Open-lists texts and set files cut short or mangled open what they can and never more than
// 100 entries; the sanitizers watch every run.
TEST_F(ListSets, ReopeningCutOrMangledTextsOpensWhatItCan)
{
    const std::string one = listFile("one.ovl", {page("a.ovq")});
    const std::string two = listFile("two.ovl", {});
    const std::string whole = entry(one, "1") + entry(two, "0");
    const auto reopened = [this, &one, &two](const std::string& text, bool fromSet) {
        window = std::make_unique<TTest>(std::make_unique<FakeListHost>(), nullptr);
        if (fromSet) {
            writeSet("S", text);
            window->currentSetName = "S";
        }
        window->reopenTestLists(fromSet ? entry(root + "/one.ovl", "1") + "ignored" : text, 5);
        std::string opened;
        for (const ListSlot& slot : window->lists())
            opened += slot.listPath == one ? "1" : slot.listPath == two ? "2" : "?";
        return opened;
    };

    // Cut before each marker, inside it and in the middle of each path.
    std::vector<std::size_t> cuts{whole.find(".ovl"), whole.rfind(".ovl")};
    for (std::size_t at = whole.find('<'); at != std::string::npos; at = whole.find('<', at + 1))
        cuts.insert(cuts.end(), {at, at + 2});
    for (const std::size_t length : cuts) {
        const std::string opened = reopened(whole.substr(0, length), false);
        EXPECT_TRUE(opened == "" || opened == "1" || opened == "12") << length << ": " << opened;
    }
    EXPECT_EQ(reopened(whole, false), "12");
    EXPECT_EQ(reopened(whole, true), "12");
    EXPECT_EQ(reopened(whole.substr(0, whole.rfind("<f>") + 5), true), "1");
    EXPECT_EQ(reopened("", true), "") << "the set's file is read in place of the text given";

    std::string past100, at100;
    for (int i = 1; i <= 150; ++i) {
        past100 += entry(i == 101 ? one : root + "/missing" + std::to_string(i) + ".ovl", "1");
        at100 += entry(i == 100 ? one : root + "/missing" + std::to_string(i) + ".ovl", "1");
    }
    constexpr char noText[] = "<f>\0\xff\xfe/one.ovl</f><e>\x01</e>";
    struct Case {
        const char* name;
        std::string text;
        std::string opened;
    };
    const Case cases[] = {
        {"paths of three characters", entry("abc", "1") + entry("a/b", "1") + whole, "12"},
        {"an entry without its expanded mark", "<f>" + one + "</f>" + entry(two, "1"), "12"},
        {"a marker inside a path", "<f>" + root + "/<f>one.ovl</f><e>1</e>" + entry(two, "1"), "2"},
        {"an element left open takes the rest with it", "<f>" + one + "<e>1</e>" + entry(two, "1"), ""},
        {"closing markers first", "</f></e><f>" + one + "</f>", ""},
        {"no elements at all", "/x/one.ovl 1 " + one, ""},
        {"bytes that are no text", std::string(noText, sizeof noText - 1) + entry(two, "1"), "2"},
        {"the 100th entry is still read", at100, "1"},
        {"the 101st is not", past100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reopened(c.text, false), c.opened);
    }
}

} // namespace
