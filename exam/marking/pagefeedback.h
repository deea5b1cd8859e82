#pragma once
// The page on screen marked and given its feedback: on the Mark button the boxes its feedback
// rules choose are shown; when the page is left the texts of those boxes are recorded for the
// question report. Every answer object marks itself into the page's sums and records, a server
// session gets the page's score, then the page's rules (or, on a page of the older format, each
// box's own criterion) choose the boxes. The rules are the marking library's, so the exam program
// shows the feedback the editor's preview shows. No user interface: the page is reached through
// FeedbackPage.

#include "answerrecord.h"
#include "buttonmarking.h"
#include "feedbackcriterion.h"
#include "feedbackevaluation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pagefeedback {

// The answer objects of the page on screen, as its marking reaches them.
class PageAnswers {
public:
    virtual ~PageAnswers() = default;

    // The answer objects in marking order: every field, then every menu, every drag item and
    // every button, each kind in slot order.
    virtual std::size_t answerCount() const = 0;
    virtual bool isSelectButton(std::size_t answer) const = 0;
    // The object's mark added to the three sums and its mark record appended to records, unless
    // it is not marked; a select button also hands back its two marks.
    virtual void markAnswer(std::size_t answer, std::int32_t& total, std::int32_t& maximum, std::int32_t& minimum,
                            std::string& records, marking::SelectionPair& selection) = 0;
};

// What marking and feedback use of the page on screen.
class FeedbackPage : public PageAnswers {
public:
    // The feedback box slots (id and FeedbackName), in slot order.
    virtual std::vector<marking::FeedbackBox> feedbackBoxes() const = 0;
    // The box shown with its member objects, or hidden.
    virtual void showFeedbackBox(std::size_t box, bool shown) = 0;
    // The box shown when its own criterion (the older page format) holds in this pass; true when
    // it was shown.
    virtual bool showFeedbackBoxIfMatched(std::size_t box, const marking::FeedbackPass& pass) = 0;
    // The property texts of the page's text objects, in slot order.
    virtual std::vector<std::string> textObjects() const = 0;

    // In a server session: the page's total kept as its question's score and the result so far
    // posted as "incomplete". Nothing outside a session.
    virtual void postPageScore(std::int32_t total) = 0;
};

struct Request {
    std::string_view pageText;     // the page's text (its settings and rules)
    std::string_view settingsText; // the test's settings
    bool show = true;              // the Mark button; false: the page is being left
};

struct Feedback {
    marking::PageMarks marks; // the page's sums and mark records
    // When the page is left: the texts of the boxes chosen, each text line followed by CR LF.
    std::string texts;
};

// At most this many select buttons' marks count towards the page's highest and lowest sums.
inline constexpr std::size_t maxSelectionPairs = 200;

// Marks the page, posts its score, hides every box and applies the feedback.
Feedback applyFeedbackRules(FeedbackPage& page, const Request& request);

// The page's sums and mark records: fields, menus and drag items into all three sums, select
// buttons into the total only and their highest and lowest sums under the page's limit.
marking::PageMarks markPage(PageAnswers& page, std::string_view pageText);

// The texts a shown box contributes to the report: every text object's ovString whose feedback
// names the box, without its line markers, each followed by CR LF.
std::string boxTexts(const std::vector<std::string>& textObjects, std::string_view boxId);

} // namespace pagefeedback
