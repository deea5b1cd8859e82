// The page's four states (text list, feedback rules, editing, preview) and the preview's two
// timers: the finish condition and the animations.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "ovsound.h"
#include "ovvideo.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// qFinish: when the page counts as finished in the preview.
constexpr int finishNever = -2;
constexpr int finishWithAudio = -1;
constexpr int finishWithVideo = 0;
constexpr int mediaCheckInterval = 500;
constexpr int stoppedMode = 3;

int finishCondition(const std::string& pageSettings)
{
    return getTagInt(pageSettings, "qFinish", finishNever);
}

} // namespace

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
    if (previous == pagestate::textList || previous == pagestate::feedback)
        focusNextChild();
    if (previous == pagestate::feedback)
        freeTextPanelControls();
    showControlsForState();
    deselectAll();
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
    editorMainWindow().playSound("0");
    if (host.showGridChoice())
        drawGrid();
    ResetQuestion();
    ovTimer->stop();
    ovAnimationTimer->stop();
}

void TMDIChild::enterPreview()
{
    removeGrid();
    questionAudioPath = pageFile().questionAudio();
    if (questionAudioPath != "0")
        editorMainWindow().playSound(questionAudioPath);
    startFinishTimer();
    ovAnimationTimer->start();
}

void TMDIChild::startFinishTimer()
{
    const int finish = finishCondition(pageSettings);
    bool runs = finish > finishWithVideo;
    if (finish == finishWithAudio)
        runs = questionAudioPath != "0";
    if (finish == finishWithVideo)
        runs = std::ranges::any_of(table(KindIndex::video), [](const auto& video) { return video != nullptr; });
    ovTimer->stop();
    if (!runs)
        return;
    ovTimer->setInterval(finish > finishWithVideo ? finish * 1000 : mediaCheckInterval);
    ovTimer->start();
}

bool TMDIChild::finishConditionMet()
{
    const int finish = finishCondition(pageSettings);
    if (finish == finishWithAudio)
        return questionAudioPath != "0" && editorMainWindow().soundPlayer().checkMediaMode(stoppedMode);
    if (finish == finishWithVideo)
        return std::ranges::any_of(table(KindIndex::video), [](const auto& object) {
            const auto* video = dynamic_cast<const ovVideo*>(object.get());
            return video && video->IsFinished();
        });
    return finish > finishWithVideo;
}

void TMDIChild::ovTimerCall()
{
    if (finishCondition(pageSettings) == finishNever) {
        ovTimer->stop();
        return;
    }
    // A finished page stays in the preview; the condition acts once, as it does in the exam
    // program, instead of firing on every later tick.
    if (finishConditionMet()) {
        ovTimer->stop();
        StateChange(this);
    }
}

void TMDIChild::ovAnimateCall()
{
    for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::text})
        for (auto& object : table(kind))
            if (object)
                object->animationStep();
}
