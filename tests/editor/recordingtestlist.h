/*
 * Stands in for the test list window behind TestListCalls: requests for a new file, output, an
 * engine job, a preview, saving, the inspector's place and the output choice each append one line
 * to calls, in the order they arrive, while the other actions do nothing. The questions about the
 * current tab and pages are answered from tab and listPages, which a test sets beforehand. A test
 * then compares calls, so both order and arguments count.
 */
#pragma once
// The test list window's calls as the main window makes them, recorded by name.

#include "formcalls.h"

#include <optional>
#include <string>
#include <vector>

class RecordingTestList final : public TestListCalls {
public:
    void reopenTestLists(const std::string&, int) override {}
    void openTestList(const std::string&, const std::string&) override {}
    bool RememberOpenLists() override { return true; }
    void languageChanged() override {}
    void NewFile() override { calls.push_back("NewFile"); }
    void convertLegacySet(const std::string&) override {}
    void addQuestionFile(const std::string&) override {}
    void CreateOutput(int kind, bool allLists) override
    {
        // Kind 2 gives "CreateOutput 2 all" when allLists is set and "CreateOutput 2" otherwise.
        calls.push_back("CreateOutput " + std::to_string(kind) + (allLists ? " all" : ""));
    }
    void RunEngineJob(int kind) override { calls.push_back("RunEngineJob " + std::to_string(kind)); }
    void PreviewFile(const std::string& page) override { calls.push_back("PreviewFile " + page); }
    void saveChangedLists() override { calls.push_back("saveChangedLists"); }
    void positionTestInspector() override { calls.push_back("positionTestInspector"); }
    std::string currentListSettings() const override { return {}; }
    int activeTabIndex() const override { return tab; }
    std::optional<std::vector<std::string>> currentListPages() const override { return listPages; }
    void storeOutputChoice(int kind) override { calls.push_back("storeOutputChoice " + std::to_string(kind)); }

    std::vector<std::string> calls;
    int tab = -1;
    // The current list's pages; none: no list is current.
    std::optional<std::vector<std::string>> listPages;
};
