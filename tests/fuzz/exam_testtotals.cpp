// A finished test's totals, header and question reports under the bank's settings text: the marks
// and a category count from the first bytes, the settings from the rest. Marks at the ends of the
// 32-bit range, unclosed display rules and endless custom texts must all finish, and the summary
// entries must land inside the results lines.
#include "finishinglines.h"
#include "fuzzinput.h"
#include "testtotals.h"

#include <limits>

namespace {

std::int32_t mark(fuzzing::Input& input)
{
    constexpr std::int32_t ends[] = {0, 1, -1, 100, std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min()};
    return ends[input.byte() % std::size(ends)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    testmarking::TestMarks marks;
    marks.survey = input.byte() % 5 == 0;
    marks.total.add(mark(input));
    marks.maximum.add(mark(input));
    marks.minimum.add(mark(input));
    for (int category = input.byte() % 4; category > 0; --category) {
        testmarking::CategoryMarks each;
        each.name = std::string(input.part());
        each.total.add(mark(input));
        each.maximum.add(mark(input));
        marks.categories.push_back(each);
    }
    const std::string settings(input.rest());
    const testmarking::LanguageTexts texts = [](int number) { return "T" + std::to_string(number); };

    std::vector<std::string> lines;
    const std::optional<std::size_t> placeholders = finishing::addHeaderLines(lines, settings, texts);
    const testmarking::TestTotals totals = testmarking::sumUp(marks, settings, texts);
    if (placeholders)
        for (int entry : {5, 6, 7, 9})
            fuzzing::require(testmarking::summaryEntryIndex(entry, *placeholders) < lines.size(),
                             "a summary entry lands inside the results lines");
    finishing::addQuestionReports(lines, {"wrong"}, {"right"}, settings, texts);
    testmarking::secondPassOffered(settings, 1, totals.percentage);
    testmarking::secondPassSeconds(static_cast<int>(input.byte()), static_cast<int>(input.byte()) - 1, mark(input));
    return 0;
}
