/*
 * SetUp gives a new FakeListHost to a TTest window and keeps a raw pointer to it, so a test sets
 * the host's public fields, drives the window and reads back what the window reported there. Page
 * and list files are written under root, and openListOf joins writing the pages, writing the list
 * and opening it. The tree helpers work on TestTree, where a top-level item is a list and its
 * children are its pages. A slot is a list's position in that tree, so the list has to be open
 * before a helper is given its slot.
 */
#pragma once
// A test list window on a host of the test's own (language text n reads "T<n>" unless the test
// sets it), with the message boxes and file dialogs answered by the test, and lists and pages
// made on disk.

#include "answeredfiledialogs.h"
#include "dialogcomponent.h"
#include "editorfixture.h"
#include "ovfile.h"
#include "questionpage.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testlisthost.h"
#include "toutputoptions.h"
#include "ttest.h"

#include <QTest>
#include <QTreeWidgetItem>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

// The elements of a tag text by name (the first of each name), whatever their order.
inline std::map<std::string, std::string> elementsOf(const std::string& text)
{
    // Only the outer level is split: "<a>1</a><b><c>2</c></b>" gives a = "1" and b = "<c>2</c>",
    // with no entry for c.
    std::map<std::string, std::string> elements;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        const std::size_t nameEnd = text.find('>', at);
        // A name without its ">" or an element without its closing tag ends the scan; the elements
        // found so far are still returned.
        if (nameEnd == std::string::npos)
            break;
        const std::string name = text.substr(at + 1, nameEnd - at - 1);
        const std::size_t close = text.find("</" + name + ">", nameEnd);
        if (close == std::string::npos)
            break;
        elements.emplace(name, text.substr(nameEnd + 1, close - nameEnd - 1));
        // The 3 counts "</" and ">". In "<a>1</a>" the closing tag starts at 4, so the scan goes
        // on at 4 + 1 + 3 = 8, just past it.
        at = close + name.size() + 3;
    }
    return elements;
}

// The getters read the fields at each call, so a test can change an answer between two actions of
// the window.
class FakeListHost final : public TestListHost {
public:
    std::string messageText(int n) const override
    {
        // Looked up with find, so a text set to empty is returned as empty, while an unset 477
        // reads "T477".
        const auto found = texts.find(n);
        return found != texts.end() ? found->second : "T" + std::to_string(n);
    }
    std::string configText() const override { return configuration; }
    std::string lastPageFolder() const override { return pageFolder; }
    void setLastPageFolder(const std::string& folder) override { pageFolder = folder; }
    std::string lastPictureFolder() const override { return pictureFolder; }
    void setLastPictureFolder(const std::string& folder) override { pictureFolder = folder; }
    void writeFileStatus(const std::string& oldPath, const std::string& newPath) override
    {
        // An empty path means no file on that side: ("", "a") opens a, ("a", "b") renames it and
        // ("a", "") closes it. Erasing before inserting keeps a file open when both paths are the
        // same.
        if (!oldPath.empty())
            openFiles.erase(oldPath);
        if (!newPath.empty())
            openFiles.insert(newPath);
    }
    bool openInOtherEditor(const std::string& path) override { return inOtherEditor.count(path) != 0; }
    void openPageFile(const std::string& path) override { openedPages.push_back(path); }
    std::vector<std::string> pageFilePaths() const override { return pageWindows; }
    bool pageHasUnsavedChanges(const std::string& path) const override { return unsavedPages.count(path) != 0; }
    void savePage(const std::string& path) override
    {
        // The list keeps order and repeats, and clearing the mark makes pageHasUnsavedChanges
        // answer false from here on. Nothing is written to disk.
        savedPages.push_back(path);
        unsavedPages.erase(path);
    }
    std::optional<std::string> activePageFile() const override { return activePage; }
    std::string masterStyleName() const override { return masterStyle; }
    std::vector<std::string> testStyleNames() const override { return styleNames; }
    ExportChoiceCalls* exportChoice() const override { return exportChoiceWindow; }
    TOutputOptions* outputOptionsWindow() const override { return outputOptions; }
    DialogComponent* inspectorPictureDialog() const override { return pictureDialog; }
    // Handed out by reference, so the caller can change the entries in place; recentListsChanged
    // only counts the calls.
    std::array<std::string, 10>& recentLists() override { return recent; }
    void recentListsChanged() override { ++recentStored; }
    int besideProperties() const override { return 800; }
    TovProg* progressWindow() const override { return progress; }

    std::map<int, std::string> texts; // the texts a test sets; "T<n>" for the others
    std::string configuration;
    std::string pageFolder, pictureFolder;
    std::set<std::string> openFiles, inOtherEditor;
    std::vector<std::string> openedPages, pageWindows, savedPages;
    std::set<std::string> unsavedPages;
    std::optional<std::string> activePage;
    std::string masterStyle = "Master";
    std::vector<std::string> styleNames;
    // The window pointers in this class are borrowed: the host never deletes them, so the test
    // keeps the objects alive while they are set.
    ExportChoiceCalls* exportChoiceWindow = nullptr;
    TOutputOptions* outputOptions = nullptr;
    DialogComponent* pictureDialog = nullptr;
    std::array<std::string, 10> recent;
    int recentStored = 0;
    TovProg* progress = nullptr; // none unless the test shows one
};

class TestListWindow : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        root = documents.path().toStdString();
        auto owned = std::make_unique<FakeListHost>();
        // Taken before the move, which leaves owned empty.
        host = owned.get();
        window = std::make_unique<TTest>(std::move(owned), nullptr);
        window->languageChanged();
        window->resize(320, 700);
        window->show();
        // The clicks below need a window that is really on screen. A failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down; left to the member's destructor,
        // it would outlive that step. The host pointer must not be used afterwards.
        window.reset();
        EditorFixture::TearDown();
    }

    // A page file at root + "/" + name.
    std::string page(const std::string& name)
    {
        const std::string path = root + "/" + name;
        // Lets name contain folders, as in "sub/a.ovq".
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // EXPECT, because ASSERT can't be used in a function that returns a value; the path is
        // returned even if saving failed.
        EXPECT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, ""), path));
        return path;
    }

    static std::string reference(const std::string& pagePath)
    {
        return "<ovFileAbs>" + pagePath + "</ovFileAbs><ovFileRel> </ovFileRel>";
    }

    // A list file at root + "/" + name holding these pages (paths as given) and settings.
    std::string listFile(const std::string& name, const std::vector<std::string>& pagePaths, const std::string& settings = "")
    {
        std::string references;
        for (const std::string& path : pagePaths)
            references += "<ovQuestionRef>" + reference(path) + "</ovQuestionRef>";
        const std::string path = root + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The settings are placed beside questionFiles inside ovTestList, so storedText returns
        // them with the rest.
        EXPECT_TRUE(saveOvFile("<ovTestList> <version>2</version> <TestName>0</TestName> <questionFiles>" + references
                                   + "</questionFiles> " + settings + " </ovTestList>",
                               path));
        return path;
    }

    // A list of pages named by the letters of names (pages "a.ovq" ...), opened in the window.
    std::string openListOf(const std::string& listName, const std::string& names)
    {
        // "ab" writes a.ovq and b.ovq directly under root, so two lists naming the same letter
        // share one page file, written anew each time.
        std::vector<std::string> pagePaths;
        for (const char name : names)
            pagePaths.push_back(page(std::string(1, name) + ".ovq"));
        const std::string path = listFile(listName + ".ovl", pagePaths);
        window->openTestList(path, "x");
        return path;
    }

    // Read from disk, so it shows what was last saved and not changes still held in the window.
    static std::string storedText(const std::string& path) { return getTag(ovOpen(path), "ovTestList"); }

    std::string caption() const { return window->windowTitle().toStdString(); }

    // Null when no list has this slot; the helpers below expect a valid one.
    QTreeWidgetItem* listNode(int slot) const { return window->TestTree->topLevelItem(slot); }

    // The pages of a list as their captions, one letter each for pages named by letters.
    std::string pagesOf(int slot) const
    {
        // Letters come in tree order, so a moved page shows as "abc" turning into "bac".
        std::string text;
        const QTreeWidgetItem* node = listNode(slot);
        for (int i = 0; i < node->childCount(); ++i)
            text += node->child(i)->text(0).toStdString();
        return text;
    }

    // Also in tree order, whatever the order of the clicks: c, then a, reads "ac".
    std::string selectedPages(int slot) const
    {
        std::string text;
        const QTreeWidgetItem* node = listNode(slot);
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->isSelected())
                text += node->child(i)->text(0).toStdString();
        return text;
    }

    // The whole caption has to equal the letter; null if no page of the list matches.
    QTreeWidgetItem* pageNode(int slot, char name) const
    {
        const QTreeWidgetItem* node = listNode(slot);
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0).toStdString() == std::string(1, name))
                return node->child(i);
        return nullptr;
    }

    // A click in the tree as the author makes it.
    void click(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        // Sent to the viewport because visualItemRect is given in its coordinates.
        QWidget* viewport = window->TestTree->viewport();
        QTest::mouseClick(viewport, button, keys, window->TestTree->visualItemRect(node).center());
    }

    // Selects pages of a list (by their letters) with clicks, the first one plain, the others
    // with Ctrl; the list becomes current.
    void selectPages(int slot, const std::string& names)
    {
        // Pages under a collapsed list have no rectangle to click.
        for (int i = 0; i < window->TestTree->topLevelItemCount(); ++i)
            listNode(i)->setExpanded(true);
        // The plain click drops any earlier selection, and Ctrl keeps the pages already chosen.
        // With empty names nothing is clicked and the selection stays as it was.
        bool first = true;
        for (const char name : names) {
            click(pageNode(slot, name), Qt::LeftButton, first ? Qt::KeyboardModifiers() : Qt::ControlModifier);
            first = false;
        }
    }

    std::string root;
    // Owned through the window, valid from SetUp until TearDown resets it.
    FakeListHost* host = nullptr;
    std::unique_ptr<TTest> window;
    AnsweredFileDialogs dialogs;
};
