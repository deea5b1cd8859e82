#pragma once
// The shared marking cases (the .txt files of fixtures/): question pages of answer objects, each
// object's stored tags and the candidate's answer, with the record and the page sums that every
// marking of the suite must give. The library's runner, the exam program's objects and the final
// marking read the same file, so a rule that differs anywhere fails.

#include "answerrecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace answercases {

struct ObjectCase {
    std::string kind;   // "field", "button", "menu", ...
    std::string tags;   // the block's content as stored, its id included
    std::string answer; // what the candidate gave (a field's typed text; a button's state; a menu's list position)
    // The object's record; none when it writes none.
    std::optional<marking::AnswerRecord> record;
};

struct PageCase {
    std::string file; // the fixture file, for messages; "" for a text
    std::string name;
    int line = 0; // of the "case" line, for messages
    // The page's own tags (its "page" line), such as numSelections.
    std::string pageTags;
    std::vector<ObjectCase> objects;
    // The page's sums: total, max and min (rowMatched unused); every case has them.
    std::optional<marking::AnswerRecord> sums;
};

// The cases of a fixture text; throws std::runtime_error naming the line of a malformed one.
std::vector<PageCase> readCases(std::string_view text);

// The cases of the shared fixture files whose objects are all of the given kinds.
std::vector<PageCase> fixtureCases(const std::vector<std::string>& kinds);

// The fixture texts' common ground: columns separated by one TAB, "" for an empty column; take
// gets the line number and the columns of every line that is neither empty nor a comment ("#").
std::vector<std::string> columnsOf(std::string_view line);
void forEachRow(std::string_view text, const std::function<void(int, const std::vector<std::string>&)>& take);
// A column of hundredths; throws std::runtime_error naming the line when it is no whole number.
std::int32_t hundredths(const std::string& column, int line);
// The folder of the fixture files (ends in "/").
std::string fixtureFolder();

// "case <name> (<file> line n)", for messages.
std::string describe(const PageCase& page);

// Expects a record to equal the one written, naming the case on a difference.
void expectRecord(const marking::AnswerRecord& actual, const marking::AnswerRecord& expected, const std::string& what);

} // namespace answercases
