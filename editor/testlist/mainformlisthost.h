/*
 * Lets the test list window reach the main window through the TestListHost interface alone, so its
 * code needs no knowledge of TMainForm. The object stores nothing but a reference to the form, and
 * it overrides each of the interface's calls, progressWindow included, which the base class would
 * answer with nullptr.
 */
#pragma once
// The editor's main window as the test list window's host.

#include "testlisthost.h"

// A forward declaration is enough, since only a reference is kept here; the header stays free of
// the main window's own includes.
class TMainForm;

class MainFormListHost final : public TestListHost {
public:
    // The form is neither copied nor owned, so it must outlive this host.
    explicit MainFormListHost(TMainForm& mainForm) : form(mainForm) {}

    std::string messageText(int n) const override;
    std::string configText() const override;
    std::string lastPageFolder() const override;
    void setLastPageFolder(const std::string& folder) override;
    std::string lastPictureFolder() const override;
    void setLastPictureFolder(const std::string& folder) override;
    void writeFileStatus(const std::string& oldPath, const std::string& newPath) override;
    bool openInOtherEditor(const std::string& path) override;
    void openPageFile(const std::string& path) override;
    std::vector<std::string> pageFilePaths() const override;
    bool pageHasUnsavedChanges(const std::string& path) const override;
    void savePage(const std::string& path) override;
    std::optional<std::string> activePageFile() const override;
    std::string masterStyleName() const override;
    std::vector<std::string> testStyleNames() const override;
    ExportChoiceCalls* exportChoice() const override;
    TOutputOptions* outputOptionsWindow() const override;
    DialogComponent* inspectorPictureDialog() const override;
    // The caller gets the array itself and may change it in place; recentListsChanged has to
    // follow for the change to be stored.
    std::array<std::string, 10>& recentLists() override;
    void recentListsChanged() override;
    int besideProperties() const override;
    TovProg* progressWindow() const override;

private:
    TMainForm& form;
};
