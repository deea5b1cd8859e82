/*
 * Opens, places and looks up the page windows of an MDI area. Each page sits in a QMdiSubWindow
 * that is deleted when it closes, so the lookups walk the area's own list each time instead of
 * keeping pointers, and pageOf drops pages that are already closing. A window is made first, then
 * filled from a file or from the settings, and shown last. The area's activation signal then
 * activates the page and puts its menu bar in the main window.
 */
#include "mdipages.h"

#include "editormainwindow.h"
#include "pageeditorhost.h"
#include "pagecascade.h"
#include "pageprinting.h"
#include "paths.h"
#include "questionpage.h"
#include "tmdichild.h"
#include "toolwindowplace.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The page of a window; nullptr for none, or one that has closed and waits to be destroyed.
TMDIChild* pageOf(const QMdiSubWindow* window)
{
    auto* page = window ? qobject_cast<TMDIChild*>(window->widget()) : nullptr;
    return page && !page->closing ? page : nullptr;
}

// The size of a new page's window: the page, its state tabs and the frame the area draws round it.
QSize newPageWindowSize()
{
    // Measures a real frame without showing it: a throwaway window round a widget of fixed size is
    // asked for its smallest size. holder must be declared before window, so that the child is
    // destroyed first and the parent does not delete an object on the stack.
    std::string settings = questionpage::newPageSettings;
    const questionpage::PageSize size = questionpage::pageSize(settings);
    QWidget holder;
    QMdiSubWindow window(&holder);
    auto* page = new QWidget;
    page->setFixedSize(size.width, size.height + TMDIChild::tabPanelHeight);
    window.setWidget(page);
    return window.minimumSizeHint();
}

} // namespace

MdiPages::MdiPages(QMdiArea* mdiArea, PageEditorHost& pageHost) : area(mdiArea), host(pageHost)
{
    // A new page opens clear of the tool windows first placed.
    keepRoomAtTopLeft(*area->viewport(), newPageWindowSize());
    activation = QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* window) {
        TMDIChild* page = pageOf(window);
        if (page)
            page->fActivate();
        // The main window going to the back leaves the last page window the one being edited.
        showMenuOf(page ? page : activePage());
    });
}

// The area outlives this object as the main window takes itself apart.
MdiPages::~MdiPages()
{
    // The slot uses this object but is tied to the area, so Qt would keep calling it after this
    // object is gone.
    QObject::disconnect(activation);
}

TMDIChild* MdiPages::newPageWindow()
{
    auto* page = new TMDIChild(host);
    // made never goes down, so a closed page's name is not given again: the first page is
    // MDIChild, the second MDIChild_1.
    page->setObjectName(made == 0 ? QStringLiteral("MDIChild") : QStringLiteral("MDIChild_%1").arg(made));
    ++made;
    QMdiSubWindow* window = area->addSubWindow(page, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                         Qt::WindowMinimizeButtonHint);
    // Closing the window destroys the page in it as well, so a page pointer must not be kept
    // beyond that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The page's own Close1 carries Ctrl+W; the frame's menu offers its commands without keys.
    for (QAction* command : window->systemMenu()->actions())
        command->setShortcuts({});
    return page;
}

void MdiPages::openNewPage()
{
    TMDIChild* page = newPageWindow();
    page->applyPageSettings();
    page->pageFile().resolvePageStyle();
    page->pageFile().applyPageStyle();
    // The page as made, in its style, has nothing to save.
    page->document().markSaved();
    showPageWindow(page);
}

// The checks run in a fixed order: a path without a file opens a new page, a page already open
// here comes to the front, even when a template was asked for, and a file open in another editor
// brings a message only. That last check is skipped for templates.
void MdiPages::openPageFile(const std::string& path, bool asTemplate)
{
    if (!paths::isExistingFile(path)) {
        openNewPage();
        return;
    }
    const QList<QMdiSubWindow*> open = area->subWindowList();
    // The list is in order of creation and read from its end, so the newest window showing the
    // file is taken.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const TMDIChild* shown = pageOf(*it);
        if (shown && !shown->document().filePath.empty() && paths::sameFile(shown->document().filePath, path)) {
            area->setActiveSubWindow(*it);
            (*it)->showNormal();
            return;
        }
    }
    if (!asTemplate && host.openInOtherEditor(path)) {
        host.showMessageBox(languageText(514) + "\r\n" + path, PageEditorHost::modeOk, 1);
        return;
    }
    TMDIChild* page = newPageWindow();
    if (!page->pageFile().loadPage(path, asTemplate)) {
        // The frame owns the page, so deleting the frame removes both; it has not been shown yet.
        delete page->parentWidget();
        return;
    }
    showPageWindow(page);
}

void MdiPages::showPageWindow(TMDIChild* page)
{
    auto* window = qobject_cast<QMdiSubWindow*>(page->parentWidget());
    window->show();
    // Not under the tool windows that stand over the area (the Properties window, the test list,
    // the characters, the pasteboard).
    std::vector<QRect> tools;
    // The tool windows' frames are in screen coordinates and are mapped to the viewport's, in
    // which the page window is moved.
    for (const QRect& frame : shownToolWindows(*area->window()))
        tools.emplace_back(area->viewport()->mapFromGlobal(frame.topLeft()), frame.size());
    const QRect shown = area->viewport()->rect();
    const QRect free = pagecascade::freeArea(shown, tools, window->size());
    // The new window is in the list already, hence the 1 taken off: beside two earlier windows,
    // before is 2.
    const int before = static_cast<int>(area->subWindowList().size()) - 1;
    // What the frame adds to the page's height, used as the cascade step but never less than 20.
    const int step = window->height() - window->widget()->height();
    window->move(pagecascade::cascadeSpot(free, shown, window->size(), before, std::max(step, 20)));
    area->setActiveSubWindow(window);
}

int MdiPages::count() const
{
    return static_cast<int>(windows().size());
}

TMDIChild* MdiPages::activePage() const
{
    // The current window rather than the active one, because it stays set while the application is
    // in the background.
    return pageOf(area->currentSubWindow());
}

std::string MdiPages::activePagePath() const
{
    const TMDIChild* page = activePage();
    return page ? page->document().filePath : std::string();
}

void MdiPages::printAndCloseActivePage()
{
    if (TMDIChild* page = activePage()) {
        pageprinting::printPage(*page, host);
        page->parentWidget()->close();
    }
}

void MdiPages::showMenuOf(TMDIChild* page)
{
    // Made at first use, when the area stands in its main window; until then there is no menu
    // place and the call does nothing.
    if (!menuBars) {
        auto* window = qobject_cast<QMainWindow*>(area->window());
        if (!window)
            return;
        menuBars = std::make_unique<MenuBarSwap>(*window);
    }
    menuBars->show(page ? page->QuestionMenu : nullptr, page);
}

std::vector<std::string> MdiPages::filesForReopening() const
{
    std::vector<std::string> files;
    // In order of activation, the most recently used page last.
    for (const QMdiSubWindow* window : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (const TMDIChild* page = pageOf(window); page && !page->document().filePath.empty())
            files.push_back(page->document().filePath);
    return files;
}

std::vector<std::string> MdiPages::filePaths() const
{
    std::vector<std::string> files;
    for (const QMdiSubWindow* window : area->subWindowList())
        if (const TMDIChild* page = pageOf(window); page && !page->document().filePath.empty())
            files.push_back(page->document().filePath);
    return files;
}

TMDIChild* MdiPages::firstPageShowing(const std::string& path) const
{
    for (const QMdiSubWindow* window : area->subWindowList())
        if (TMDIChild* page = pageOf(window); page && !page->document().filePath.empty() && paths::sameFile(page->document().filePath, path))
            return page;
    return nullptr;
}

bool MdiPages::hasUnsavedChanges(const std::string& path) const
{
    // Only the first window showing the file is looked at.
    TMDIChild* page = firstPageShowing(path);
    return page && page->modified();
}

void MdiPages::savePage(const std::string& path)
{
    if (TMDIChild* page = firstPageShowing(path))
        page->pageFile().SaveQuestion();
}

// Stops with false at the first page whose question is not settled, and the pages after it are not
// asked. A page with changes is brought to the front and restored from its icon first, so that the
// author sees which page the question is about.
bool MdiPages::askToSaveChanges()
{
    for (QMdiSubWindow* window : area->subWindowList()) {
        TMDIChild* page = pageOf(window);
        if (!page)
            continue;
        if (page->hasChangesToSave()) {
            area->setActiveSubWindow(window);
            if (window->isMinimized())
                window->showNormal();
        }
        if (!page->FormCloseSaveChanges())
            return false;
    }
    return true;
}

std::vector<TMDIChild*> MdiPages::windows() const
{
    std::vector<TMDIChild*> result;
    for (QMdiSubWindow* window : area->subWindowList())
        if (TMDIChild* page = pageOf(window))
            result.push_back(page);
    return result;
}
