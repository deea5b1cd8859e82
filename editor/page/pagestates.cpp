// The page's four states (text list, feedback rules, editing, preview).
#include "tmdichild.h"

#include "pageeditorhost.h"
#include "pagestate.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <array>
#include <utility>

void TMDIChild::StateChange(QObject* sender)
{
    if (auto* item = qobject_cast<QAction*>(sender)) {
        static constexpr std::array<std::pair<const char*, int>, 4> itemStates{{
            {"Text1", pagestate::textList},
            {"FeedbackMIC", pagestate::feedback},
            {"Pause1", pagestate::editing},
            {"Play1", pagestate::preview},
        }};
        for (const auto& [name, itemState] : itemStates) {
            if (item->objectName() == QLatin1String(name)) {
                // The switch runs here, not again from the tab's own signal.
                const QSignalBlocker quiet(EditStateTabs);
                EditStateTabs->setCurrentIndex(itemState);
            }
        }
    }
    const int previous = state;
    state = EditStateTabs->currentIndex();
    buildObjectsMenu();
    if (state == previous)
        return;
    // The old state's entries go with it.
    takeInOpenEdits();
    if (previous == pagestate::textList || previous == pagestate::feedback)
        focusNextChild();
    if (previous == pagestate::feedback)
        freeTextPanelControls();
    showControlsForState();
    pageSelection.deselectAll();
    if (state == pagestate::preview)
        enterPreview();
    else
        leavePreview();
    page().refreshPageView();
    host.showToolbarsForState(state);
}

void TMDIChild::switchToState(int newState)
{
    if (EditStateTabs->currentIndex() == newState)
        StateChange(this);
    else
        EditStateTabs->setCurrentIndex(newState);
}

void TMDIChild::showControlsForState()
{
    const bool preview = state == pagestate::preview;
    showNotesBox->setVisible(state == pagestate::editing);
    Approval->setVisible(!preview);
    for (QToolButton* button : {MarkB, CheatB, ResetB})
        button->setVisible(preview);
    Text1->setChecked(state == pagestate::textList);
    FeedbackMIC->setChecked(state == pagestate::feedback);
    Pause1->setChecked(state == pagestate::editing);
    Play1->setChecked(preview);
    for (QAction* item : {Mark1, Cheat1, Reset1})
        item->setEnabled(preview);
    Create1->menuAction()->setEnabled(!preview);
}

void TMDIChild::leavePreview()
{
    pagePreview.leave();
    if (host.showGridChoice())
        drawGrid();
}

void TMDIChild::enterPreview()
{
    removeGrid();
    questionAudioPath = pageFile().questionAudio();
    pagePreview.enter(questionAudioPath);
}
