// The main window's grid switches: the snap grid shown on the page windows, and snapping. The
// inspector's ShowGrid and SnapToGrid boxes set them, and so do the View menu's actions, through
// those boxes; each is stored for the next start.
#include "tmainform.h"

#include "editorsettings.h"
#include "suitekeys.h"
#include "tinspector.h"
#include "tmdichild.h"

#include <QAction>
#include <QCheckBox>

namespace {

void storeFlag(platform::Registry& registry, const char* name, bool on)
{
    if (!registry.openKey(suitekeys::editor, true))
        return;
    editorsettings::writeFlag(registry, name, on);
    registry.closeKey();
}

} // namespace

void TMainForm::showGridOnPages(bool on)
{
    showGrid = on;
    resource.action("SwGrid")->setChecked(on);
    const std::vector<TMDIChild*> windows = openPageWindows();
    for (auto page = windows.rbegin(); page != windows.rend(); ++page)
        on ? (*page)->drawGrid() : (*page)->removeGrid();
    storeFlag(registry, "ShowGrid", on);
}

void TMainForm::setSnapToGrid(bool on)
{
    snapToGrid = on;
    resource.action("Snap")->setChecked(on);
    storeFlag(registry, "SnapToGrid", on);
}

// A checkable action has taken its new check mark when it runs.
void TMainForm::SwGridExecute()
{
    if (!inspectorWindow)
        return;
    auto* box = inspectorWindow->controlAs<QCheckBox>("ShowGrid");
    box->setChecked(resource.action("SwGrid")->isChecked());
    inspectorWindow->ShowGridClick();
    // Without a page window nothing changes: the switch stays, and so do its mark and its box.
    resource.action("SwGrid")->setChecked(showGrid);
    box->setChecked(showGrid);
}

void TMainForm::SnapExecute()
{
    if (!inspectorWindow)
        return;
    inspectorWindow->controlAs<QCheckBox>("SnapToGrid")->setChecked(resource.action("Snap")->isChecked());
    inspectorWindow->SnapToGridClick();
}
