/*
 * Turns an answer's marks into a results record, counts it into running sums and reads it back
 * later. addRecord is the way in: it turns away an excluded record, otherwise adds to the caller's
 * sums and appends what recordText builds. readRecord takes the same element apart by id, so the
 * tag names in both must stay the same.
 */
#include "answerrecord.h"

#include "integertext.h"
#include "tagtext.h"

namespace marking {

bool isExcluded(const AnswerRecord& record)
{
    return record.min == exclusionMark;
}

bool earnsTick(const AnswerRecord& record)
{
    return record.total == record.max && record.min != record.max;
}

std::string recordText(std::string_view id, const AnswerRecord& record)
{
    const std::string name(id);
    return "<" + name + "><max>" + std::to_string(record.max) + "</max><min>" + std::to_string(record.min) +
           "</min><total>" + std::to_string(record.total) + "</total><rowMatched>" + record.rowMatched +
           "</rowMatched></" + name + ">";
}

bool addRecord(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& results,
               std::string_view id, const AnswerRecord& record)
{
    if (isExcluded(record))
        return false;
    // The sum is formed in 64 bits and then clamped: 2147483647 plus 100 stays at 2147483647
    // instead of overflowing.
    score = clampToInt32(std::int64_t(score) + record.total);
    maxScore = clampToInt32(std::int64_t(maxScore) + record.max);
    minScore = clampToInt32(std::int64_t(minScore) + record.min);
    results += recordText(id, record);
    return true;
}

std::optional<AnswerRecord> readRecord(std::string_view results, std::string_view id)
{
    const std::string text = getTag(results, id);
    if (text.empty())
        return std::nullopt;
    AnswerRecord record;
    record.max = getTagInt(text, "max", 0);
    record.min = getTagInt(text, "min", 0);
    record.total = getTagInt(text, "total", 0);
    record.rowMatched = getTag(text, "rowMatched");
    return record;
}

} // namespace marking
