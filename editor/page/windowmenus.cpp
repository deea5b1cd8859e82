// The lists of the page window's own menu bar and its caption.
#include "windowmenus.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptymenu.h"
#include "pageeditorhost.h"
#include "paths.h"
#include "readonlyprobe.h"
#include "shownastyped.h"
#include "tagtext.h"
#include "pagedocument.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int unnamedPageCaption = 7;
constexpr int readOnlyWord = 333;

std::string captionOf(const QWidget& window)
{
    return codepage::fromQString(window.windowTitle());
}

} // namespace

// Document, window, host and the four menus are held by reference, so they must outlive this
// object; only the callback is stored by value.
WindowMenus::WindowMenus(const PageDocument& document, QWidget& windowWidget, PageEditorHost& host,
                         const Menus& menus, OpenPages openPages)
    : document(document), windowWidget(windowWidget), host(host), menus(menus), openPages(std::move(openPages))
{
}

void WindowMenus::fillTestStylesMenu()
{
    emptyMenu(menus.testStyles);
    const EditorMainWindow& editor = editorMainWindow();
    const std::string master = editor.masterStyleName();
    for (const std::string& name : editor.styleNames()) {
        QAction* item = menus.testStyles.addAction(shownAsTyped(name));
        item->setCheckable(true);
        item->setChecked(name == master);
        // The lambda keeps its own copy of name, because it runs long after the loop variable is
        // gone.
        QObject::connect(item, &QAction::triggered, &menus.testStyles, [this, name] { host.selectMasterStyle(name); });
    }
}

void WindowMenus::fillWindowMenu()
{
    // An item stands for its window, not for its caption: several new pages share one caption.
    std::vector<std::pair<std::string, QWidget*>> entries;
    for (QWidget* window : openPages())
        if (std::string caption = captionOf(*window); !caption.empty())
            entries.emplace_back(std::move(caption), window);
    // The stable sort keeps windows whose captions differ at most in case in window order, so new
    // pages sharing one caption don't change places between refills.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
        return codepage::compareIgnoringCase(a.first, b.first) < 0;
    });
    emptyMenu(menus.windows);
    for (const auto& [caption, window] : entries) {
        QAction* item = menus.windows.addAction(shownAsTyped(caption));
        // The QPointer turns null when its window is destroyed, so an item left over from an
        // earlier fill can't lead to a dead widget.
        item->setData(QVariant::fromValue(QPointer<QWidget>(window)));
        item->setCheckable(true);
        item->setChecked(window == &windowWidget);
        QObject::connect(item, &QAction::triggered, &menus.windows, [this, item] { ChangeActiveWindow(item); });
    }
}

void WindowMenus::ChangeActiveWindow(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    // The item's window, when it is still open.
    const QPointer<QWidget> chosen = item->data().value<QPointer<QWidget>>();
    for (QWidget* window : openPages()) {
        // A null pointer matches nothing, and a window no longer among the open pages is never
        // reached, so a stale item does nothing.
        if (!chosen || window != chosen)
            continue;
        // Inside the MDI area the page's parent is its subwindow frame, and activation works on
        // that frame; a page without one is just raised.
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
        else
            window->raise();
        return;
    }
}

void WindowMenus::refreshReopenMenuAndCaption()
{
    host.fillReopenMenu(menus.reopen);
    const std::string& filePath = document.filePath;
    std::string caption = filePath;
    if (!host.fullPathsInCaptions()) {
        const std::string name = paths::fileName(filePath);
        // Cuts four characters, a dot and a three-letter extension: "unit.abc" becomes "unit". A
        // name of four characters or fewer leaves the caption empty, which the next step fills.
        caption = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    }
    if (caption.empty())
        caption = languageText(unnamedPageCaption);
    if (!filePath.empty() && isFolderReadOnly(filePath))
        caption += " (" + languageText(readOnlyWord) + ")";
    if (!getTag(document.settings, "ovpsswrd").empty())
        caption += " (p)";
    windowWidget.setWindowTitle(codepage::toQString(caption));
    // Must follow setWindowTitle: the list reads captions back from the window titles, so filling
    // it earlier would show this page's old caption.
    fillWindowMenu();
}

void WindowMenus::buildLanguageMenu()
{
    host.fillLanguageMenu(menus.languages);
}
