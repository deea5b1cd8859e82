/*
 * Turns the answers stored in pre-test pages into results lines, and finds a candidate's name
 * among them. Both functions walk the pages in order and read blocks through AnswerBlocks, each
 * answer being normalised before use. Within a page the field lines come before the menu lines,
 * whatever their order in the text.
 */
#include "pretestanswers.h"

#include "answerblocks.h"
#include "answerlists.h"
#include "emptyvalue.h"
#include "fieldmarking.h"
#include "resultslines.h"
#include "tagtext.h"

#include <string_view>

namespace {

// As marking reads them: at most this many blocks, and a block this short ends the list.
constexpr int blockSearches = 100;
constexpr std::size_t shortestBlock = 5;

std::string answerLine(std::string_view props, std::string_view resultsTextName, const std::string& answer)
{
    const std::string resultsText = getTag(props, resultsTextName);
    // A results text "Name:" with the answer "Ann" gives "Name: Ann"; when the results text equals
    // emptyValue the line is "Ann" alone.
    const std::string shown = resultsText == emptyValue ? answer : resultsText + " " + answer;
    return resultslines::line(shown, "<ovBold>");
}

} // namespace

void addPreTestAnswers(std::vector<std::string>& lines, const std::vector<std::string>& preTestPages)
{
    bool answered = false;
    std::string_view props;
    for (const std::string& pageText : preTestPages) {
        const TagReader page(pageText);
        testmarking::AnswerBlocks fields(page, "ovField");
        // The order of the conditions matters: next fills props, and only then can its size be
        // judged.
        for (int search = 0; search < blockSearches && fields.next(props) && props.size() >= shortestBlock; ++search) {
            if (!answered)
                resultslines::addResultsLine(lines, " ");
            // Set for a block found, even if its answer is empty, so an unanswered field still
            // gets a line.
            answered = true;
            const std::string answer = marking::normalisedAnswer(pageanswers::fieldAnswer(props));
            resultslines::addResultsLine(lines, answerLine(props, "FieldResultsText", answer));
        }
        testmarking::AnswerBlocks menus(page, "ovMenu");
        for (int search = 0; search < blockSearches && menus.next(props) && props.size() >= shortestBlock; ++search) {
            answered = true;
            const std::string answer =
                marking::normalisedAnswer(pageanswers::menuText(props, getTagInt(props, "userAnswer", -1)));
            resultslines::addResultsLine(lines, answerLine(props, "MenuResultsText", answer));
        }
    }
    // The closing blank line is added only when some block was listed, so pages without fields or
    // menus leave lines unchanged.
    if (answered)
        resultslines::addResultsLine(lines, " ");
}

// The first field whose normalised answer is not empty gives the name: with fields "" and "Ann"
// the result is "Ann". Menus are not consulted, and "" means no field was filled in.
std::string candidateName(const std::vector<std::string>& preTestPages)
{
    std::string_view props;
    for (const std::string& pageText : preTestPages) {
        const TagReader page(pageText);
        testmarking::AnswerBlocks fields(page, "ovField");
        for (int search = 0; search < blockSearches && fields.next(props) && props.size() >= shortestBlock; ++search)
            if (std::string answer = marking::normalisedAnswer(pageanswers::fieldAnswer(props)); !answer.empty())
                return answer;
    }
    return {};
}
