#pragma once
// Page windows until the page editor is built: a page opens as an empty window captioned with
// its name and is listed as open (filestatus) like a loaded page; no page content is read or
// printed.

#include "pagewindows.h"

#include <functional>

class QMdiArea;

class PlaceholderPages final : public PageWindows {
public:
    struct Host {
        std::function<std::string(int)> text;                         // language text n
        std::function<void(const std::string&, const std::string&)> writeFileStatus;
        std::function<bool(const std::string&)> openInOtherEditor;
        std::function<void(const std::string&)> showMessage;           // OK only
        std::function<bool()> showFullPathNames;
    };

    PlaceholderPages(QMdiArea* area, Host host);

    void openPageFile(const std::string& path, bool asTemplate) override;
    int count() const override;
    std::string activePagePath() const override;
    void printAndCloseActivePage() override;
    std::vector<std::string> filesForReopening() const override;
    std::vector<std::string> filePaths() const override;
    // A placeholder holds no content, so it has nothing to save.
    bool hasUnsavedChanges(const std::string&) const override { return false; }
    void savePage(const std::string&) override {}
    std::vector<QWidget*> windows() const override;

private:
    void openWindow(const std::string& path, const std::string& caption, bool hasFile);

    QMdiArea* area;
    Host host;
    int made = 0;
};
