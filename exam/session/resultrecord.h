#pragma once
// The result record the exam program posts to the results server for an attempt and keeps in the
// pending-results cache: "<ovdata>" and its elements in a fixed order. The answer lists go in as
// the page save wrote them, each entry already in the list form of tagescape.h, so no answer can
// open or close an element of the record.

#include "takenattempt.h"

#include <span>
#include <string>
#include <string_view>

namespace resultrecord {

// What a record tells beside the attempt: the content taken, its package, the attempt's result
// id (ruid), the record's status ("incomplete" or "finished") and the time it was made
// ("yyyymmddhhnnss").
struct Head {
    std::string contentId;
    std::string activePackage;
    std::string resultId;
    std::string status;
    std::string endTime;
};

std::string build(const TakenAttempt& attempt, const Head& head);

// "[" + "[" entry "]" for each of the first count lists, comma-separated, + "]".
std::string answerListValue(std::span<const std::string> lists, int count);
// "<s" i "><a>" + the list's entries, each in "<a>" ... "</a>", + "</s" i ">" for each of the first
// count lists; the quotes around a field's answer are dropped.
std::string answerElements(std::span<const std::string> lists, int count);
// An "s" element of answerElements back as a comma-separated list (without the quotes dropped).
std::string answerTextsOf(std::string_view element);

} // namespace resultrecord
