// The page shown: its text with the candidate's answers, its notes and feedback.
#include "testsession.h"

#include "tagtext.h"

void TestSession::keepQuestionPage(int number, std::string text)
{
    run.currentPageText = std::move(text);
    if (number >= 0 && static_cast<std::size_t>(number) < run.questionTexts.size())
        run.questionTexts[static_cast<std::size_t>(number)] = run.currentPageText;
}

void TestSession::keepPreTestPage(std::string text)
{
    run.currentPageText = std::move(text);
    if (run.currentPage >= 0 && static_cast<std::size_t>(run.currentPage) < run.preTestTexts.size())
        run.preTestTexts[static_cast<std::size_t>(run.currentPage)] = run.currentPageText;
}

void TestSession::keepServerPage(int number, bool preTest, const std::string& text)
{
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
    if (position >= 0 && static_cast<std::size_t>(position) < run.unansweredPages.size())
        run.unansweredPages[static_cast<std::size_t>(position)] = !answered;
}
