#pragma once
// The page window's preview (the Pl state): the answer objects marked and summed by the marking
// library's rules, the marking report shown in the inspector, the feedback boxes the page's rules
// choose, the best answers shown while the cheat button is held, the reset, the limit on
// selections while the author answers, the tick and cross an answer shows, and the preview's two
// timers: the page's finish condition and its animations.

#include "feedbackevaluation.h"
#include "pagekinds.h"
#include "previewcalls.h"
#include "selectionorder.h"

#include <QPixmap>
#include <QTimer>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class AnswerObject;
class ObjectTables;
class PageDocument;
class PageEditorHost;
class QAction;
class QToolButton;
class ToolPage;
class ovObject;

class PagePreview final : public PreviewCalls {
public:
    PagePreview(ToolPage& page, ObjectTables& tables, const PageDocument& document, PageEditorHost& host);

    // The tab panel's Mark, Cheat and Reset buttons and the Control menu's Cheat item call the
    // preview's handlers.
    void connectPreviewButtons(QToolButton& markButton, QToolButton& cheatButton, QToolButton& resetButton,
                               QAction& cheatItem);

    // Into the preview: the question audio ("0" for none) played, the finish timer set by the
    // page's qFinish, the animations started. Out of it: the audio stopped, the answers reset
    // and both timers stopped.
    void enter(const std::string& questionAudio);
    void leave();

    // Marks every answer object, shows the report in the inspector's Results memo and the
    // feedback boxes the page's rules choose (every other box hidden).
    void MarkAnswer();
    // Every answer back to its start, every box hidden, the report and the memo emptied.
    void ResetQuestion();
    // The best answers, drag items slid home first; RestoreUserAnswers brings back the author's.
    void ShowAnswers();
    void RestoreUserAnswers();
    // The cheat button shows the best answers while it is held; the Cheat menu item for a second.
    void CheatBMouseDown() { ShowAnswers(); }
    void CheatBMouseUp() { RestoreUserAnswers(); }
    void Cheat1Click();

    // The select buttons and drag items chosen, under the page's numSelections.
    void registerButtonSelection(ovObject* button) override;
    void forgetButtonSelection(ovObject* button) override;
    void registerDragSelection(ovObject* item) override;
    void forgetDragSelection(ovObject* item) override;
    // Both orders emptied, as the page's objects are freed.
    void forgetSelections();
    bool dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom) override;

    // The finish timer's tick: when the page's finish condition is met the timer stops, as the
    // page finishes once in the exam program.
    void ovTimerCall();
    // The animation timer's tick: every picture, shape and text moves on by one step.
    void ovAnimateCall();
    QTimer& finishTimer() { return ovTimer; }
    QTimer& animationTimer() { return ovAnimationTimer; }

    // The tick and cross of the page's settings (their paths there brought up to date), else the
    // program's own, for the page file at pageFile.
    void loadTickCrossImages(std::string& pageSettings, std::string_view pageFile);
    QPixmap tickImage() const override { return tick; }
    QPixmap crossImage() const override { return cross; }

    // The last marking: its sums, report lines and the results records the page's feedback rules
    // read; and its report as the inspector shows it.
    const marking::PageMarks& marks() const { return lastMarks; }
    const std::string& markingReport() const { return report; }

private:
    // The existing answer objects of the kinds of order, table by table.
    std::vector<AnswerObject*> answerObjects(std::initializer_list<KindIndex> order);
    // The report of a marking: the page's expanded ResultsText, the objects' lines, the sums.
    std::string markingReportText(const marking::PageMarks& marks);
    // The 20 box slots as the feedback rules see them (a free or deleted box: an empty id).
    std::vector<marking::FeedbackBox> feedbackSlots();
    void hideFeedbackBoxes();
    int numSelections() const;
    // The finish timer by the page's qFinish, and its condition: the question audio stopped
    // (-1), a video at its end (0), or n seconds gone (n).
    void startFinishTimer();
    bool finishConditionMet();

    ToolPage& page;
    ObjectTables& tables;
    const PageDocument& document;
    PageEditorHost& host;
    marking::PageMarks lastMarks;
    std::string report;
    // The question audio of the preview under way; "0" for none.
    std::string questionAudioPath = "0";
    QPixmap tick;
    QPixmap cross;
    // The select buttons chosen in the preview, newest first, under the page's numSelections.
    SelectionOrder<ovObject> buttonSelectionOrder{200};
    // The drag items placed on targets in the preview, likewise.
    SelectionOrder<ovObject> dragSelectionOrder{100};
    QTimer ovTimer;
    // Every 20 ms.
    QTimer ovAnimationTimer;
};
