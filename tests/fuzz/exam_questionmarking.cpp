// A taken test's question marked from its saved page text, which comes back from results files and
// the server's resume records: the verbosity from the first byte, the page the rest. The highest
// mark never falls below the lowest one, and an unmarked page gives no lines.
#include "fuzzinput.h"
#include "questionmarking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    testmarking::ReportSettings settings;
    settings.verboseResults = input.byte() % 3 - 1;
    settings.texts = [](int number) { return "T" + std::to_string(number); };
    const testmarking::QuestionMarks marks = testmarking::markQuestion(input.rest(), 0, "", settings);
    fuzzing::require(marks.marked || marks.lines.empty(), "an unmarked page has no lines");
    fuzzing::require(marks.maximum >= marks.minimum, "the highest mark is at least the lowest");
    return 0;
}
