// The test styles menu and the master style: the test style that pages asking for the default
// style take. The engine reads the master style from the registry.
#include "tmainform.h"

#include "codepage.h"
#include "emptymenu.h"
#include "pagestate.h"
#include "suitekeys.h"
#include "tinspector.h"
#include "tmdichild.h"

void TMainForm::buildTestStylesMenu()
{
    QMenu& menu = *resource.TestStylesM;
    emptyMenu(menu);
    for (const std::string& name : styles.names) {
        if (name.empty())
            break;
        QAction* item = menu.addAction(codepage::toQString(name));
        item->setCheckable(true);
        item->setChecked(name == styles.masterName);
        connect(item, &QAction::triggered, this, [this, name] { selectMasterStyle(name); });
    }
    for (TMDIChild* page : openPageWindows())
        page->windowMenus().fillTestStylesMenu();
    reapplyStylesToPages();
}

void TMainForm::selectMasterStyle(const std::string& name)
{
    styles.masterName = name;
    styles.masterText.clear();
    for (std::size_t i = 0; i < styles.names.size() && !styles.names[i].empty(); ++i) {
        if (styles.names[i] == name) {
            styles.masterText = i < styles.texts.size() ? styles.texts[i] : std::string();
            break;
        }
    }
    // A style without text cannot be the master style.
    if (styles.masterText.empty())
        styles.masterName.clear();
    buildTestStylesMenu();
    // Without the key the choice holds for this run only.
    if (registry.openKey(suitekeys::common, true)) {
        registry.writeString(masterstyle::valueName, styles.masterName);
        registry.closeKey();
    }
}

void TMainForm::reapplyStylesToPages()
{
    const std::vector<TMDIChild*> open = openPageWindows();
    if (open.empty())
        return;
    TMDIChild* active = pages->activePage();
    const auto reapply = [](TMDIChild& page) {
        page.pageFile().resolvePageStyle();
        page.pageFile().applyPageStyle();
        if (page.pageState() == pagestate::editing || page.pageState() == pagestate::preview)
            page.refreshPageView();
    };
    for (TMDIChild* page : open)
        if (page != active)
            reapply(*page);
    if (active)
        reapply(*active);
    if (inspectorWindow)
        inspectorWindow->fillStylePictureList();
}
