// A page's feedback rules evaluated over a results text and four boxes, both from the input (the
// results text first, up to a NUL; the rules the rest): every step names one of the boxes, and no
// more steps come than the rules read plus one default.
#include "feedbackevaluation.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    marking::PageMarks marks;
    marks.score = static_cast<std::int8_t>(input.byte()) * 50;
    marks.maxScore = 500;
    marks.minScore = -500;
    marks.results = std::string(input.part());
    const std::vector<marking::FeedbackBox> boxes{{"FB1", "One"}, {"", ""}, {"FB2", "Two"}, {"FB1", "Twin"}};
    const std::vector<marking::BoxStep> steps = marking::evaluateFeedbackRules(input.rest(), marks, boxes);
    fuzzing::require(steps.size() <= std::size_t(feedbackrules::maxRules) + 1, "at most one step a rule and a default");
    for (const marking::BoxStep& step : steps)
        fuzzing::require(step.box >= 0 && step.box < static_cast<int>(boxes.size()), "steps name existing slots");
    return 0;
}
