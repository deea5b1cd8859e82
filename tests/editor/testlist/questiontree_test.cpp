// The question tree of the test list window, driven as the author drives it: clicks choose the
// current list and the pages, the pop-up commands and drops reorder, copy and delete pages, and
// pages are opened, added and found again.
#include "testlistfixture.h"

#include "codepage.h"
#include "filebytes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace {

// The click lands on a page of the other list, not on the list node, and still changes the current
// list. Leaving a list stores its text boxes in its settings, and showing one fills them again, so
// a text typed for one list neither gets lost nor appears in the other.
TEST_F(TestListWindow, AClickInTheTreeMakesItsListCurrent)
{
    openListOf("first", "ab");
    openListOf("second", "cd");
    ASSERT_EQ(window->currentList, 1);
    window->TestName->setText("Second test");
    click(pageNode(0, 'b'));
    EXPECT_EQ(window->currentList, 0);
    EXPECT_EQ(caption(), "T312: first");
    // The edits of the list left were kept in it.
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "TestName"), "Second test");
    // The first list has no name to show, so the box has to be emptied; "Second test" left
    // standing here would be stored in the first list when it is left.
    EXPECT_EQ(window->TestName->text(), "");
    click(listNode(1));
    EXPECT_EQ(window->currentList, 1);
    EXPECT_EQ(window->TestName->text(), "Second test");
}

// b, c and d stand at positions 1 to 3. After the deletion those positions are selected again as
// far as they exist, which is only position 1, now e. Three pages deleted by one command count as
// one change, and no question is asked.
TEST_F(TestListWindow, DeletingPagesSelectsThoseThatMovedIntoTheirPlaces)
{
    openListOf("list", "abcde");
    selectPages(0, "bcd");
    window->LIDelete->trigger();
    EXPECT_EQ(pagesOf(0), "ae");
    EXPECT_EQ(selectedPages(0), "e");
    EXPECT_EQ(window->lists()[0].changeCount, 1);
    EXPECT_TRUE(boxes.shown.empty());
    // With the list node selected nothing is deleted.
    click(listNode(0));
    // Called directly rather than by the menu item, so that the method itself has to cope with a
    // selection that holds no page.
    window->DeleteQuestion();
    EXPECT_EQ(pagesOf(0), "ae");
}

// The moved pages stay selected and keep their order, so the command can be repeated on them.
// Moving several pages counts as one change.
TEST_F(TestListWindow, MovingTheSelectedPagesToTheTopOrBottom)
{
    struct Case {
        const char* name;
        const char* selected;
        bool toTop;
        const char* after;
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"to the top", "ce", true, "ceabd", "ce"},
        {"to the top with the first page among them", "ac", true, "acbde", "ac"},
        {"to the bottom", "ab", false, "cdeab", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes what the case before left open, so that the new list is at index 0 again and its
        // change count starts afresh.
        while (!window->lists().empty())
            window->CloseFile();
        openListOf("list", "abcde");
        selectPages(0, c.selected);
        (c.toTop ? window->LIMoveToTop : window->LIMoveToBottom)->trigger();
        EXPECT_EQ(pagesOf(0), c.after);
        EXPECT_EQ(selectedPages(0), c.selectedAfter);
        EXPECT_EQ(window->lists()[0].changeCount, 1);
    }
}

// A drop on a page inserts right after it: a and b dropped on d give "cdabe". A drop on the list
// node inserts at the top. A drop on one of the dragged pages leaves the order as it was.
TEST_F(TestListWindow, DroppingPagesInTheirOwnList)
{
    struct Case {
        const char* name;
        const char* selected;
        char droppedOn; // 0: the list node
        const char* after;
    };
    const Case cases[] = {
        {"onto a page: right after it", "ab", 'd', "cdabe"},
        {"onto their own list: at the top", "de", 0, "deabc"},
        {"onto one of themselves: nothing moves", "bc", 'c', "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (!window->lists().empty())
            window->CloseFile();
        openListOf("list", "abcde");
        selectPages(0, c.selected);
        // The place is worked out after the list has been opened and its pages selected, because
        // the rectangle of a node depends on the tree as it stands at that moment.
        QTreeWidgetItem* destination = c.droppedOn ? pageNode(0, c.droppedOn) : listNode(0);
        window->TestTree->DragDrop(window->TestTree, window->TestTree->visualItemRect(destination).center());
        EXPECT_EQ(pagesOf(0), c.after);
        EXPECT_EQ(selectedPages(0), std::string(c.selected));
        // Moving within a list asks nothing; the question comes with a drop on another list.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The same drop is made twice, answered first with No and then with Yes. Declining must leave both
// lists, the current list and the tree's ability to take clicks as they were; accepting copies the
// pages and makes the target current.
TEST_F(TestListWindow, DroppingPagesOnAnotherListAsksAndCopiesThemThere)
{
    openListOf("from", "abc");
    openListOf("to", "xyz");
    selectPages(0, "bc");
    // Taken once and used for both drops, which works because the declined drop adds no nodes that
    // would shift y.
    const QPoint onY = window->TestTree->visualItemRect(pageNode(1, 'y')).center();

    boxes.answer = MessageBoxes::resultNo;
    window->TestTree->DragDrop(window->TestTree, onY);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T314"});
    EXPECT_EQ(pagesOf(0), "abc");
    EXPECT_EQ(pagesOf(1), "xyz");
    EXPECT_EQ(window->currentList, 0);
    EXPECT_FALSE(window->updating); // the tree still answers clicks
    click(pageNode(0, 'a'));
    EXPECT_EQ(selectedPages(0), "a");

    // The click on a replaced the selection, so b and c have to be selected again before the
    // second drop.
    selectPages(0, "bc");
    boxes.answer = MessageBoxes::resultYes;
    window->TestTree->DragDrop(window->TestTree, onY);
    EXPECT_EQ(pagesOf(0), "abc"); // the source list keeps its pages
    // The copies go right after the page they were dropped on: y is followed by b and c, and z
    // moves back.
    EXPECT_EQ(pagesOf(1), "xybcz");
    EXPECT_EQ(selectedPages(1), "bc");
    EXPECT_EQ(window->currentList, 1);
    EXPECT_EQ(caption(), "T312: to");
    EXPECT_EQ(window->lists()[1].changeCount, 2); // the copy, and its output choice when shown
}

// Unlike a drop, the copy command goes to the top of the target and asks nothing. The pages arrive
// in the order of their list, not in the order they were selected: "ca" is selected and "ac"
// arrives.
TEST_F(TestListWindow, CopyingToAnotherListPutsTheCopiesAtItsTop)
{
    openListOf("from", "abc");
    openListOf("other", "q");
    openListOf("to", "xy");
    selectPages(0, "ca");
    // The right click falls on a page that is already selected, and the selection of two pages has
    // to survive it, as both are copied below.
    click(pageNode(0, 'c'), Qt::RightButton);
    // The copy menu offers every other list.
    ASSERT_EQ(window->CopySrnTo->actions().size(), 2);
    // The list the pages come from is left out of the menu, so the second item stands for the
    // third list, at index 2.
    EXPECT_EQ(window->CopySrnTo->actions()[1]->text(), "to");
    // The right click opened the pop-up menu; it is closed before one of its commands is triggered
    // from here.
    window->ListPopUp->hide();
    window->CopySrnTo->actions()[1]->trigger();
    EXPECT_EQ(pagesOf(2), "acxy");
    EXPECT_EQ(selectedPages(2), "ac");
    EXPECT_EQ(window->currentList, 2);
    EXPECT_TRUE(listNode(2)->isExpanded());
    EXPECT_EQ(pagesOf(0), "abc");
    EXPECT_TRUE(boxes.shown.empty());
}

// The target has room for one more page and two are copied. The first one, a, is added at the top
// and b is dropped, without a message.
TEST_F(TestListWindow, CopiesIntoAFullListAreCutShortWithoutAMessage)
{
    openListOf("from", "ab");
    std::vector<std::string> many;
    const std::string manyPage = page("many.ovq");
    // Stops one short of the limit, which leaves exactly one place. All entries name the same page
    // file, so only one has to be written.
    for (std::size_t i = 0; i + 1 < testlistfile::maxReferences; ++i)
        many.push_back(manyPage);
    window->openTestList(listFile("full.ovl", many), "x");
    selectPages(0, "ab");
    // The argument is the index of the list that receives the copies.
    window->CopyQuestions(1);
    EXPECT_EQ(window->lists()[1].list.references.size(), testlistfile::maxReferences);
    EXPECT_EQ(listNode(1)->child(0)->text(0), "a");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestListWindow, APageNodeShowsAMissingFileAndTheListsCategories)
{
    const std::string present = page("rivers.ovq");
    const std::string path = listFile(
        "cats.ovl", {}, "<ovCategories><ovCategory>Water</ovCategory></ovCategories>");
    // The file is opened, given references that carry categories, and saved again, because the
    // helper above takes plain paths.
    testlistfile::List list = testlistfile::openFile(path).list;
    // Deserts is not among the categories of the list, so the caption shows Water alone although
    // the reference names both.
    list.references = {reference(present) + "<Categories><cat>Water</cat><cat>Deserts</cat></Categories>",
                       reference(root + "/lakes.ovq")};
    ASSERT_TRUE(testlistfile::save(list, path, ""));
    window->openTestList(path, "x");
    // The captions are joined without anything between them, so this is "rivers (Water)" followed
    // by "lakes (T310)".
    EXPECT_EQ(pagesOf(0), "rivers (Water)lakes (T310)");
    // The categories of the clicked page are ticked in the check list.
    click(listNode(0)->child(0));
    ASSERT_EQ(window->SelectedCategories->count(), 1);
    EXPECT_TRUE(window->SelectedCategories->isEnabled());
    EXPECT_EQ(window->SelectedCategories->item(0)->checkState(), Qt::Checked);
    click(listNode(0)->child(1));
    // The second page has no category, so the tick of the page clicked before has to go.
    EXPECT_EQ(window->SelectedCategories->item(0)->checkState(), Qt::Unchecked);
    click(listNode(0));
    // With the list node selected there is no page to give categories to, so the check list is
    // disabled.
    EXPECT_FALSE(window->SelectedCategories->isEnabled());
}

// The tree keeps what it read of each page file, and reads a file again once it changed: a page
// damaged, mended or gone since the last rebuild is marked as it is now.
TEST_F(TestListWindow, APageNodeFollowsItsFileAcrossRebuilds)
{
    openListOf("list", "ab");
    // Makes sure both pages were read as whole before their files are changed; the marks below
    // then come from reading them again.
    ASSERT_EQ(pagesOf(0), "ab");
    const std::string a = root + "/a.ovq";
    // The bytes are kept so that the page can be mended below with exactly its old content.
    const std::string whole = filebytes::read(a).value_or("");
    ASSERT_TRUE(filebytes::write(a, "page").ok);
    selectPages(0, "b");
    // Moving a page makes the tree build its nodes again, which is when the state of each file is
    // looked up. Here b goes to the top and a, now only four bytes long, is marked.
    window->LIMoveToTop->trigger();
    EXPECT_EQ(pagesOf(0), "ba (T600)");
    ASSERT_TRUE(filebytes::write(a, whole).ok);
    std::filesystem::remove(root + "/b.ovq");
    // b is still selected, so it goes back to the bottom. Its file is gone and it is marked as
    // missing, while the mended a has lost its mark.
    window->LIMoveToBottom->trigger();
    EXPECT_EQ(pagesOf(0), "ab (T310)");
}

// Opening a page whose file is missing asks whether to look for it. With Yes, a dialog proposes
// the old file name, and the chosen path replaces the one in the reference, is opened, and makes
// the folder of the found page the next page folder.
TEST_F(TestListWindow, OpeningPagesAndFindingAMissingOne)
{
    const std::string a = page("a.ovq");
    const std::string path = listFile("list.ovl", {a, root + "/gone.ovq"});
    window->openTestList(path, "x");
    // The same file name in another folder: a page that was moved after the list had been saved.
    const std::string found = page("found/gone.ovq");
    host->pageFolder = root + "/";
    dialogs.answers.push_back({found});
    boxes.answer = MessageBoxes::resultYes;
    selectPages(0, "a");
    // The caption of this page is more than one letter, so it is added to the selection by its
    // position, with Ctrl held to keep a selected.
    click(listNode(0)->child(1), Qt::LeftButton, Qt::ControlModifier);
    window->LIOpen->trigger();

    // The pages are opened in list order, the found one by its new path.
    EXPECT_EQ(host->openedPages, (std::vector<std::string>{a, found}));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T317"});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "T318");
    EXPECT_EQ(dialogs.asked[0].fileName, "gone.ovq");
    EXPECT_EQ(getTag(window->lists()[0].list.references[1], "ovFileAbs"), found);
    EXPECT_EQ(window->lists()[0].changeCount, 1);
    EXPECT_EQ(host->pageFolder, root + "/found/");
    // "a" followed by "gone": the mark for a missing file has disappeared from the caption.
    EXPECT_EQ(pagesOf(0), "agone");
    EXPECT_EQ(selectedPages(0), "agone");
}

// With No, the file dialog does not appear, the reference keeps its old path and the list counts
// no change, so looking at a list with missing pages does not alter it.
TEST_F(TestListWindow, DecliningToLookForAMissingPageOpensNothingAndChangesNothing)
{
    window->openTestList(listFile("list.ovl", {root + "/gone.ovq"}), "x");
    boxes.answer = MessageBoxes::resultNo;
    window->OpenAllQuestions();
    EXPECT_TRUE(host->openedPages.empty());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(window->lists()[0].changeCount, 0);
}

// Three files are chosen and one of them is in the list already. That one is asked about by its
// path, and declining skips only it: c and d are still added, at the end. The two pages together
// count as one change.
TEST_F(TestListWindow, AddingPagesByTheDialog)
{
    openListOf("list", "ab");
    const std::string b = root + "/b.ovq";
    const std::string c = page("c.ovq");
    const std::string d = page("d.ovq");
    host->pageFolder = root + "/";
    dialogs.answers.push_back({b, c, d});
    boxes.answer = MessageBoxes::resultNo; // b is in the list already: not again
    click(listNode(0), Qt::RightButton);
    window->ListParentPopup->hide();
    window->LIPAddQMI->trigger();
    EXPECT_EQ(pagesOf(0), "abcd");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T315: " + b + "\r\nT316"});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "T320");
    EXPECT_EQ(dialogs.asked[0].filter, "T319 |*.ovq");
    EXPECT_EQ(window->lists()[0].changeCount, 1);
    // Adding does not select the new pages; the list node that was clicked stays selected.
    EXPECT_EQ(selectedPages(0), "");
    EXPECT_TRUE(listNode(0)->isSelected());
}

// A page that does not read whole is named and not added: it would go into every output as a
// blank page. Before, Pages > Add pages took it without a word.
TEST_F(TestListWindow, AddingPagesLeavesOutDamagedOnesAndSaysSo)
{
    openListOf("list", "a");
    const std::string wholeBytes = filebytes::read(page("whole.ovq")).value_or("");
    const std::string cut = root + "/cut.ovq";
    // Half of a real page: it begins as a page should and breaks off.
    ASSERT_TRUE(filebytes::write(cut, wholeBytes.substr(0, wholeBytes.size() / 2)).ok);
    const std::string garbage = root + "/garbage.ovq";
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first of them, after 8 of the 16 bytes.
    ASSERT_TRUE(filebytes::write(garbage, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)).ok);
    const std::string list = root + "/list.ovq";
    // A file that is whole and readable but holds a list instead of a page, so a check for damage
    // alone would let it through.
    ASSERT_TRUE(saveOvFile("<ovTestList><TestName>Rivers</TestName></ovTestList>", list));
    const std::string c = page("c.ovq");
    dialogs.answers.push_back({cut, garbage, list, c});
    window->AddQuestions();
    // The refused files do not stop the run: the last file chosen is a whole page and is added.
    EXPECT_EQ(pagesOf(0), "ac");
    // One message for each refused file, in the order they were chosen.
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"T597\r\n" + cut, "T597\r\n" + garbage, "T597\r\n" + list}));
}

TEST_F(TestListWindow, AddingAPageOfAPageWindow)
{
    openListOf("list", "a");
    const std::string a = root + "/a.ovq";
    const std::string b = page("b.ovq");
    // The list holds a, so its window gets no item, while b is open in two windows and gets two
    // items, both reading "T308 b".
    host->pageWindows = {a, b, b};
    window->updateListMenu();
    // An add item for each page window whose page the list does not hold.
    std::vector<std::string> items;
    for (QAction* action : window->QuestionsMenu->actions())
        if (!action->isSeparator())
            items.push_back(codepage::fromQString(action->text()));
    EXPECT_EQ(items, (std::vector<std::string>{"T306", "T49", "T331", "T307", "T308 b", "T308 b"}));
    window->QuestionsMenu->actions().back()->trigger();
    EXPECT_EQ(pagesOf(0), "ab");
    // The list lies in the same folder as the page, so the relative path is the bare file name.
    EXPECT_EQ(getTag(window->lists()[0].list.references[1], "ovFileRel"), "b.ovq");

    // b is in the list by now, so adding it again asks first, and Yes puts it in a second time: a
    // list may hold a page twice.
    boxes.answer = MessageBoxes::resultYes;
    window->addQuestionFile(b);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T315:\r\n" + b + "\r\nT316"});
    EXPECT_EQ(pagesOf(0), "abb");
}

// The limit is checked before anything is added. The answer is set to Yes so that any question
// would be accepted, yet the one box shown is the message that the list is full.
TEST_F(TestListWindow, AListHoldsAtMostAThousandPages)
{
    std::vector<std::string> many(testlistfile::maxReferences, page("many.ovq"));
    window->openTestList(listFile("full.ovl", many), "x");
    boxes.answer = MessageBoxes::resultYes;
    window->addQuestionFile(page("one-more.ovq"));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T309"});
    EXPECT_EQ(window->lists()[0].list.references.size(), testlistfile::maxReferences);
}

// The paths of the selected pages go into a single box, each followed by a line break, the last
// one too.
TEST_F(TestListWindow, ShowingWherePagesAre)
{
    openListOf("list", "abc");
    selectPages(0, "ac");
    window->LIShowPath->trigger();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{root + "/a.ovq\r\n" + root + "/c.ovq\r\n"});
}

} // namespace

namespace {

// A "<" or ">" stored in a list would end or open an element: such paths and names are refused.
TEST_F(TestListWindow, PathsAndNamesThatWouldBreakTheListAreRefused)
{
    openListOf("list", "a");
    const std::string weird = page("we<ird>.ovq");
    const std::string c = page("c.ovq");
    dialogs.answers.push_back({weird, c});
    window->AddQuestions();
    // The refused path is named in a message and the other file chosen with it is still added.
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T336\r\n" + weird});
    EXPECT_EQ(pagesOf(0), "ac");

    // The same rule holds when a page is added without the dialog.
    window->addQuestionFile(weird);
    EXPECT_EQ(pagesOf(0), "ac");
    dialogs.answers.push_back({root + "/<list>.ovl"});
    // An empty path is the result for a refused name, just where the caller expects the path to
    // save under.
    EXPECT_EQ(window->pickListPath(0), "");

    window->TestName->setFocus();
    QTest::keyClicks(window->TestName, "a<b>c");
    window->GrabTextFieldEntries();
    EXPECT_EQ(boxes.shown.back(), "T558");
    // The refused name does not reach the settings. "0" is how an empty name is stored, so the box
    // shows nothing.
    EXPECT_EQ(getTag(window->lists()[0].list.settingsText, "TestName"), "0");
    EXPECT_EQ(window->TestName->text(), "");
}

} // namespace
