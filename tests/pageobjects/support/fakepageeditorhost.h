#pragma once
// What a real page window (TMDIChild) needs of the editor's main window, for page object tests
// that run in one: fixed choices, messages collected and answered with messageAnswer, calls
// recorded by name.

#include "pageeditorhost.h"

#include <string>
#include <vector>

class FakePageEditorHost final : public PageEditorHost {
public:
    std::vector<std::string> messages;
    int messageAnswer = 1;
    std::vector<std::string> calls;
    std::string pageFolder;

    int showMessageBox(const std::string& text, int, int) override
    {
        messages.push_back(text);
        return messageAnswer;
    }
    void applyLanguageToForm(QWidget*) override {}
    bool showNotesChoice() const override { return true; }
    bool showGridChoice() const override { return false; }
    int stateOfNextPage() const override { return 2; }
    bool fullPathsInCaptions() const override { return false; }
    std::string lastPageFolder() const override { return pageFolder; }
    void setLastPageFolder(const std::string& folder) override { pageFolder = folder; }
    bool confirmPagePassword(const std::string&) override { return false; }
    void writeFileStatus(const std::string& oldPath, const std::string& newPath) override
    {
        calls.push_back("writeFileStatus " + oldPath + " > " + newPath);
    }
    bool openInOtherEditor(const std::string&) override { return false; }
    void addRecentPage(const std::string& path) override { calls.push_back("addRecentPage " + path); }
    void styleSaved(const std::string& name, const std::string&) override { calls.push_back("styleSaved " + name); }
    std::string masterStyleText() const override { return {}; }
    THistory* historyWindow() override { return nullptr; }
    void pageWindowClosed(TMDIChild&) override { calls.push_back("pageWindowClosed"); }
};
