/*
 * Runs a page as its reader would meet it: answers are marked, feedback boxes shown or hidden,
 * best answers revealed and taken back, and timers drive animations and the page's end. enter()
 * starts the audio and timers, and leave() undoes this and resets the answers. Marking collects
 * the existing answer objects from the shared tables, turns their marks into a report for the
 * host, then lets the page's feedback rules choose the boxes. The page settings are read afresh
 * from the document at each use, so a changed setting counts from the next call.
 */
#include "pagepreview.h"

#include "answerobject.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "hundredths.h"
#include "objectfiles.h"
#include "objecttables.h"
#include "ovdrag.h"
#include "ovsound.h"
#include "ovvideo.h"
#include "pageeditorhost.h"
#include "paths.h"
#include "picturefile.h"
#include "programfolder.h"
#include "sleeper.h"
#include "tagtext.h"
#include "toolpage.h"

#include <QAction>
#include <QImage>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int highestSumText = 35;
constexpr int lowestSumText = 36;
constexpr int achievedSumText = 37;
constexpr int cheatMenuPeekMs = 1000;
constexpr int animationInterval = 20;

// qFinish: when the page counts as finished in the preview.
constexpr int finishNever = -2;
// Values above 0 are a number of seconds, so -2, -1 and 0 are free to stand for the three special
// cases.
constexpr int finishWithAudio = -1;
constexpr int finishWithVideo = 0;
// The ends of audio and video are polled, so the page may notice them up to half a second late.
constexpr int mediaCheckInterval = 500;
constexpr int stoppedMode = 3;

int finishCondition(const std::string& pageSettings)
{
    return getTagInt(pageSettings, "qFinish", finishNever);
}

// An empty path or a picture that fails to load gives a null pixmap, not an error.
QPixmap pictureOf(const std::string& path)
{
    QImage image;
    if (path.empty() || loadPictureFile(image, path).status != PictureFileLoad::Status::Loaded)
        return {};
    return QPixmap::fromImage(image);
}

} // namespace

PagePreview::PagePreview(ToolPage& page, ObjectTables& tables, const PageDocument& document, PageEditorHost& host)
    : page(page), tables(tables), document(document), host(host)
{
    QObject::connect(&ovTimer, &QTimer::timeout, &ovTimer, [this] { ovTimerCall(); });
    ovAnimationTimer.setInterval(animationInterval);
    QObject::connect(&ovAnimationTimer, &QTimer::timeout, &ovAnimationTimer, [this] { ovAnimateCall(); });
}

void PagePreview::connectPreviewButtons(QToolButton& markButton, QToolButton& cheatButton, QToolButton& resetButton,
                                        QAction& cheatItem)
{
    // Each button or action is the context object of its own connection, so the connection ends
    // with it. The lambdas hold this preview, which must therefore outlive them.
    QObject::connect(&markButton, &QToolButton::clicked, &markButton, [this] { MarkAnswer(); });
    QObject::connect(&resetButton, &QToolButton::clicked, &resetButton, [this] { ResetQuestion(); });
    // Cheat uses pressed and released where the other buttons use clicked, because the answers
    // show only for as long as the button is held.
    QObject::connect(&cheatButton, &QToolButton::pressed, &cheatButton, [this] { CheatBMouseDown(); });
    QObject::connect(&cheatButton, &QToolButton::released, &cheatButton, [this] { CheatBMouseUp(); });
    QObject::connect(&cheatItem, &QAction::triggered, &cheatItem, [this] { Cheat1Click(); });
}

// --- Into and out of the preview ---

void PagePreview::enter(const std::string& questionAudio)
{
    // The path must be stored before startFinishTimer(), which reads it to decide whether an audio
    // finish can happen at all.
    questionAudioPath = questionAudio;
    if (questionAudioPath != "0")
        editorMainWindow().playSound(questionAudioPath);
    startFinishTimer();
    ovAnimationTimer.start();
}

void PagePreview::leave()
{
    editorMainWindow().playSound("0");
    ResetQuestion();
    ovTimer.stop();
    ovAnimationTimer.stop();
}

// Starts the timer only if the finish can come about. With qFinish 5 it ticks after 5000 ms; with
// -1 it polls every 500 ms if there is question audio; with 0 it polls likewise if the video table
// holds an object; with -2 it stays stopped.
void PagePreview::startFinishTimer()
{
    const int finish = finishCondition(document.settings);
    bool runs = finish > finishWithVideo;
    if (finish == finishWithAudio)
        runs = questionAudioPath != "0";
    if (finish == finishWithVideo)
        runs = std::ranges::any_of(tables[KindIndex::video], [](const auto& video) { return video != nullptr; });
    ovTimer.stop();
    if (!runs)
        return;
    ovTimer.setInterval(finish > finishWithVideo ? finish * 1000 : mediaCheckInterval);
    ovTimer.start();
}

bool PagePreview::finishConditionMet()
{
    const int finish = finishCondition(document.settings);
    if (finish == finishWithAudio)
        return questionAudioPath != "0" && editorMainWindow().soundPlayer().checkMediaMode(stoppedMode);
    if (finish == finishWithVideo)
        return std::ranges::any_of(tables[KindIndex::video], [](const auto& object) {
            const auto* video = dynamic_cast<const ovVideo*>(object.get());
            return video && video->IsFinished();
        });
    // For a count of seconds the timer's interval was the whole wait, so the tick itself means
    // that the time is up.
    return finish > finishWithVideo;
}

void PagePreview::ovTimerCall()
{
    // The setting may have become "never" since the timer started, so it is looked at again on
    // each tick.
    if (finishCondition(document.settings) == finishNever) {
        ovTimer.stop();
        return;
    }
    // A finished page stays in the preview; the condition acts once, as it does in the exam
    // program, instead of firing on every later tick. The page takes its state again, as when
    // its tab is chosen again.
    if (finishConditionMet()) {
        ovTimer.stop();
        page.switchToState(page.pageState());
    }
}

void PagePreview::ovAnimateCall()
{
    for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::text})
        for (auto& object : tables[kind])
            if (object)
                object->animationStep();
}

// --- The tick and cross ---

void PagePreview::loadTickCrossImages(std::string& pageSettings, std::string_view pageFile)
{
    const objectfiles::SettingsFiles files = objectfiles::findSettingsFiles(pageSettings, pageFile);
    const auto picture = [](const std::optional<std::string>& own, const char* builtIn) {
        // The built-in picture is used only where the settings yield no file; a file that is found
        // but can't be loaded leaves the pixmap null.
        return pictureOf(own ? *own : paths::join(platform::programFolder(), builtIn));
    };
    tick = picture(files.tick, "buttons/tick.gif");
    cross = picture(files.cross, "buttons/cross.gif");
}

// --- Preview selections ---

int PagePreview::numSelections() const
{
    return getTagInt(document.settings, "numSelections", 0);
}

void PagePreview::registerButtonSelection(ovObject* button)
{
    // The limit is read at the moment of choosing, so a new numSelections applies to the next
    // choice.
    chooseAnswer(buttonSelectionOrder, button, numSelections());
}

void PagePreview::forgetButtonSelection(ovObject* button)
{
    buttonSelectionOrder.forget(button);
}

void PagePreview::registerDragSelection(ovObject* item)
{
    chooseAnswer(dragSelectionOrder, item, numSelections());
}

void PagePreview::forgetDragSelection(ovObject* item)
{
    dragSelectionOrder.forget(item);
}

void PagePreview::forgetSelections()
{
    buttonSelectionOrder.clear();
    dragSelectionOrder.clear();
}

bool PagePreview::dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom)
{
    // The item itself is passed over, since it would overlap its own place, and so are deleted
    // items, which stay in the table with exists false. One overlap settles the answer.
    for (auto& object : tables[KindIndex::drag]) {
        auto* other = dynamic_cast<ovDrag*>(object.get());
        if (!other || other == item || !other->history.exists)
            continue;
        if (other->itemOverlaps({left, top, right, bottom}))
            return true;
    }
    return false;
}

// --- Marking ---

std::vector<AnswerObject*> PagePreview::answerObjects(std::initializer_list<KindIndex> order)
{
    // The result follows the order of the kinds given, then slot order. The pointers are borrowed
    // from the tables, so the list is for immediate use and mustn't be kept.
    std::vector<AnswerObject*> objects;
    for (KindIndex kind : order)
        for (auto& object : tables[kind])
            if (auto* answer = dynamic_cast<AnswerObject*>(object.get()); answer && object->history.exists)
                objects.push_back(answer);
    return objects;
}

std::string PagePreview::markingReportText(const marking::PageMarks& marks)
{
    std::string text;
    const std::string resultsText = getTag(document.settings, "ResultsText");
    if (!resultsText.empty() && resultsText != emptyValue)
        text = page.relays().expandTextReference(resultsText) + "\r\n\r\n";
    return text + marks.report + languageText(highestSumText) + " " + hundredthsText(marks.maxScore) + "\r\n" +
           languageText(lowestSumText) + " " + hundredthsText(marks.minScore) + "\r\n" + languageText(achievedSumText) +
           ": " + hundredthsText(marks.score);
}

// A free or deleted slot still adds an empty entry, so that positions match the table: with slot 0
// free, the box in slot 1 is still entry 1. MarkAnswer() relies on this when it uses step.box as a
// table index.
std::vector<marking::FeedbackBox> PagePreview::feedbackSlots()
{
    std::vector<marking::FeedbackBox> boxes;
    for (auto& box : tables[KindIndex::feedback]) {
        if (box && box->history.exists)
            boxes.push_back({getTag(box->props, "id"), getTag(box->props, "FeedbackName")});
        else
            boxes.emplace_back();
    }
    return boxes;
}

void PagePreview::hideFeedbackBoxes()
{
    for (auto& box : tables[KindIndex::feedback])
        if (box)
            box->DestroyControls();
}

void PagePreview::MarkAnswer()
{
    // The marks come first because both the report and the feedback rules are worked out from
    // them.
    lastMarks = markAnswers(answerObjects({KindIndex::field, KindIndex::menu, KindIndex::drag, KindIndex::button}),
                            numSelections());
    report = markingReportText(lastMarks);
    host.showMarkingReport(report);
    // All boxes are hidden before the rules run, so a box shown by an earlier marking and not
    // mentioned now doesn't linger. The steps are then applied in order, and the last one for a
    // box decides.
    hideFeedbackBoxes();
    const std::string rules = getTag(document.settings, "fbRules");
    for (const marking::BoxStep& step : marking::evaluateFeedbackRules(rules, lastMarks, feedbackSlots())) {
        ovObject& box = *tables[KindIndex::feedback][static_cast<std::size_t>(step.box)];
        if (step.show)
            box.BuildControls(page.pageState(), -1, page.pageArea(), "0");
        else
            box.DestroyControls();
    }
}

void PagePreview::ResetQuestion()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu, KindIndex::drag}))
        object->ResetAnswer();
    hideFeedbackBoxes();
    report.clear();
    lastMarks = {};
    host.showMarkingReport("");
}

void PagePreview::ShowAnswers()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu}))
        object->ShowBestAnswer();
    // Drag items are handled apart from the other kinds: the record of placed items is emptied
    // before any item moves, so earlier placements don't count alongside the best ones.
    dragSelectionOrder.clear();
    // Every item home first, so that an item's best place is never blocked by another item that
    // still lies where the author put it.
    for (auto& object : tables[KindIndex::drag]) {
        if (auto* item = dynamic_cast<ovDrag*>(object.get()); item && item->history.exists)
            item->slideHome();
    }
    for (AnswerObject* item : answerObjects({KindIndex::drag}))
        item->ShowBestAnswer();
}

void PagePreview::RestoreUserAnswers()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu}))
        object->RestoreAnswer();
    // The placements made for the best answers are dropped before the author's own are put back.
    dragSelectionOrder.clear();
    for (AnswerObject* item : answerObjects({KindIndex::drag}))
        item->RestoreAnswer();
}

void PagePreview::Cheat1Click()
{
    ShowAnswers();
    // repaint() paints at once, where update() would wait for the event loop; the answers must be
    // on screen before the one-second pause begins.
    page.windowWidget().repaint();
    platform::sleepMs(cheatMenuPeekMs);
    RestoreUserAnswers();
}
