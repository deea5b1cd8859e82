#pragma once
// The exam window for the runtime objects' tests: a plain widget that implements RuntimeWindow.
// It builds a page text's objects in the exam window's order, ticks their animation, paints the
// background, shows and hides feedback content, saves and marks the page and keeps the selection
// orders of buttons and drag items; it records what the objects ask of the window (links, spoken messages,
// language messages, page notes, start-test requests). Sounds play on the player of the media
// backend installed (FakeMediaBackend in tests); language messages appear in the message dialog
// and are answered at once through its modal hook.

#include "answerrecord.h"
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "ovsound.h"
#include "runtimewindow.h"
#include "selectionorder.h"
#include "testmainwindow.h"
#include "tovdlg.h"

#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

class RuntimeTestHost : public QWidget, public runtime::RuntimeWindow {
public:
    static constexpr int width = 800;
    static constexpr int height = 600;

    RuntimeTestHost();
    ~RuntimeTestHost() override;

    // --- The page ---

    // Clears the page shown, then creates the objects of pageText and builds their controls as
    // the exam window does: the background (when the page has a block), then layers 9 to 0 of
    // the objects on the page itself (feedback "0") and the buttons (those with a
    // buttonMarkIfSelected), then the menus, the fields and the drag items, then its videos;
    // feedback boxes stay hidden.
    void buildPage(const std::string& pageText);
    // One tick of the window's 20 ms animation timer.
    void animationTick();
    // The page text with the blocks of the kinds that store what changed replaced by their
    // SaveToText (the other blocks stay as read).
    std::string savePage() const;
    // The window as the candidate sees it, on white: its paint event (the background) and every
    // control.
    QImage paintedPage();
    // DestroyControls, then every object freed.
    void clearPage();
    // The page's feedback step: the exam program's page marking on the host's answer objects.
    marking::PageMarks markPage();

    std::unique_ptr<runtime::ovBackground> background;
    std::vector<std::unique_ptr<runtime::ovShape>> shapes;
    std::vector<std::unique_ptr<runtime::ovText>> texts;
    std::vector<std::unique_ptr<runtime::ovButton>> buttons;
    std::vector<std::unique_ptr<runtime::ovMenu>> menus;
    std::vector<std::unique_ptr<runtime::ovField>> fields;
    std::vector<std::unique_ptr<runtime::ovDrag>> dragItems;
    std::vector<std::unique_ptr<runtime::ovPicture>> pictures;
    std::vector<std::unique_ptr<runtime::ovVideo>> videos;
    std::vector<std::unique_ptr<runtime::ovFeedback>> feedbackBoxes;

    // --- The window's fields, set by the tests ---

    RunPhase state = RunPhase::test;
    bool autoPlayOn = true;
    bool subtitlesOn = false;
    int characterSet = 1;
    // Whether the window has a count-down display of its own (a field may become it otherwise).
    bool countDownShown = false;
    // resolveMediaName: the name without backslashes, in this folder (with its final "/").
    std::string mediaFolder;
    // The links isLinkValid accepts.
    std::set<std::string> validLinks;
    // The page text of the page shown (buildPage sets it; notes are written into it).
    std::string currentPageText;
    // A green and a red square.
    QPixmap tick;
    QPixmap cross;

    // --- What the objects asked for ---

    std::vector<std::string> openedLinks;
    std::vector<std::string> spokenMessages; // audioMessage names, in order
    std::vector<int> languageMessages;       // showMessage numbers, in order
    std::vector<std::string> dialogTexts;    // what the message dialog showed
    int startTestRequests = 0;
    std::vector<int> pageProblems; // notePageProblem numbers, in order
    // The page's limit on chosen buttons and placed drag items, newest first.
    SelectionOrder<runtime::AnswerObject> buttonOrder{200};
    SelectionOrder<runtime::AnswerObject> dragOrder{100};
    // The language texts the message dialog and the page notes use.
    TestMainWindow languageTexts;
    ovSound player{false};

    // --- RuntimeWindow ---

    std::string resolveMediaName(const std::string& name) override;
    void openLink(const std::string& link) override;
    bool isLinkValid(const std::string& link) override;
    void playSound(const std::string& path) override;
    void audioMessage(const std::string& name) override;
    void showMessage(int n) override;
    void showFeedbackContent(const std::string& id, QWidget* panel) override;
    void hideFeedbackContent(const std::string& id) override;
    void registerButtonSelection(runtime::AnswerObject& button) override;
    void forgetButtonSelection(runtime::AnswerObject& button) override;
    void registerDragSelection(runtime::AnswerObject& item) override;
    void forgetDragSelection(runtime::AnswerObject& item) override;
    bool dragIntersectsOther(const runtime::AnswerObject& item, int x1, int y1, int x2, int y2) override;
    RunPhase phase() const override { return state; }
    bool autoPlay() const override { return autoPlayOn; }
    bool subtitles() const override { return subtitlesOn; }
    int languageCharset() const override { return characterSet; }
    std::string languageText(int n) const override { return languageTexts.messageText(n); }
    void notePageProblem(int n) override;
    void requestStartTest() override { ++startTestRequests; }
    const QPixmap& tickPicture() const override { return tick; }
    const QPixmap& crossPicture() const override { return cross; }
    bool hasCountDown() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Layers 9 to 0 of the objects that belong to feedbackName, then its videos, built on parent.
    void buildLayers(const std::string& feedbackName, QWidget* parent);
    int numSelections() const;

    TovDlg dialog{this};
};
