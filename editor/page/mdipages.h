#pragma once
// The page windows in the main window's MDI area: opening a page (an open window showing it
// comes to the front), the active page, the files for reopening at the next start.

#include "menubarswap.h"
#include "pagewindows.h"

#include <QMetaObject>

#include <memory>

class PageEditorHost;
class QMdiArea;

class MdiPages final : public PageWindows {
public:
    MdiPages(QMdiArea* area, PageEditorHost& host);
    ~MdiPages() override;
    MdiPages(const MdiPages&) = delete;
    MdiPages& operator=(const MdiPages&) = delete;

    void openPageFile(const std::string& path, bool asTemplate) override;
    void openNewPage() override;
    int count() const override;
    std::string activePagePath() const override;
    void printAndCloseActivePage() override;
    std::vector<std::string> filesForReopening() const override;
    std::vector<std::string> filePaths() const override;
    bool hasUnsavedChanges(const std::string& path) const override;
    void savePage(const std::string& path) override;
    bool askToSaveChanges() override;
    std::vector<TMDIChild*> windows() const override;
    TMDIChild* activePage() const override;

private:
    // A new page window in the area, not yet shown.
    TMDIChild* newPageWindow();
    // Shows the page's window and makes it the active one.
    void showPageWindow(TMDIChild* page);
    // The first page window (in window order) showing the file at path; nullptr for none.
    TMDIChild* firstPageShowing(const std::string& path) const;
    // The menu bar of the page window being edited in the main window's menu place; the main
    // window's own with none.
    void showMenuOf(TMDIChild* page);

    QMdiArea* area;
    PageEditorHost& host;
    int made = 0;
    std::unique_ptr<MenuBarSwap> menuBars;
    QMetaObject::Connection activation;
};
