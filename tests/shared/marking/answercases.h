#pragma once
// The shared marking cases (fixtures/answercases.txt): question pages of answer objects, each
// object's stored tags and the candidate's answer, with the record and the page sums that every
// marking of the suite must give. The library's runner, the exam program's objects and the final
// marking read the same file, so a rule that differs anywhere fails.

#include "answerrecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace answercases {

struct ObjectCase {
    std::string kind;   // "field", ...
    std::string tags;   // the block's content as stored, its id included
    std::string answer; // what the candidate gave (a field's typed text)
    // The object's record; none when it writes none.
    std::optional<marking::AnswerRecord> record;
};

struct PageCase {
    std::string name;
    int line = 0; // of the "case" line, for messages
    std::vector<ObjectCase> objects;
    // The page's sums: total, max and min (rowMatched unused); every case has them.
    std::optional<marking::AnswerRecord> sums;
};

// The cases of a fixture text; throws std::runtime_error naming the line of a malformed one.
std::vector<PageCase> readCases(std::string_view text);

// The cases of the shared fixture file whose objects are all of the given kinds.
std::vector<PageCase> fixtureCases(const std::vector<std::string>& kinds);

// "case <name> (line n)", for messages.
std::string describe(const PageCase& page);

} // namespace answercases
