// The exam program's page marked and given its feedback, all from the input: a flags byte (bit 0
// the Mark button, bit 1 feedback off), then per answer object a byte (0 ends; bit 0 a select
// button) and three bytes picking its maximum, lowest mark and total (up to the ends of the
// 32-bit range); then the mark records text, the page text (numSelections, fbRules, boxes with
// their own criteria) up to a NUL each, and the rest as the text objects, one a line. Every box
// asked for is one of the page's four, and no more boxes are shown than the rules allow.
#include "fuzzinput.h"
#include "pagefeedback.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::int32_t marks[] = {0, 100, -100, 350, marking::exclusionMark, INT32_MAX, INT32_MIN, INT32_MAX - 1};

std::int32_t markOf(std::uint8_t byte)
{
    return marks[byte % std::size(marks)];
}

class FuzzPage : public pagefeedback::FeedbackPage {
public:
    struct Answer {
        bool selectButton = false;
        marking::AnswerRecord record;
    };
    std::vector<Answer> answers;
    std::string records;
    std::vector<std::string> texts;
    std::size_t boxCalls = 0;

    std::size_t answerCount() const override { return answers.size(); }
    bool isSelectButton(std::size_t answer) const override { return answers[answer].selectButton; }
    void markAnswer(std::size_t answer, std::int32_t& total, std::int32_t& maximum, std::int32_t& minimum,
                    std::string& results, marking::SelectionPair& selection) override
    {
        const Answer& object = answers[answer];
        marking::addRecord(total, maximum, minimum, results, "A" + std::to_string(answer), object.record);
        if (answer == 0)
            results += records;
        if (object.selectButton)
            selection = {object.record.max, object.record.min};
    }
    std::vector<marking::FeedbackBox> feedbackBoxes() const override
    {
        return {{"FB1", "One"}, {"", ""}, {"FB2", "Two"}, {"FB1", "Twin"}};
    }
    void showFeedbackBox(std::size_t box, bool) override { checkBox(box); }
    bool showFeedbackBoxIfMatched(std::size_t box, const marking::FeedbackPass& pass) override
    {
        checkBox(box);
        return pass.total % 2 == 0;
    }
    std::vector<std::string> textObjects() const override { return texts; }
    void postPageScore(std::int32_t) override {}

private:
    void checkBox(std::size_t box)
    {
        fuzzing::require(box < 4, "boxes asked for exist");
        ++boxCalls;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    FuzzPage page;
    while (page.answers.size() < 300) {
        const std::uint8_t kind = input.byte();
        if (kind == 0)
            break;
        const std::int32_t maximum = markOf(input.byte());
        const std::int32_t minimum = markOf(input.byte());
        page.answers.push_back({(kind & 1) != 0, {maximum, minimum, markOf(input.byte()), std::to_string(kind)}});
    }
    page.records = std::string(input.part());
    const std::string pageText(input.part());
    const std::string_view rest = input.rest();
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        page.texts.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    const std::string settings = (flags & 2) ? "<ShowFeedback>0</ShowFeedback>" : "";
    const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(page, {pageText, settings, (flags & 1) != 0});
    // The boxes hidden first, then at most every rule and a default, or two passes of the boxes.
    fuzzing::require(page.boxCalls <= 4 + std::max<std::size_t>(feedbackrules::maxRules + 1, 8), "boxes asked for within the rules");
    fuzzing::require((flags & 1) == 0 || feedback.texts.empty(), "the Mark button records no texts");
    return 0;
}
