/*
 * Reads an old set purely by tag lookup; the question records come back as raw tag text, and
 * callers pass them to valueOf to read single values.
 */
#include "legacyset.h"

#include "tagescape.h"
#include "tagtext.h"

namespace legacyset {

std::string valueOf(std::string_view text, std::string_view tag)
{
    return dropTagMarkers(getTag(text, tag));
}

std::vector<std::string> questionRecords(std::string_view setText)
{
    const std::string questions = getTag(setText, "questionFiles");
    std::vector<std::string> records;
    while (records.size() < maxQuestions) {
        // With one record held it looks for question2; a gap there ends the set, even if question3
        // exists.
        std::string record = getTag(questions, "question" + std::to_string(records.size() + 1));
        if (record.empty())
            break;
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace legacyset
