// The results records a page's feedback rules and the exam program read back: the input is an
// object's id, a NUL, and a results text. The record read is added to page sums three times over,
// from its own marks, as a page of several such objects would.
#include "answerrecord.h"
#include "choicelist.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view id = input.part();
    const std::string_view results = input.rest();
    marking::choiceListEntries(results);
    const std::optional<marking::AnswerRecord> record = marking::readRecord(results, id);
    if (!record)
        return 0;
    marking::earnsTick(*record);
    std::int32_t score = record->total, maxScore = record->max, minScore = record->min;
    std::string sums;
    for (int round = 0; round < 3; ++round)
        marking::addRecord(score, maxScore, minScore, sums, id, *record);
    return 0;
}
