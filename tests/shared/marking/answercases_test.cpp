// The shared marking cases run through the marking library itself: the rules every other
// marking of the suite (the exam program's objects, the final marking, the web test) is held to.
#include "answercases.h"

#include "fieldentry.h"
#include "fieldmarking.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using answercases::ObjectCase;

// The record an object of the kind writes for its answer.
const std::map<std::string, std::function<marking::AnswerRecord(const ObjectCase&)>> markers = {
    {"field", [](const ObjectCase& object) {
         return marking::markField(marking::storedFieldAnswers(object.tags), object.answer).record;
     }},
};

TEST(AnswerCases, EveryCaseOfTheSharedFixtureMarksAsWritten)
{
    const std::vector<answercases::PageCase> cases = answercases::fixtureCases({"field"});
    ASSERT_FALSE(cases.empty());
    for (const answercases::PageCase& page : cases) {
        const std::string what = answercases::describe(page);
        marking::AnswerRecord sums;
        std::string results;
        for (const ObjectCase& object : page.objects) {
            const marking::AnswerRecord record = markers.at(object.kind)(object);
            const bool counted = marking::addRecord(sums.total, sums.max, sums.min, results, "id", record);
            ASSERT_EQ(counted, object.record.has_value()) << what;
            if (counted)
                answercases::expectRecord(record, *object.record, what);
        }
        answercases::expectRecord(sums, {page.sums->max, page.sums->min, page.sums->total, ""}, what + ": the sums");
    }
}

TEST(AnswerCases, MalformedLinesNameTheirLine)
{
    const char* const broken[] = {
        "field\t<id>F1</id>\tx\t100\t100\t0\t,1\n",                      // no case yet
        "case\ta\nfield\t<id>F1</id>\tx\t1oo\t100\t0\t,1\nsums\t0\t0\t0\n", // no number
        "case\ta\nfield\t<id>F1</id>\tx\t100\nsums\t0\t0\t0\n",          // record cut short
        "case\ta\nfield\t<id>F1</id>\tx\tnone\n",                         // no sums
    };
    for (const char* text : broken)
        EXPECT_THROW(answercases::readCases(text), std::runtime_error) << text;
    const auto cases = answercases::readCases("# note\r\n\r\ncase\tb\r\nfield\tt\t\"\"\tnone\r\nsums\t0\t-1\t2\r\n");
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].line, 3);
    EXPECT_EQ(cases[0].objects.at(0).answer, "") << "\"\" stands for an empty column";
    EXPECT_EQ(cases[0].sums->min, 2);
}

} // namespace
