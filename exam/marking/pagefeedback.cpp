#include "pagefeedback.h"

#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>

namespace pagefeedback {
namespace {

// Pages of the older format keep a criterion on each box instead of rules.
constexpr std::string_view olderFormatMark = "FeedbackCriteria";

bool feedbackSwitchedOff(std::string_view settingsText)
{
    return getTag(settingsText, "ShowFeedback") == "0";
}

// Every box asked in slot order; when none was shown, every box again in the default pass.
void showByOwnCriteria(FeedbackPage& page, const marking::PageMarks& marks, std::string_view pageText)
{
    marking::FeedbackPass pass;
    pass.total = marks.score;
    pass.min = marks.minScore;
    pass.max = marks.maxScore;
    pass.showAll = getTagInt(pageText, "ShowAllFeedbackMatches", 0) != 0;
    const std::size_t boxes = page.feedbackBoxes().size();
    for (const bool defaultPass : {false, true}) {
        pass.defaultPass = defaultPass;
        for (std::size_t box = 0; box < boxes; ++box)
            pass.alreadyShown = page.showFeedbackBoxIfMatched(box, pass) || pass.alreadyShown;
        if (pass.alreadyShown)
            return;
    }
}

// The boxes the steps leave shown, in the order they were first shown: what the candidate would
// see after Mark, each box once, is what the report gets.
std::vector<int> boxesLeftShown(const std::vector<marking::BoxStep>& steps)
{
    std::vector<int> shown;
    for (const marking::BoxStep& step : steps) {
        const auto at = std::find(shown.begin(), shown.end(), step.box);
        if (step.show && at == shown.end())
            shown.push_back(step.box);
        else if (!step.show && at != shown.end())
            shown.erase(at);
    }
    return shown;
}

std::string applyRules(FeedbackPage& page, const marking::PageMarks& marks, const Request& request)
{
    const std::vector<marking::FeedbackBox> boxes = page.feedbackBoxes();
    const std::vector<marking::BoxStep> steps =
        marking::evaluateFeedbackRules(getTag(request.pageText, "fbRules"), marks, boxes);
    if (request.show) {
        for (const marking::BoxStep& step : steps)
            page.showFeedbackBox(static_cast<std::size_t>(step.box), step.show);
        return {};
    }
    const std::vector<std::string> texts = page.textObjects();
    std::string recorded;
    for (const int box : boxesLeftShown(steps))
        recorded += boxTexts(texts, boxes[static_cast<std::size_t>(box)].id);
    return recorded;
}

} // namespace

marking::PageMarks markPage(PageAnswers& page, std::string_view pageText)
{
    marking::PageMarks marks;
    std::vector<marking::SelectionPair> pairs;
    for (std::size_t answer = 0; answer < page.answerCount(); ++answer) {
        marking::SelectionPair selection;
        if (!page.isSelectButton(answer)) {
            page.markAnswer(answer, marks.score, marks.maxScore, marks.minScore, marks.results, selection);
            continue;
        }
        // A select button's own highest and lowest marks do not count: the page's limit on
        // selections decides what its buttons can add together.
        std::int32_t ownMaximum = 0;
        std::int32_t ownMinimum = 0;
        page.markAnswer(answer, marks.score, ownMaximum, ownMinimum, marks.results, selection);
        if (marking::countsForSelection(selection) && pairs.size() < maxSelectionPairs)
            pairs.push_back(selection);
    }
    marking::addSelectionBounds(marks.maxScore, marks.minScore, pairs,
                                marking::pageSelectionLimit(getTagInt(pageText, "numSelections", 0)));
    return marks;
}

std::string boxTexts(const std::vector<std::string>& textObjects, std::string_view boxId)
{
    std::string texts;
    for (const std::string& text : textObjects) {
        if (getTag(text, "feedback") != boxId)
            continue;
        texts += replaceAll(replaceAll(getTag(text, "ovString"), "<ovLine>", ""), "</ovLine>", "");
        texts += "\r\n";
    }
    return texts;
}

Feedback applyFeedbackRules(FeedbackPage& page, const Request& request)
{
    Feedback feedback;
    feedback.marks = markPage(page, request.pageText);
    page.postPageScore(feedback.marks.score);
    if (feedbackSwitchedOff(request.settingsText))
        return feedback;
    for (std::size_t box = 0; box < page.feedbackBoxes().size(); ++box)
        page.showFeedbackBox(box, false);
    if (request.pageText.find(olderFormatMark) != std::string_view::npos) {
        if (request.show)
            showByOwnCriteria(page, feedback.marks, request.pageText);
        return feedback;
    }
    feedback.texts = applyRules(page, feedback.marks, request);
    return feedback;
}

} // namespace pagefeedback
