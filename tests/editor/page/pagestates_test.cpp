// The page window's four states on the real window: what each shows, checks and enables, what a
// switch stops and starts (sound, answers, timers, the text panel's rows), and the preview's
// finish and animation timers on the fake media backend.
#include "realpagetest.h"

#include "fakemediabackend.h"
#include "ovbutton.h"
#include "ovshape.h"
#include "ovvideo.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace {

std::string moveStep(int left)
{
    return "<ovA0><act>0</act><csec>100</csec><aLeft>" + std::to_string(left) + "</aLeft><aTop>0</aTop></ovA0>";
}

// The backend outlives the main window's sound player, which holds one of its devices.
struct WithFakeMedia {
    FakeMediaBackend media;
};

class PageStates : public WithFakeMedia, public RealPageTest {
protected:
    ovButton* storedButton(const std::string& id)
    {
        const std::string text = setTag(setTag(ovButton::defaultProps(), "buttonLeft", "20"), "buttonTop", "20") +
                                 "<id>" + id + "</id><ButtonName>" + id + "</ButtonName>";
        return dynamic_cast<ovButton*>(page->createStoredObject(KindIndex::button, text, false, "0"));
    }

    // A question audio file the page finds; the fake backend plays it.
    void giveQuestionAudio()
    {
        std::ofstream(audio) << "RIFF";
        page->setPageSetting("questionAudioAbs", audio.string());
        page->setPageSetting("questionAudioRel", "0");
    }

    bool visible(const QWidget* widget) const { return widget->isVisibleTo(page.get()); }

    std::filesystem::path audio = std::filesystem::temp_directory_path() / "pagestates_question.wav";
};

// Every pair of states, reached once by the tab and once by the Control menu item: a switch that
// forgets a row of the table leaves the preview's buttons, a check mark or a running timer behind.
TEST_F(PageStates, TheStateTableHoldsForEveryPair)
{
    QAction* items[] = {page->Text1, page->FeedbackMIC, page->Pause1, page->Play1};
    for (bool byMenu : {false, true}) {
        for (int from = 0; from < 4; ++from) {
            for (int to = 0; to < 4; ++to) {
                if (from == to)
                    continue;
                SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + (byMenu ? " by menu" : " by tab"));
                page->switchToState(from);
                pageHost.calls.clear();
                if (byMenu)
                    items[to]->trigger();
                else
                    page->EditStateTabs->setCurrentIndex(to);
                const bool preview = to == pagestate::preview;
                EXPECT_EQ(page->pageState(), to);
                EXPECT_EQ(page->EditStateTabs->currentIndex(), to);
                EXPECT_EQ(visible(page->showNotesBox), to == pagestate::editing);
                EXPECT_EQ(visible(page->Approval), !preview);
                for (const QToolButton* button : {page->MarkB, page->CheatB, page->ResetB})
                    EXPECT_EQ(visible(button), preview);
                for (int n = 0; n < 4; ++n)
                    EXPECT_EQ(items[n]->isChecked(), n == to);
                for (const QAction* item : {page->Mark1, page->Cheat1, page->Reset1})
                    EXPECT_EQ(item->isEnabled(), preview);
                EXPECT_EQ(page->Create1->menuAction()->isEnabled(), !preview);
                EXPECT_EQ(page->preview().animationTimer().isActive(), preview);
                EXPECT_EQ(visible(page->textPanel), to <= pagestate::feedback);
                EXPECT_EQ(pageHost.calls, std::vector<std::string>{"showToolbarsForState " + std::to_string(to)});
            }
        }
    }
}

// The present tab chosen again (or its menu item) must not reset answers or rebuild the page: the
// author would lose the preview's answers by clicking the tab they are on.
TEST_F(PageStates, ChoosingThePresentStateOnlyRefillsTheObjectsMenu)
{
    ovButton* button = storedButton("B1");
    page->switchToState(pagestate::preview);
    QTest::mouseClick(button->images[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_NE(button->answerState, 0);
    page->switchToState(pagestate::editing);
    const auto objectsMenuItems = [this] {
        emit page->ObjectsMI->aboutToShow();
        return page->ObjectsMI->actions().size();
    };
    const qsizetype before = objectsMenuItems();
    ASSERT_NE(page->createStoredObject(KindIndex::shape, ovShape::defaultProps(), false, "0"), nullptr);
    page->table(KindIndex::shape)[0]->SetSelected(true);

    pageHost.calls.clear();
    page->Pause1->trigger();
    EXPECT_TRUE(page->Pause1->isChecked()) << "the item stays checked";
    emit page->EditStateTabs->tabBarClicked(pagestate::editing);
    EXPECT_GT(objectsMenuItems(), before) << "refilled with the new shape";
    EXPECT_TRUE(page->table(KindIndex::shape)[0]->selected) << "nothing deselected";
    EXPECT_TRUE(pageHost.calls.empty());
}

// The Fb state's rows live in TextPanel; left there they would stay under the next state's view
// and be made a second time on the way back.
TEST_F(PageStates, LeavingTheRulesEditorFreesItsRows)
{
    for (int next : {pagestate::textList, pagestate::editing, pagestate::preview}) {
        page->switchToState(pagestate::feedback);
        QPointer<QWidget> row = new QWidget(page->TextPanel());
        page->refreshPageView();
        EXPECT_TRUE(row.isNull()) << "a rebuild in Fb builds the rows afresh";
        row = new QWidget(page->TextPanel());
        page->switchToState(next);
        EXPECT_TRUE(row.isNull()) << "left for " << next;
    }
}

// Leaving the preview must stop what it started: the question audio played on, answers stayed
// chosen and the finish timer kept ticking in the editing state.
TEST_F(PageStates, LeavingThePreviewStopsAudioResetsAnswersAndTimers)
{
    giveQuestionAudio();
    page->setPageSetting("qFinish", "-1");
    ovButton* button = storedButton("B1");
    page->switchToState(pagestate::preview);
    EXPECT_EQ(media.commands.front(), "open " + audio.string());
    EXPECT_EQ(media.commands.back(), "play");
    QTest::mouseClick(button->images[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_NE(button->answerState, 0);
    ASSERT_TRUE(page->preview().finishTimer().isActive());

    page->switchToState(pagestate::editing);
    EXPECT_EQ(media.commands.back(), "stop") << "the question audio stops";
    EXPECT_EQ(button->answerState, 0);
    EXPECT_FALSE(page->preview().finishTimer().isActive());
    EXPECT_FALSE(page->preview().animationTimer().isActive());
    EXPECT_EQ(button->mode, pagestate::editing) << "rebuilt for editing";
    EXPECT_NE(button->frame, nullptr);
}

struct FinishCase {
    const char* shows;
    std::string qFinish;
    bool audio;
    bool video;
    int interval; // 0: no finish timer
};

const FinishCase finishCases[] = {
    {"NSeconds", "5", false, false, 5000},
    {"AbsentIsNever", "", true, true, 0},
    {"Never", "-2", true, true, 0},
    {"AudioWithoutAudio", "-1", false, true, 0},
    {"AudioWithAudio", "-1", true, false, 500},
    {"VideoWithoutVideo", "0", true, false, 0},
    {"VideoWithVideo", "0", false, true, 500},
};

class FinishTimer : public PageStates, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTimer, EnteringThePreviewSetsTheFinishTimer)
{
    const FinishCase& page_ = GetParam();
    if (!page_.qFinish.empty())
        page->setPageSetting("qFinish", page_.qFinish);
    if (page_.audio)
        giveQuestionAudio();
    if (page_.video) {
        ASSERT_NE(page->createStoredObject(KindIndex::video, ovVideo::defaultProps(), false, "0"), nullptr);
    }
    page->switchToState(pagestate::preview);
    EXPECT_EQ(page->preview().finishTimer().isActive(), page_.interval > 0);
    if (page_.interval > 0) {
        EXPECT_EQ(page->preview().finishTimer().interval(), page_.interval);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FinishTimer, testing::ValuesIn(finishCases),
                         [](const testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.shows); });

// Left to fire, a met condition called the state switch every half second for nothing; the
// page now finishes once and stays in the preview.
TEST_F(PageStates, TheQuestionAudioEndingFinishesThePageOnce)
{
    giveQuestionAudio();
    page->setPageSetting("qFinish", "-1");
    page->switchToState(pagestate::preview);
    page->preview().ovTimerCall();
    EXPECT_TRUE(page->preview().finishTimer().isActive()) << "still playing";
    media.finishPlaying();
    page->preview().ovTimerCall();
    EXPECT_FALSE(page->preview().finishTimer().isActive());
    EXPECT_EQ(page->pageState(), pagestate::preview);
}

TEST_F(PageStates, AVideoAtItsEndFinishesThePageOnce)
{
    const std::filesystem::path movie = std::filesystem::temp_directory_path() / "pagestates_film.avi";
    std::ofstream(movie) << "RIFF";
    const std::string video = setTag(ovVideo::defaultProps(), "videoFilePathAbs", movie.string()) + "<id>V1</id>";
    ASSERT_NE(page->createStoredObject(KindIndex::video, video, false, "0"), nullptr);
    page->setPageSetting("qFinish", "0");
    page->switchToState(pagestate::preview);
    ASSERT_NE(media.videoOutput(), nullptr) << "the movie is open";
    media.setVideoPosition(500, 1000);
    page->preview().ovTimerCall();
    EXPECT_TRUE(page->preview().finishTimer().isActive()) << "half way";
    media.setVideoPosition(999, 1000);
    page->preview().ovTimerCall();
    EXPECT_FALSE(page->preview().finishTimer().isActive());
    EXPECT_EQ(page->pageState(), pagestate::preview);
}

// Only pictures, shapes and texts move; an animation stored on another kind stays still.
TEST_F(PageStates, AnAnimationTickMovesPicturesShapesAndTextsOnly)
{
    std::vector<ovObject*> moving;
    for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::text}) {
        ovObject* object = page->createNewObject(kind);
        ASSERT_NE(object, nullptr);
        object->props += moveStep(300);
        moving.push_back(object);
    }
    ovObject* button = page->createNewObject(KindIndex::button);
    button->props += moveStep(300);
    page->switchToState(pagestate::preview);
    page->preview().ovAnimateCall();
    for (const ovObject* object : moving)
        EXPECT_EQ(object->shownStep, 0) << object->kind().element;
    EXPECT_EQ(button->shownStep, -1);
}

} // namespace
