#pragma once
// What the runtime page objects use of the exam window, and the only way they reach it: its
// services (media names, links, sounds, spoken and language messages, feedback content, the
// selection limits of buttons and drag items) and the fields of the test in progress they read
// or set. The exam window implements it over its state; tests implement it on a plain widget.

#include "runphase.h"

#include <QPixmap>

#include <string>

class QWidget;

namespace runtime {

class AnswerObject;

class RuntimeWindow {
public:
    virtual ~RuntimeWindow() = default;

    // --- Services ---

    // The path of an extracted medium for a stored file name; "0" (no file) stays "0".
    virtual std::string resolveMediaName(const std::string& name) = 0;
    // Follows the link of a text or picture when isLinkValid accepts it; ignores any other
    // ("-empty45646-", the stored empty link, included).
    virtual void openLink(const std::string& link) = 0;
    virtual bool isLinkValid(const std::string& link) = 0;
    // "0" stops the page's sound; any other path is played from its start.
    virtual void playSound(const std::string& path) = 0;
    // Remembers the spoken message name and plays it while spoken messages are on.
    virtual void audioMessage(const std::string& name) = 0;
    // The spoken message "x" + n, then language message n with an OK button, waiting.
    virtual void showMessage(int n) = 0;
    // Language text n of the exam program ("" when it has none).
    virtual std::string languageText(int n) const = 0;
    // Builds the pictures, shapes, texts and videos whose feedback tag is id inside panel, and
    // destroys their controls again.
    virtual void showFeedbackContent(const std::string& id, QWidget* panel) = 0;
    virtual void hideFeedbackContent(const std::string& id) = 0;

    // The page's limit on chosen select buttons and placed drag items: the one just chosen goes
    // first, and the oldest beyond the limit has its answer reset; forgetting removes it.
    virtual void registerButtonSelection(AnswerObject& button) = 0;
    virtual void forgetButtonSelection(AnswerObject& button) = 0;
    virtual void registerDragSelection(AnswerObject& item) = 0;
    virtual void forgetDragSelection(AnswerObject& item) = 0;
    // Whether the rectangle (x1, y1)-(x2, y2), edges included, meets the control of any drag item
    // of the page other than item.
    virtual bool dragIntersectsOther(const AnswerObject& item, int x1, int y1, int x2, int y2) = 0;

    // --- The test in progress ---

    virtual RunPhase phase() const = 0;
    virtual bool autoPlay() const = 0;
    // Subtitle texts are shown only while this is on.
    virtual bool subtitles() const = 0;
    // The language file's character set number; texts are shown in its code page.
    virtual int languageCharset() const = 0;
    // Writes language text n into the current page text under the tag named by language text 85
    // (a video that cannot play notes why).
    virtual void notePageProblem(int n) = 0;
    // Asks the window to start the test at its next action tick (the start-test picture).
    virtual void requestStartTest() = 0;
    // The tick and cross pictures of the page shown.
    virtual const QPixmap& tickPicture() const = 0;
    virtual const QPixmap& crossPicture() const = 0;
    // Whether the window has its count-down display (a control named "ovCountDown") already.
    virtual bool hasCountDown() const = 0;
};

} // namespace runtime
