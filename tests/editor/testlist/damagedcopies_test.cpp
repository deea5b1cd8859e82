// Damaged copies of real pages, and a page of a newer version, are judged alike by the editor's
// File > Open, by every road into a test list (Pages > Add pages, the Pages menu's entry of a page
// open in the editor, the list's own reading) and by the engine (runengine), and an intact page is
// taken by all of them (the simple set editor runs the same rows in its own tests); File > Open
// opens a copy that reads around its damage with what could be read, and refuses the others.
// Before, a page damaged inside its objects was refused by the editor but added to a list without
// a word and made into a bank as if whole ("The question bank has been made", exit 0); a page of
// a newer version cut short went into a bank as a blank page; Add <open page> took a page opened
// with parts left out that Add pages refused; and Add pages took a page of a newer version that
// every output leaves out.
#include "editorfixture.h"

#include "answeredfiledialogs.h"
#include "codepage.h"
#include "damagedpagecopies.h"
#include "enginetool.h"
#include "filebytes.h"
#include "testlistfile.h"
#include "tmainform.h"
#include "tdatreeview.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QMenu>
#include <QTemporaryDir>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

struct CopyFile {
    damagedcopies::PageCopy copy;
    std::string path;
};

// What the editor says of a page it does not take, by its texts.
enum EditorText {
    newerPageNotOpened = 6,
    pageAdd = 308, // the Pages menu's entry for a page open in the editor, before its name
    damagedPageNotAdded = 597,
    newerPageNotAdded = 599,
    damagedMark = 600,
    newerMark = 601,
    damagedFileKept = 602,
};

class DamagedCopies : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The samples with their media, so an intact page goes into a bank whole.
        fs::copy(testenv::programFolder() + "Samples", folder, fs::copy_options::recursive);
        for (const char* page : {"Planets", "Welcome"}) {
            int n = 0;
            for (damagedcopies::PageCopy& copy : damagedcopies::copiesOf(folder + "/" + page + ".ovq")) {
                const std::string path = folder + "/" + page + " copy " + std::to_string(++n) + ".ovq";
                EXPECT_TRUE(filebytes::write(path, copy.bytes).ok);
                files.push_back({std::move(copy), path});
            }
        }
    }

    std::string listOf(const std::string& name, bool wholeOnly) const
    {
        testlistfile::List list;
        list.settingsText = "<version>2</version> <TestName>" + name + "</TestName> <CreateChoice>0</CreateChoice> "
                                                                      "<TestStyle>1</TestStyle>";
        for (const CopyFile& file : files)
            if (file.copy.whole || !wholeOnly)
                list.references.push_back(testlistfile::newReference(file.path));
        const std::string path = folder + "/" + name + ".ovl";
        EXPECT_TRUE(testlistfile::save(list, path, ""));
        return path;
    }

    // The pages of a list of the test list window, by path.
    static std::vector<std::string> pagesOf(const TTest& lists, std::size_t slot)
    {
        std::vector<std::string> pages;
        for (const std::string& reference : lists.lists()[slot].list.references)
            pages.push_back(getTag(reference, "ovFileAbs"));
        return pages;
    }

    // The refusal a road into a test list gives the copy.
    std::string refusalOf(const TMainForm& form, const CopyFile& file) const
    {
        return form.messageText(file.copy.newer ? newerPageNotAdded : damagedPageNotAdded) + "\r\n" + file.path;
    }

    const std::string folder = documents.path().toStdString() + "/pages";
    std::vector<CopyFile> files;
};

// Whether text names path as a line of its own.
bool namesLine(const std::string& text, const std::string& path)
{
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 1)) {
        const std::size_t end = at + path.size();
        if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\r' || text[end] == '\n'))
            return true;
    }
    return false;
}

TEST_F(DamagedCopies, EveryRoadIntoATestListAndTheEngineTakeTheIntactPageAndRefuseEveryCopy)
{
    AnsweredDialogs dialogs;
    AnsweredFileDialogs fileDialogs;
    TMainForm form;
    TTest* lists = installTestListWindow(form);
    form.show();

    // The editor's File > Open: refused, or opened with what could be read to be saved under a
    // new name; either way one message, which names the file.
    for (const CopyFile& file : files) {
        SCOPED_TRACE(file.copy.shows + ": " + file.path);
        boxes.shown.clear();
        const int windowsBefore = form.pageWindows().count();
        dialogs.saveAs = file.path;
        form.FileOpen1Execute();
        if (file.copy.whole) {
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
            EXPECT_EQ(form.pageWindows().count(), windowsBefore + 1);
        } else if (file.copy.partsLeftOut) {
            // Opened with what could be read, saying so; saved only under a new name, never over
            // the damaged file.
            EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(598) + "\r\n\r\n" + file.path});
            ASSERT_EQ(form.pageWindows().count(), windowsBefore + 1);
            boxes.shown.clear();
            EXPECT_FALSE(form.pageWindows().activePage()->pageFile().SaveQuestion());
            EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(damagedFileKept) + "\r\n\r\n" + file.path});
        } else {
            // Refused with one message naming the file and what is wrong.
            ASSERT_EQ(boxes.shown.size(), 1u);
            if (file.copy.newer)
                EXPECT_EQ(boxes.shown[0], form.messageText(newerPageNotOpened));
            else
                EXPECT_TRUE(boxes.shown[0].ends_with(file.path)) << boxes.shown[0];
            EXPECT_EQ(form.pageWindows().count(), windowsBefore);
        }
        EXPECT_EQ(filebytes::read(file.path), file.copy.bytes);
    }

    // Whether each road took each page, by path.
    std::map<std::string, std::vector<bool>> taken;
    std::vector<std::string> refusals;
    for (const CopyFile& file : files)
        if (!file.copy.whole)
            refusals.push_back(refusalOf(form, file));

    // Pages > Add pages, every file chosen at once.
    lists->NewFile();
    std::vector<std::string> chosen;
    for (const CopyFile& file : files)
        chosen.push_back(file.path);
    fileDialogs.answers.push_back(chosen);
    boxes.shown.clear();
    lists->AddQuestions();
    EXPECT_EQ(boxes.shown, refusals);
    for (const CopyFile& file : files)
        taken[file.path].push_back(std::ranges::count(pagesOf(*lists, 0), file.path) == 1);

    // Add <open page>: the Pages menu's entry of each page open in the editor (the intact pages and
    // those opened with parts left out), and for a page the editor refused to open the same call,
    // which the page window's Add to test makes too.
    lists->NewFile();
    lists->updateListMenu();
    std::vector<QAction*> entries;
    for (QAction* action : lists->QuestionsMenu->actions())
        if (codepage::fromQString(action->text()).starts_with(form.messageText(pageAdd) + " "))
            entries.push_back(action);
    EXPECT_GT(entries.size(), 2u) << "the intact pages and those opened with parts left out";
    boxes.shown.clear();
    for (QAction* entry : entries)
        entry->trigger();
    const std::vector<std::string> open = form.pageWindows().filePaths();
    for (const CopyFile& file : files)
        if (std::ranges::find(open, file.path) == open.end())
            lists->addQuestionFile(file.path);
    std::vector<std::string> shown = boxes.shown;
    std::vector<std::string> expected = refusals;
    std::ranges::sort(shown);
    std::ranges::sort(expected);
    EXPECT_EQ(shown, expected);
    for (const CopyFile& file : files)
        taken[file.path].push_back(std::ranges::count(pagesOf(*lists, 1), file.path) == 1);

    // The list's own reading: a list holding every copy marks each in its tree.
    const std::string copies = listOf("Copies", false);
    lists->openTestList(copies, "x");
    ASSERT_EQ(lists->currentList, 2);
    const QTreeWidgetItem* node = lists->TestTree->topLevelItem(2);
    ASSERT_EQ(node->childCount(), static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string caption = codepage::fromQString(node->child(static_cast<int>(i))->text(0));
        const std::string name = testlistfile::shownName(files[i].path);
        taken[files[i].path].push_back(caption == name);
        if (!files[i].copy.whole) {
            EXPECT_EQ(caption, name + " (" + form.messageText(files[i].copy.newer ? newerMark : damagedMark) + ")");
        }
    }

    // The engine: every copy named in its one message, under its reason; the intact page not.
    const QTemporaryDir output;
    const enginetool::Run withCopies = enginetool::run(programPath(""), output.path().toStdString(), copies);
    EXPECT_EQ(withCopies.status, 5) << withCopies.output;
    for (const CopyFile& file : files) {
        const bool named = namesLine(withCopies.output, file.path);
        taken[file.path].push_back(!named);
        if (named) {
            const std::size_t at = withCopies.output.find(file.path);
            const std::size_t newerHeading = withCopies.output.rfind("saved by a newer version", at);
            const std::size_t damagedHeading = withCopies.output.rfind("cannot be found or are damaged", at);
            const bool underNewer = newerHeading != std::string::npos
                && (damagedHeading == std::string::npos || newerHeading > damagedHeading);
            EXPECT_EQ(underNewer, file.copy.newer) << file.path << "\n" << withCopies.output;
        }
    }
    const enginetool::Run intact = enginetool::run(programPath(""), output.path().toStdString(), listOf("Intact", true));
    EXPECT_EQ(intact.status, 0) << intact.output;

    // One verdict: Add pages, Add <open page>, the list's reading and the engine.
    for (const CopyFile& file : files)
        EXPECT_EQ(taken[file.path], std::vector<bool>(4, file.copy.whole)) << file.copy.shows << ": " << file.path;
}

} // namespace
