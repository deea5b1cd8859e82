#pragma once
// What a real page window (TMDIChild) needs of the editor's main window, for page object tests
// that run in one: fixed choices, messages collected and answered with messageAnswer, calls
// recorded by name, page passwords remembered as the main window does (with the fewest rounds a
// page allows), the page sizes of pageSizes.

#include "pageeditorhost.h"
#include "pagepasswords.h"

#include <QAction>

#include <string>
#include <vector>

class FakePageEditorHost final : public PageEditorHost {
public:
    std::vector<std::string> messages;
    int messageAnswer = 1;
    std::vector<std::string> calls;
    std::string pageFolder;
    pagepasswords::Remembered passwords{pagepasswords::fewestRounds};
    // The inspector's page-size list: entry 0 the author's own size.
    std::vector<questionpage::PageSize> pageSizes{{-1, -1}, {800, 554}, {1024, 722}};

    int showMessageBox(const std::string& text, int, int) override
    {
        messages.push_back(text);
        return messageAnswer;
    }
    void setMessageHelpTopic(int topic) override { calls.push_back("setMessageHelpTopic " + std::to_string(topic)); }
    void applyLanguageToForm(QWidget*) override {}
    bool showNotesChoice() const override { return notesShown; }
    bool showGridChoice() const override { return false; }
    int stateOfNextPage() const override { return 2; }
    bool fullPathsInCaptions() const override { return false; }
    std::string lastPageFolder() const override { return pageFolder; }
    void setLastPageFolder(const std::string& folder) override { pageFolder = folder; }
    bool confirmPagePassword(const std::string& stored, const std::string&) override { return passwords.opens(stored); }
    std::string pagePasswordValue(const std::string& password) override
    {
        passwords.remember(password);
        return passwords.pageValue(password);
    }
    std::optional<questionpage::PageSize> pageSizeEntry(int n) const override
    {
        if (n < 0 || static_cast<std::size_t>(n) >= pageSizes.size())
            return std::nullopt;
        return pageSizes[static_cast<std::size_t>(n)];
    }
    // The inspector's feedback list as the page fills it: row r at feedbackRows[r - 1], as
    // "id|name|mark" ("||" empty).
    std::vector<std::string> feedbackRows = std::vector<std::string>(20);
    void setFeedbackListRow(int row, const std::string& id, const std::string& name, const std::string& mark) override
    {
        if (row >= 1 && row <= 20)
            feedbackRows[static_cast<std::size_t>(row - 1)] = id + "|" + name + "|" + mark;
    }
    // The inspector's Results memo as the page fills it.
    std::string resultsMemo;
    void showMarkingReport(const std::string& report) override { resultsMemo = report; }
    void writeFileStatus(const std::string& oldPath, const std::string& newPath) override
    {
        calls.push_back("writeFileStatus " + oldPath + " > " + newPath);
    }
    bool openInOtherEditor(const std::string&) override { return false; }
    void addRecentPage(const std::string& path) override { calls.push_back("addRecentPage " + path); }
    void styleSaved(const std::string& name, const std::string&) override { calls.push_back("styleSaved " + name); }
    std::string masterStyleText() const override { return masterStyle; }
    // The master style's text; none unless a test gives one.
    std::string masterStyle;
    THistory* historyWindow() override { return nullptr; }
    void pageWindowClosed(TMDIChild&) override { calls.push_back("pageWindowClosed"); }
    void takeInOpenEdits(TMDIChild&) override {}
    std::vector<TMDIChild*> openPageWindows() const override { return pages; }
    void showToolbarsForState(int state) override { calls.push_back("showToolbarsForState " + std::to_string(state)); }
    void selectMasterStyle(const std::string& name) override { calls.push_back("selectMasterStyle " + name); }

    // The page windows openPageWindows gives.
    std::vector<TMDIChild*> pages;

    // The main window's object clipboard, its pasteboard window and its actions (made on first
    // use, owned by actionOwner).
    std::string copiedObjects;
    std::string objectClipboard() const override { return copiedObjects; }
    void setObjectClipboard(const std::string& text) override { copiedObjects = text; }
    QWidget* pasteboard = nullptr;
    QWidget* pasteboardWindow() override { return pasteboard; }
    QObject actionOwner;
    QAction* mainAction(const char* name) override
    {
        const QString wanted = QString::fromLatin1(name);
        if (auto* made = actionOwner.findChild<QAction*>(wanted))
            return made;
        auto* action = new QAction(wanted, &actionOwner);
        action->setObjectName(wanted);
        return action;
    }
    void addQuestionFile(const std::string& path) override { calls.push_back("addQuestionFile " + path); }
    void newTestList() override { calls.push_back("newTestList"); }
    void previewPageFile(const std::string& path) override { calls.push_back("previewPageFile " + path); }
    void showHistoryWindow() override { calls.push_back("showHistoryWindow"); }
    bool notesShown = true;
    void setShowNotesChoice(bool shown) override { notesShown = shown; }
    void fillReopenMenu(QMenu&) override {}
    void fillLanguageMenu(QMenu&) override {}
    // The page options window's answer: none for Cancel.
    std::optional<int> thumbnails = 2;
    std::optional<int> thumbnailsPerPage() override { return thumbnails; }
};
