// The page shown: its text with the candidate's answers, its notes and feedback, and how it
// finishes by itself.
#include "testsession.h"

#include "pagefinish.h"
#include "tagtext.h"

#include <algorithm>
#include <cstdint>

void TestSession::keepQuestionPage(int number, std::string text, const AnswerLists& answers)
{
    // The shown text is replaced even when the number is out of range; only the stores by question
    // number are skipped then.
    run.currentPageText = std::move(text);
    if (number < 0 || static_cast<std::size_t>(number) >= run.questionTexts.size())
        return;
    const auto n = static_cast<std::size_t>(number);
    run.questionTexts[n] = run.currentPageText;
    run.attempt.questionCodes[n] = answers.codes();
    run.attempt.questionTexts[n] = answers.texts();
}

void TestSession::keepPreTestPage(std::string text, const AnswerLists& answers)
{
    run.currentPageText = std::move(text);
    // The page is filed under the page now shown. That is -1 after a bank is forgotten, so nothing
    // is filed until a page has been shown.
    if (run.currentPage < 0 || static_cast<std::size_t>(run.currentPage) >= run.preTestTexts.size())
        return;
    const auto page = static_cast<std::size_t>(run.currentPage);
    run.preTestTexts[page] = run.currentPageText;
    run.attempt.preTestCodes[page] = answers.codes();
    run.attempt.preTestTexts[page] = answers.texts();
}

void TestSession::keepRestoredPage(int number, bool preTest, const std::string& text)
{
    // The auto parameters let one lambda serve both pairs of stores. The decoded flag is set with
    // the text because resultsFileContent writes out only the pages whose flag is set.
    const auto store = [number, &text](auto& texts, auto& decoded) {
        if (number < 0 || static_cast<std::size_t>(number) >= texts.size())
            return;
        texts[static_cast<std::size_t>(number)] = text;
        decoded[static_cast<std::size_t>(number)] = true;
    };
    if (preTest)
        store(run.preTestTexts, run.preTestDecoded);
    else
        store(run.questionTexts, run.questionDecoded);
}

void TestSession::notePageProblem(const std::string& tagName, const std::string& note)
{
    run.currentPageText = setTag(run.currentPageText, tagName, note);
}

void TestSession::keepPageFeedback(std::string texts)
{
    if (run.currentPage >= 0 && static_cast<std::size_t>(run.currentPage) < run.pageFeedbackTexts.size())
        run.pageFeedbackTexts[static_cast<std::size_t>(run.currentPage)] = std::move(texts);
}

void TestSession::markPageAnswered(int position, bool answered)
{
    // The list holds the opposite of the argument: beginTest sets the presented positions to true,
    // meaning unanswered, and an answered page turns its entry to false.
    if (position >= 0 && static_cast<std::size_t>(position) < run.unansweredPages.size())
        run.unansweredPages[static_cast<std::size_t>(position)] = !answered;
}

int TestSession::lastPosition() const
{
    if (run.phase == RunPhase::preTest)
        return run.lastPreTestPage;
    // In the second pass the pages are the failed questions, so three failed ones give a last
    // position of 2. Once finished, a shown results page takes one position more, making it 3, in
    // step with the shift in moveTo.
    int last = run.finishCount == 2 ? run.failedCount - 1 : run.lastQuestion;
    if (run.phase >= RunPhase::finished && run.resultsView != 0)
        ++last;
    return last;
}

PageFinishStep TestSession::pageFinishTick(const std::function<bool()>& soundEnded,
                                           const std::function<bool()>& videoEnded) const
{
    // A paused run waits instead of stopping, so the page can still finish after the pause. The
    // comparison relies on the finished phases standing last in RunPhase.
    if (run.phase >= RunPhase::finished || run.paused)
        return PageFinishStep::waits;
    const int finish = getTagInt(run.currentPageText, "qFinish", pagefinish::never);
    if (finish <= pagefinish::never)
        return PageFinishStep::stops;
    // The tag is tested first, so soundEnded is not asked about a page whose audio tag is "0".
    if (finish == pagefinish::afterQuestionSound
        && (getTag(run.currentPageText, "questionAudioAbs") == "0" || !soundEnded()))
        return PageFinishStep::waits;
    if (finish == pagefinish::afterVideo && !videoEnded())
        return PageFinishStep::waits;
    // A finish given as a time needs no test here: pageFinishTimer already made the interval that
    // long, so the first tick turns the page.
    return PageFinishStep::turns;
}

PageFinishTimer TestSession::pageFinishTimer(bool pageHasVideos) const
{
    using Action = PageFinishTimer::Action;
    const int finish = getTagInt(run.currentPageText, "qFinish", pagefinish::never);
    // Below -2 there is no time to wait: taken as no finish, not as a timer that never rests.
    if (finish <= pagefinish::never)
        return {Action::stop, 0};
    if (finish == pagefinish::afterQuestionSound)
        return getTag(run.currentPageText, "questionAudioAbs") != "0" ? PageFinishTimer{Action::start, pagefinish::watchInterval}
                                                                      : PageFinishTimer{Action::leave, 0};
    if (finish == pagefinish::afterVideo)
        return pageHasVideos ? PageFinishTimer{Action::start, pagefinish::watchInterval} : PageFinishTimer{Action::leave, 0};
    // Seconds become milliseconds in 64 bits and are capped before the cast: 30 gives 30000, while
    // 3000000 would give 3000000000, too much for an int, and becomes INT32_MAX.
    return {Action::start, static_cast<int>(std::min<std::int64_t>(std::int64_t{finish} * 1000, INT32_MAX))};
}
