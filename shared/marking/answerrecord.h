#pragma once
// What every answer kind (field, button, menu, drag item) gives the page's marking, in the editor's
// preview and in the exam program alike: its highest and lowest marks, the mark of the answer
// given and the outcome reached, as hundredths of a mark. The page adds them to running sums and
// appends each object's results record to its results text, which the page's feedback rules read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marking {

// A stored mark of -9999 in hundredths: an object whose lowest mark is this is not marked.
constexpr std::int32_t exclusionMark = -999900;

// One answer object's marks, in hundredths, and the outcome it reached: for a field ",0,", the
// matched slot numbers plus 1 each after a comma (text types) or one number (number types); for
// the other kinds one outcome number.
struct AnswerRecord {
    std::int32_t max = 0;
    std::int32_t min = 0;
    std::int32_t total = 0;
    std::string rowMatched;
};

// The page's running sums and texts, each object's marks added in marking order (fields, menus,
// drag items, buttons).
struct PageMarks {
    std::int32_t score = 0;
    std::int32_t maxScore = 0;
    std::int32_t minScore = 0;
    std::string report;
    std::string results;
};

bool isExcluded(const AnswerRecord& record);

// A marked answer shows a tick when its total is the highest mark and the marks differ; a cross
// otherwise.
bool earnsTick(const AnswerRecord& record);

// "<id><max>m</max><min>n</min><total>t</total><rowMatched>r</rowMatched></id>", without blanks.
std::string recordText(std::string_view id, const AnswerRecord& record);

// Unless the record is excluded: total, max and min added to the three sums (a sum beyond the
// 32-bit range stays at its end) and the record appended to the results. True when it was counted.
bool addRecord(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& results,
               std::string_view id, const AnswerRecord& record);

// The record the object id wrote into a results text; none when it wrote none (excluded, or not
// on the page).
std::optional<AnswerRecord> readRecord(std::string_view results, std::string_view id);


} // namespace marking
