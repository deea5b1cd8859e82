// The two small menus every page window keeps: the test styles (for the master style) and the
// open page windows.
#include "tmdichild.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptymenu.h"
#include "pageeditorhost.h"
#include "shownastyped.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace {

std::string captionOf(const QWidget& window)
{
    return codepage::fromQString(window.windowTitle());
}

} // namespace

void TMDIChild::fillTestStylesMenu()
{
    emptyMenu(*TestStylesCW);
    const EditorMainWindow& editor = editorMainWindow();
    const std::string master = editor.masterStyleName();
    for (const std::string& name : editor.styleNames()) {
        QAction* item = TestStylesCW->addAction(shownAsTyped(name));
        item->setCheckable(true);
        item->setChecked(name == master);
        connect(item, &QAction::triggered, this, [this, name] { host.selectMasterStyle(name); });
    }
}

void TMDIChild::fillWindowMenu()
{
    std::vector<std::string> captions;
    for (const TMDIChild* page : host.openPageWindows())
        if (std::string caption = captionOf(*page); !caption.empty())
            captions.push_back(std::move(caption));
    std::ranges::stable_sort(captions, [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
    emptyMenu(*WindowMIC);
    const std::string own = captionOf(*this);
    for (const std::string& caption : captions) {
        QAction* item = WindowMIC->addAction(shownAsTyped(caption));
        item->setData(codepage::toQString(caption));
        item->setCheckable(true);
        item->setChecked(caption == own);
        connect(item, &QAction::triggered, this, [this, item] { ChangeActiveWindow(item); });
    }
}

void TMDIChild::ChangeActiveWindow(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const std::string caption = codepage::fromQString(item->data().toString());
    for (TMDIChild* page : host.openPageWindows()) {
        if (captionOf(*page) != caption)
            continue;
        auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget());
        if (frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
        else
            page->raise();
        return;
    }
}
